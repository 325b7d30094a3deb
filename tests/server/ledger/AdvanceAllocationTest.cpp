// Advance allocations (RPAdvAllocation): a dollar advance of period 2 at 15,000 used on an
// invoice of period 3 at 15,500. The invoice's own allocation (FromMovt 0) is booked with
// its journal, one made from the advance list (FromMovt 1) by APFXGLAdvAllocation in a
// journal of its own: the advance account's residue cleared against the realised
// exchange account, on the supplier's advance balance. No advance line is used for more
// than its amount, also when clerks use it at one moment; refusals change nothing; unposting and
// deleting restore every table.

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/ledger/AdvanceTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class AdvanceAllocationTest : public AdvanceTest {
 protected:
  // The advance PA-1 (one advance line of 1,000 dollars), posted, and the invoices 2 and 3
  // of period 3, each with 1,500 of goods less 1,000 of advance on line 2.
  void SetUp() override {
    AdvanceTest::SetUp();
    if (!Ready()) return;
    WorkedRates();
    Add({.sys = 1,
         .trNo = "PA-1",
         .kind = 1,
         .supplier = "SUP2",
         .currency = "USD",
         .net = Decimal(1000),
         .lines = {TestLine{"ADV1", Decimal(1000)}}});
    ASSERT_TRUE(Post(1));
    for (long long sys : {2, 3}) {
      Add({.sys = sys,
           .trNo = ":PI" + std::to_string(sys),
           .kind = 1,
           .supplier = "SUP2",
           .period = 3,
           .ratePeriod = 3,
           .currency = "USD",
           .net = Decimal(500),
           .lines = {TestLine{"ITEM1", Decimal(1500)}, TestLine{"ADV1", Decimal(-1000)}}});
    }
  }
};

TEST_P(AdvanceAllocationTest, TheInvoicesOwnAllocationIsBookedWithItsJournal) {
  ASSERT_TRUE(Use(2, "1000", 0));
  Number(2, "PI-2");
  std::string before = Tables();
  server::Status posted = Post(2);
  ASSERT_TRUE(posted) << posted.Message();
  // 1,000 dollars came in at 15,000 and go out at 15,500: the advance account is debited
  // the 500,000 it was credited too much, a realised gain.
  EXPECT_EQ(AdvanceLines("PI-2"),
            "ADV|9004|0.0000|500000.0000|0.0000;ADVFX|9016|0.0000|-500000.0000|0.0000");
  EXPECT_EQ(Booking(2), "1 3 15000000.0000 15500000.0000 1000.0000 1000.0000");
  EXPECT_EQ(Balance("Adv_DB", "SUP2", 3), Decimal(500000));
  EXPECT_EQ(Balance("Adv_CR", "SUP2", 3), Decimal(0));
  EXPECT_EQ(
      Value(*db_, "SELECT sum({Amount1}) FROM {GLTRDtl} WHERE {JournalNo} = 'PI-2'").AsDecimal(),
      Decimal(0));

  // Unposting unbooks it and takes its lines off the balance again.
  server::Status unposted = Unpost(2);
  ASSERT_TRUE(unposted) << unposted.Message();
  EXPECT_EQ(Tables(), before);
}

// Several of the invoice's own allocations are booked together, each with its own
// amounts and on the account of its own line's item.
TEST_P(AdvanceAllocationTest, EachOfTheInvoicesOwnAllocationsIsBookedWithItsOwnAmounts) {
  ASSERT_TRUE(Use(2, "600", 0));
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
      "FromMovt) values ('S1',2,1,'PA-1',1,400,0)"));
  Number(2, "PI-2");
  std::string before = Tables();
  server::Status posted = Post(2);
  ASSERT_TRUE(posted) << posted.Message();
  auto rows = db_->QueryOnce(server::SqlText::Spell(
      *db_, "SELECT {LineNo}, {Booked}, {BookedPeriodID}, {AdvHome1}, {InvHome1}, {AdvHome2}, "
            "{InvHome2} FROM {RPAdvAllocation} WHERE {Sys} = 2 ORDER BY {LineNo}"));
  ASSERT_TRUE(rows) << rows.Error();
  std::string booked;
  for (const server::SqlRow& r : rows->rows) {
    booked += r[0].AsText() + " " + r[1].AsText() + " " + r[2].AsText();
    for (size_t c = 3; c < r.size(); ++c) booked += " " + r[c].AsDecimal().ToString(4);
    booked += ";";
  }
  EXPECT_EQ(booked,
            "1 1 3 6000000.0000 6200000.0000 400.0000 400.0000;"
            "2 1 3 9000000.0000 9300000.0000 600.0000 600.0000;");
  EXPECT_EQ(AdvanceLines("PI-2"),
            "ADV|9012|0.0000|200000.0000|0.0000;ADVFX|9016|0.0000|-500000.0000|0.0000;"
            "ADV|9004|0.0000|300000.0000|0.0000");
  server::Status unposted = Unpost(2);
  ASSERT_TRUE(unposted) << unposted.Message();
  EXPECT_EQ(Tables(), before);
}

TEST_P(AdvanceAllocationTest, OneFromTheAdvanceListIsBookedInAJournalOfItsOwn) {
  Number(3, "PI-3");
  ASSERT_TRUE(Post(3));
  std::string before = Tables();
  ASSERT_TRUE(Use(3, "400", 1));
  server::Status booked = Book(3);
  ASSERT_TRUE(booked) << booked.Message();
  std::string journal = JournalOf(3);
  EXPECT_EQ(journal, "RFX0000001");
  EXPECT_EQ(JournalLines(journal),
            "ADV|9004|0.0000|200000.0000|0.0000;ADVFX|9016|0.0000|-200000.0000|0.0000");
  EXPECT_EQ(testsupport::PassThroughRows("select JournalType, PeriodID, EntityID, SourceKind, "
                                         "BatchID, Posted from DBA.GLTRHdr where JournalNo = '" +
                                         journal + "'"),
            "RFX|3|E1|91|B1|0");
  EXPECT_EQ(Balance("Adv_DB", "SUP2", 3), Decimal(200000));

  // While its journal is posted neither the allocation nor the invoice's posting goes.
  ASSERT_TRUE(Execute(*db_, "UPDATE {GLTRHdr} SET {Posted} = 1 WHERE {JournalNo} = ?",
                      {SqlValue::Text(journal)}));
  server::Status refused =
      server::PassThrough::Execute("delete from DBA.RPAdvAllocation where Sys = 3");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Message().find("Error : Cannot delete because allocated advance computer "
                                   "generated journal in G/L no. " +
                                   journal + "|has been posted."),
            std::string::npos)
      << refused.Message();
  EXPECT_FALSE(Unpost(3));
  ASSERT_TRUE(Execute(*db_, "UPDATE {GLTRHdr} SET {Posted} = 0"));

  // Deleting it takes its journal and balances with it.
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.RPAdvAllocation where Sys = 3"));
  EXPECT_EQ(Tables(), before);
}

// The journal is the settled document's entity's, whichever entity the call names: its
// accounts and the supplier's balance belong there.
TEST_P(AdvanceAllocationTest, AnotherEntityNamedInTheCallBooksInTheSettledDocumentsEntity) {
  Number(3, "PI-3");
  ASSERT_TRUE(Post(3));
  ASSERT_TRUE(Use(3, "400", 1));
  server::Status booked = server::PassThrough::Execute(
      "NoResultCall DBA.APFXGLAdvAllocation('S1',3,1,2,'PA-1','E2',2,'" + Login() + "','" + kBatch +
      "')");
  ASSERT_TRUE(booked) << booked.Message();
  EXPECT_EQ(testsupport::PassThroughRows("select EntityID from DBA.GLTRHdr where JournalNo = '" +
                                         JournalOf(3) + "'"),
            "E1");
  EXPECT_EQ(JournalLines(JournalOf(3)),
            "ADV|9004|0.0000|200000.0000|0.0000;ADVFX|9016|0.0000|-200000.0000|0.0000");
}

TEST_P(AdvanceAllocationTest, RefusalsOfTheAdvanceListsBookingChangeNothing) {
  Number(3, "PI-3");
  ASSERT_TRUE(Post(3));
  ASSERT_TRUE(Use(3, "400", 1));
  std::string before = Tables();
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string batch;
    long long lineNo;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"NoSuchAllocation", [] {}, kBatch, 1, "there is no advance allocation of line 1"},
      {"BlankBatch", [] {}, "", 2, "AP Batch ID not found"},
      {"UnknownBatch", [] {}, "NOPE", 2, "AP Batch ID not found"},
      {"NoRealisedJournalType",
       [this] {
         ASSERT_TRUE(Execute(*db_, "UPDATE {APTableNames} SET {RealizedJournalType} = 'NONE'"));
       },
       kBatch, 2, "not a system journal type"},
      {"ClosedPeriod",
       [this] {
         ASSERT_TRUE(Execute(*db_, "UPDATE {APTableNames} SET {RealizedJournalType} = 'RFX'"));
         ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 3"));
       },
       kBatch, 2, "this period is closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    server::Status refused = Book(3, c.batch, c.lineNo);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Message().find(c.reason), std::string::npos) << refused.Message();
    std::string now = Tables();
    EXPECT_EQ(now.substr(now.find('\n')), before.substr(before.find('\n')));
  }
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 0"));
  ASSERT_TRUE(Book(3));
  server::Status again = Book(3);
  ASSERT_FALSE(again);
  EXPECT_NE(again.Message().find("is booked already"), std::string::npos) << again.Message();
  // The invoice's own allocations are booked with its journal.
  ASSERT_TRUE(Use(2, "100", 0));
  server::Status own = Book(2);
  ASSERT_FALSE(own);
  EXPECT_NE(own.Message().find("was not made from the advance list"), std::string::npos)
      << own.Message();
}

TEST_P(AdvanceAllocationTest, NoAdvanceLineIsUsedForMoreThanItsAmount) {
  ASSERT_TRUE(Use(2, "600", 0));
  std::string before = Tables();
  struct Case {
    std::string name;
    std::function<server::Status()> write;
  };
  const std::vector<Case> cases = {
      {"AnotherAllocation", [this] { return Use(3, "400.0001", 1); }},
      {"ARaisedAmount",
       [] {
         return server::PassThrough::Execute(
             "update DBA.RPAdvAllocation set Amount = 1000.5 where Sys = 2");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server::Status refused = c.write();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Message().find("The advance allocations of line 1 of advance PA-1 exceed "
                                     "its amount"),
              std::string::npos)
        << refused.Message();
    EXPECT_EQ(Tables(), before);
  }
  // What is left of the line can still be used.
  server::Status rest = Use(3, "400", 1);
  EXPECT_TRUE(rest) << rest.Message();
  EXPECT_EQ(Value(*db_, "SELECT {Discrepancy} FROM {vAPAdvance} WHERE {TRNo} = 'PA-1'").AsDecimal(),
            Decimal(0));
}

// The clerks write at one moment, each on a thread of its own; how many writes were kept.
// A refusal other than the one expected fails the test.
int ClerksAtOnce(int clerks, const std::function<server::Status(int)>& write,
                 const std::string& refusal) {
  std::barrier start(clerks);
  std::atomic<int> kept{0};
  std::vector<std::string> errors(static_cast<size_t>(clerks));
  std::vector<std::thread> threads;
  for (int clerk = 0; clerk < clerks; ++clerk) {
    threads.emplace_back([&, clerk] {
      start.arrive_and_wait();
      server::Status s = write(clerk);
      if (s) {
        ++kept;
      } else if (s.Message().find(refusal) == std::string::npos) {
        errors[static_cast<size_t>(clerk)] = s.Message();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& error : errors) EXPECT_EQ(error, "");
  return kept.load();
}

TEST_P(AdvanceAllocationTest, ClerksUsingOneAdvanceAtOneMomentStayWithinIt) {
  constexpr int kClerks = 6;
  for (int clerk = 0; clerk < kClerks; ++clerk) {
    AddTakingInvoice(10 + clerk, ":C" + std::to_string(clerk));
  }
  EXPECT_EQ(
      ClerksAtOnce(
          kClerks, [this](int clerk) { return Use(10 + clerk, "300", 1); }, "exceed its amount"),
      3);
  EXPECT_EQ(Value(*db_, "SELECT sum({Amount}) FROM {RPAdvAllocation}").AsDecimal(), Decimal(900));
}

// Clerks settling one line at the same moment, from the advance list or the invoice's form,
// never bring it more than it takes; nor does any allocation use 0 or less.
TEST_P(AdvanceAllocationTest, ClerksSettlingOneLineAtOneMomentStayWithinIt) {
  AddTakingInvoice(10, ":C");
  for (const char* amount : {"0", "-5"}) {
    server::Status refused = Use(10, amount, 1);
    EXPECT_FALSE(refused) << amount;
    EXPECT_NE(refused.Message().find("must use more than 0"), std::string::npos)
        << refused.Message();
  }
  // Each clerk takes 100 of an advance of its own.
  constexpr int kClerks = 6;
  for (int clerk = 0; clerk < kClerks; ++clerk) {
    Add({.sys = 20 + clerk,
         .trNo = "PA-C" + std::to_string(clerk),
         .kind = 1,
         .supplier = "SUP2",
         .currency = "USD",
         .net = Decimal(100),
         .lines = {TestLine{"ADV1", Decimal(100)}}});
  }
  EXPECT_EQ(ClerksAtOnce(
                kClerks,
                [](int clerk) {
                  return server::PassThrough::Execute(
                      "insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, "
                      "Amount, FromMovt) values ('S1',10,2,'PA-C" +
                      std::to_string(clerk) + "',1,100," + std::to_string(clerk % 2) + ")");
                },
                "exceed what the line takes"),
            3);
  EXPECT_EQ(Value(*db_, "SELECT sum({Amount}) FROM {RPAdvAllocation}").AsDecimal(), Decimal(300));
}

TEST_P(AdvanceAllocationTest, AnAdvanceGivenItsNumberKeepsTheAllocationsOfItsLines) {
  Add({.sys = 20,
       .trNo = ":PA2",
       .kind = 1,
       .supplier = "SUP2",
       .currency = "USD",
       .net = Decimal(700),
       .lines = {TestLine{"ADV1", Decimal(700)}}});
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
      "FromMovt) values ('S1',2,2,':PA2',1,700,0)"));
  Number(20, "PA-2");
  EXPECT_EQ(testsupport::PassThroughRows(
                "select AdvTrNo, AdvLineNo from DBA.RPAdvAllocation where Sys = 2"),
            "PA-2|1");
  // Its line is used up under its new number too.
  server::Status refused = server::PassThrough::Execute(
      "insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
      "FromMovt) values ('S1',3,2,'PA-2',1,0.01,1)");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Message().find("exceed its amount"), std::string::npos) << refused.Message();
}

TORVA_FOR_EACH_ENGINE(AdvanceAllocationTest);

}  // namespace
}  // namespace ledgertest

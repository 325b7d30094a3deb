// The windows of the advance allocations of one settled line, played through the scripted
// driver on each engine over small ledger books: from the advance list, an allocation
// booked at once by its own journal and deleted again; from the purchase-invoice form, one
// kept for the invoice's posting; the caps of the amount, the button states and the
// refusals of OK, each as a table of cases; two clerks at once. (The refusals of a delete
// are in AllocationRefusalsTest.)

#include <functional>
#include <string>
#include <vector>

#include "FocusReturn.h"
#include "LedgerWindowTest.h"
#include "TwoClerks.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/AdvanceWindows.h"

namespace {

using torvatest::D;
using Strings = std::vector<std::string>;

constexpr const char* kAdvances = "window \"A/P Advance\"\n";
constexpr const char* kList = "window \"DP to pay...\"\n";
constexpr const char* kAdded = "window \"Record Will Be Added\"\n";
constexpr const char* kLookup = "window \"Select A/P Advance\"\n";

class AdvanceAllocationWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    UseRealisedJournalType();
    quarn::GLO_APPicturePrice() = 2;
    quarn::GLO_SiteID1() = "S1";
    quarn::GLO_SiteID2() = "S1";
    quarn::GLO_APBatchID() = "B1";
    // Two advances of 150 and 60 and an invoice whose second line takes 100 of them.
    Add({.sys = 1, .trNo = "PA-150", .net = D("150"), .lines = {{"ADV1", D("150")}}});
    Add({.sys = 2, .trNo = "PA-60", .net = D("60"), .lines = {{"ADV1", D("60")}}});
    Add({.sys = 3,
         .trNo = "PI-3",
         .net = D("400"),
         .lines = {{"ITEM1", D("500")}, {"ADV1", D("-100")}}});
    for (long long sys : {1, 2, 3}) Post(sys);
    quarn::APS4().SuppID = "SUP1";
  }

  struct Played {
    Strings failures;
    Strings sent;
  };
  static Played Play(const std::function<void()>& procedure, const std::string& script,
                     int request = 0) {
    testsupport::ScriptPlayer player(script);
    Strings failures = player.Play(procedure, request);
    return {failures, player.Sql()};
  }

  // "advance line amount FromMovt Booked journal?" of every allocation.
  static std::string Allocations() {
    return Rows(
        "select AdvTrNo, AdvLineNo, CAST(round(Amount) AS INTEGER), FromMovt, Booked, "
        "CASE WHEN JournalNo IS NULL OR JournalNo = '' THEN 0 ELSE 1 END from "
        "DBA.RPAdvAllocation order by AdvTrNo");
  }
  static std::string Books() {
    return Allocations() + "\n" +
           Rows(
               "select JournalNo, JournalType, PeriodID, Posted from DBA.GLTRHdr order by "
               "JournalNo") +
           "\n" +
           Rows(
               "select JournalNo, LineNo, COAID, Amount, Amount1 from DBA.GLTRDtl order by "
               "JournalNo, LineNo") +
           "\n" +
           Rows(
               "select SuppID, PeriodID, EntityID, Purchase, Adv_DB, Adv_CR from "
               "DBA.APBalance order by SuppID, PeriodID, EntityID");
  }
};

TEST_P(AdvanceAllocationWindowsTest, TheAdvanceListsAllocationIsBookedByItsOwnJournal) {
  if (!Ready()) return;
  std::string before = Books();
  Played played = Play(&torva::TAPADVANCE, std::string(kAdvances) + R"(  choose ?List "PI-3"
  press ?DPTOPAY:BUTTON
)" + kList + R"(  expect ?LOC:ALLOCATIONAMT "-100.00"
  expect ?LOC:ALLOCATED "0.00"
  expect ?LOC:UNALLOCATED "-100.00"
  expect ?Insert enabled
  expect ?Change disabled
  expect ?Delete enabled
  press ?Insert
)" + kAdded + "  press ?CALLLOOKUP\n" + kLookup +
                                               R"(  choose ?List "PA-150"
  press ?Select
)" + kAdded + R"(  expect ?RPA1:ADVTRNO "PA-150"
  expect ?LOC:ADVAMT "150.00"
  expect ?RPA1:AMOUNT "100.00"
  press ?OK
)" + kList + R"(  expect ?List rows 1
  expect ?List row 1 "PA-150" "1" "100.00"
  expect ?LOC:ALLOCATED "100.00"
  expect ?LOC:UNALLOCATED "0.00"
  press ?Close
)" + kAdvances + "  press ?Close\n");
  EXPECT_EQ(played.failures, Strings{});
  // Booked in the advance list's period; both in the home currency, it has no difference
  // to journal.
  EXPECT_EQ(Allocations(), "PA-150|1|100|1|1|0");
  EXPECT_EQ(Rows("select BookedPeriodID from DBA.RPAdvAllocation"), "2");
  EXPECT_NE(
      std::find(played.sent.begin(), played.sent.end(),
                "NoResultCall DBA.APFXGLAdvAllocation('S1',3,1,2,'PA-150','E1',2,'" +
                    std::string(ledgertest::kClerk) +
                    std::string(12 - std::string(ledgertest::kClerk).size(), ' ') + "','B1')"),
      played.sent.end())
      << ::testing::PrintToString(played.sent);

  // Deleting it gives every table back as it stood.
  played = Play(&torva::TAPADVANCE, std::string(kAdvances) + R"(  choose ?List "PI-3"
  press ?DPTOPAY:BUTTON
)" + kList + R"(  choose ?List 1
  press ?Delete
  message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
)" + kList + "  expect ?List rows 0\n  press ?Close\n" +
                                        kAdvances + "  press ?Close\n");
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(Books(), before);
}

// The proposal and the caps: within what the settled line still needs and what the
// advance line has open; a change of a row of P within P - U and D + P.
TEST_P(AdvanceAllocationWindowsTest, TheAmountIsCappedAtTheLineAndTheAdvance) {
  if (!Ready()) return;
  struct Case {
    const char* advance;
    const char* proposed;
    const char* typed;
    const char* kept;
  } const cases[] = {{"PA-150", "100.00", "80", "80.00"},
                     {"PA-150", "100.00", "120", "100.00"},
                     {"PA-150", "100.00", "100", "100.00"},
                     {"PA-60", "60.00", "80", "60.00"},
                     {"PA-60", "60.00", "60", "60.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.advance) + " " + c.typed);
    records::ClearRecord(quarn::vAPAdv());
    quarn::vAPAdv().TRNo = c.advance;
    Played played = Play(
        [] { torva::FTDPTOPAY("S1", 3, 2, -100.0, 2); },
        std::string(kAdded) + "  set ?RPA1:ADVLINENO \"1\"\n  expect ?RPA1:ADVTRNO \"" + c.advance +
            "\"\n  expect ?RPA1:AMOUNT \"" + c.proposed + "\"\n  set ?RPA1:AMOUNT \"" + c.typed +
            "\"\n  expect ?RPA1:AMOUNT \"" + c.kept + "\"\n  press ?Cancel\n",
        runtime::kInsertRecord);
    EXPECT_EQ(played.failures, Strings{});
  }
  // A row of 40 of the advance of 45 on a line of -50: 10 still needed, 5 still open.
  Add({.sys = 5, .trNo = "PA-45", .net = D("45"), .lines = {{"ADV1", D("45")}}});
  Post(5);
  Add({.sys = 6, .trNo = ":PI-6", .net = D("-50"), .lines = {{"ADV1", D("-50")}}});
  Run("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
      "DateAllocated, FromMovt) values ('S1', 6, 1, 'PA-45', 1, 40, '2026-02-10', 0)");
  LoadInvoiceLine(6, 1);
  for (const char* typed : {"60", "45", "30"}) {
    SCOPED_TRACE(typed);
    quarn::RPAdvAllocation& row = quarn::RPA1();
    records::ClearRecord(row);
    row.SiteID = "S1";
    row.Sys = 6;
    row.LineNo = 1;
    row.AdvTrNo = "PA-45";
    row.AdvLineNo = 1;
    ASSERT_EQ(classlib::FileManager::ForFile("RPADVALLOCATION").TryFetch("RPA1:RPAdvAllocation"),
              0);
    std::string kept = std::string(typed) == "30" ? "30.00" : "45.00";
    Played played = Play([] { torva::FTDPTOPAY_TRANS("S1", 6, 1, -10.0); },
                         "window \"Record Will Be Changed\"\n  expect ?LOC:ADVAMT \"45.00\"\n"
                         "  set ?RPA1:AMOUNT \"" +
                             std::string(typed) + "\"\n  expect ?RPA1:AMOUNT \"" + kept +
                             "\"\n  press ?Cancel\n",
                         runtime::kChangeRecord);
    EXPECT_EQ(played.failures, Strings{});
  }
}

// The buttons as each list decides them when it opens.
TEST_P(AdvanceAllocationWindowsTest, TheButtonsFollowWhereTheRowsWereMadeAndTheInvoicesLock) {
  if (!Ready()) return;
  Add({.sys = 6, .trNo = ":PI-6", .net = D("-50"), .lines = {{"ADV1", D("-50")}}});
  struct Case {
    const char* what;
    int fromMovt;             // of the line's one row, -1 for none
    bool locked;              // the invoice in the buffer approved
    const char* invoiceList;  // Insert, Change, Delete
    const char* advanceList;
  } const cases[] = {
      {"no rows", -1, false, "enabled enabled enabled", "enabled disabled enabled"},
      {"no rows, approved", -1, true, "disabled disabled disabled", "enabled disabled enabled"},
      {"a row of the invoice", 0, false, "enabled disabled enabled", "disabled disabled disabled"},
      {"a row of the invoice, approved", 0, true, "disabled disabled disabled",
       "disabled disabled disabled"},
      {"a row of the advance list", 1, false, "disabled disabled disabled",
       "enabled disabled enabled"},
  };
  auto buttons = [](const std::string& states) {
    std::string script;
    const char* names[] = {"?Insert", "?Change", "?Delete"};
    size_t at = 0;
    for (const char* name : names) {
      size_t end = states.find(' ', at);
      script += std::string("  expect ") + name + " " +
                states.substr(at, end == std::string::npos ? end : end - at) + "\n";
      at = end + 1;
    }
    return script + "  press ?Close\n";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("delete from DBA.RPAdvAllocation");
    if (c.fromMovt >= 0) {
      Run("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
          "DateAllocated, FromMovt) values ('S1', 6, 1, 'PA-60', 1, 10, '2026-02-10', " +
          std::to_string(c.fromMovt) + ")");
    }
    LoadInvoiceLine(6, 1);
    quarn::RPT().Approved = c.locked ? 1 : 0;
    EXPECT_EQ(Play(&torva::TRPADVALLOCATION, kList + buttons(c.invoiceList)).failures, Strings{});
    quarn::vAPAdv().NetAmt = D("-50");
    EXPECT_EQ(Play([] { torva::TDPTOPAY("S1", 6, 1, 2); }, kList + buttons(c.advanceList)).failures,
              Strings{});
  }
}

// The refusals of OK, each leaving the form open and writing nothing, and those of a
// delete, each keeping the row.
TEST_P(AdvanceAllocationWindowsTest, RefusalsOfOKAndOfADeleteWriteNothing) {
  if (!Ready()) return;
  Add({.sys = 6, .trNo = ":PI-6", .net = D("-50"), .lines = {{"ADV1", D("-50")}}});
  std::string before = Allocations();
  struct Case {
    const char* what;
    const char* batch;
    const char* amount;
    bool approved;  // an approval row of the invoice ticked
    std::string expected;
  } const cases[] = {
      {"no batch", "", "10", false, "  message \"Error\" \"BatchID not found\"\n"},
      {"no batch and 0", "", "0", false, "  message \"Error\" \"BatchID not found\"\n"},
      {"0", "B1", "0", false, ""},
      {"below 0", "B1", "-5", false, ""},
      {"approved invoice", "B1", "10", true,
       "  message \"\" \"Cannot insert/update advance allocation to approved transaction\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quarn::GLO_APBatchID() = c.batch;
    Run("delete from DBA.RPTrHdrApproval");
    if (c.approved) {
      Run("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) "
          "values ('S1', 6, 1, 'BOSS', 1)");
    }
    LoadInvoiceLine(6, 1);
    records::ClearRecord(quarn::vAPAdv());
    quarn::vAPAdv().TRNo = "PA-60";
    Played played =
        Play([] { torva::FTDPTOPAY_TRANS("S1", 6, 1, -50.0); },
             std::string(kAdded) + "  set ?RPA1:ADVLINENO \"1\"\n  set ?RPA1:AMOUNT \"" + c.amount +
                 "\"\n  press ?OK\n" + c.expected + kAdded + "  press ?Cancel\n",
             runtime::kInsertRecord);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(Allocations(), before);
  }
  quarn::GLO_APBatchID() = "B1";
}

// A line that its invoice's form settles stays shown only in the advance list, also once
// the list has the focus back (the rights are applied again then).
TEST_P(AdvanceAllocationWindowsTest, TheLineLockHoldsAfterTheFocusReturns) {
  if (!Ready()) return;
  Add({.sys = 6, .trNo = ":PI-6", .net = D("-50"), .lines = {{"ADV1", D("-50")}}});
  Run("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
      "DateAllocated, FromMovt) values ('S1', 6, 1, 'PA-60', 1, 10, '2026-02-10', 0)");
  quarn::vAPAdv().NetAmt = D("-50");
  const std::string states =
      "  expect ?Insert disabled\n  expect ?Change disabled\n  expect ?Delete disabled\n";
  EXPECT_EQ(
      torvatest::PlayWithFocusReturn(
          "DP to pay...", std::string(kList) + states + "  wait\n" + states + "  press ?Close\n",
          [] { torva::TDPTOPAY("S1", 6, 1, 2); }),
      Strings{});
}

// An advance of another project than the settled invoice's is taken only when the clerk
// says so; No clears the choice and hides the project.
TEST_P(AdvanceAllocationWindowsTest, AnotherProjectsAdvanceIsTakenOnlyWhenConfirmed) {
  if (!Ready()) return;
  Add({.sys = 7, .trNo = ":PA-P", .net = D("50"), .lines = {{"ADV1", D("50")}}});
  Run("update DBA.RPTransDtl set ProjectID = 'PRJ1' where SiteID = 'S1' and Sys = 7");
  Run("update DBA.RPTransHdr set TrNo = 'PA-P' where SiteID = 'S1' and Sys = 7");
  Post(7);
  const std::string choose = std::string("  press ?CALLLOOKUP\n") + kLookup +
                             "  choose ?List \"PA-P\"\n  press ?Select\n" + kAdded +
                             "  message \"Advance to pay\" \"Project ID is not the same. Do you "
                             "want to continue?\" -> ";
  Played played = Play([] { torva::FTDPTOPAY("S1", 3, 2, -100.0, 2); },
                       std::string(kAdded) + "  expect ?GROUPPROJECT hidden\n" + choose + R"(No
  expect ?RPA1:ADVLINENO "0"
  expect ?RPA1:ADVTRNO ""
  expect ?RPA1:AMOUNT "0.00"
  expect ?LOC:ADVAMT "0.00"
  expect ?GROUPPROJECT hidden
)" + choose + R"(Yes
  expect ?RPA1:ADVTRNO "PA-P"
  expect ?RPA1:AMOUNT "50.00"
  expect ?GROUPPROJECT visible
  expect ?vAPAdv:ProjectID "PRJ1"
  press ?Cancel
)",
                       runtime::kInsertRecord);
  EXPECT_EQ(played.failures, Strings{});
}

// Two clerks allocate in the advance list's form at once, each proposed before either is
// stored: two settled lines on PA-60's one line, and PA-150 and PA-60 on PI-3's line of
// -100. Neither the advance line nor the settled line is ever allocated beyond its amount;
// the clerk who comes second is told (a message the script does not expect) and keeps
// neither row nor journal.
TEST_P(AdvanceAllocationWindowsTest, TwoClerksNeverAllocateMoreThanTheAdvanceOrTheLine) {
  if (!Ready()) return;
  Add({.sys = 7,
       .trNo = "PI-7",
       .net = D("150"),
       .lines = {{"ITEM1", D("200")}, {"ADV1", D("-50")}}});
  Post(7);
  struct Clerk {
    long long sys;
    double lineAmount;
    const char* advance;
    const char* proposed;
  };
  struct Case {
    const char* what;
    Clerk clerks[2];
  } const cases[] = {
      {"one advance line", {{3, -100.0, "PA-60", "60.00"}, {7, -50.0, "PA-60", "50.00"}}},
      {"one settled line", {{3, -100.0, "PA-150", "100.00"}, {3, -100.0, "PA-60", "60.00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("delete from DBA.RPAdvAllocation");
    std::vector<std::string> scripts;
    for (const Clerk& clerk : c.clerks) {
      scripts.push_back(std::string(kAdded) +
                        "  set ?RPA1:ADVLINENO \"1\"\n  expect ?RPA1:ADVTRNO \"" + clerk.advance +
                        "\"\n  expect ?RPA1:AMOUNT \"" + clerk.proposed + "\"\n  press ?OK\n");
    }
    const Clerk* clerks = c.clerks;
    thread_local const Clerk* mine = nullptr;
    std::vector<Strings> failures =
        torvatest::TwoClerks(scripts, {"press ?OK"})
            .Run(
                ledgertest::kClerk,
                [] { torva::FTDPTOPAY("S1", mine->sys, 2, mine->lineAmount, 2); },
                runtime::kInsertRecord,
                [clerks](size_t clerk) {
                  mine = &clerks[clerk];
                  AtWork();
                  quarn::GLO_APPicturePrice() = 2;
                  quarn::GLO_SiteID1() = "S1";
                  quarn::GLO_SiteID2() = "S1";
                  quarn::GLO_APBatchID() = "B1";
                  quarn::APS4().SuppID = "SUP1";
                  records::ClearRecord(quarn::vAPAdv());
                  quarn::vAPAdv().TRNo = mine->advance;
                });
    EXPECT_EQ(torvatest::TwoClerks::Told(failures), 1u) << ::testing::PrintToString(failures);
    std::string rows = Allocations();
    EXPECT_EQ(Rows("select count(*) from DBA.RPAdvAllocation"), "1") << rows;
    EXPECT_EQ(Rows("select count(*) from (select AdvTrNo from DBA.RPAdvAllocation A join "
                   "DBA.RPTransHdr H on H.SiteID = 'S1' and H.TrNo = A.AdvTrNo group by "
                   "AdvTrNo, H.NetAmt having sum(A.Amount) > H.NetAmt) beyond"),
              "0")
        << rows;
    EXPECT_EQ(Rows("select count(*) from (select Sys, LineNo from DBA.RPAdvAllocation group by "
                   "Sys, LineNo having sum(Amount) > case when Sys = 3 then 100 else 50 end) "
                   "beyond"),
              "0")
        << rows;
    // The loser's journal went with its row.
    EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalType = 'RFX' and JournalNo "
                   "not in (select JournalNo from DBA.RPAdvAllocation where JournalNo is not "
                   "null)"),
              "0");
  }
}

TORVA_FOR_EACH_ENGINE(AdvanceAllocationWindowsTest);

}  // namespace

// A payment run from its sheet to its payments, on each engine: suppliers PS1 (a rupiah
// invoice), PS2 (a rupiah and a dollar invoice) and PS3 (a dollar invoice) due by the
// run's date, beside an instalment due later and an invoice not approved yet. The sheet
// takes only the due, open ones; Cash pays PS1 and PS2 (two cash documents, three AP
// payments posted with their allocations and history), AP Checks pays PS3; afterwards the
// instalments owe nothing, the run cannot be unconfirmed, a second call pays nothing, the
// check's number is taken and a later run takes nothing. The run's number, its states and
// the fill are guarded whatever writes them; on PostgreSQL two fills at once share no
// instalment and two payments at once pay once, and two runs paid at once by types of
// their own draw distinct cash-document keys.

#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>

#include "server/drivers/Transaction.h"
#include "tests/server/ledger/PaymentRunTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class PaymentRunScenarioTest : public PaymentRunTest {
 protected:
  void SetUp() override {
    PaymentRunTest::SetUp();
    if (!Ready()) return;
    DueInvoice(1, "INV1", "PS1", "IDR", D("1000000"), "2026-02-15");
    DueInvoice(2, "INV2", "PS2", "IDR", D("500000"), "2026-02-15");
    DueInvoice(3, "INV3", "PS2", "USD", D("100"), "2026-02-20");
    DueInvoice(4, "INV4", "PS3", "USD", D("200"), "2026-02-15");
    DueInvoice(5, "INV5", "PS1", "IDR", D("300000"), "2026-03-31");
    DueInvoice(6, "INV6", "PS1", "IDR", D("400000"), "2026-02-15", false);
  }

  struct Paid {
    std::string failures;  // the refusals, joined
    long long documents = 0;
  };
  // Pays each at the same moment, each on a thread of its own.
  static Paid PayAtOnce(const std::vector<Pay>& pays) {
    std::barrier start(static_cast<std::ptrdiff_t>(pays.size()));
    std::vector<core::Result<long long>> answers(pays.size(), core::Result<long long>(0));
    std::vector<std::thread> payers;
    for (size_t i = 0; i < pays.size(); ++i) {
      payers.emplace_back([&, i] {
        start.arrive_and_wait();
        answers[i] = PayRun(pays[i]);
        server::Database::CloseThisThread();
      });
    }
    for (std::thread& payer : payers) payer.join();
    Paid paid;
    for (const auto& answer : answers) {
      if (answer) paid.documents += *answer;
      else paid.failures += answer.Error();
    }
    return paid;
  }

  // Fills run 1 and plans Cash on PS1 and PS2 and AP Checks on PS3, confirmed.
  void PlannedRun() {
    ASSERT_EQ(NewRun("2026-02-20"), 1);
    ASSERT_TRUE(Fill(1));
    Plan(1, "INV1", 1, "CD1", "1000000");
    Plan(1, "INV2", 1, "CD1", "500000");
    Plan(1, "INV3", 1, "CD1", "100");
    Plan(1, "INV4", 3, "CHK", "200");
    ASSERT_TRUE(Confirm(1));
  }

  static Pay Cash(const std::string& amount) {
    return Pay{.amount = amount};
  }
  static Pay Check(const std::string& number = "CHQ001") {
    return Pay{.cashType = "CHK", .kind = 3, .supplier = "PS3", .checkNo = number,
               .bank = "BNK1", .bankAccount = account::kBank, .effective = "'2026-02-25'",
               .amount = "200", .currency = "USD"};
  }
  // Cash's total: the dollars at rate period 2.
  static Decimal CashTotal() { return D("1500000") + D("100") * DollarRate(2); }
};

TEST_P(PaymentRunScenarioTest, TheSheetTakesTheDueOpenInstalmentsAndTheRunIsNumbered) {
  if (!Ready()) return;
  ASSERT_EQ(NewRun("2026-02-20"), 1);
  EXPECT_EQ(Value(*db_, "SELECT {OrderNo} FROM {APCollection} WHERE {Sys} = 1").AsText(),
            "E1-20260220-01");
  ASSERT_TRUE(Fill(1));
  EXPECT_EQ(Lines(1), "INV1/1 1000000.00 0;INV2/1 500000.00 0;INV3/1 100.00 0;INV4/1 200.00 0");
  EXPECT_EQ(Count("SELECT count(*) FROM {APCollectionDtl} WHERE {Type_} <> 0 OR {TRType} <> ''"), 0);
  // A sheet is built once.
  server::Status again = Fill(1);
  EXPECT_FALSE(again);
  EXPECT_NE(again.Message().find("is built"), std::string::npos) << again.Message();
  // Days ahead reach the later instalment; another run's lines are not taken again.
  ASSERT_EQ(NewRun("2026-02-20", 60), 2);
  EXPECT_EQ(Value(*db_, "SELECT {OrderNo} FROM {APCollection} WHERE {Sys} = 2").AsText(),
            "E1-20260220-02");
  ASSERT_TRUE(Fill(2));
  EXPECT_EQ(Lines(2), "INV5/1 300000.00 0");
  // A void run lets its instalments go.
  ASSERT_TRUE(server::PassThrough::Execute("Update DBA.APCollection set void_ = 1 where Sys = 1"));
  ASSERT_EQ(NewRun("2026-02-21"), 3);
  ASSERT_TRUE(Fill(3, "2026-02-21"));
  EXPECT_EQ(Lines(3), "INV1/1 1000000.00 0;INV2/1 500000.00 0;INV3/1 100.00 0;INV4/1 200.00 0");
}

TEST_P(PaymentRunScenarioTest, TheStatesAreKeptWhateverWritesTheRun) {
  if (!Ready()) return;
  ASSERT_EQ(NewRun("2026-02-20"), 1);
  // No lines: not confirmed.
  server::Status confirmed = Confirm(1);
  EXPECT_FALSE(confirmed);
  EXPECT_NE(confirmed.Message().find("cannot be confirmed"), std::string::npos) << confirmed.Message();
  ASSERT_TRUE(Fill(1));
  ASSERT_TRUE(Confirm(1));
  EXPECT_FALSE(server::PassThrough::Execute("Update DBA.APCollection set void_ = 1 where Sys = 1"));
  server::Status deleted = server::PassThrough::Execute("Delete from DBA.APCollection where Sys = 1");
  EXPECT_FALSE(deleted);
  EXPECT_NE(deleted.Message().find("Can not delete a confirmed Payment Run."), std::string::npos);
  ASSERT_TRUE(Confirm(1, 0));
  ASSERT_TRUE(server::PassThrough::Execute("Update DBA.APCollection set void_ = 1 where Sys = 1"));
  EXPECT_FALSE(Confirm(1));
  EXPECT_FALSE(server::PassThrough::Execute("Update DBA.APCollection set void_ = 0 where Sys = 1"));
  // A run that is not confirmed goes with its lines.
  ASSERT_TRUE(server::PassThrough::Execute("Delete from DBA.APCollection where Sys = 1"));
  EXPECT_EQ(Count("SELECT count(*) FROM {APCollectionDtl}"), 0);
  // The hundredth run of one entity, site and date is refused.
  for (int i = 0; i < 99; ++i) NewRun("2026-02-22");
  EXPECT_EQ(Value(*db_, "SELECT max({OrderNo}) FROM {APCollection}").AsText(), "E1-20260222-99");
  server::Status hundredth =
      Insert(*db_, "APCollection",
             {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(500)},
              {"CollectionDate", SqlValue::Text("2026-02-22")}, {"EntityID", SqlValue::Text("E1")}});
  EXPECT_FALSE(hundredth);
  EXPECT_NE(hundredth.Message().find("may not exceed 99"), std::string::npos) << hundredth.Message();
}

TEST_P(PaymentRunScenarioTest, CashAndChecksPayTheRunOnce) {
  if (!Ready()) return;
  PlannedRun();
  // A later run, filled while run 1 holds unpaid lines, takes none.
  ASSERT_EQ(NewRun("2026-02-20"), 2);
  ASSERT_TRUE(Fill(2));
  EXPECT_EQ(Lines(2), "");

  auto cash = PayRun(Cash(CashTotal().ToString(4)));
  ASSERT_TRUE(cash) << cash.Error();
  EXPECT_EQ(*cash, 2);  // "2 Cash Disbursement has been created."
  EXPECT_EQ(Rows("SELECT {TRNo}, {Kind}, {SuppID}, {CurrencyID}, {Amount}, {Rounding} FROM "
                 "{CATRHdr} ORDER BY {TRNo}", {4, 5}),
            "CD100001|2|PS1|IDR|1000000.0000|0.0000;"
            "CD100002|2|PS2|IDR|" + (D("500000") + D("100") * DollarRate(2)).ToString(4) + "|0.0000");
  EXPECT_EQ(Rows("SELECT {TrNo}, {SuppID}, {CurrencyID}, {NetAmt}, {XRPeriod}, {Approved}, "
                 "{Posted}, {TrManualRef} FROM {RPTransHdr} WHERE {TransCode} = 12 ORDER BY {TrNo}",
                 {3}),
            "SPY00001|PS1|IDR|1000000.0000|2|1|1|CD100001;"
            "SPY00002|PS2|IDR|500000.0000|2|1|1|CD100002;"
            "SPY00003|PS2|USD|100.0000|2|1|1|CD100002");
  EXPECT_EQ(Rows("SELECT a.{TrNo}, a.{SchSys}, a.{Amount}, a.{FromMovt}, a.{CA_DetSys}, c.{TRNo}, "
                 "a.{Booked} FROM {RPPmtAllocation} a JOIN {CATRHdr} c ON c.{SiteID} = a.{SiteID} "
                 "AND c.{CATRSys} = a.{CATRSys} ORDER BY a.{SchSys}", {2}),
            "SPY00001|1|1000000.0000|0|1|CD100001|1;"
            "SPY00002|2|500000.0000|0|1|CD100002|1;"
            "SPY00003|3|100.0000|0|2|CD100002|1");
  EXPECT_EQ(Rows("SELECT {InvoiceNo}, {Type_}, {Amount}, {Status}, {CATRNo}, {CADetSys}, "
                 "{PmtTrNo} FROM {APCollectionDtlHistory} ORDER BY {InvoiceNo}", {2}),
            "INV1|1|1000000.0000|0|CD100001|1|SPY00001;"
            "INV2|1|500000.0000|0|CD100002|1|SPY00002;"
            "INV3|1|100.0000|0|CD100002|2|SPY00003");

  auto check = PayRun(Check());
  ASSERT_TRUE(check) << check.Error();
  EXPECT_EQ(*check, 1);
  EXPECT_EQ(Rows("SELECT {ChkNo}, {SupplierID}, {CurrencyID}, {Amount}, {BankID} FROM {CACHECKS} "
                 "WHERE {ChkNo} = 'CHQ001'", {3}),
            "CHQ001|PS3|USD|200.0000|BNK1");
  EXPECT_EQ(Count("SELECT {Status} FROM {CA_CHECKBOOK} WHERE {CheckNo} = 'CHQ001'"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM {CATRHdr} WHERE {Kind} = '8' AND {ChkNo} = 'CHQ001'"), 1);

  EXPECT_EQ(Count("SELECT count(*) FROM {vInvoiceToPay} WHERE {Sys} <= 4 AND {Discrepancy} <> 0"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM {VAP_OUTSTANDINGBYSCHEDULE} WHERE {Sys} <= 4 AND "
                  "{Discrepancy_} <> 0 AND {No_} <> 0"),
            0);
  EXPECT_EQ(Count("SELECT count(*) FROM {VAP_OUTSTANDINGBYSCHEDULE} WHERE {Sys} = 5 AND "
                  "{Discrepancy_} = 300000"),
            1);
  ExpectLedgerInvariants();

  // Paid from: not unconfirmed. A second call pays nothing; the check's number is taken.
  server::Status unconfirmed = Confirm(1, 0);
  EXPECT_FALSE(unconfirmed);
  EXPECT_NE(unconfirmed.Message().find("Can not unconfirm this collection"), std::string::npos);
  auto second = PayRun(Cash(CashTotal().ToString(4)));
  ASSERT_TRUE(second) << second.Error();
  EXPECT_EQ(*second, 0);
  auto reused = PayRun(Check());
  ASSERT_FALSE(reused);
  EXPECT_NE(reused.Error().find("CHQ001 is not unique"), std::string::npos) << reused.Error();
  EXPECT_EQ(Count("SELECT count(*) FROM {CATRHdr}"), 3);
  // A later run, filled after the payments, takes none.
  ASSERT_EQ(NewRun("2026-02-20"), 3);
  ASSERT_TRUE(Fill(3));
  EXPECT_EQ(Lines(3), "");
}

TEST_P(PaymentRunScenarioTest, ARefusedPaymentWritesNothing) {
  if (!Ready()) return;
  PlannedRun();
  struct Case {
    const char* name;
    const char* prepare;
    Pay pay;
    const char* message;
  } const cases[] = {
      {"AnUnconfirmedRun", "UPDATE {APCollection} SET {Confirm} = 0", Cash("0"),
       "Please confirm, before create payment"},
      {"AClosedPeriod", "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2", Cash("0"),
       "Period 2 is closed"},
      {"ADateOutsideThePeriod", "", Pay{.date = "2026-03-01"}, "must be between 2026-02-01 and"},
      {"ALineAboveItsOpenAmount", "UPDATE {APCollectionDtl} SET {Amount} = 1000000.01 WHERE {InvoiceNo} = 'INV1'",
       Cash("0"), "Paid amount cannot greater than outstanding amount"},
      {"ACheckTypeForCash", "", Pay{.cashType = "CHK"}, "'CHK' is no cash disbursement type"},
      {"ATypeTheLoginMayNotUse", "DELETE FROM {CATRTypeUsers} WHERE {TrType} = 'CD1'", Cash("0"),
       "'CD1' is no cash disbursement type of login CLERK"},
      {"ATypeOfAnotherEntity", "UPDATE {GLCOA} SET {EntityID} = 'E2' WHERE {COAID} = 9018", Cash("0"),
       "in entity E1"},
      {"AMissingRate", "DELETE FROM {PXXRate} WHERE {XRPeriod} = 2 AND {Ccy2} = 'USD'", Cash("0"),
       "There is no rate of USD in rate period 2"},
      {"ARoundingWithoutList", "", Pay{.rounding = "-0.50"}, "needs a rounding account list"},
      {"ARoundingBeyondTheLimit", "", Pay{.rounding = "1000.01", .roundingList = "RND"},
       "Rounding Amount exceeds limit amount of write off AP rounding"},
      {"AUsedCheckNumber", "", Check("USED1"), "USED1 is not unique"},
      {"AUsedCheckBookEntry", "UPDATE {CA_CHECKBOOK} SET {Status} = 1", Check(),
       "is not an unused check of the check book"},
      {"NoBank", "DELETE FROM {CABANKS}", Check(), "Incomplete Bank ID for this Cash/Bank Account"},
      {"ACheckOfNothing", "", [] { Pay p = Check(); p.amount = "0"; return p; }(),
       "The check amount cannot be 0"},
      {"AReturnWithoutBatch", "", Pay{.cashType = "", .kind = 4, .supplier = "PS1", .amount = "10",
                                      .currency = "IDR", .returnNo = "RET1"},
       "AP Batch ID not found"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    if (*k.prepare) {
      ASSERT_TRUE(Execute(*db_, k.prepare));
    }
    auto paid = PayRun(k.pay);
    ASSERT_FALSE(paid);
    EXPECT_NE(paid.Error().find(k.message), std::string::npos) << paid.Error();
    EXPECT_EQ(Count("SELECT count(*) FROM {CATRHdr}"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM {RPPmtAllocation}"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM {APCollectionDtlHistory}"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM {RPTransHdr} WHERE {TransCode} = 12"), 0);
  }
}

TEST_P(PaymentRunScenarioTest, TwoFillsAtOnceShareNothingAndTwoPaymentsAtOncePayOnce) {
  if (!Ready()) return;
  ASSERT_EQ(NewRun("2026-02-20"), 1);
  ASSERT_EQ(NewRun("2026-02-20"), 2);
  std::barrier start(2);
  std::vector<std::string> failures(2);
  auto together = [&](int index, const std::function<server::Status()>& work) {
    start.arrive_and_wait();
    server::Status done = work();
    if (!done) failures[static_cast<size_t>(index)] = done.Message();
    server::Database::CloseThisThread();
  };
  std::thread first(together, 0, [] { return Fill(1); });
  std::thread second(together, 1, [] { return Fill(2); });
  first.join();
  second.join();
  EXPECT_EQ(failures[0] + failures[1], "");
  EXPECT_EQ(Count("SELECT count(*) FROM {APCollectionDtl}"), 4);
  EXPECT_EQ(Count("SELECT count(*) FROM (SELECT {InvoiceNo} FROM {APCollectionDtl} GROUP BY "
                  "{InvoiceNo}, {SchNo} HAVING count(*) > 1) twice"),
            0);

  long long filled = Count("SELECT {Sys} FROM {APCollectionDtl} GROUP BY {Sys}");
  for (const char* invoice : {"INV1", "INV2", "INV3"}) Plan(filled, invoice, 1, "CD1", "1");
  ASSERT_TRUE(Confirm(filled));
  Paid paid = PayAtOnce({Pay{.run = filled, .amount = "3"}, Pay{.run = filled, .amount = "3"}});
  EXPECT_EQ(paid.failures, "");
  EXPECT_EQ(paid.documents, 2);
  EXPECT_EQ(Count("SELECT count(*) FROM {CATRHdr}"), 2);
  EXPECT_EQ(Count("SELECT count(*) FROM {APCollectionDtlHistory}"), 3);
}

// Two runs paid at the same moment by types of their own (so that no document numbering
// holds one back behind the other) draw distinct cash-document keys of the site.
TEST_P(PaymentRunScenarioTest, TwoRunsPaidAtOnceByTheirOwnTypesDrawDistinctDocumentKeys) {
  if (!Ready()) return;
  ASSERT_EQ(NewRun("2026-02-15"), 1);
  ASSERT_TRUE(Fill(1, "2026-02-15"));
  ASSERT_EQ(NewRun("2026-02-20"), 2);
  ASSERT_TRUE(Fill(2));
  ASSERT_EQ(Lines(2), "INV3/1 100.00 0");
  Plan(1, "INV1", 1, "CD1", "1000000");
  Plan(2, "INV3", 2, "BD1", "100");
  ASSERT_TRUE(Confirm(1));
  ASSERT_TRUE(Confirm(2));
  Paid paid = PayAtOnce({Pay{.run = 1, .amount = "1000000"},
                         Pay{.run = 2, .cashType = "BD1", .kind = 2, .amount = "100"}});
  EXPECT_EQ(paid.failures, "");
  EXPECT_EQ(paid.documents, 2);
  EXPECT_EQ(Count("SELECT count(DISTINCT {CATRSys}) FROM {CATRHdr} WHERE {SiteID} = 'S1'"), 2);
  EXPECT_EQ(Count("SELECT count(*) FROM {APCollectionDtlHistory}"), 2);
  ExpectLedgerInvariants();
}

TORVA_FOR_EACH_ENGINE(PaymentRunScenarioTest);

}  // namespace
}  // namespace ledgertest

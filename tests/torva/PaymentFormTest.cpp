// The payment form played through the scripted driver on each engine over small ledger
// books: an insert stored with the rate period of its date and its approval rows rebuilt
// on the home amount, the number drawn at completion, a rate period chosen by hand that
// decides whether the amount may be typed and has the supplier checked again (a table),
// the refusals of each step (a table), the read-only mode that stores nothing, the
// temporary numbers, a cancelled insert that leaves nothing behind, an approved payment
// that cannot be deleted, and the Approval tab's ticks, unticks and their refusals.

#include <memory>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/PaymentWindows.h"

namespace {

using testsupport::Quoted;
using torvatest::D;
using Player = testsupport::ScriptPlayer;

// A script names the form's title again after each lookup or other window it leaves, so these
// lines also mark the return to the form.
constexpr const char* kAdded = "  window \"Record Will Be Added\"\n";
constexpr const char* kChanged = "  window \"Record Will Be Changed\"\n";

// Each run goes through Play, which keeps its player in player_, so that after the form has closed
// SentStarting can still search the SQL of that run. Expect is Play with each failure reported on
// its own. The results are then read from the database, not from the form.
class PaymentFormTest : public torvatest::PaymentWindowTest {
 protected:
  void SetUp() override {
    PaymentWindowTest::SetUp();
    // A plain return here does not keep a test's body from running, so each test repeats this
    // check before it touches the database.
    if (!Ready()) return;
    Setting("AP_ENFORCE_SERVER_DATE", "1");
  }

  // Limited to TransCode 12 so that invoices in the same table stay out. Several payments come
  // back in order of Sys, joined by ";".
  static std::string Payments(const std::string& columns) {
    return Rows("select " + columns + " from DBA.RPTransHdr where TransCode = 12 order by Sys");
  }

  // Replaces the player of the run before, along with its SQL. The lambda is needed because the
  // player takes a procedure without arguments, while the form takes the read-only flag.
  std::vector<std::string> Play(const std::string& script, int request, core::SHORT readOnly = 0) {
    player_ = std::make_unique<Player>(script);
    return player_->Play([readOnly] { torva::FAPPAYMENT(readOnly); }, request);
  }
  void Expect(const std::string& script, int request, core::SHORT readOnly = 0) {
    for (const std::string& failure : Play(script, request, readOnly)) ADD_FAILURE() << failure;
  }
  // The first statement that begins with `start`, or an empty string if none does. Matching the
  // beginning leaves the caller free to treat a computed last argument apart.
  std::string SentStarting(const std::string& start) const {
    for (const std::string& s : player_->Sql())
      if (s.rfind(start, 0) == 0) return s;
    return "";
  }

  // The steps that fill a new payment of the supplier in period 2.
  static std::string NewPayment(const std::string& supplier, const std::string& taxable,
                                const std::string& number = "PY-9") {
    // Reaching "Invoice to Pay..." gives the new payment its temporary number, which a
    // manual type's number then replaces.
    return std::string(kAdded) + "    set ?RPT:TrDate \"15-02-2026\"\n" + "    set ?RPT:SuppID \"" +
           supplier + "\"\n    set ?RPT:Taxable \"" + taxable + "\"\n" +
           (number.empty() ? "" : "    set ?RPT:TrNo \"" + number + "\"\n");
  }

  std::unique_ptr<Player> player_;
};

TEST_P(PaymentFormTest, AnInsertIsStoredWithTheRatePeriodOfItsDateAndItsApprovalRebuilt) {
  if (!Ready()) return;
  Expect(NewPayment("SUP2", "250") +
             "    expect ?RPT:XRPeriod \"2\"\n    expect ?RPT:CurrencyID \"USD\"\n"
             "    expect ?RPT:NetAmt \"250.00\"\n    press ?OK\n",
         runtime::kInsertRecord);
  EXPECT_EQ(Payments("TrNo, PeriodID, XRPeriod, CurrencyID, Taxable, NetAmt, Added_by, TaxCalc"),
            "PY-9|2|2|USD|250|250|CLERK|E");
  std::string sys = Payments("Sys");
  // The 250 dollars at the rate of period 2, the rate period that the form finds for 15-02-2026.
  double home = 250 * ledgertest::DollarRate(2).ToDouble();
  std::string rebuild = SentStarting("NoresultCall DBA.RPCreate_RPTransHdr_Approval(");
  // The call is split at its last comma: the fixed arguments are compared as text, the amount
  // below as a number, since its printed digits may vary. The type is passed padded with blanks to
  // five characters.
  EXPECT_EQ(rebuild.substr(0, rebuild.rfind(',')),
            "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," + sys + ",'PY   '");
  EXPECT_DOUBLE_EQ(std::stod(rebuild.substr(rebuild.rfind(',') + 1)), home);
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
}

TEST_P(PaymentFormTest, TheHomeAmountOfARupiahPaymentIsItsNetAmount) {
  if (!Ready()) return;
  Expect(NewPayment("SUP1", "100.5") + "    press ?OK\n", runtime::kInsertRecord);
  // Keeps the last argument with its comma and bracket. For a payment in rupiah the amount must go
  // over unconverted, so the text can be compared exactly.
  EXPECT_EQ(SentStarting("NoresultCall DBA.RPCreate_RPTransHdr_Approval(")
                .substr(SentStarting("NoresultCall DBA.RPCreate_RPTransHdr_Approval(").rfind(',')),
            ",100.5)");
}

TEST_P(PaymentFormTest, ATypeThatNumbersByItselfDrawsTheNumberAndWithoutApprovalIsApproved) {
  if (!Ready()) return;
  // With this numbering the form makes the number read-only, so NewPayment gets an empty number
  // and leaves that step out.
  Sql("update DBA.RPTRType set Numbering = '2', CL = 5 where TrType = 'PY'");
  Expect(NewPayment("SUP1", "100", "") + "    expect ?RPT:TrNo readonly\n    press ?OK\n",
         runtime::kInsertRecord);
  std::string number = Payments("TrNo");
  EXPECT_FALSE(number.empty());
  // A leading colon would mean that the payment had kept its temporary number.
  EXPECT_NE(number[0], ':');
  EXPECT_EQ(Payments("Approved"), "1");
}

TEST_P(PaymentFormTest, EachStepRefusesWithItsMessageAndKeepsWhatWasThere) {
  if (!Ready()) return;
  // PY-1 is the number that the duplicate case runs into, and the one payment that must remain
  // after each cancelled insert.
  Payment(1, "PY-1");
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID, BlockAP_) values "
      "('BLK', 'Blocked supplier', 'IDR', 'G1', 1), ('EUR1', 'Euro supplier', 'EUR', 'G1', 0)");
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('EUR', 'Euro'), ('JPY', "
      "'Yen')");
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
      "(4, '2026-04-01', '2026-04-30', 'COM')");
  // The steps run once the date is 15-02-2026 and the supplier is SUP2, so each refusal has
  // something to go back to. 15-03-2026 lies outside the period's 01-02 to 28-02 and the old date
  // returns; the yen has no rate and the currency ends up blank; the duplicate number is cleared
  // and keeps the focus; the blocked supplier gives way to SUP2 without a message.
  struct Case {
    const char* name;
    std::string steps;
  } cases[] = {
      {"a date outside the period",
       "    set ?RPT:TrDate \"15-03-2026\"\n"
       "    message \"Warning\" \"Transaction Date must be between 01-02-2026 and 28-02-2026 for "
       "this period\"\n    expect ?RPT:TrDate \"15-02-2026\"\n"},
      {"a currency without a rate",
       "    set ?RPT:CurrencyID \"JPY\"\n"
       "    message \"Warning\" \"Commercial Currency Rate for Exchange Rate Period = 2 had not "
       "been set\"\n    expect ?RPT:CurrencyID \"\"\n"},
      {"a duplicate manual number",
       "    set ?RPT:TrNo \"PY-1\"\n    message \"Warning\" \"Transaction No already exists\"\n"
       "    expect ?RPT:TrNo \"\"\n    expect ?RPT:TrNo focused\n"},
      {"a blocked supplier", "    set ?RPT:SuppID \"BLK\"\n    expect ?RPT:SuppID \"SUP2\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Expect(std::string(kAdded) +
               "    set ?RPT:TrDate \"15-02-2026\"\n"
               "    set ?RPT:SuppID \"SUP2\"\n" +
               c.steps + "    press ?Cancel\n",
           runtime::kInsertRecord);
    EXPECT_EQ(Payments("TrNo"), "PY-1");
  }
}

TEST_P(PaymentFormTest, ADateWithoutARatePeriodOfTheTypeLeavesNoRateAndNoOK) {
  if (!Ready()) return;
  // Takes away the rate period that would hold 15-02-2026. The form then shows period 0 and keeps
  // OK disabled, so the payment cannot be stored without a rate.
  Sql("delete from DBA.PXXRPeriod where XRPeriod = 2");
  Expect(std::string(kAdded) +
             "    set ?RPT:TrDate \"15-02-2026\"\n"
             "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type.\"\n"
             "    expect ?RPT:XRPeriod \"0\"\n    expect ?OK disabled\n    press ?Cancel\n",
         runtime::kInsertRecord);
}

TEST_P(PaymentFormTest, AChosenRatePeriodGovernsTheAmountAndChecksTheSupplierAgain) {
  if (!Ready()) return;
  // Period 5 holds the payments' date, but the search by the type's rate type never finds
  // it; only it has a rate for the yen.
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
      "(5, '2026-02-01', '2026-02-28', 'BI')");
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('JPY', 'Yen')");
  // Period 5 is the only one with a yen rate, so YEN1 is refused in period 2 and accepted in
  // period 5.
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (5, 'IDR', 'USD', 16000), "
      "(5, 'IDR', 'IDR', 1), (5, 'IDR', 'JPY', 105)");
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID, BlockAP_, TOP_ID) "
      "values ('YEN1', 'Yen supplier', 'JPY', 'G1', 0, '30')");
  // Ends with the lookup's Select; the form's title has to follow before any step meant for the
  // form.
  const std::string choosePeriod5 =
      "    press ?LookupXRPeriod\n  window \"Exchange Rate\"\n    choose ?List \"5\"\n"
      "    press ?Select\n";
  // `before` runs in the period that the form found or the payment had, `after` once period 5 is
  // chosen. On a new payment the choice unlocks the amount, unless amounts are copied from the
  // allocations. On a stored payment it works the other way round: the amount is open in the
  // payment's own period and locks when the period changes. YEN1, left without currency or term in
  // period 2, gets JPY and 30 days when it is checked again.
  struct Case {
    const char* name;
    int request;
    int copyAllocation;
    std::string before, after;
    const char* stored;  // the payments afterwards: number, supplier, currency, period, term
  } cases[] = {
      {"a new payment's amount opens in the chosen period, with no supplier to check",
       runtime::kInsertRecord, 0, "    expect ?RPT:Taxable disabled\n",
       "    expect ?RPT:XRPeriod \"5\"\n    expect ?RPT:Taxable enabled\n"
       "    expect ?RPT:SuppID \"\"\n    press ?Cancel\n",
       "PY-1|SUP1|IDR|2|0"},
      {"a supplier whose currency had no rate is taken in the chosen period",
       runtime::kInsertRecord, 0,
       "    set ?RPT:SuppID \"YEN1\"\n"
       "    message \"Warning\" \"Commercial Currency Rate for Exchange Rate Period = 2 had not "
       "been set\"\n    expect ?RPT:CurrencyID \"\"\n    expect ?RPT:TOP_days \"0\"\n",
       "    expect ?RPT:CurrencyID \"JPY\"\n    expect ?RPT:TOP_days \"30\"\n"
       "    expect ?RPT:Taxable enabled\n    set ?RPT:Taxable \"70\"\n"
       "    set ?RPT:TrNo \"PY-9\"\n    press ?OK\n",
       "PY-1|SUP1|IDR|2|0;PY-9|YEN1|JPY|5|30"},
      {"amounts copied from the allocations stay locked in any period", runtime::kInsertRecord, 1,
       "    set ?RPT:SuppID \"SUP1\"\n    expect ?RPT:Taxable disabled\n",
       "    expect ?RPT:XRPeriod \"5\"\n    expect ?RPT:Taxable disabled\n    press ?Cancel\n",
       "PY-1|SUP1|IDR|2|0"},
      {"a stored payment's amount is locked once it takes another period", runtime::kChangeRecord,
       0, "    expect ?RPT:Taxable enabled\n",
       "    expect ?RPT:XRPeriod \"5\"\n    expect ?RPT:Taxable disabled\n"
       "    expect ?RPT:SuppID \"SUP1\"\n    expect ?RPT:CurrencyID \"IDR\"\n    press ?OK\n",
       "PY-1|SUP1|IDR|5|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Payments of the case before would show up in `stored`, so payments and approval rows are
    // cleared before PY-1 is made afresh.
    Sql("delete from DBA.RPTransHdr where TransCode = 12");
    Sql("delete from DBA.RPTrHdrApproval");
    Payment(1, "PY-1");
    quarn::GLO_APCACopyAllocation() = static_cast<core::SHORT>(c.copyAllocation);
    bool inserting = c.request == runtime::kInsertRecord;
    // A change works on the header in the buffer; an insert starts its own, so nothing is loaded
    // for it.
    if (!inserting) Load(1);
    std::string window = inserting ? kAdded : kChanged;
    std::string date = inserting ? "    set ?RPT:TrDate \"15-02-2026\"\n" : "";
    Expect(window + date + c.before + choosePeriod5 + window + c.after, c.request);
    // A cancelled case must leave PY-1 as it was, in period 2. The accepted yen payment follows it
    // as PY-9|YEN1|JPY|5|30, and the changed payment keeps its supplier and currency and moves to
    // period 5.
    EXPECT_EQ(Payments("TrNo, SuppID, CurrencyID, XRPeriod, TOP_days"), c.stored);
  }
}

TEST_P(PaymentFormTest, AllocationsLockTheSupplierTheCurrencyAndTheEntity) {
  if (!Ready()) return;
  quarn::GLO_Entity2() = "E2";
  Payment(1, "PY-1");
  Allocation("PY-1", 1, "40");
  Load(1);
  // Supplier, currency, amount and number are disabled from the start. The entity can still be
  // typed, so its lock shows as a message, after which the old value returns.
  Expect(
      std::string(kChanged) +
          "    expect ?RPT:SuppID disabled\n    expect ?RPT:CurrencyID disabled\n"
          "    expect ?RPT:Taxable disabled\n    expect ?RPT:TrNo disabled\n"
          "    tab ?ApprovalTab\n    set ?RPT:EntityID \"E2\"\n"
          "    message \"Warning\" \"Cannot change entity. This transaction has allocation(s)\"\n"
          "    expect ?RPT:EntityID \"E1\"\n    press ?Cancel\n",
      runtime::kChangeRecord);
  EXPECT_EQ(Column("EntityID", 1), "E1");
}

TEST_P(PaymentFormTest, AnApprovedPaymentIsNotDeleted) {
  if (!Ready()) return;
  Payment(1, "PY-1", "100", false);
  // An assertion, so the test stops here if the payment is not approved; the delete would then
  // meet a different answer from the one in the script.
  ASSERT_EQ(Column("Approved", 1), "1");
  Load(1);
  // The script names no window: the refusal must come before the form opens.
  Expect("  message \"Warning\" \"Cannot delete Approved record\"\n", runtime::kDeleteRecord);
  EXPECT_EQ(Payments("TrNo"), "PY-1");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

TEST_P(PaymentFormTest, ReadOnlyStoresNothingAndNeverTheVoidMark) {
  if (!Ready()) return;
  Payment(1, "PY-1");
  Allocation("PY-1", 1, "100");
  // The whole header is noted before the run, so a change to any column it covers is caught,
  // including one made on the way through the allocation window.
  std::string before = Header(1);
  Load(1);
  // Looking stays possible in read-only mode: the allocation window opens from its button and the
  // approvers can be listed, while OK, the fields and the approval button are disabled.
  Expect(std::string(kChanged) +
             "    expect ?OK disabled\n    expect ?RPT:TrDate disabled\n"
             "    expect ?RPT:SuppID disabled\n    press ?InvoiceToPay\n"
             "  window \"Invoice to Pay\"\n    close\n" +
             kChanged +
             "    tab ?ApprovalTab\n    choose ?ApprovalList 1\n    expect ?APPROVE disabled\n"
             "    press ?Cancel\n",
         runtime::kChangeRecord, 1);
  EXPECT_EQ(Header(1), before);
  EXPECT_EQ(Column("Void_", 1), "0");
}

TEST_P(PaymentFormTest, ThePaymentGetsATemporaryNumberThatFitsAndNoOtherHeaderHolds) {
  if (!Ready()) return;
  // The number is a colon, the site and the Sys. In the long cases the site gives way and not the
  // digits: ABCDEFGHIJ loses its last letter, which makes 1 + 9 + 5 = 15 characters. Since the
  // digits stay whole, 12345 and 12346 still get different numbers.
  struct Case {
    const char* site;
    long long sys;
    const char* number;
  } cases[] = {
      {"HO", 1234, ":HO1234"},
      {"ABCDEFGHIJ", 12345, ":ABCDEFGHI12345"},
      {"ABCDEFGHIJ", 12346, ":ABCDEFGHI12346"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    quarn::GLO_CurrentSiteID() = c.site;
    Payment(c.sys, "", "100", true, c.site);
    Load(c.sys, c.site);
    // Reaching the button is enough to assign the number. It is in the database even though the
    // form is then cancelled.
    Expect(std::string(kChanged) + "    focus ?InvoiceToPay\n    press ?Cancel\n",
           runtime::kChangeRecord);
    EXPECT_EQ(Column("TrNo", c.sys, c.site), c.number);
  }
}

TEST_P(PaymentFormTest, OKClearsATemporaryNumberOfAManualTypeAndACancelledInsertLeavesNothing) {
  if (!Ready()) return;
  // No number is typed, so reaching the button gives a temporary one. OK must not store that for a
  // type numbered by hand: it blanks the field, puts the focus there and leaves the form open,
  // which is why the script can still cancel.
  Expect(NewPayment("SUP1", "100", "") +
             "    focus ?InvoiceToPay\n"
             "    press ?OK\n    expect ?RPT:TrNo \"\"\n    expect ?RPT:TrNo focused\n"
             "    press ?Cancel\n",
         runtime::kInsertRecord);
  // Neither the payment nor any allocation may remain, although the new payment already had its
  // temporary number.
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TransCode = 12"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation"), "0");
}

TEST_P(PaymentFormTest, TheApprovalTabTicksTheLoginsRowAndASupervisorUnticksAnothersWithALog) {
  if (!Ready()) return;
  Payment(1, "PY-1");
  // The second approver has already ticked, so the clerk's own tick completes the approval: the
  // tab's text becomes "Approve" and the date locks. Taking back BOB's tick as supervisor undoes
  // it.
  Approver(1, 2, "BOB", 1);
  Load(1);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n"
             "    choose ?ApprovalList 1\n    expect ?APPROVE text \"Approve\"\n"
             "    press ?APPROVE\n    expect ?APPROVE text \"Unapprove\"\n"
             "    expect ?ApprovalTab text \"Approve\"\n    expect ?RPT:TrDate disabled\n"
             "    choose ?ApprovalList 2\n    expect ?APPROVE text \"Unapprove\"\n"
             "    expect ?APPROVE enabled\n    press ?APPROVE\n"
             "    expect ?ApprovalTab text \"Approval\"\n    press ?Cancel\n",
         runtime::kChangeRecord);
  // The form was cancelled, yet the ticks stand: each press of the button is stored at once.
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 1 order by ApproverNo"),
            "1;0");
  // A single log line: ticking one's own row leaves none, while unticking another's does.
  EXPECT_EQ(Rows("select EventStr from DBA.PXExceptionLog"),
            "Supervisor (CLERK) unapprove trno: PY-1");
}

TEST_P(PaymentFormTest, AnotherApproversUnapprovedRowCannotBeTickedEvenByASupervisor) {
  if (!Ready()) return;
  Payment(1, "PY-1", "100", false);
  // The one row is BOB's and not yet approved. A supervisor may take back another's tick, as the
  // test above shows, but may not give it in his place.
  Approver(1, 1, "BOB");
  Load(1);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    choose ?ApprovalList 1\n"
             "    expect ?APPROVE disabled\n    press ?Cancel\n",
         runtime::kChangeRecord);
}

// (The refusal to unapprove a payment allocated from the supplier statement is in
// AllocationRefusalsTest.)
TEST_P(PaymentFormTest, TheApprovalTabRefusesOutOfOrderAndATemporaryNumber) {
  if (!Ready()) return;
  // BOB is first in the order and has not approved, so the clerk's own row, the second in the
  // list, is refused.
  PaymentWaitingForBobThenTheClerk();
  Load(1);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    choose ?ApprovalList 2\n"
             "    press ?APPROVE\n"
             "    message \"Error\" \"Access denied !|Another user must approve first.\"\n"
             "    press ?Cancel\n",
         runtime::kChangeRecord);
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 1 order by ApproverNo"),
            "0;0");
  // Both approved: the first may not untick before the second.
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 1");
  // The approvers change places so that the clerk's own row comes first while BOB's later tick
  // still stands. Ticks are taken back in reverse order, so the clerk has to wait for BOB.
  Sql("update DBA.RPTrHdrApproval set ApproverID = 'CLERK' where Sys = 1 and ApproverNo = 1");
  Sql("update DBA.RPTrHdrApproval set ApproverID = 'BOB' where Sys = 1 and ApproverNo = 2");
  // The approval rows were changed behind the form's back, so the payment is read again before the
  // next run.
  Load(1);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    choose ?ApprovalList 1\n"
             "    press ?APPROVE\n"
             "    message \"Error\" \"Access denied !|Another user must unapprove first.\"\n"
             "    press ?Cancel\n",
         runtime::kChangeRecord);
  // A temporary number is never approved.
  Payment(2, ":S12");
  // :S12 has the form of a temporary number, a colon, site S1 and Sys 2. The refusal must come
  // from the number itself, since nobody else has to approve first.
  Load(2);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    choose ?ApprovalList 1\n"
             "    press ?APPROVE\n"
             "    message \"Warning\" \"Cannot approve document with malformed transaction "
             "number (:nnn...).\"\n    press ?Cancel\n",
         runtime::kChangeRecord);
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 2"), "0");
}

// Runs the tests above once per engine; a TEST_P without an instantiation of its fixture would not
// run at all.
TORVA_FOR_EACH_ENGINE(PaymentFormTest);

}  // namespace

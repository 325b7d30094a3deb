// The opening payment form played through the scripted driver on each engine over the
// payment windows' books with the clerk in the opening-balance period (period 1): an
// insert numbered by its type in the same unit of work as its store, its approval rows
// rebuilt for the home amount and its own row approved at once; the home amount after a
// date change and without a rate; the manual number check; the supplier's terms and a
// blocked supplier; the date rule and its right; and the Approval tab's ticks, the
// supervisor's unapproval with its log line and the refusals of both actions.

#include <memory>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/opening/OpeningWindows.h"

namespace {

using torvatest::D;
using Player = testsupport::ScriptPlayer;

constexpr const char* kAdded = "  window \"Record Will Be Added\"\n";
constexpr const char* kChanged = "  window \"Record Will Be Changed\"\n";
// Today lies outside the opening period: the date rule that a new payment's date passes
// at once refuses it, and the date stays empty until one is typed.
constexpr const char* kTodayRefused =
    "    message \"Warning\" \"Transaction Date must be between 01-01-2026 and 31-01-2026 for "
    "this period.\"\n";
// Cancelling a form whose record was altered asks first.
constexpr const char* kCancelAltered =
    "    press ?Cancel\n    message \"Confirm Cancel\" \"Are you sure you want to cancel? The "
    "changes you made will be lost.\" -> Yes\n";

class OpeningPaymentFormTest : public torvatest::PaymentWindowTest {
 protected:
  void SetUp() override {
    PaymentWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CurrentPeriod() = 1;
    quarn::GLO_APImmediateApprove() = 0;
    Sql("update DBA.PXXRate set Rate = 15000 where XRPeriod = 1 and Ccy2 = 'USD'");
  }

  static std::string Payments(const std::string& columns) {
    return Rows("select " + columns + " from DBA.RPTransHdr where TransCode = 12 order by Sys");
  }

  std::vector<std::string> Play(const std::string& script, int request) {
    player_ = std::make_unique<Player>(script);
    return player_->Play([] { torva::FAPPAYMENT2(); }, request);
  }
  void Expect(const std::string& script, int request) {
    for (const std::string& failure : Play(script, request)) ADD_FAILURE() << failure;
  }
  std::string SentStarting(const std::string& start) const {
    for (const std::string& s : player_->Sql())
      if (s.rfind(start, 0) == 0) return s;
    return "";
  }

  // The steps that fill a new opening payment of the supplier in January.
  static std::string NewPayment(const std::string& supplier, const std::string& taxable,
                                const std::string& number = "OBP-9") {
    return std::string(kAdded) + kTodayRefused + "    set ?RPT:TrDate \"15-01-2026\"\n" +
           "    set ?RPT:SuppID \"" + supplier + "\"\n    set ?RPT:Taxable \"" + taxable + "\"\n" +
           (number.empty() ? "" : "    set ?RPT:TrNo \"" + number + "\"\n");
  }

  // A rupiah opening payment of the type PY in the opening period, waiting for the
  // clerk's approval or, without it, approved.
  void Opening(long long sys, const std::string& number, bool waiting = true,
               const std::string& currency = "IDR", int ratePeriod = 1) {
    Add({.sys = sys,
         .trNo = number,
         .kind = 12,
         .period = 1,
         .ratePeriod = ratePeriod,
         .currency = currency,
         .net = D("1000")});
    if (waiting) Approver(sys, 1, ledgertest::kClerk);
  }
  // The type PY builds its rows from the set AS1, in which the clerk approves every amount.
  static void ClerkApprovesEveryAmount() {
    Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
        "'Opening payments', 1)");
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
        "values (1, 'AS1', 0, 999999999999, 0)");
    Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (1, 1, 'CLERK')");
    Sql("update DBA.RPTRType set AppSetID = 'AS1' where TrType = 'PY'");
  }
  std::string Rebuild() const {
    return SentStarting("NoresultCall DBA.RPCreate_RPTransHdr_Approval(");
  }

  std::unique_ptr<Player> player_;
};

TEST_P(OpeningPaymentFormTest, AnInsertIsStoredAndItsApprovalRowsBuiltForTheHomeAmount) {
  if (!Ready()) return;
  Expect(NewPayment("SUP2", "900") +
             "    set ?RPT:Tax \"100\"\n    expect ?RPT:XRPeriod \"1\"\n"
             "    expect ?RPT:CurrencyID \"USD\"\n    expect ?RPT:NetAmt \"1,000.00\"\n"
             "    press ?OK\n",
         runtime::kInsertRecord);
  EXPECT_EQ(Payments("TrNo, PeriodID, XRPeriod, CurrencyID, Taxable, Tax, NetAmt, Added_by"),
            "OBP-9|1|1|USD|900|100|1000|CLERK");
  EXPECT_EQ(SentStarting("NoresultCall DBA.RPCreate_RPTransHdr_Approval("),
            "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," + Payments("Sys") +
                ",'PY   ',15000000)");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
}

// The approval amount is the net amount in GLO:CCY1 at the document currency's own rate in
// its rate period, whatever rate the date's search took for GLO:CCY2; a rupiah payment's
// amount is its net.
TEST_P(OpeningPaymentFormTest, TheApprovalAmountIsTheHomeAmountAfterADateChange) {
  if (!Ready()) return;
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID, BlockAP_) values "
      "('EUR1', 'Euro supplier', 'EUR', 'G1', 0)");
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('EUR', 'Euro')");
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
      "(5, '2026-01-20', '2026-01-31', 'COM')");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (5, 'IDR', 'USD', 15500), "
      "(5, 'IDR', 'EUR', 17000), (5, 'IDR', 'IDR', 1)");
  struct Case {
    const char* name;
    const char* supplier;
    const char* date;  // typed after the first one
    const char* period;
    std::string amount;
  } cases[] = {
      {"a euro payment in January", "EUR1", nullptr, "1", "175105"},
      {"the date moved into the second period", "EUR1", "25-01-2026", "5", "170000"},
      {"a rupiah payment", "SUP1", "25-01-2026", "5", "10"},
  };
  // January's first commercial period ends on the 19th.
  Sql("update DBA.PXXRPeriod set Date2 = '2026-01-19' where XRPeriod = 1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.RPTransHdr");
    Expect(NewPayment(c.supplier, "10") +
               (c.date ? "    set ?RPT:TrDate \"" + std::string(c.date) + "\"\n" : "") +
               "    expect ?RPT:XRPeriod \"" + c.period + "\"\n    press ?OK\n",
           runtime::kInsertRecord);
    EXPECT_EQ(Rebuild(), "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," + Payments("Sys") +
                             ",'PY   '," + c.amount + ")");
  }
}

// A stored payment whose currency has no rate in its rate period has no home amount: OK
// says so with the cursor on the rate period and stores and rebuilds nothing, so the
// approval rows keep their ticks.
TEST_P(OpeningPaymentFormTest, OkWithoutARateForTheCurrencyIsRefused) {
  if (!Ready()) return;
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('JPY', 'Yen')");
  Opening(1, "OBP-1", true, "JPY", 2);
  Approver(1, 2, "BOB", 1);
  std::string before = Header(1);
  Load(1);
  Expect(std::string(kChanged) + "    set ?RPT:TrManualRef \"edited\"\n    press ?OK\n" +
             "    message \"Warning\" \"Commercial Currency Rate for Exchange Rate Period = 2 had "
             "not been set\"\n    expect ?RPT:XRPeriod focused\n" +
             kCancelAltered,
         runtime::kChangeRecord);
  EXPECT_EQ(Header(1), before);
  EXPECT_EQ(Rebuild(), "");
  // The rows and their ticks stay as they were.
  EXPECT_EQ(Rows("select ApproverID, Approved from DBA.RPTrHdrApproval order by ApproverNo"),
            "CLERK|0;BOB|1");
}

TEST_P(OpeningPaymentFormTest, AManualNumberAnotherDocumentCarriesIsRefused) {
  if (!Ready()) return;
  Opening(1, "OBP-1");
  Expect(std::string(kAdded) + kTodayRefused +
             "    set ?RPT:TrNo \"OBP-1\"\n"
             "    message \"Warning\" \"Transaction No already exists\"\n"
             "    expect ?RPT:TrNo \"\"\n    expect ?RPT:TrNo focused\n"
             "    set ?RPT:TrNo \"OBP-2\"\n    expect ?RPT:TrNo \"OBP-2\"\n" +
             kCancelAltered,
         runtime::kInsertRecord);
  // Asked with exists, the new payment's own row left out.
  std::string check = SentStarting(
      "select 1 where exists (select 1 from DBA.RPTransHdr where TRNo='OBP-2' and "
      "not(SiteID='S1' and Sys=");
  EXPECT_FALSE(check.empty());
  EXPECT_EQ(Payments("TrNo"), "OBP-1");
}

// The supplier brings its terms: the code and the days the terms master gives it, 0 for a
// code the master lacks; a supplier blocked for payments is refused without a word.
TEST_P(OpeningPaymentFormTest, TheSupplierBringsTheDaysOfItsTermsAndABlockedOneIsRefused) {
  if (!Ready()) return;
  Sql("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('NET30', 'Thirty days', "
      "30)");
  Sql("update DBA.APSupplier set TOP_ID = 'NET30' where SuppID = 'SUP1'");
  Sql("update DBA.APSupplier set TOP_ID = '45' where SuppID = 'SUP2'");
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID, BlockAP_) values "
      "('BLK', 'Blocked supplier', 'IDR', 'G1', 1)");
  Expect(std::string(kAdded) + kTodayRefused + "    set ?RPT:TrDate \"15-01-2026\"\n" +
             "    set ?RPT:SuppID \"SUP1\"\n    expect ?RPT:TOP_days \"30\"\n"
             "    set ?RPT:SuppID \"BLK\"\n    expect ?RPT:SuppID \"SUP1\"\n"
             "    set ?RPT:SuppID \"SUP2\"\n    expect ?RPT:TOP_days \"0\"\n"
             "    expect ?RPT:CurrencyID \"USD\"\n"
             "    set ?RPT:Taxable \"5\"\n    set ?RPT:TrNo \"OBP-3\"\n    press ?OK\n",
         runtime::kInsertRecord);
  EXPECT_EQ(Payments("TrNo, SuppID, TOP_ID, TOP_days"), "OBP-3|SUP2|45|0");
}

// A type that numbers by itself draws the number as the header is stored; the approval
// rows are built for it, and with "Immediate Approve" ticked the clerk's own row is
// approved at once. Without the Immediate right the box is hidden, without the company's
// setting it is unticked, and without a row of the clerk nothing is ticked.
TEST_P(OpeningPaymentFormTest, TheNumberIsDrawnWithTheStoreAndTheOwnRowApprovedAtOnce) {
  if (!Ready()) return;
  Sql("update DBA.RPTRType set Numbering = '3', CL = 5 where TrType = 'PY'");
  struct Case {
    const char* name;
    int setting;
    core::LONG mask;  // the clerk's rights in fAPPayment2
    bool clerkApproves;
    const char* box;
    const char* approved;
  } cases[] = {
      {"ticked", 1, 1 | 4 | 8, true, "    expect ?LOC:ImmediateApprove \"on\"\n", "1"},
      {"without the right", 1, 1 | 8, true, "    expect ?LOC:ImmediateApprove hidden\n", "0"},
      {"unticked", 0, 1 | 4 | 8, true, "    expect ?LOC:ImmediateApprove disabled\n", "0"},
      {"no row", 1, 1 | 4 | 8, false, "", ""},
  };
  int drawn = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
    Sql("delete from DBA.PXApprovalSetUser");
    Sql("delete from DBA.PXApprovalSetDtl");
    Sql("delete from DBA.PXApprovalSet");
    if (c.clerkApproves) ClerkApprovesEveryAmount();
    quarn::GLO_APImmediateApprove() = static_cast<core::SHORT>(c.setting);
    ActAs("PAT", 0);
    Sql("delete from DBA.RPTrTypeUsers where LoginID = 'PAT'");
    Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PY', 'PAT')");
    Grant("fAPPayment2", "PAT", c.mask);
    if (c.clerkApproves) Sql("update DBA.PXApprovalSetUser set LoginID = 'PAT'");
    Expect(std::string(kAdded) + kTodayRefused + c.box + "    set ?RPT:TrDate \"15-01-2026\"\n" +
               "    set ?RPT:SuppID \"SUP1\"\n    set ?RPT:Taxable \"10\"\n"
               "    expect ?RPT:TrNo readonly\n    press ?OK\n",
           runtime::kInsertRecord);
    EXPECT_EQ(Payments("TrNo"), "PY0001" + std::string("0000") + std::to_string(++drawn));
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), c.approved);
  }
  EXPECT_EQ(Rows("select NextNo from DBA.RPNumbering where TrType = 'PY'"), "5");
}

// Approve and Unapprove write the approval row only: they refuse while the form holds
// edits not stored, and never for a temporary ':' number.
TEST_P(OpeningPaymentFormTest, ApproveWritesTheRowAloneAndRefusesEditsAndATemporaryNumber) {
  if (!Ready()) return;
  Opening(1, "OBP-1");
  Opening(2, ":S1-2");
  std::string before = Header(1);
  Load(1);
  Expect(std::string(kChanged) + "    set ?RPT:TrManualRef \"edited\"\n" +
             "    tab ?ApprovalTab\n    choose ?List 1\n    press ?Approve\n"
             "    message \"Warning\" \"The document has unsaved changes.|Press OK to save them "
             "first.\"\n" +
             kCancelAltered,
         runtime::kChangeRecord);
  EXPECT_EQ(Header(1), before);
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 1"), "0");
  Load(1);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    choose ?List 1\n    expect ?Approve text \"Approve\"\n"
             "    press ?Approve\n    expect ?Approve text \"UnApproved\"\n"
             "    expect ?ApprovalTab text \"Approved\"\n    expect ?RPT:TrDate disabled\n"
             "    expect ?RPT:SuppID disabled\n" +
             kCancelAltered,
         runtime::kChangeRecord);
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 1"), "1");
  EXPECT_EQ(Column("Approved", 1), "1");
  EXPECT_EQ(Column("TrManualRef", 1), "");
  for (const char* approved : {"0", "1"}) {
    SCOPED_TRACE(approved);
    Sql(std::string("update DBA.RPTrHdrApproval set Approved = ") + approved + " where Sys = 2");
    Load(2);
    Expect(std::string(kChanged) + "    tab ?ApprovalTab\n    choose ?List 1\n" +
               "    press ?Approve\n    message \"Warning\" \"Cannot approve document with "
               "malformed transaction number (:nnn...).\"\n    press ?Cancel\n",
           runtime::kChangeRecord);
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 2"), approved);
  }
}

// A supervisor may untick another approver's approved row, which the exception log keeps,
// but never tick another's unapproved row.
TEST_P(OpeningPaymentFormTest, ASupervisorUnticksAnotherApproversRowWithALogLine) {
  if (!Ready()) return;
  Opening(1, "OBP-1", false);
  Approver(1, 1, "ANN", 1);
  Approver(1, 2, "BOB", 0);
  Load(1);
  // The list shows the rows waiting first.
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    expect ?Approve disabled\n"
             "    choose ?List 1\n    expect ?List row 1 \"0\" \"0\" \"2\" \"BOB\"\n"
             "    expect ?Approve text \"Approve\"\n    expect ?Approve disabled\n"
             "    choose ?List 2\n    expect ?Approve text \"UnApproved\"\n"
             "    expect ?Approve enabled\n    press ?Approve\n"
             "    expect ?Approve text \"Approve\"\n    press ?Cancel\n",
         runtime::kChangeRecord);
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 1 order by ApproverNo"),
            "0;0");
  EXPECT_EQ(Rows("select EventStr, Module, Menu, Submenu from DBA.PXExceptionLog"),
            "Supervisor (CLERK) unapproves transaction no OBP-1|AP|Transaction|Payment");
}

// Without the TrDate right a stored payment keeps its date; with it the date may change.
TEST_P(OpeningPaymentFormTest, TheDateOfAStoredPaymentNeedsTheTrDateRight) {
  if (!Ready()) return;
  Opening(1, "OBP-1");
  ActAs("PAT", 0);
  for (core::LONG mask : {1, 1 | 8}) {
    SCOPED_TRACE(mask);
    Grant("fAPPayment2", "PAT", mask);
    Load(1);
    Expect(std::string(kChanged) + "    expect ?RPT:TrDate " +
               (mask == 1 ? "disabled" : "enabled") + "\n    press ?Cancel\n",
           runtime::kChangeRecord);
  }
}

// A store of a new payment that the database refuses draws no number: the counter stays
// as it was, the form stays open, and the cancelled insert leaves nothing behind.
TEST_P(OpeningPaymentFormTest, ARefusedStoreLeavesTheCounter) {
  if (!Ready()) return;
  Sql("update DBA.RPTRType set Numbering = '3', CL = 5 where TrType = 'PY'");
  Sql("insert into DBA.RPNumbering (TrType, SeqSet, NextNo) values ('PY', '0001', 7)");
  std::vector<std::string> refusal;
  if (GetParam() == server::Engine::PostgreSQL) {
    refusal = {R"sql(CREATE FUNCTION refuse_number() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'numbers are refused';
END
$$)sql",
               "CREATE TRIGGER refuse_number BEFORE UPDATE ON rptranshdr FOR EACH ROW "
               "WHEN (NEW.trno <> '') EXECUTE FUNCTION refuse_number()"};
  } else {
    refusal = {
        "CREATE TRIGGER refuse_number BEFORE UPDATE ON RPTransHdr "
        "WHEN NEW.TrNo <> '' BEGIN SELECT RAISE(ABORT, 'numbers are refused'); END"};
  }
  for (const std::string& statement : refusal) {
    server::Status made = db_->Execute(statement);
    ASSERT_TRUE(made) << made.Message();
  }
  Expect(std::string(kAdded) + kTodayRefused + "    set ?RPT:TrDate \"15-01-2026\"\n" +
             "    set ?RPT:SuppID \"SUP1\"\n    set ?RPT:Taxable \"10\"\n    press ?OK\n" +
             "    message \"File Error\" \"numbers are refused\"\n    expect ?RPT:TrNo \"\"\n" +
             kCancelAltered,
         runtime::kInsertRecord);
  EXPECT_EQ(Rows("select NextNo from DBA.RPNumbering where TrType = 'PY'"), "7");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TransCode = 12"), "0");
}

// A type change searches again, passing over the period the date's search took: with no
// other period holding the date it finds none and says so; a second one it takes. Its
// rate refusals end without the full stop of the date's.
TEST_P(OpeningPaymentFormTest, ATypeChangeSearchesPastThePeriodTheDateTook) {
  if (!Ready()) return;
  Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_, "
      "XRType, SiteID, EntityID) values ('PY2', 'Second payments', '1', 12, 0, 0, 'COM', 'S1', "
      "'E1')");
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PY2', 'CLERK')");
  const std::string typeChange = std::string(kAdded) + kTodayRefused +
                                 "    set ?RPT:TrDate \"15-01-2026\"\n"
                                 "    expect ?RPT:XRPeriod \"1\"\n"
                                 "    set ?TrTypeStr \"Second payments\"\n";
  Expect(typeChange +
             "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this "
             "type.\"\n    expect ?RPT:XRPeriod \"0\"\n    expect ?OK disabled\n" +
             kCancelAltered,
         runtime::kInsertRecord);
  // A second period holds the date, without a dollar rate.
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
      "(5, '2026-01-10', '2026-01-31', 'COM')");
  Expect(typeChange +
             "    message \"Warning\" \"Commercial Standard Rate for Exchange Rate Period = 5 had "
             "not been set\"\n    expect ?RPT:XRPeriod \"5\"\n" +
             kCancelAltered,
         runtime::kInsertRecord);
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TransCode = 12"), "0");
}

TORVA_FOR_EACH_ENGINE(OpeningPaymentFormTest);

}  // namespace

// The opening invoice form played through the scripted driver on each engine over small
// ledger books whose opening-balance period is July (period 7): the whole books of one
// dollar invoice (entered, numbered by its period, scheduled, approved in the form's tab,
// posted from the list against the temporary account and unposted), the approval amount
// in the home currency, the field rules, OK's checks in their order, the delete refusals
// in theirs, and the Approval tab refusing while the header holds unsaved edits.

#include <memory>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/opening/OpeningWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using Player = testsupport::ScriptPlayer;
using torvatest::D;

constexpr const char* kAdded = "  window \"Record Will Be Added\"\n";
constexpr const char* kChanged = "  window \"Record Will Be Changed\"\n";
constexpr const char* kList = "  window \"Outstanding AP Invoices\"\n";
constexpr const char* kConfirmCancel =
    "    message \"Confirm Cancel\" \"Are you sure you want to cancel? The changes you made will "
    "be "
    "lost.\" -> Yes\n";
constexpr const char* kRebuild = "NoresultCall DBA.RPCreate_RPTransHdr_Approval(";

class OpeningInvoiceFormTest : public torvatest::PaymentWindowTest {
 protected:
  void SetUp() override {
    PaymentWindowTest::SetUp();
    if (!Ready()) return;
    Sql("update DBA.PXPeriod set BeginningPeriod = 0");
    Sql("insert into DBA.PXPeriod (PeriodID, Description, StartDate, EndDate, Year, Month, "
        "BeginningPeriod, ClosingRateID) values (7, '2026-7', '2026-07-01', '2026-07-31', 2026, "
        "7, 1, 107)");
    Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
        "(7, '2026-07-01', '2026-07-31', 'COM'), (8, '2026-07-20', '2026-08-31', 'COM')");
    Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (7, 'IDR', 'USD', 15000), "
        "(7, 'IDR', 'IDR', 1), (8, 'IDR', 'USD', 15100), (8, 'IDR', 'IDR', 1), "
        "(107, 'IDR', 'USD', 15200)");
    Sql("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('NET30', 'Net 30 days', "
        "30)");
    Sql("update DBA.APSupplier set TOP_ID = 'NET30'");
    Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS9', "
        "'Opening balances', 1)");
    // The clerk approves home amounts up to twenty million, BOB those above.
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
        "Partial, Minimal, ByGroup) values (40, 'AS9', 0, 20000000, 0, 0, 0, 0), "
        "(41, 'AS9', 20000000.0001, 0, 0, 0, 0, 0)");
    Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID, GroupNo) values "
        "(40, 1, 'CLERK', 0), (41, 1, 'BOB', 0)");
    Sql("insert into DBA.RPTRType (TrType, SiteID, EntityID, Description, TransCode, Numbering, "
        "CL, XRType, TaxCalc, RP_, System_, AppSetID) values ('OBI', 'S1', 'E1', "
        "'Opening invoices', 1, '3', 5, 'COM', 'E', 0, 0, 'AS9')");
    Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('OBI', 'CLERK')");
    quarn::GLO_CurrentPeriod() = 7;
    quarn::GLO_APDefaultJournalType() = "OBI";
    torva::Glo_FromSuppGroup() = 0;
    torva::Glo_ToSuppGroup() = 99;
  }

  std::vector<std::string> Play(const std::string& script, int request,
                                void (*procedure)() = &torva::FAPPURCHASE) {
    player_ = std::make_unique<Player>(script);
    return player_->Play(procedure, request);
  }
  void Expect(const std::string& script, int request, void (*procedure)() = &torva::FAPPURCHASE) {
    for (const std::string& failure : Play(script, request, procedure)) ADD_FAILURE() << failure;
  }
  std::string SentStarting(const std::string& start) const {
    for (const std::string& s : player_->Sql())
      if (s.rfind(start, 0) == 0) return s;
    return "";
  }
  static std::string Ticked(long long sys) {
    return Rows("select Approved from DBA.RPTrHdrApproval where Sys = " + std::to_string(sys) +
                " order by ApproverNo");
  }
  static std::string InvoiceCount() {
    return Rows("select count(*) from DBA.RPTransHdr where TransCode = 1 and PeriodID = 7");
  }
  static std::string Invoices(const std::string& columns) {
    return Rows("select " + columns +
                " from DBA.RPTransHdr where TransCode = 1 and PeriodID = 7 "
                "order by Sys");
  }

  // Today lies past the opening-balance period: the date the form starts with is refused
  // as soon as it has the focus.
  static constexpr const char* kTodayRefused =
      "    message \"Warning\" \"Transaction Date must be between 01-07-2026 and 31-07-2026 for "
      "this period.\"\n    expect ?RPT:TrDate \"\"\n";

  // The steps that fill a new invoice of the supplier on 15 July, of the default type.
  static std::string NewInvoice(const std::string& supplier, const std::string& taxable) {
    return std::string(kAdded) + kTodayRefused + "    set ?RPT:TrDate \"15-07-2026\"\n" +
           "    expect ?TrTypeStr \"Opening invoices\"\n" + "    set ?RPT:SuppID \"" + supplier +
           "\"\n    set ?RPT:Taxable \"" + taxable + "\"\n";
  }

  // A stored opening invoice of the clerk's type in July, waiting for the clerk.
  void Stored(long long sys, const std::string& number, const std::string& net = "1000") {
    Add({.sys = sys,
         .trNo = number,
         .kind = 1,
         .type = "OBI",
         .supplier = "SUP2",
         .period = 7,
         .ratePeriod = 7,
         .currency = "USD",
         .net = D(net.c_str())});
    Sql("update DBA.RPTransHdr set TrDate = '2026-07-15', TOP_ID = 'NET30', TaxCalc = 'E', "
        "Taxable = " +
        net + " where Sys = " + std::to_string(sys));
    Approver(sys, 1, ledgertest::kClerk);
    Load(sys);
  }

  std::unique_ptr<Player> player_;
};

// What the journal of the document's site and Sys holds: role, account and the three
// amounts of each line.
std::string JournalLines(long long sys) {
  return testsupport::PassThroughRows(
      "select d.Role, d.COAID, d.Amount, d.Amount1, d.Amount2 from DBA.GLTRDtl d, DBA.GLTRHdr h "
      "where d.JournalNo = h.JournalNo and h.SourceSiteID = 'S1' and h.SourceSys = " +
      std::to_string(sys) + " order by d.Role");
}

TEST_P(OpeningInvoiceFormTest, TheOpeningBooksOfADollarInvoiceFromEntryToPosting) {
  if (!Ready()) return;
  Expect(NewInvoice("SUP2", "1000") +
             "    expect ?RPT:XRPeriod \"7\"\n    expect ?RPT:CurrencyID \"USD\"\n"
             "    expect ?RPT:TOP_days \"30\"\n    expect ?RPT:NetAmt \"1,000.00\"\n"
             "    expect ?RPT:TrNo readonly\n    press ?OK\n",
         runtime::kInsertRecord);
  EXPECT_EQ(Invoices("TrNo, TrType, SuppID, CurrencyID, XRPeriod, TOP_ID, TOP_days, NetAmt"),
            "OBI000700001|OBI|SUP2|USD|7|NET30|30|1000");
  EXPECT_EQ(Rows("select NextNo from DBA.RPNumbering where TrType = 'OBI'"), "2");
  std::string sys = Invoices("Sys");
  // The approval rows are built for the home amount, after the header was stored.
  EXPECT_EQ(SentStarting(kRebuild), std::string(kRebuild) + "'S1'," + sys + ",'OBI  ',15000000)");
  EXPECT_EQ(Rows("select ApproverID from DBA.RPTrHdrApproval where Sys = " + sys), "CLERK");

  // Reopened: its instalments, then the clerk's approval in the tab.
  Load(std::stoll(sys));
  Expect(
      std::string(kChanged) +
          "    press ?PaymentSchedule\n"
          "  window \"Payment Schedule\"\n    press ?Insert\n"
          "  window \"Record Will Be Added\"\n    set ?RPP:Amount \"600\"\n    press ?OK\n"
          "  window \"Payment Schedule\"\n    press ?Insert\n"
          "  window \"Record Will Be Added\"\n    set ?RPP:Amount \"400\"\n    press ?OK\n"
          "  window \"Payment Schedule\"\n    expect ?LOC:Total \"1,000.00\"\n    press ?Close\n" +
          kChanged +
          "    tab ?ApprovalTab\n    choose ?List 1\n    expect ?Approve enabled\n    press "
          "?Approve\n"
          "    expect ?ApprovalTab text \"Approved\"\n    expect ?Approve \"Unapprove\"\n"
          "    expect ?RPT:Taxable disabled\n    press ?Cancel\n" +
          kConfirmCancel,
      runtime::kChangeRecord);
  EXPECT_EQ(Invoices("Approved"), "1");
  EXPECT_EQ(Rows("select sum(Amount) from DBA.RPPmtSch where Sys = " + sys), "1000");

  // Posted from the list against the group's temporary account, in the three bases.
  Expect(std::string(kList) +
             "    choose ?LIST \"OBI000700001\"\n    press ?POST\n"
             "  window \"Determine G/L Batch ID\"\n"
             "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
             kList + "    close\n",
         0, &torva::TAPPURCHASE);
  EXPECT_EQ(Invoices("Posted"), "1");
  EXPECT_EQ(JournalLines(std::stoll(sys)),
            "AP|" + std::to_string(ledgertest::account::kPayable) + "|-1000|-15000000|-1000;CTR|" +
                std::to_string(ledgertest::account::kTemporary) + "|1000|15000000|1000");
  EXPECT_EQ(Rows("select sum(Purchase) from DBA.APBalance where SuppID = 'SUP2' and PeriodID = 7"),
            "15000000");

  // Unpost removes the journal again.
  Expect(std::string(kList) +
             "    choose ?LIST \"OBI000700001\"\n    press ?UNPOST\n"
             "    close\n",
         0, &torva::TAPPURCHASE);
  EXPECT_EQ(Invoices("Posted"), "0");
  EXPECT_EQ(JournalLines(std::stoll(sys)), "");

  // The same line-less invoice outside the opening-balance period is refused.
  Sql("update DBA.RPTransHdr set PeriodID = 3, XRPeriod = 3 where Sys = " + sys);
  server::Status posted = server::PassThrough::Execute("NoResultCall DBA.RP_CreateGL_No('S1'," +
                                                       sys + ",'CLERK       ','B1')");
  EXPECT_FALSE(posted);
  EXPECT_EQ(Column("Posted", std::stoll(sys)), "0");
}

// The approval rows are built for the home amount, in the band that amount takes: a
// dollar invoice at its own period's rate, a rupiah invoice at its net amount.
TEST_P(OpeningInvoiceFormTest, TheApprovalAmountIsTheHomeAmountAndTakesItsBand) {
  if (!Ready()) return;
  struct Case {
    const char* supplier;
    const char* taxable;
    const char* sent;
    const char* approver;
  } cases[] = {
      {"SUP2", "1000", "15000000", "CLERK"},
      {"SUP2", "1500", "22500000", "BOB"},
      {"SUP1", "2500.5", "2500.5", "CLERK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    Sql("delete from DBA.RPTrHdrApproval");
    Sql("delete from DBA.RPTransHdr where PeriodID = 7");
    Expect(NewInvoice(c.supplier, c.taxable) + "    press ?OK\n", runtime::kInsertRecord);
    std::string sys = Invoices("Sys");
    EXPECT_EQ(SentStarting(kRebuild),
              std::string(kRebuild) + "'S1'," + sys + ",'OBI  '," + c.sent + ")");
    EXPECT_EQ(Rows("select rtrim(ApproverID) from DBA.RPTrHdrApproval where Sys = " + sys),
              c.approver);
    EXPECT_EQ(Invoices("Approved"), "0");
  }
}

// Without a rate of its currency in its rate period a document has no home amount: OK says
// so with the cursor on the rate period, and nothing is stored or rebuilt.
TEST_P(OpeningInvoiceFormTest, WithoutARateOKRefusesAndStoresNothing) {
  if (!Ready()) return;
  Stored(1, "OBI000700001");
  Sql("update DBA.RPTransHdr set CurrencyID = 'EUR' where Sys = 1");
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('EUR', 'Euro')");
  Load(1);
  std::string before = Header(1);
  Expect(std::string(kChanged) + "    set ?RPT:TrManualRef \"Balance\"\n    press ?OK\n" +
             "    message \"Warning\" \"Commercial Currency Rate for Exchange Rate Period = 7 "
             "had not been set\"\n    expect ?RPT:XRPeriod focused\n    press ?Cancel\n" +
             kConfirmCancel,
         runtime::kChangeRecord);
  EXPECT_EQ(Header(1), before);
  EXPECT_EQ(SentStarting(kRebuild), "");
}

// OK on a new invoice stops silently at the first field missing, in the order of the form.
TEST_P(OpeningInvoiceFormTest, OKOnANewInvoiceStopsAtTheFirstFieldMissing) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    const char* numbering;
    const char* taxable;
    const char* focus;
  } cases[] = {
      {"no number of a manual type", "1", "100", "?RPT:TrNo"},
      {"a taxable amount of 0", "3", "0", "?RPT:Taxable"},
      {"both: the number first", "1", "0", "?RPT:TrNo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql(std::string("update DBA.RPTRType set Numbering = '") + c.numbering +
        "' where TrType = 'OBI'");
    Expect(NewInvoice("SUP2", c.taxable) + "    press ?OK\n    expect " + c.focus +
               " focused\n    press ?Cancel\n" + kConfirmCancel,
           runtime::kInsertRecord);
    EXPECT_EQ(InvoiceCount(), "0");
    EXPECT_EQ(SentStarting(kRebuild), "");
  }
}

// A supplier the login may not book to opens the lookup; cancelled, the ID stays, and OK
// opens the lookup again and stores nothing while it is cancelled.
TEST_P(OpeningInvoiceFormTest, ABlockedSupplierKeptPastTheLookupFailsOK) {
  if (!Ready()) return;
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID, BlockAP_, TOP_ID) "
      "values ('BLK', 'Blocked supplier', 'USD', 'G1', 1, 'NET30')");
  Expect(std::string(kAdded) + kTodayRefused + "    set ?RPT:TrDate \"15-07-2026\"\n" +
             "    set ?RPT:SuppID \"BLK\"\n  window \"Select Supplier\"\n    close\n" + kAdded +
             "    expect ?RPT:SuppID \"BLK\"\n    set ?RPT:CurrencyID \"USD\"\n"
             "    choose ?TOPStr \"Net 30 days\"\n    set ?RPT:Taxable \"100\"\n    press ?OK\n"
             "  window \"Select Supplier\"\n    close\n" +
             kAdded + "    expect ?RPT:SuppID focused\n    press ?Cancel\n" + kConfirmCancel,
         runtime::kInsertRecord);
  EXPECT_EQ(InvoiceCount(), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.RPNumbering where TrType = 'OBI'"), "0");
}

// Approve and Unapprove write the approval row alone: while the form holds edits not yet
// stored they refuse, and a Cancel afterwards leaves the invoice and its rows as stored.
TEST_P(OpeningInvoiceFormTest, TheTabRefusesWhileTheHeaderHoldsUnsavedEdits) {
  if (!Ready()) return;
  Stored(1, "OBI000700001");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 1, 1, "
      "'2026-08-14', 1000)");
  std::string before = Header(1);
  Expect(std::string(kChanged) + "    set ?RPT:TrManualRef \"Edited\"\n    tab ?ApprovalTab\n" +
             "    choose ?List 1\n    press ?Approve\n"
             "    message \"Warning\" \"The document has unsaved changes.|Press OK to save them "
             "first.\"\n    expect ?Approve \"Approve\"\n    press ?Cancel\n" +
             kConfirmCancel,
         runtime::kChangeRecord);
  EXPECT_EQ(Header(1), before);
  EXPECT_EQ(Ticked(1), "0");
  // Without edits the row alone is ticked and the header read back, approved.
  Load(1);
  Expect(std::string(kChanged) +
             "    tab ?ApprovalTab\n    choose ?List 1\n    press ?Approve\n"
             "    expect ?Approve \"Unapprove\"\n    expect ?RPT:SuppID disabled\n"
             "    press ?Cancel\n" +
             kConfirmCancel,
         runtime::kChangeRecord);
  EXPECT_EQ(Ticked(1), "1");
  EXPECT_EQ(Column("Approved, TrManualRef", 1), "1|");
  EXPECT_EQ(SentStarting(kRebuild), "");
}

// An approved invoice that an active document pays stays approved; a void payer does not
// count, and the invoice is unapproved with the tax and net amounts computed again.
TEST_P(OpeningInvoiceFormTest, APaidInvoiceCannotBeUnapprovedInTheTab) {
  if (!Ready()) return;
  Stored(1, "OBI000700001");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 1, 1, "
      "'2026-08-14', 1000)");
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 1");
  Sql("update DBA.RPTransHdr set Approved = 1 where Sys = 1");
  Payment(2, "PY-2");
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
      "SchSys, SchNo_, Amount) values ('S1', 0, 0, 1, 'PY-2', 'S1', 1, 1, 100)");
  Load(1);
  const std::string unapprove = std::string(kChanged) +
                                "    tab ?ApprovalTab\n    choose ?List 1\n"
                                "    expect ?Approve \"Unapprove\"\n    press ?Approve\n";
  Expect(unapprove +
             "    message \"Unapprove Sales Invoicing\" \"Error : Cannot unapprove paid invoice. "
             "|See AP Payment no. PY-2 (period 2)\"\n    press ?Cancel\n",
         runtime::kChangeRecord);
  EXPECT_EQ(Ticked(1), "1");
  Sql("update DBA.RPTransHdr set Void_ = 1 where Sys = 2");
  Load(1);
  Expect(unapprove +
             "    expect ?Approve \"Approve\"\n    expect ?RPT:SuppID enabled\n"
             "    expect ?RPT:NetAmt disabled\n    press ?Cancel\n" +
             kConfirmCancel,
         runtime::kChangeRecord);
  EXPECT_EQ(Ticked(1), "0");
  EXPECT_EQ(Column("Approved", 1), "0");
}

// Delete refuses an invoice whose instalments carry an allocation before one that is
// approved; a void invoice that is neither is deleted.
TEST_P(OpeningInvoiceFormTest, DeleteRefusesInTheirOrder) {
  if (!Ready()) return;
  Stored(1, "OBI000700001");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 1, 1, "
      "'2026-08-14', 1000)");
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 1");
  ASSERT_EQ(Column("Approved", 1), "1");
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
      "SchSys, SchNo_, Amount) values ('S1', 0, 0, 1, 'PY-2', 'S1', 1, 1, 100)");
  struct Case {
    const char* name;
    const char* change;
    const char* message;
  } cases[] = {
      {"allocated and approved", "", "Cannot delete Schedule record"},
      {"approved", "delete from DBA.RPPmtAllocation", "Cannot delete Approved record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.change != 0) Sql(c.change);
    Load(1);
    Expect(std::string("    message \"Warning\" \"") + c.message + "\"\n", runtime::kDeleteRecord);
    EXPECT_EQ(InvoiceCount(), "1");
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  }
  Sql("update DBA.RPTrHdrApproval set Approved = 0 where Sys = 1");
  Sql("update DBA.RPTransHdr set Void_ = 1 where Sys = 1");
  Load(1);
  Expect("    message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> Yes\n",
         runtime::kDeleteRecord);
  EXPECT_EQ(InvoiceCount(), "0");
}

// The rate period follows the date and the type: the first period of the type's rate type
// holding the date, passing over the one the last date change took; without a rate of the
// second currency, or of the document's currency, the currency is emptied with the message
// in its form after a date change (with the full stop) or a type change (without).
TEST_P(OpeningInvoiceFormTest, TheRateSearchFollowsTheDateAndTheType) {
  if (!Ready()) return;
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
      "(9, '2026-07-01', '2026-07-31', 'NOS'), (10, '2026-07-01', '2026-07-31', 'BAD')");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (9, 'IDR', 'USD', 15300), "
      "(10, 'IDR', 'EUR', 17000)");
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('EUR', 'Euro')");
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID, TOP_ID) values "
      "('EUR1', 'Euro supplier', 'EUR', 'G1', 'NET30')");
  Sql("insert into DBA.RPTRType (TrType, SiteID, EntityID, Description, TransCode, Numbering, "
      "CL, XRType, TaxCalc, RP_, System_) values ('OB2', 'S1', 'E1', 'Opening, other rates', 1, "
      "'3', 5, 'NOS', 'I', 0, 0), ('OB3', 'S1', 'E1', 'Opening, no dollar', 1, '3', 5, 'BAD', "
      "'E', 0, 0)");
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('OB2', 'CLERK'), ('OB3', "
      "'CLERK')");
  auto message = [](const std::string& text) {
    return "    message \"Warning\" \"" + text + "\"\n";
  };
  const std::string kNone = message("There is no appropriate Exchange Rate ID for this type.");
  struct Case {
    const char* name;
    std::string steps;
  } cases[] = {
      {"the date's period",
       "    set ?RPT:TrDate \"15-07-2026\"\n    expect ?RPT:XRPeriod \"7\"\n"
       "    expect ?PXX3:XRType \"COM\"\n"},
      {"the type again passes over it: none left",
       "    set ?RPT:TrDate \"15-07-2026\"\n    choose ?TrTypeStr \"Opening invoices\"\n" + kNone +
           "    expect ?RPT:XRPeriod \"0\"\n    expect ?OK disabled\n"},
      {"the type again passes over it: the second period",
       "    set ?RPT:TrDate \"25-07-2026\"\n    expect ?RPT:XRPeriod \"7\"\n"
       "    choose ?TrTypeStr \"Opening invoices\"\n    expect ?RPT:XRPeriod \"8\"\n"},
      {"another type's rate type",
       "    set ?RPT:TrDate \"15-07-2026\"\n    choose ?TrTypeStr \"Opening, other rates\"\n"
       "    expect ?RPT:XRPeriod \"9\"\n    expect ?RPT:TaxCalc \"Include\"\n"},
      {"no standard rate after a date change",
       "    choose ?TrTypeStr \"Opening, no dollar\"\n    set ?RPT:TrDate \"15-07-2026\"\n" +
           message("Commercial Standard Rate for Exchange Rate Period = 10 had not been set.") +
           "    expect ?RPT:XRPeriod \"10\"\n    expect ?RPT:Taxable disabled\n"},
      {"no standard rate after a type change",
       "    set ?RPT:TrDate \"15-07-2026\"\n    choose ?TrTypeStr \"Opening, no dollar\"\n" +
           message("Commercial Standard Rate for Exchange Rate Period = 10 had not been set") +
           "    expect ?RPT:CurrencyID \"\"\n"},
      {"no rate of the currency after a date change",
       "    choose ?TrTypeStr \"Opening, other rates\"\n    set ?RPT:SuppID \"EUR1\"\n"
       "    set ?RPT:TrDate \"15-07-2026\"\n" +
           message("Commercial Currency Rate for Exchange Rate Period = 9 had not been set.") +
           "    expect ?RPT:CurrencyID \"\"\n    expect ?RPT:Taxable disabled\n"},
      {"no rate of the currency after a type change",
       "    set ?RPT:TrDate \"15-07-2026\"\n    set ?RPT:SuppID \"EUR1\"\n"
       "    choose ?TrTypeStr \"Opening, other rates\"\n" +
           message("Commercial Currency Rate for Exchange Rate Period = 9 had not been set") +
           "    expect ?RPT:CurrencyID \"\"\n"},
      {"no rate of a currency chosen",
       "    set ?RPT:TrDate \"15-07-2026\"\n    set ?RPT:CurrencyID \"EUR\"\n" +
           message("Commercial Currency Rate for Exchange Rate Period = 7 had not been set") +
           "    expect ?RPT:CurrencyID \"\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Expect(std::string(kAdded) + kTodayRefused + c.steps + "    press ?Cancel\n" + kConfirmCancel,
           runtime::kInsertRecord);
  }
}

// The tax calculation: a new invoice starts without tax; choosing one opens the tax invoice,
// its dates taken from the document date on an insert while AP_GetTaxDateFrInv is 1;
// "No-tax calculation"
// empties the tax invoice and the tax and keeps the net amount the taxable amount.
TEST_P(OpeningInvoiceFormTest, TheTaxCalculationOpensOrClearsTheTaxInvoice) {
  if (!Ready()) return;
  const std::string fill = NewInvoice("SUP2", "1000");
  Expect(fill +
             "    tab ?TaxTab\n    expect ?RPT:TaxCalc \"No-tax calculation\"\n"
             "    expect ?RPT:TaxInvoiceNo disabled\n    expect ?RPT:Tax disabled\n"
             "    set ?RPT:TaxCalc \"Exclude\"\n    expect ?RPT:TaxInvoiceNo enabled\n"
             "    expect ?RPT:TaxInvoiceDate \"15-07-2026\"\n"
             "    set ?RPT:TaxInvoiceNo \"010.000-26.1\"\n    set ?RPT:Tax \"110\"\n"
             "    expect ?RPT:NetAmt \"1,110.00\"\n"
             "    set ?RPT:TaxCalc \"No-tax calculation\"\n"
             "    expect ?RPT:TaxInvoiceNo \"\"\n    expect ?RPT:TaxInvoiceNo disabled\n"
             "    expect ?RPT:TaxInvoiceDate \"\"\n    expect ?RPT:Tax \"0.00\"\n"
             "    expect ?RPT:Tax disabled\n    expect ?RPT:NetAmt \"1,000.00\"\n"
             "    press ?OK\n",
         runtime::kInsertRecord);
  EXPECT_EQ(Invoices("TaxCalc, TaxInvoiceNo, Tax, NetAmt"), "N||0|1000");
  Sql("delete from DBA.RPTransHdr where PeriodID = 7");
  Setting("AP_GetTaxDateFrInv", "0");
  Expect(
      fill +
          "    tab ?TaxTab\n    set ?RPT:TaxCalc \"Include\"\n    expect ?RPT:TaxInvoiceDate \"\"\n"
          "    press ?Cancel\n" +
          kConfirmCancel,
      runtime::kInsertRecord);
}

// The number is drawn in the store's own unit: a number that cannot be drawn stores nothing
// and keeps the form open, and a store the database refuses leaves the counter as it was.
TEST_P(OpeningInvoiceFormTest, NoNumberOrARefusedStoreLeavesTheCounterAndStoresNothing) {
  if (!Ready()) return;
  // Numbered by the year and month of the period, which its row gives.
  Sql("update DBA.RPTRType set Numbering = '4' where TrType = 'OBI'");
  Sql("insert into DBA.RPNumbering (TrType, SeqSet, NextNo) values ('OBI', '2607', 5)");
  // Without the period's row no number can be drawn, nor is the date held to a period.
  Sql("delete from DBA.PXPeriod where PeriodID = 7");
  Expect(std::string(kAdded) +
             "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type.\"\n"
             "    set ?RPT:TrDate \"15-07-2026\"\n    set ?RPT:SuppID \"SUP2\"\n"
             "    set ?RPT:Taxable \"1000\"\n    press ?OK\n"
             "    message \"\" \"Period record:7 not found\"\n"
             "    expect caption \"Record Will Be Added\"\n    press ?Cancel\n" +
             kConfirmCancel,
         runtime::kInsertRecord);
  EXPECT_EQ(Rows("select NextNo from DBA.RPNumbering where TrType = 'OBI'"), "5");
  EXPECT_EQ(InvoiceCount(), "0");
  EXPECT_EQ(SentStarting(kRebuild), "");
  if (GetParam() != server::Engine::SQLite) return;
  // The database refuses the numbered header (a rule of the engine's own, for the test).
  Sql("insert into DBA.PXPeriod (PeriodID, Description, StartDate, EndDate, Year, Month, "
      "BeginningPeriod) values (7, '2026-7', '2026-07-01', '2026-07-31', 2026, 7, 1)");
  ASSERT_TRUE(
      db_->Execute("create trigger RefuseOpeningNumber before update on RPTransHdr "
                   "when new.TrNo like 'OBI%' begin select raise(abort, 'refused'); end"));
  std::vector<std::string> failures =
      Play(NewInvoice("SUP2", "1000") + "    press ?OK\n", runtime::kInsertRecord);
  EXPECT_FALSE(failures.empty());  // the driver's refusal, in the engine's words
  EXPECT_EQ(Rows("select NextNo from DBA.RPNumbering where TrType = 'OBI'"), "5");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TrNo like 'OBI%'"), "0");
}

// The approval rows are rebuilt only once the header is stored: an OK that the validation
// of the fields stops (a tax rate period that does not exist, its lookup cancelled) leaves
// the rows and their ticks as they were.
TEST_P(OpeningInvoiceFormTest, AnOKTheValidationStopsKeepsTheTicks) {
  if (!Ready()) return;
  Stored(1, "OBI000700001");
  Approver(1, 2, "BOB");
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 1 and ApproverNo = 1");
  Load(1);
  const std::string lookup = "  window \"Exchange Rate\"\n    close\n";
  Expect(std::string(kChanged) + "    tab ?TaxTab\n    set ?RPT:XRPeriodTax \"99\"\n" + lookup +
             kChanged + "    press ?OK\n" + lookup + kChanged + "    press ?Cancel\n" +
             kConfirmCancel,
         runtime::kChangeRecord);
  EXPECT_EQ(Ticked(1), "1;0");
  EXPECT_EQ(SentStarting(kRebuild), "");
  EXPECT_EQ(Column("XRPeriodTax", 1), "0");
}

// The extra fields the company names: a field chosen from its master takes only a code the
// master has and has not blocked, and shows its description; unnamed fields stay hidden.
TEST_P(OpeningInvoiceFormTest, TheExtraFieldsTakeTheCodesOfTheirMasters) {
  if (!Ready()) return;
  Sql("insert into DBA.PXSetup (ID, Hdr1Name, lookup1) values (1, 'Project', 1)");
  Sql("insert into DBA.PXHeader1 (ID, Description, Blocked) values ('P1', 'Warehouse', 0), "
      "('P2', 'Closed project', 1)");
  Stored(1, "OBI000700001");
  Expect(
      std::string(kChanged) +
          "    tab ?ExtraTab\n    expect ?PXS:Hdr1Name visible\n    expect ?CallLookup:4 visible\n"
          "    expect ?RPT:STRING2 hidden\n    expect ?RPT:NUMERIC1 hidden\n"
          "    set ?RPT:STRING1 \"P2\"\n    expect ?RPT:STRING1 \"\"\n"
          "    set ?RPT:STRING1 \"P1\"\n    expect ?PXH:Description \"Warehouse\"\n"
          "    press ?OK\n",
      runtime::kChangeRecord);
  EXPECT_EQ(Column("STRING1", 1), "P1");
}

// Without the Schedule right the Payment Schedule button is hidden, and without TaxCalc the
// tax calculation cannot be chosen.
TEST_P(OpeningInvoiceFormTest, TheRightsHideTheScheduleAndLockTheTaxCalculation) {
  if (!Ready()) return;
  Stored(1, "OBI000700001");
  ActAs("PAT", 1);
  Grant("fAPPurchase", "PAT", 1);
  Expect(std::string(kChanged) +
             "    expect ?PaymentSchedule hidden\n    tab ?TaxTab\n"
             "    expect ?RPT:TaxCalc disabled\n    press ?Cancel\n",
         runtime::kChangeRecord);
}

TORVA_FOR_EACH_ENGINE(OpeningInvoiceFormTest);

}  // namespace

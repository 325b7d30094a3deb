// The purchase invoice header form played through the scripted driver on each engine: a
// new invoice primed from the login's default type (its entity, or the login's with the
// setting to clear it), numbered on completion by its type (a manual type keeps what was
// typed; a failed draw stores nothing), quick entry, the read-only opening from the
// outstanding history, the delete refusal, the close checks of an approved invoice with
// tax, and the item list's refusals before the line form.

#include <string>
#include <vector>

#include "PurchaseInvoiceFormTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

using purchasetest::PurchaseInvoiceFormTest;
using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

TEST_P(PurchaseInvoiceFormTest, ANewInvoiceIsPrimedFromTheDefaultTypeAndNumberedOnCompletion) {
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
  expect ?LOC:TrType "Purchase"
  expect ?RPT:EntityID "E2"
  expect ?LOC:EntityDesc "Branch"
  expect ?RPT:EntityID disabled
  expect ?RPT:TrNo disabled
  expect ?LOC:TrType2 hidden
  expect ?RPT:OrderNo hidden
  expect ?LOC:ImmediateApprove disabled
  expect ?OK disabled
  expect ?InvDisc disabled
)") + kComplete,
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Headers(), "PI0001|PI|E2|S1|IDR|N30|3|E|1|ANN");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
}

TEST_P(PurchaseInvoiceFormTest, WithTheEntityClearedOnTypesTheLoginsEntityStays) {
  quarn::SETCONFIG("UseClearEntityOnTRType_", "G", "G", "1");
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
  expect ?RPT:EntityID "E1"
  expect ?RPT:EntityID enabled
)") + kComplete,
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Headers(), "PI0001|PI|E1|S1|IDR|N30|3|E|1|ANN");
}

TEST_P(PurchaseInvoiceFormTest, AManualTypeKeepsTheTypedNumber) {
  quarn::GLO_APDefaultJournalType() = "PM";
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
  expect ?RPT:TrNo enabled
  set ?RPT:TrNo "INV/77"
)") + kComplete,
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Headers(), "INV/77|PM|E1|S1|IDR|N30|3|N|1|ANN");
}

// The type draws no number: the form stays open on the provisional one and stores
// nothing; cancelling then leaves no row.
TEST_P(PurchaseInvoiceFormTest, AFailedDrawStoresNothingAndKeepsTheFormOpen) {
  quarn::GLO_APDefaultJournalType() = "PZ";
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
)") + kComplete + R"(
  message "" "Type PZ has a counter length of 0 digits; no number was drawn"
  expect caption "PurchaseInvoice - Record Will Be Added"
  expect ?RPT:TrDate focused
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TrNo not like ':%'"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "0");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

TEST_P(PurchaseInvoiceFormTest, QuickEntryPrimesTheNextInvoiceInTheSameWindow) {
  quarn::SETCONFIG("AP_QuickForm1", "G", "G", "1");
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
)") + kComplete + R"(
  expect ?RPT:SuppID ""
  expect ?APS4:SuppName ""
  expect ?LOC:TrType "Purchase"
  expect ?OK disabled
)" + kComplete + R"(
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select TrNo from DBA.RPTransHdr where TrNo not like ':%' order by Sys"),
            "PI0001;PI0002");
}

TEST_P(PurchaseInvoiceFormTest, FromTheOutstandingHistoryTheInvoiceIsShownAndNothingStored) {
  StoredInvoice();
  Load();
  Strings sent;
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  expect ?RPT:SuppID "S1"
  expect ?OK disabled
  expect ?Insert disabled
  expect ?RPT:STRING1 disabled
  expect ?RPT:TaxInvoiceNo disabled
  expect ?RPT:SuppID disabled
  expect ?RPT:TrManualRef disabled
  press ?Cancel
)",
                 runtime::kChangeRecord, 1, &sent),
            Strings{});
  EXPECT_EQ(Rows("select TrNo, TrManualRef from DBA.RPTransHdr"), "PI0007|");
  for (const std::string& sql : sent) EXPECT_EQ(sql.find("update"), std::string::npos) << sql;
}

TEST_P(PurchaseInvoiceFormTest, AnApprovedInvoiceIsNotDeleted) {
  StoredInvoice("", "", true);
  Load();
  EXPECT_EQ(Play(R"(message "Warning" "Cannot delete approved record."
)",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "1");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

TEST_P(PurchaseInvoiceFormTest, AnInvoiceNobodyApprovedIsDeletedOnConfirmation) {
  StoredInvoice();
  Load();
  EXPECT_EQ(Play(R"(message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
)",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "0");
}

// Closing an approved invoice with tax but no tax invoice number: refused, by Cancel, the
// close box and OK, while the company demands the tax invoice, allowed when it does not.
TEST_P(PurchaseInvoiceFormTest, ClosingAnApprovedTaxedInvoiceWantsItsTaxInvoice) {
  StoredInvoice(", Tax, TaxInvoiceNo, TaxInvoiceDate, XRPeriodTax", ", 10, '', '2024-03-05', 3",
                true);
  struct Case {
    const char* setting;
    const char* script;
  };
  const Case cases[] = {
      {"0", R"(window "PurchaseInvoice - Record Will Be Changed"
  press ?Cancel
  message "Warning" "Tax Invoice No cannot be empty."
  expect ?RPT:TaxInvoiceNo focused
  close
  message "Warning" "Tax Invoice No cannot be empty."
  press ?OK
  message "Warning" "Tax Invoice No cannot be empty."
  expect ?RPT:TaxInvoiceNo focused
  set ?RPT:TaxInvoiceNo "FP-9"
  press ?OK
)"},
      {"1", R"(window "PurchaseInvoice - Record Will Be Changed"
  press ?Cancel
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    quarn::SETCONFIG("AP_AllowApprovePurchaseWithout", "G", "G", c.setting);
    Load();
    EXPECT_EQ(Play(c.script, runtime::kChangeRecord), Strings{});
  }
}

// A normal line cannot be deleted from the invoice; a partly approved invoice takes no
// new line.
TEST_P(PurchaseInvoiceFormTest, TheItemListRefusesBeforeTheLineForm) {
  StoredInvoice();
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, Description) values "
      "('JKT', 7, 1, 'SRV1', 'N', 'Cleaning')");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  expect ?List rows 1
  choose ?List 1
  press ?Delete
  message "Warning" "It cannot be deleted"
  expect ?List rows 1
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 7");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 7, 2, 'BOB', 0)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  expect ?List:2 rows 2
  press ?Insert
  message "" "Cannot insert detail to approved transaction"
  expect ?RPT:SuppID disabled
  expect ?Change enabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransDtl"), "1");
}

// "Invoice Discount" opens the discount dialog over the invoice; after it the form shows
// the header and the lines as the database spread the discount over them. From the
// outstanding history the dialog stores nothing.
TEST_P(PurchaseInvoiceFormTest, TheDiscountButtonSpreadsTheHeaderDiscountOverTheLines) {
  StoredInvoice();
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, GrossAmt, DiscAmt) "
      "values ('JKT', 7, 1, 'SRV1', 'N', 800, 0), ('JKT', 7, 2, 'SRV1', 'N', 300, 100)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  expect ?InvDisc enabled
  press ?InvDisc
  window "Invoice Discount"
  set ?RPT:DISCPCT_ on
  set ?RPT:DISCPCT "10"
  set ?RPT:DISCPCT2 "5"
  expect ?RPT:DISCAMT "145.00"
  press ?Exit
  window "PurchaseInvoice - Record Will Be Changed"
  expect ?VSUMRP:DiscRnd "245.00"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select DISCAMT from DBA.RPTransHdr where Sys = 7"), "145");
  EXPECT_EQ(Rows("select LineNo, INVDISCAMT from DBA.RPTransDtl order by LineNo"), "1|116;2|29");

  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  press ?InvDisc
  window "Invoice Discount"
  expect ?RPT:DISCPCT readonly
  press ?Exit
  window "PurchaseInvoice - Record Will Be Changed"
  press ?Cancel
)",
                 runtime::kChangeRecord, 1),
            Strings{});
  EXPECT_EQ(Rows("select DISCAMT from DBA.RPTransHdr where Sys = 7"), "145");
}

// "Payment Schedule" opens the invoice's instalments; the first instalment added there is
// the one the form reads again afterwards.
TEST_P(PurchaseInvoiceFormTest, ThePaymentScheduleButtonOpensTheInvoicesInstalments) {
  StoredInvoice();
  Sql("update DBA.RPTransHdr set NetAmt = 1000 where Sys = 7");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('JKT', 7, 1, "
      "'2026-04-09', 600)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  expect ?PaymentSchedule enabled
  press ?PaymentSchedule
  window "Payment Schedule"
  expect ?List rows 1
  press ?Close
  window "PurchaseInvoice - Record Will Be Changed"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(quarn::RPP().Amount.Value(), core::Decimal(600));
}

// Advance Allocation opens on a line deducting an advance; Approve follows the highlighted
// approval row: the login's own waits for "Approve", another approver's approved row
// reads "Unapprove" and is open to the supervisor.
TEST_P(PurchaseInvoiceFormTest, TheAdvanceAndApproveButtonsFollowTheHighlightedRows) {
  StoredInvoice();
  Sql("insert into DBA.INGLGroup (ID, X) values ('ADV', 1)");
  Sql("insert into DBA.INGLGroup (ID, X) values ('SRV', 0)");
  // The lines in the order of their numbers and of their items: an advance deducted, an
  // advance of 0, a service of less than 0.
  Sql("insert into DBA.INItem (ItemID, Description, GL_GroupID) values ('A1', 'Advance', "
      "'ADV'), ('A2', 'Advance', 'ADV'), ('S1', 'Service', 'SRV')");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, NetAmt) values "
      "('JKT', 7, 1, 'A1', 'N', -50), ('JKT', 7, 2, 'A2', 'N', 0), "
      "('JKT', 7, 3, 'S1', 'N', -50)");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 7, 2, 'BOB', 1)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  choose ?List 1
  expect ?AdvAlloc enabled
  choose ?List 2
  expect ?AdvAlloc disabled
  choose ?List 3
  expect ?AdvAlloc disabled
  choose ?List 1
  expect ?AdvAlloc enabled
  tab ?Tab9
  choose ?List:2 1
  expect ?Approve text "Approve"
  expect ?Approve enabled
  choose ?List:2 2
  expect ?Approve text "Unapprove"
  expect ?Approve enabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// Advance Allocation opens the payments' advance allocations window for the highlighted
// line; back in the form, what the clerk typed stands and the currency is still fixed by the
// advance allocation the invoice has.
TEST_P(PurchaseInvoiceFormTest, TheAdvanceAllocationButtonCallsTheAllocationsWindow) {
  StoredInvoice();
  Sql("insert into DBA.INGLGroup (ID, X) values ('ADV', 1)");
  Sql("insert into DBA.INItem (ItemID, Description, GL_GroupID) values ('A1', 'Advance', 'ADV')");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, NetAmt) values "
      "('JKT', 7, 1, 'A1', 'N', -50)");
  Sql("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount) values "
      "('JKT', 7, 1, 'AD1', 1, 50)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  choose ?List 1
  set ?RPT:TrManualRef "REF-9"
  press ?AdvAlloc
window "DP to pay..."
  expect ?List rows 1
  expect ?List row 1 "AD1" "1" "50.00"
  press ?Close
window "PurchaseInvoice - Record Will Be Changed"
  expect ?RPT:TrManualRef "REF-9"
  expect ?RPT:CurrencyID disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// The first and last day of the period are in; a day outside brings the last accepted
// date back.
TEST_P(PurchaseInvoiceFormTest, TheDateStaysInTheCurrentPeriod) {
  Sql("update DBA.PXPeriod set StartDate = '2024-03-01', EndDate = '2024-03-31'");
  StoredInvoice(", TrDate", ", '2024-03-10'");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  set ?RPT:TrDate "01-03-2024"
  expect ?RPT:TrDate "01-03-2024"
  set ?RPT:TrDate "31-03-2024"
  set ?RPT:TrDate "01-04-2024"
  message "Warning" "Transaction Date must be between 01-03-2024 and 31-03-2024 for this period"
  expect ?RPT:TrDate "31-03-2024"
  expect ?RPT:TrDate focused
  set ?RPT:TrDate "29-02-2024"
  message "Warning" "Transaction Date must be between 01-03-2024 and 31-03-2024 for this period"
  expect ?RPT:TrDate "31-03-2024"
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select TrDate from DBA.RPTransHdr"), "2024-03-31");
}

// The rate periods of a type whose rate type 'TX' splits March: the first half with both
// rates, the second half without any, and the last day in none.
class RatePeriodTest : public PurchaseInvoiceFormTest {
 protected:
  void SetUp() override {
    PurchaseInvoiceFormTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
             "System_, CL, TaxCalc, UseOrder, UseProject, EntityID, XRType, XRTypeTax) values "
             "('PT', 'JKT', 'Rated', '2', 1, 0, 0, 0, 'N', 0, 0, 'E2', 'TX', 'TX')",
             "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PT', 'ANN')",
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (10, "
             "'2024-03-01', '2024-03-15', 'TX')",
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (11, "
             "'2024-03-16', '2024-03-30', 'TX')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (10, 'IDR', 'USD', "
             "15500)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (10, 'IDR', 'IDR', 1)",
         }) {
      Sql(sql);
    }
    StoredInvoice(", TrDate", ", '2024-03-10'");
    Sql("update DBA.RPTransHdr set TrType = 'PT', XRPeriod = 10");
  }
};

// A date in another period of the type's rate type takes that period and its rates; a
// missing standard rate is told, a missing currency rate clears the currency and shuts
// OK; a date no period covers leaves no period and shuts the item list.
TEST_P(RatePeriodTest, TheDateTakesThePeriodOfItsRateType) {
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  set ?RPT:TrDate "12-03-2024"
  expect ?RPT:XRPeriod "10"
  expect ?OK enabled
  set ?RPT:TrDate "20-03-2024"
  message "Warning" "Commercial Standard Rate for Exchange Rate Period = 11 had not been set"
  message "Warning" "Commercial Currency Rate for Exchange Rate Period = 11 had not been set"
  expect ?RPT:XRPeriod "11"
  expect ?RPT:CurrencyID ""
  expect ?OK disabled
  set ?RPT:TrDate "31-03-2024"
  message "Warning" "There is no appropriate Exchange Rate ID for this type."
  expect ?RPT:XRPeriod "0"
  expect ?List disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// A typed rate period must exist and be the period of one of the two dates; another goes
// back silently. With lines, a period taken tells that the lines show it on reopening.
TEST_P(RatePeriodTest, ATypedRatePeriodMustBeAProperOne) {
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (12, '2024-03-01', "
      "'2024-03-31', 'OT')");
  Sql("update DBA.RPTransHdr set XRPeriod = 0");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, Qty) values "
      "('JKT', 7, 1, 'SRV1', 'T', 1, 1)");
  quarn::SETCONFIG("AP_AllowApprovePurchaseWithout", "G", "G", "0");
  quarn::SETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "1");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  set ?RPT:XRPeriod "12"
  expect ?RPT:XRPeriod "0"
  set ?RPT:XRPeriod "99"
  expect ?RPT:XRPeriod "0"
  set ?RPT:XRPeriod "10"
  message "Information" "Changes will be refreshed after window is reopened"
  expect ?RPT:XRPeriod "10"
  expect ?List disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// The type of an invoice with lines stays; a manual number another invoice has is
// cleared; the entity stays once there are lines.
TEST_P(RatePeriodTest, TypeNumberAndEntityRefusals) {
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
      "TaxCalc, Approved, Void_, Posted) values ('JKT', 8, 'M-1', 1, 'PM', 'E1', 3, 'N', 0, 0, "
      "0)");
  quarn::GLO_APDefaultJournalType() = "PM";
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Added"
  set ?RPT:TrNo "M-1"
  message "Warning" "Transaction No already exists"
  expect ?RPT:TrNo ""
  expect ?RPT:TrNo focused
  set ?RPT:TrNo "M-2"
  expect ?RPT:TrNo "M-2"
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, Qty) values "
      "('JKT', 7, 1, 'SRV1', 'T', 1, 1)");
  quarn::GLO_APDefaultJournalType() = "PI";
  Sql("update DBA.RPTrType set EntityID = ''");
  quarn::SETCONFIG("UseClearEntityOnTRType_", "G", "G", "1");
  Load();
  EXPECT_EQ(Play(R"script(window "PurchaseInvoice - Record Will Be Changed"
  set ?RPT:EntityID "E1"
  message "Warning" "Cannot change entity. This transaction has detail(s)"
  expect ?RPT:EntityID "E2"
  press ?Cancel
)script",
                 runtime::kChangeRecord),
            Strings{});
}

TORVA_FOR_EACH_ENGINE(RatePeriodTest);

// "Delete Tax Adjustment" on a foreign invoice with tax adjustments: a posted debit note,
// a credit note with an allocation or a return from the invoice keeps them all, named;
// free ones are deleted with their lines and allocations and the button shuts.
TEST_P(PurchaseInvoiceFormTest, DeleteTaxAdjustmentRefusesWhileOneIsBound) {
  const std::string adjustment =
      "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrManualRef, Remarks, Posted, "
      "Approved, Void_) values ('JKT', ";
  const std::string debit = adjustment + "20, 'DN1', 32, 'PI0007', '*TaxAdj*', ";
  const std::string credit = adjustment + "21, 'CN1', 11, 'PI0007', '*TaxAdj*', 0, 0, 0)";
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string message;  // empty: deleted
  };
  const Case cases[] = {
      {"an allocated credit note",
       {debit + "0, 0, 0)", credit,
        "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
        "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, 'PY1', 'JKT', 21, 1, 10, 0)"},
       "AP Credit Note no. CN1 has been posted or allocated"},
      {"a return from the invoice",
       {debit + "0, 0, 0)",
        "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, FromInvoiceNo, Posted, "
        "Approved, Void_) values ('JKT', 22, 'RT1', 2, 'PI0007', 0, 0, 0)"},
       "AP Return no. RT1 has been linked to this invoice"},
      {"free adjustments",
       {debit + "0, 0, 0)", credit,
        "insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, Qty) values "
        "('JKT', 20, 1, 'SRV1', 'T', 1, 1)",
        "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
        "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, 'DN1', 'JKT', 7, 1, 10, 2)"},
       ""},
      // Last: a posted document stays.
      {"a posted debit note",
       {debit + "1, 0, 0)", credit,
        "insert into DBA.GLTRHdr (JournalNo, SourceSiteID, SourceSys, SourceApp, SourceKind) "
        "values ('DN1', 'JKT', 20, 'AP', 32)"},
       "AP Debit Note no. DN1 has been posted"},
  };
  StoredInvoice(", TaxAdjCreated", ", 1");
  Sql("update DBA.RPTransHdr set CurrencyID = 'USD' where Sys = 7");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.RPPmtAllocation");
    Sql("delete from DBA.RPTransDtl");
    Sql("delete from DBA.RPTransHdr where Sys <> 7");
    Sql("update DBA.RPTransHdr set TaxAdjCreated = 1");
    for (const std::string& row : c.rows) Sql(row);
    Sql("update DBA.RPTransHdr set Posted = 1 where TrNo = 'DN1' and Sys in (select SourceSys "
        "from DBA.GLTRHdr)");
    std::string documents = Rows("select count(*) from DBA.RPTransHdr");
    Load();
    std::string script = R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  expect ?TaxAdjString visible
  press ?DelTaxAdj
)";
    script += c.message.empty()
                  ? "  expect ?DelTaxAdj disabled\n  expect ?TaxAdjString hidden\n"
                  : "  message \"Delete Tax Adjustment\" \"Error: Cannot delete Tax "
                    "Adjustment.|" + c.message + "\"\n  expect ?DelTaxAdj enabled\n";
    script += "  press ?Cancel\n";
    EXPECT_EQ(Play(script, runtime::kChangeRecord), Strings{});
    if (c.message.empty()) {
      EXPECT_EQ(Rows("select TrNo, TaxAdjCreated from DBA.RPTransHdr"), "PI0007|0");
      EXPECT_EQ(Rows("select count(*) from DBA.RPTransDtl"), "0");
      EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation"), "0");
    } else {
      EXPECT_EQ(Rows("select TaxAdjCreated from DBA.RPTransHdr where Sys = 7"), "1");
      EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), documents);
    }
  }
}

// The tax invoice's supplier under AP_UseParentSupplier: 0 any supplier, 1 one whose
// parent is the invoice's supplier (the supplier itself when it is its own parent), any
// other value none; a refused one is cleared with its name.
TEST_P(PurchaseInvoiceFormTest, TheTaxSupplierFollowsTheParentSetting) {
  Sql("update DBA.APSupplier set ParentID = 'S1' where SuppID = 'S1'");
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, ParentID) values ('S2', "
      "'Daughter', 'IDR', 'S1'), ('S3', 'Stranger', 'IDR', 'S9')");
  StoredInvoice();
  struct Case {
    const char* setting;
    const char* supplier;
    const char* kept;  // the code and name the form keeps
    const char* name;
  };
  const Case cases[] = {
      {"0", "S3", "S3", "Stranger"}, {"1", "S3", "", ""},          {"1", "S2", "S2", "Daughter"},
      {"1", "S1", "S1", "Supplier one"}, {"2", "S2", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + c.supplier);
    quarn::SETCONFIG("AP_UseParentSupplier", "G", "G", c.setting);
    Load();
    EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:SUPPTAXTO ")") + c.supplier + R"("
  expect ?RPT:SUPPTAXTO ")" + c.kept + R"("
  expect ?SuppName ")" + c.name + R"("
  press ?Cancel
)",
                   runtime::kChangeRecord),
              Strings{});
  }
}

// After approval, with the tax invoice demanded, a tax number completed is stored at once
// and an emptied one comes back.
TEST_P(PurchaseInvoiceFormTest, AnApprovedInvoiceKeepsItsTaxNumberAsCompleted) {
  quarn::SETCONFIG("AP_AllowApprovePurchaseWithout", "G", "G", "0");
  StoredInvoice(", Tax, TaxInvoiceDate", ", 100, '2024-03-05'", true);
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxInvoiceNo "FP-1"
  expect ?ChangeTaxNo enabled
  set ?RPT:TaxInvoiceNo ""
  message "Warning" "Tax Invoice No cannot be empty."
  expect ?RPT:TaxInvoiceNo "FP-1"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select TaxInvoiceNo, Approved from DBA.RPTransHdr"), "FP-1|1");
}

// An invoice with lines from receivings is dated no earlier than the latest of them.
TEST_P(PurchaseInvoiceFormTest, LinesFromReceivingsKeepTheDateAfterTheLatestReceiving) {
  StoredInvoice(", TrDate", ", '2024-03-20'");
  Sql("insert into DBA.INTransHdr (SiteID, Sys, TRNo, TRDate) values ('JKT', 1, 'RC1', "
      "'2024-03-15')");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, ShipmentTRNo, "
      "ShipmentLineNo) values ('JKT', 7, 1, 'STK1', 'N', 'RC1', 1)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  expect ?RPT:SuppID readonly
  set ?RPT:TrDate "14-03-2024"
  message "Warning" "Purchase Invoice date must be later than maximum receiving date.|Maximum receiving date = 15-03-2024"
  expect ?RPT:TrDate "20-03-2024"
  set ?RPT:TrDate "15-03-2024"
  expect ?RPT:TrDate "15-03-2024"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// The tax invoice date goes up to the month-end after the invoice's month (or the month of
// the earliest receiving naming the invoice): the limit is in, the next day out.
TEST_P(PurchaseInvoiceFormTest, TheTaxInvoiceDateEndsAtTheFollowingMonthEnd) {
  StoredInvoice(", TrDate, TaxInvoiceDate", ", '2024-01-31', '2024-01-31'");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxInvoiceDate "29-02-2024"
  expect ?RPT:TaxInvoiceDate "29-02-2024"
  set ?RPT:TaxInvoiceDate "01-03-2024"
  message "Warning" "Tax Invoice Date must be lower than or equal with 29-02-2024"
  expect ?RPT:TaxInvoiceDate "29-02-2024"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  Sql("insert into DBA.INTransHdr (SiteID, Sys, TRNo, TRDate, InvoiceNo) values ('JKT', 1, "
      "'RC1', '2023-11-30', 'PI0007')");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxInvoiceDate "31-12-2023"
  expect ?RPT:TaxInvoiceDate "31-12-2023"
  set ?RPT:TaxInvoiceDate "01-01-2024"
  message "Warning" "Tax Invoice Date must be lower than or equal with 31-12-2023"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// "Immediate Approve": the invoice's approval rows are built on OK and the login's own row
// ticked at once after the immediate approval's checks; a refusal saves it unapproved.
// The chain is sequential: its second approver waits for the first.
class ImmediateApprovalTest : public PurchaseInvoiceFormTest {
 protected:
  void SetUp() override {
    PurchaseInvoiceFormTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_APImmediateApprove() = 1;
    Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
        "'Purchases', 1)");
    // The band's number is given as the record layer gives it when a band is added:
    // PostgreSQL draws none by itself, and a band 0 is read as no band at all.
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
        "values (1, 'AS1', 0, 999999999, 1)");
    Sql("update DBA.RPTRType set AppSetID = 'AS1' where TrType = 'PI'");
  }
  void Approvers(const char* first, const char* second) {
    std::string band = Rows("select PK_ from DBA.PXApprovalSetDtl");
    Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (" + band + ", 1, '" +
        first + "'), (" + band + ", 2, '" + second + "')");
  }
  // The invoice the form will add is the table's first: its line and instalment wait for it.
  void LineAndInstalment() {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, Qty) values "
        "('JKT', 1, 1, 'SRV1', 'T', 1, 1)");
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 1, 1, 0)");
  }
  // The lines stand before the rate period of the date is taken, so the form tells that
  // the lines show it when the window is opened again; with lines the supplier brings no
  // terms and no tax supplier, and the terms chosen are told not to change the lines'
  // prices.
  static constexpr const char* kCompleteWithLines = R"(
  message "Information" "Changes will be refreshed after window is reopened"
  set ?RPT:SuppID "S1"
  set ?RPT:CurrencyID "IDR"
  set ?RPT:TOP_ID "N30"
  message "Information" "Changing TOP will not affect items' prices."
  tab ?Tab:7
  set ?RPT:SUPPTAXTO "S1"
  expect ?OK enabled
  press ?OK
)";
  static std::string Ticks() {
    return Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval order by ApproverNo");
  }
};

TEST_P(ImmediateApprovalTest, AnInvoiceWithoutLinesIsSavedUnapproved) {
  Approvers("ANN", "BOB");
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
  expect ?LOC:ImmediateApprove "on"
)") + kComplete + R"(
  message "Warning" "Access denied !|Transaction detail is empty."
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select TrNo, Approved from DBA.RPTransHdr"), "PI0001|0");
  EXPECT_EQ(Ticks(), "ANN|0;BOB|0");
}

TEST_P(ImmediateApprovalTest, TheFirstApproverIsTickedAtOnce) {
  Approvers("ANN", "BOB");
  LineAndInstalment();
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
)") + kCompleteWithLines,
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "ANN|1;BOB|0");
}

TEST_P(ImmediateApprovalTest, TheSecondApproverWaitsForTheFirst) {
  Approvers("BOB", "ANN");
  LineAndInstalment();
  EXPECT_EQ(Play(std::string(R"(window "PurchaseInvoice - Record Will Be Added"
)") + kCompleteWithLines + R"(
  message "Error" "Access denied !|Another user must approve first."
)",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Ticks(), "BOB|0;ANN|0");
  EXPECT_EQ(Rows("select TrNo, Approved from DBA.RPTransHdr"), "PI0001|0");
}

TORVA_FOR_EACH_ENGINE(ImmediateApprovalTest);

TEST_P(PurchaseInvoiceFormTest, TheFormIsExported) {
  const core::ExportedProcedure* entry = TorvaExportTable()->Find("FAPPURCHASEINVOICE");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->signature, "(SHORT)");
}

TORVA_FOR_EACH_ENGINE(PurchaseInvoiceFormTest);

}  // namespace

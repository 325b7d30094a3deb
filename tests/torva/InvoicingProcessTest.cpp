// The invoicing processes played through the scripted driver on each engine over the
// ledger's small books with two approved receivings of one supplier: an exclusive one
// with lines of two tax groups and an inclusive one. The newer window fills its session,
// makes whole invoices of the marked rows and closes with its rows gone; its refusals as a
// table; two windows open at once hold different sessions; the older dialog and its list
// make the invoices with the type's numbering or the typed number. The return invoicing
// makes AP purchase returns of two inventory returns of the exclusive receiving, which an
// invoice billed at its own price and discount: one per return or one under a typed
// number, each line as the invoice billed it; its dialog's rules as a table.

#include <memory>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/core/Picture.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SessionNumbers.h"
#include "platform/quarn/records/RP.h"
#include "server/PassThrough.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/purchase/InvoicingWindows.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/returns/ReturnDetails.h"
#include "torva/returns/ReturnInvoicing.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using Player = testsupport::ScriptPlayer;

// The text must match what the windows print for a date, so the same picture formats it here. The
// result of FromYmd is dereferenced at once, so callers must pass a day that exists in 2026.
std::string Shown(int month, int day) {
  return core::Format(*core::Date::FromYmd(2026, month, day), "@d6-");
}

// The base fixture opens the ledger's books, SetUp adds the purchase data on top, and Expect plays
// a scripted procedure against them. The row of session 7 is a marker: the tests read
// APInvoiceToProcess afterwards to show that a window removed its own rows and left that one
// alone.
class InvoicingProcessTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    // Returning here ends SetUp but not the test, so the test bodies repeat the Ready check before
    // they touch the books.
    if (!Ready()) return;
    // The sites are process-wide globals and have to be set before a window opens; the calls
    // asserted below are expected to carry S1.
    quarn::GLO_SiteID1() = "S1";
    quarn::GLO_SiteID2() = "S1";
    // The site is added only when the books do not already hold it, so a second row for S1 is
    // never attempted.
    if (Rows("select count(*) from DBA.PXSite where SiteID = 'S1'") == "0")
      Run("insert into DBA.PXSite (SiteID, Description) values ('S1', 'Site one')");
    // IDR is the currency of the receivings; USD serves the derived fixtures, which set it as the
    // second currency.
    for (const char* currency : {"IDR", "USD"})
      Run(std::string("insert into DBA.PXCurrency (CurrencyID) values ('") + currency + "')");
    // CLERK is the login the windows' calls are expected to pass, so the site, the entity and the
    // types are granted to that login.
    Run("insert into DBA.LoginSites (LoginID, SiteID) values ('CLERK', 'S1')");
    Run("insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E1')");
    Run("update DBA.APSupplier set ParentID = SuppID");
    // Thirty days from the invoice date of 20 February 2026 give the due date of 22 March that the
    // payment schedule is checked for.
    Run("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('N30', 'Net 30', 30)");
    Run("insert into DBA.INTaxGroup (ID, Description) values ('G11', 'Value added tax')");
    Run("insert into DBA.INTaxGroup (ID, Description) values ('GLX', 'Luxury goods tax')");
    // The two rates differ so that a mixed-up group shows in the amounts: 11 % of 200 is 22 and 10
    // % of 50 is 5.
    Run("insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('G11', 'VAT', 11)");
    Run("insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('GLX', 'LUX', 10)");
    // The items all get G11 while the ITEM2 line of RCV-1 carries GLX, so its tax of 5 on 50, not
    // 5.50, proves that the line's group goes before the item's. RCV-2 has no group on its line
    // and is still taxed as VAT, which is the item's group at work.
    Run("update DBA.INItem set Tax_GroupID = 'G11'");
    // The batch type numbers itself; the manual one is the older process's only.
    AddType("PIB", "Batch invoices", "2", 1);
    // Numbering 1 takes a number typed by the user, where 2 draws from the type's counter.
    AddType("PIM", "Manual invoices", "1", 1);
    // Both types name this approval set. Its single approver ANNA must then appear, not yet
    // approved, on the documents made.
    Run("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', 'Set', 1)");
    Run("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
        "Partial, Minimal, ByGroup) values (10, 'AS1', 0, 0, 0, 0, 0, 0)");
    Run("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID, GroupNo) values (10, 1, 'ANNA', 0)");
    // Period 2 of type BI covers the whole of February and gives the invoices their XRPeriod; the
    // warnings about a missing period are provoked by renaming this row's XRType.
    Run("insert into DBA.PXXRPeriod (XRPeriod, XRType, Date1, Date2) values "
        "(2, 'BI', '2026-02-01', '2026-02-28')");
    // The tax period has a number of its own, 14, so that an invoice with XRPeriod and XRPeriodTax
    // swapped would fail the header checks. It is entered in two tables with the same dates.
    Run("insert into DBA.PXXRPeriodTax (XRPeriod, XRType, Date1, Date2) values "
        "(14, 'TAX', '2026-02-01', '2026-02-28')");
    Run("insert into DBA.PXXRPeriod (XRPeriod, XRType, Date1, Date2) values "
        "(14, 'TAX', '2026-02-01', '2026-02-28')");
    Run("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (2, 'IDR', 'IDR', 1)");
    // Exclusive prices: 2 x 100 at 11 % and 1 x 50 at 10 % make 250 taxable, 27 tax and 277 net.
    AddReceiving(1, "RCV-1", 5, "E", 1,
                 {{"ITEM1", "2", "100", "G11"}, {"ITEM2", "1", "50", "GLX"}});
    // An inclusive price: the 111 already holds its tax, so it splits into 100 taxable and 11 tax.
    AddReceiving(2, "RCV-2", 6, "I", 1, {{"ITEM1", "1", "111", ""}});
    // Another window's session, which nothing here may touch.
    Run("insert into DBA.APInvoiceToProcess (SessionID, TrNo) values (7, '0')");
  }

  // Adds a transaction type and lets CLERK use it. The kind is stored as TransCode, 1 for invoices
  // and 2 for returns. The counter width CL is 4, which turns the first number of PIB into
  // PIB0001.
  static void AddType(const std::string& code, const std::string& description,
                      const std::string& numbering, int kind) {
    // TaxCalc is E for each type added here, yet the inclusive receiving is expected to yield an
    // invoice with I: the receiving's own setting decides, not the type's.
    Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
        "SiteID, EntityID, XRType, XRTypeTax, AppSetID, UseOrder, UseProject, TaxCalc) values "
        "('" +
        code + "', '" + description + "', '" + numbering + "', 4, " + std::to_string(kind) +
        ", 0, 0, 'S1', 'E1', 'BI', 'TAX', 'AS1', 0, 0, 'E')");
    Run("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + code + "', 'CLERK')");
  }

  // Quantity and price are kept as text and go into the SQL exactly as written. An empty group
  // leaves the tax to the item's own group.
  struct Line {
    const char* item;
    const char* quantity;
    const char* price;
    const char* group;
  };
  // Writes an inventory document and its lines: kind 1 is a receiving, 2 a return. The day is
  // appended to "2026-02-0", so it must be a single digit from 1 to 9. Terms, supplier and
  // currency are fixed; a test that needs others updates the row afterwards.
  void AddReceiving(long long sys, const std::string& number, int day, const char* taxCalc,
                    int kind, const std::vector<Line>& lines) {
    // The header is approved, not void and in period 2, with no invoice number given, which makes
    // it a document the processes offer for invoicing.
    Run("insert into DBA.INTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrManualRef, TrDate, "
        "Transcode, Approved, SuppID, TOP_ID, CurrencyID, TaxCalc, ProjectID, Void_, Posted) "
        "values ('S1', " +
        std::to_string(sys) + ", 2, 'E1', '" + number + "', 'DO " + number + "', '2026-02-0" +
        std::to_string(day) + "', " + std::to_string(kind) + ", 1, 'SUP1', 'N30', 'IDR', '" +
        taxCalc + "', '', 0, 0)");
    // Lines are numbered from 1 in the order given. The return fixture relies on this when it
    // links a return line to the receiving line of the same number.
    int lineNo = 0;
    for (const Line& l : lines) {
      Run("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, UnitID, "
          "UnitPrice, DISCPCT_, DiscAmt, Tax_GroupID) values ('S1', " +
          std::to_string(sys) + ", " + std::to_string(++lineNo) + ", '" + l.item + "', 'N', " +
          l.quantity + ", 'PCS', " + l.price + ", 0, 0, '" + l.group + "')");
    }
  }

  // Plays the script against the procedure and reports each mismatch as a non-fatal failure, so
  // the checks of the tables that follow still run. The player is kept for later questions about
  // the statements sent; another call replaces it, and the earlier record is lost.
  void Expect(void (*procedure)(), const std::string& script) {
    player_ = std::make_unique<Player>(script);
    for (const std::string& failure : player_->Play(procedure)) ADD_FAILURE() << failure;
  }

  // The window up to a filled list: the invoice date within the period, the type and the
  // supplier chosen, Process pressed.
  static std::string Filled() {
    // The message is listed before the first set because the window raises it while opening,
    // before the script has given a date. Pressing Process has to stay the last step: a test cuts
    // the text off at that line to add a criterion before the fill.
    return "  window \"Invoicing Process\"\n"
           "    message \"Warning\" \"Invoice date must be within " +
           Shown(2, 1) + " and " + Shown(2, 28) +
           " for this period.\"\n"
           "    set ?LOC:INVDATE \"" +
           Shown(2, 20) +
           "\"\n"
           "    set ?LOC:INVTYPEDESC \"Batch invoices\"\n"
           "    set ?LOC:SUPPID \"SUP1\"\n"
           "    press ?PROCESS\n";
  }

  // Null until a test plays a script; it then answers for the latest script only.
  std::unique_ptr<Player> player_;
};

// Follows both receivings through all the tables an invoice touches: header, lines, tax rows,
// payment schedule, approvals and the stamp on the receiving. Since one is exclusive and one
// inclusive, they cannot share an invoice and two are made.
TEST_P(InvoicingProcessTest, TheMarkedReceivingsBecomeWholeInvoicesAndTheWindowCleansUp) {
  if (!Ready()) return;
  // After the fill the criteria are locked, and Create stays disabled until a row is marked. The
  // script has no press of Exit at its end, as the window closes by itself once all its rows are
  // invoiced.
  Expect(
      &torva::APPRE_INVOICETOPROCESS,
      Filled() +
          "    expect ?LIST rows 2\n    expect ?PROCESS disabled\n    expect ?LOC:SUPPID disabled\n"
          "    expect ?CREATEINV disabled\n"
          "    press ?SELECTALL\n    expect ?LOC:TOTINV \"2\"\n    expect ?CREATEINV enabled\n"
          "    press ?CREATEINV\n"
          "    message \"Create Invoice\" \"2 invoice(s) created successfully.\"\n");
  // The placeholder was the largest plus one; the fill kept it.
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_InvoiceToProcess(8,'S1','S1','S1','E1','SUP1','IDR','2026-02-01',"
      "'2026-02-20',0,0,'',0,'CLERK')"));
  // RCV-1 gives 250 + 27 = 277 and RCV-2 gives 100 + 11 = 111. The two periods come from the BI
  // and the tax period tables, and the terms from the receivings.
  EXPECT_EQ(Rows("select TrNo, TrType, TaxCalc, Taxable, Tax, NetAmt, TOP_ID, TOP_days, XRPeriod, "
                 "XRPeriodTax from DBA.RPTransHdr where TrType = 'PIB' order by TrNo"),
            "PIB0001|PIB|E|250|27|277|N30|30|2|14;PIB0002|PIB|I|100|11|111|N30|30|2|14");
  // The lines point back to their receiving by number and line. The tax is worked out per line: 22
  // on 200 and 5 on 50, while the inclusive 111 is split into 100 and 11.
  EXPECT_EQ(
      Rows("select h.TrNo, d.LineNo, d.ShipmentTRNo, d.ShipmentLineNo, d.LineType, d.Taxable, "
           "d.TaxAmt, d.NetAmt from DBA.RPTransDtl d join DBA.RPTransHdr h on h.SiteID = "
           "d.SiteID and h.Sys = d.Sys where h.TrType = 'PIB' order by h.TrNo, d.LineNo"),
      "PIB0001|1|RCV-1|1|N|200|22|222;PIB0001|2|RCV-1|2|N|50|5|55;"
      "PIB0002|1|RCV-2|1|N|100|11|111");
  // One tax row per tax type within an invoice, so the two groups of RCV-1 give a VAT row and a
  // LUX row whose sum is the header's 27.
  EXPECT_EQ(Rows("select h.TrNo, t.TypeID, t.TaxAmt from DBA.RPTransTaxDtl t join DBA.RPTransHdr h "
                 "on h.SiteID = t.SiteID and h.Sys = t.Sys where h.TrType = 'PIB' order by h.TrNo, "
                 "t.LineNo"),
            "PIB0001|VAT|22;PIB0001|LUX|5;PIB0002|VAT|11");
  // A single instalment for the full net amount. Eight days take 20 February to the 28th and the
  // other 22 end on 22 March.
  EXPECT_EQ(
      Rows("select h.TrNo, s.No_, s.DueDate, s.Amount from DBA.RPPmtSch s join DBA.RPTransHdr h "
           "on h.SiteID = s.SiteID and h.Sys = s.Sys where h.TrType = 'PIB' order by h.TrNo"),
      "PIB0001|1|2026-03-22|277;PIB0002|1|2026-03-22|111");
  EXPECT_EQ(Rows("select h.TrNo, a.ApproverID, a.Approved from DBA.RPTrHdrApproval a join "
                 "DBA.RPTransHdr h on h.SiteID = a.SiteID and h.Sys = a.Sys where h.TrType = 'PIB' "
                 "order by h.TrNo"),
            "PIB0001|ANNA|0;PIB0002|ANNA|0");
  // Each receiving carries the number of the invoice that billed it, so the link can be followed
  // from both sides.
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr order by TrNo"),
            "RCV-1|PIB0001;RCV-2|PIB0002");
  // The window's session 8 is gone after a successful creation, and the marker of session 7 is
  // untouched.
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  EXPECT_EQ(Rows("select count(*) from DBA.TempInvRetFail"), "0");
  // Nothing is left to invoice.
  Expect(&torva::APPRE_INVOICETOPROCESS,
         Filled() +
             "    message \"Warning\" \"No Receiving/Purchase Return will be proceed!\"\n"
             "    expect ?PROCESS enabled\n    press ?EXIT\n");
  // A window that found nothing and was left with Exit must not leave its placeholder behind
  // either.
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

// Each case leaves out or breaks one thing and checks which control gets the focus. The first
// three go one step further each time, which fixes the order: invoice date, then type, then
// supplier.
TEST_P(InvoicingProcessTest, ProcessRefusesInItsOrderAndSaysWhatIsMissing) {
  if (!Ready()) return;
  // This text ends in a full stop and appears when a type or supplier is chosen. Process has its
  // own wording without the stop, so that case spells it out instead of using this constant.
  const std::string noPeriod =
      "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type. Please "
      "change Transaction Type.\"\n";
  // The same text appears on choosing the type, on choosing the supplier and again on Process,
  // hence one constant for the three places.
  const std::string noRate =
      "    message \"Warning\" \"Currency Rate for Exchange Rate Period = 2 had not been set\"\n";
  // An empty setUp or tearDown means no statement is run. The cases share one set of books, so
  // whatever setUp changes, tearDown must change back or the next case starts from broken data.
  struct Case {
    const char* name;
    const char* setUp;     // run before the window opens
    const char* tearDown;  // puts the books back after it
    std::string steps;     // after the period message of the opening
  };
  // The 20th lies inside the period, so setting it raises no message and leaves the case to fail
  // for its own reason.
  const std::string date = "    set ?LOC:INVDATE \"" + Shown(2, 20) + "\"\n";
  const std::string type = "    set ?LOC:INVTYPEDESC \"Batch invoices\"\n";
  // The rate cases rename a row's key instead of deleting it, which makes it easy to bring back.
  // In the last case the receiving date of the 21st is later than the invoice date of the 20th:
  // the field is cleared with a warning, and Process then stops at the empty field although type
  // and supplier are given.
  const Case cases[] = {
      {"no invoice date", "", "", "    press ?PROCESS\n    expect ?LOC:INVDATE focused\n"},
      {"no type", "", "", date + "    press ?PROCESS\n    expect ?LOC:INVTYPEDESC focused\n"},
      {"no supplier", "", "", date + type + "    press ?PROCESS\n    expect ?LOC:SUPPID focused\n"},
      {"no rate period", "update DBA.PXXRPeriod set XRType = 'OLD' where XRPeriod = 2",
       "update DBA.PXXRPeriod set XRType = 'BI' where XRPeriod = 2",
       date + type + noPeriod + "    set ?LOC:SUPPID \"SUP1\"\n" + noPeriod +
           "    press ?PROCESS\n"
           "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type. "
           "Please change Transaction Type\"\n"
           "    expect ?LOC:INVTYPEDESC focused\n"},
      {"no rate", "update DBA.PXXRate set Ccy2 = 'XXX' where Ccy2 = 'IDR'",
       "update DBA.PXXRate set Ccy2 = 'IDR' where Ccy2 = 'XXX'",
       date + type + noRate + "    set ?LOC:SUPPID \"SUP1\"\n" + noRate + "    press ?PROCESS\n" +
           noRate + "    expect ?LOC:INVTYPEDESC focused\n"},
      {"a receiving date after the invoice date", "", "",
       date + "    set ?LOC:RCPDATE2 \"" + Shown(2, 21) + "\"\n" +
           "    message \"Warning\" \"Invoice Date must be greater than or equal with Receiving "
           "Date!\"\n    expect ?LOC:RCPDATE2 \"\"\n    set ?LOC:INVTYPEDESC \"Batch invoices\"\n"
           "    set ?LOC:SUPPID \"SUP1\"\n    press ?PROCESS\n    expect ?LOC:RCPDATE2 focused\n"},
  };
  for (const Case& c : cases) {
    // The case's name is added to failures raised inside the loop, which would otherwise all point
    // to the same statement.
    SCOPED_TRACE(c.name);
    if (*c.setUp) Run(c.setUp);
    // A new window is opened for each case. The list must still be empty at the end, which shows
    // that the refused Process filled nothing.
    Expect(&torva::APPRE_INVOICETOPROCESS,
           "  window \"Invoicing Process\"\n"
           "    message \"Warning\" \"Invoice date must be within " +
               Shown(2, 1) + " and " + Shown(2, 28) + " for this period.\"\n" + c.steps +
               "    expect ?LIST rows 0\n"
               "    press ?EXIT\n");
    EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
    // The expectations above are non-fatal, so this runs even after a mismatch and the following
    // cases still get intact books.
    if (*c.tearDown) Run(c.tearDown);
  }
}

// One window is taken through the refusals in turn and ends with a partial success. It shows that
// a refusal keeps the window open for another try and that a failed return does not hold back the
// invoice made beside it.
TEST_P(InvoicingProcessTest, CreateInvoiceRefusalsAndAReturnThatFailsStaysMarked) {
  if (!Ready()) return;
  // A return of the exclusive group, whose receiving is left unmarked.
  AddReceiving(3, "RTN-1", 7, "E", 2, {{"ITEM1", "1", "10", "G11"}});
  // The tax invoice date can be entered only once a tax invoice number has been typed.
  const std::string taxDate =
      "    set ?LOC:TAXINVOICENO \"010.000-26.1\"\n"
      "    expect ?LOC:TAXINVOICEDATE enabled\n";
  // Cutting the text before Process lets the returns be included before the fill, which gives
  // three rows instead of two. 1 April is refused against a limit of 31 March and cleared; 25
  // February is accepted and finds tax period 14. At the end RTN-1 is exclusive but RCV-1 is not
  // marked, so it has nothing to be deducted from: it stays listed and marked, and the count of 1
  // is that return.
  Expect(&torva::APPRE_INVOICETOPROCESS,
         Filled().substr(0, Filled().rfind("    press ?PROCESS")) +
             "    set ?LOC:INCLUDERETURN on\n    press ?PROCESS\n    expect ?LIST rows 3\n"
             // The return alone is a negative total.
             "    doubleclick ?LIST \"RTN-1\"\n    expect ?LOC:TOTINV \"1\"\n"
             "    press ?CREATEINV\n"
             "    message \"Warning\" \"Cannot create invoice from negative amount\"\n"
             // Both tax-bearing groups and one tax invoice number.
             "    press ?SELECTALL\n    expect ?GROUPTAX visible\n" +
             taxDate + "    set ?LOC:TAXINVOICEDATE \"" + Shown(4, 1) +
             "\"\n"
             "    message \"Warning\" \"Tax Invoice Date must be lower than or equal with " +
             Shown(3, 31) +
             "\"\n"
             "    expect ?LOC:TAXINVOICEDATE \"\"\n"
             "    set ?LOC:TAXINVOICEDATE \"" +
             Shown(2, 25) +
             "\"\n"
             "    expect ?LOC:XRPERIODTAX \"14\"\n"
             "    press ?CREATEINV\n"
             "    message \"Create Invoice\" \"Cannot use Tax Invoice No for more than one tax "
             "Purchase Invoice!\"\n"
             // The inclusive receiving and the return: the return finds no receiving.
             "    set ?LOC:TAXINVOICENO \"\"\n    press ?DESELECTALL\n"
             // Nothing marked: the group hides and gives back its tax data.
             "    expect ?GROUPTAX hidden\n    expect ?LOC:TAXINVOICEDATE \"\"\n"
             "    doubleclick ?LIST \"RCV-2\"\n    expect ?GROUPTAX visible\n"
             "    doubleclick ?LIST \"RTN-1\"\n"
             "    press ?CREATEINV\n"
             "    message \"Create Invoice\" \"1 invoice(s) created successfully.\"\n"
             "    message \"Warning\" \"Some Purchase Return are failed to be proceed.\"\n"
             "    expect ?LIST rows 2\n    expect ?LOC:TOTINV \"1\"\n    press ?EXIT\n");
  // Only the inclusive receiving was invoiced, and at its full 111: the return of the other group
  // took nothing off it.
  EXPECT_EQ(Rows("select TrNo, TaxCalc, NetAmt from DBA.RPTransHdr where TrType = 'PIB'"),
            "PIB0001|I|111");
  // The return that failed carries no invoice number, and neither does RCV-1, which was not
  // marked.
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr order by TrNo"),
            "RCV-1|;RCV-2|PIB0001;RTN-1|");
  // The window's rows and failure rows went with it.
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  // The failed return was noted in this table during the creation; closing the window has to clear
  // it.
  EXPECT_EQ(Rows("select count(*) from DBA.TempInvRetFail"), "0");
}

// With a single group marked, the tax invoice number is unambiguous. The same kind of entry is
// refused in the test above, where two tax-bearing groups were marked.
TEST_P(InvoicingProcessTest, TheTaxInvoiceGoesToTheOneTaxBearingInvoice) {
  if (!Ready()) return;
  Expect(&torva::APPRE_INVOICETOPROCESS,
         Filled() +
             "    doubleclick ?LIST \"RCV-1\"\n"
             "    set ?LOC:TAXINVOICENO \"010.000-26.7\"\n"
             "    set ?LOC:TAXINVOICEDATE \"" +
             Shown(2, 25) +
             "\"\n"
             "    set ?LOC:TAXDEDUCTIONDATE \"" +
             Shown(3, 2) +
             "\"\n"
             "    press ?CREATEINV\n"
             "    message \"Create Invoice\" \"1 invoice(s) created successfully.\"\n");
  // The call carries the tax data after the supplier. The null stands between the two dates given,
  // and the header below keeps an empty TaxSubmitDate.
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_CreateInvoiceToProcess(8,'S1','S1','S1','E1',2,'2026-02-20','PIB',0,'',2,14,"
      "'CLERK','SUP1','010.000-26.7','2026-02-25',null,'','2026-03-02')"));
  EXPECT_EQ(Rows("select TrNo, TaxInvoiceNo, TaxInvoiceDate, TaxSubmitDate, DEDUCTIONSLIPDATE, "
                 "SUPPTAXTO from DBA.RPTransHdr where TrType = 'PIB'"),
            "PIB0001|010.000-26.7|2026-02-25||2026-03-02|SUP1");
}

// Session numbers follow the largest one stored, so two windows opening together could both find 7
// and take 8. A drawn number therefore has to be held even while no row shows it.
TEST_P(InvoicingProcessTest, AWindowNeverTakesTheSessionAnotherOneDrewAtTheSameMoment) {
  if (!Ready()) return;
  // Another window has drawn the next number and not yet written its placeholder.
  core::LONG other = quarn::SessionNumbers::DrawNext("APInvoiceToProcess");
  // Fatal on purpose: the window's expected number 9 below makes sense only if 8 was the one drawn
  // here.
  ASSERT_EQ(other, 8);
  Expect(&torva::APPRE_INVOICETOPROCESS, Filled() + "    expect ?LIST rows 2\n    press ?EXIT\n");
  // The table still shows 7 as its largest number, so the 9 proves that the window skipped the
  // drawn but unwritten 8.
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_InvoiceToProcess(9,'S1','S1','S1','E1','SUP1','IDR','2026-02-01',"
      "'2026-02-20',0,0,'',0,'CLERK')"));
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  // Gives the number back at the end, so that it is not still held when later tests draw theirs.
  quarn::SessionNumbers::Release("APInvoiceToProcess", other);
}

// The process runs nested inside the list: when it is left, control returns to the list's window,
// which the script then closes.
TEST_P(InvoicingProcessTest, TheInvoiceListsCreateInvoiceOpensTheProcess) {
  if (!Ready()) return;
  // All the types are moved to the one site and entity, including those that the base books may
  // have brought along.
  Run("update DBA.RPTRType set SiteID = 'S1', EntityID = 'E1'");
  player_ = std::make_unique<Player>(
      "  window \"AP Purchase Invoice\"\n    press ?CREATEINV\n"
      "  window \"Invoicing Process\"\n"
      "    message \"Warning\" \"Invoice date must be within " +
      Shown(2, 1) + " and " + Shown(2, 28) +
      " for this period.\"\n    press ?EXIT\n"
      "  window \"AP Purchase Invoice\"\n    close\n");
  for (const std::string& failure : player_->Play(&torva::TAPPURCHASEINVOICE))
    ADD_FAILURE() << failure;
}

// Advances reduce the taxable amount of the invoice but not its tax. RCV-1 has 250 taxable; of the
// 600 in advances it can take 250, so the header ends at 0 taxable with the tax of 27 as its net
// amount.
TEST_P(InvoicingProcessTest, AnOrdersOpenAdvanceIsTakenUpToTheInvoice) {
  if (!Ready()) return;
  // Written out instead of going through AddType, which fixes UseOrder at 0 and names the approval
  // set; this type uses orders and has no approval set.
  Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
      "SiteID, EntityID, XRType, XRTypeTax, AppSetID, UseOrder, UseProject, TaxCalc) values "
      "('PIO', 'Order invoices', '2', 4, 1, 0, 0, 'S1', 'E1', 'BI', 'TAX', '', 1, 0, 'E')");
  Run("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PIO', 'CLERK')");
  // An approved advance of 100 on the order, and more than the invoice can take on another.
  using torvatest::D;
  // The two advances together exceed the invoice, so that the second can be taken only in part.
  Add({.sys = 50, .trNo = "ADV-1", .net = D("100"), .lines = {{.item = "ADV1", .net = D("100")}}});
  Add({.sys = 51, .trNo = "ADV-2", .net = D("500"), .lines = {{.item = "ADV1", .net = D("500")}}});
  // The down payments bear no tax of their own here.
  Run("update DBA.INItem set Tax_GroupID = '' where ItemID = 'ADV1'");
  // An advance is tied to its order on the line, while a receiving carries the order on its
  // header; both have to say PO-1 to be matched.
  Run("update DBA.RPTransDtl set OrderNo = 'PO-1' where Sys in (50, 51)");
  Run("update DBA.RPTransHdr set Approved = 1 where Sys in (50, 51)");
  // Only RCV-1 belongs to the order, which is why the list below shows one row instead of two.
  Run("update DBA.INTransHdr set OrderNo = 'PO-1' where TrNo = 'RCV-1'");
  // Choosing a type that uses orders switches the advances on and shows the order field. Process
  // then insists on an order and moves the focus there before it fills anything.
  Expect(&torva::APPRE_INVOICETOPROCESS,
         "  window \"Invoicing Process\"\n"
         "    message \"Warning\" \"Invoice date must be within " +
             Shown(2, 1) + " and " + Shown(2, 28) +
             " for this period.\"\n"
             "    set ?LOC:INVDATE \"" +
             Shown(2, 20) +
             "\"\n"
             "    set ?LOC:INVTYPEDESC \"Order invoices\"\n    expect ?LOC:INCLUDEADV \"on\"\n"
             "    expect ?LOC:ORDERNO visible\n    set ?LOC:SUPPID \"SUP1\"\n    press ?PROCESS\n"
             "    expect ?LOC:ORDERNO focused\n    set ?LOC:ORDERNO \"PO-1\"\n"
             "    press ?PROCESS\n    expect ?LIST rows 1\n    press ?SELECTALL\n"
             "    press ?CREATEINV\n"
             "    message \"Create Invoice\" \"1 invoice(s) created successfully.\"\n");
  // The advance becomes one negative line after the receiving's own lines. It totals 100 + 150 =
  // 250 although it draws on two advances.
  EXPECT_EQ(Rows("select d.LineNo, d.ItemID, d.OrderNo, d.Taxable from DBA.RPTransDtl d join "
                 "DBA.RPTransHdr h on h.SiteID = d.SiteID and h.Sys = d.Sys where h.TrNo = "
                 "'PIO0001' order by d.LineNo"),
            "1|ITEM1||200;2|ITEM2||50;3|ADV1|PO-1|-250");
  // The 27 is the tax of the receiving's lines, 22 + 5, which the advances leave untouched.
  EXPECT_EQ(Rows("select Taxable, NetAmt, OrderNo from DBA.RPTransHdr where TrNo = 'PIO0001'"),
            "0|27|PO-1");
  // The older advance first, then what the invoice still takes of the next.
  EXPECT_EQ(Rows("select a.LineNo, a.AdvTrNo, a.AdvLineNo, a.Amount from DBA.RPAdvAllocation a "
                 "join DBA.RPTransHdr h on h.SiteID = a.SiteID and h.Sys = a.Sys where h.TrNo = "
                 "'PIO0001' order by a.AdvTrNo"),
            "3|ADV-1|1|100;3|ADV-2|1|150");
}

// The routines straight through the pass-through: each call is one transaction, so a
// creation that fails on its second invoice leaves nothing of the first, and a refusal
// before any write changes nothing either.
TEST_P(InvoicingProcessTest, ACreationThatFailsLeavesNothingOfIt) {
  if (!Ready()) return;
  // Session 20 is picked by hand, clear of the marker 7, because no window is there to draw a
  // number.
  const std::string fill =
      "select DBA.AP_InvoiceToProcess(20,'S1','S1','S1','E1','SUP1','IDR','2026-02-01',"
      "'2026-02-28',0,0,'',0,'CLERK')";
  // The call stops after the supplier and leaves out the tax invoice data that the window sends,
  // so the routine has to accept the shorter form.
  const std::string create =
      "select DBA.AP_CreateInvoiceToProcess(20,'S1','S1','S1','E1',2,'2026-02-20','PIB',0,'',2,14,"
      "'CLERK','SUP1')";
  // The fill answers with the number of rows it offers.
  EXPECT_EQ(Rows(fill), "2");
  // A second fill replaces the session's rows.
  EXPECT_EQ(Rows(fill), "2");
  // Marks the rows directly in the table, which is what the creation reads.
  Run("update DBA.APInvoiceToProcess set Selected = 1 where SessionID = 20");
  // Both statements always run here, so neither may be empty. They are transactions of their own:
  // the failed creation does not undo setUp, and tearDown has to.
  struct Case {
    const char* name;
    const char* setUp;
    const char* tearDown;
  };
  const Case cases[] = {
      // One digit: the first invoice takes 9, the second finds the counter full.
      {"the counter runs out on the second invoice",
       "insert into DBA.RPNumbering (TrType, SeqSet, NextNo) values ('PIB', '', 9)",
       "delete from DBA.RPNumbering"},
      {"the period is closed", "update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2",
       "update DBA.PXPeriod set AP_Status = 0 where PeriodID = 2"},
  };
  // With a width of one digit the counter can go no further than 9, which lets the second invoice
  // fail after the first was already numbered.
  Run("update DBA.RPTRType set CL = 1 where TrType = 'PIB'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.setUp);
    // A failed routine gives a result that tests as false, not a count of 0.
    EXPECT_FALSE(server::PassThrough::Query(create));
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TrType = 'PIB'"), "0");
    // Looks for lines without a header, which the header count above would miss if only part of
    // the first invoice had been undone.
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransDtl d where not exists (select 1 from "
                   "DBA.RPTransHdr h where h.SiteID = d.SiteID and h.Sys = d.Sys)"),
              "0");
    EXPECT_EQ(Rows("select count(*) from DBA.INTransHdr where InvoiceNo <> ''"), "0");
    // The rows must still be there and marked, so that the user can correct the cause and try
    // again.
    EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID = 20 and "
                   "Selected = 1"),
              "2");
    Run(c.tearDown);
  }
  // Once the causes are removed, the very same call succeeds on the same session: the failures did
  // no harm to its rows.
  Run("update DBA.RPTRType set CL = 4 where TrType = 'PIB'");
  EXPECT_EQ(Rows(create), "2");
  EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID = 20"), "0");
}

// Two sessions offered the same receivings: the one that creates second finds them billed
// and makes nothing of them, so that no receiving is invoiced twice.
TEST_P(InvoicingProcessTest, AReceivingAnotherSessionInvoicedIsNotInvoicedAgain) {
  if (!Ready()) return;
  // Both sessions are filled before either creates anything; otherwise the second would not be
  // offered the receivings at all.
  for (const char* session : {"21", "22"}) {
    Rows(std::string("select DBA.AP_InvoiceToProcess(") + session +
         ",'S1','S1','S1','E1','SUP1','IDR','2026-02-01','2026-02-28',0,0,'',0,'CLERK')");
  }
  Run("update DBA.APInvoiceToProcess set Selected = 1 where SessionID in (21, 22)");
  // The two calls differ in the session alone, so a different answer can come only from what the
  // first call did.
  auto create = [](const char* session) {
    return Rows(std::string("select DBA.AP_CreateInvoiceToProcess(") + session +
                ",'S1','S1','S1','E1',2,'2026-02-20','PIB',0,'',2,14,'CLERK','SUP1')");
  };
  EXPECT_EQ(create("21"), "2");
  // Finding the receivings already billed is not an error: the answer is a count of 0.
  EXPECT_EQ(create("22"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TrType = 'PIB'"), "2");
  // The second session's rows are removed as well although nothing was made of them, so no stale
  // offer stays behind.
  EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID in (21, 22)"), "0");
}

// The base fixture's books with a second currency and a third receiving, for the dialog that asks
// for the criteria and then opens a separate list.
class OlderInvoicingProcessTest : public InvoicingProcessTest {
 protected:
  void SetUp() override {
    InvoicingProcessTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY2() = "USD";
    // A second exclusive receiving on other terms: a group of its own.
    Run("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('N14', 'Net 14', 14)");
    // Worth 3 x 20 = 60 plus 10 % tax, so 66 net, an amount that cannot be confused with the 277
    // of RCV-1.
    AddReceiving(4, "RCV-3", 8, "E", 1, {{"ITEM2", "3", "20", "GLX"}});
    // AddReceiving writes N30 for every document, so other terms have to be set afterwards.
    Run("update DBA.INTransHdr set TOP_ID = 'N14' where TrNo = 'RCV-3'");
  }
  // The steps of the first dialog up to a chosen type. The type is picked by its description, not
  // its code. Unlike the newer window this one opens without a period message; the currency
  // follows from the supplier, and the rate period 2 from the type.
  static std::string Criteria(const char* type) {
    return "  window \"Invoicing Process\"\n"
           "    expect ?LOC:DATE2 \"" +
           Shown(2, 28) +
           "\"\n"
           "    set ?LOC:SUPPID \"SUP1\"\n    expect ?LOC:CURRENCYID \"IDR\"\n"
           "    set ?LOC:RPTRTYPESTR \"" +
           type + "\"\n    expect ?LOC:XRPERIOD \"2\"\n";
  }
};

// A typed number can name only one invoice, so marking receivings with different terms is refused
// and marking a single one is accepted.
TEST_P(OlderInvoicingProcessTest, AManualNumberMakesOneInvoiceAndIsRefusedForTwo) {
  if (!Ready()) return;
  // OK stops at the number field while it is empty. The list holds RCV-1 and RCV-3, the exclusive
  // receivings; the inclusive RCV-2 is not offered. Their terms differ, N30 against N14, so
  // together they count as two invoices. The refusal leaves the list open, and the script goes on
  // in it.
  Expect(&torva::APPRE_INVOICETOPROCESS_LAMA,
         Criteria("Manual invoices") +
             "    expect ?LOC:TRNO visible\n    press ?OKBUTTON\n    expect ?LOC:TRNO focused\n"
             "    set ?LOC:TRNO \"INV-77\"\n    press ?OKBUTTON\n"
             "  window \"Invoice to Process\"\n    expect ?List rows 2\n"
             "    press ?SELECTALL\n    expect ?LOC:TOT_INV \"2\"\n    press ?CREATEINVOICE\n"
             "    message \"Warning\" \"Cannot create 2 manual numbering invoices.|Must use the "
             "same TOP ID, TOP days and ProjectID!\"\n"
             "    press ?DESELECTALL\n    doubleclick ?List \"RCV-1\"\n    press ?CREATEINVOICE\n"
             "    message \"Information\" \"1 Purchase Invoice(s) created successfully\"\n");
  // The typed number is used as it stands, with no type code or counter added.
  EXPECT_EQ(Rows("select TrNo, TrType, TaxCalc, NetAmt, TOP_days from DBA.RPTransHdr where "
                 "TrType = 'PIM'"),
            "INV-77|PIM|E|277|30");
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr order by TrNo"),
            "RCV-1|INV-77;RCV-2|;RCV-3|");
  // The list's session went when it closed; the other window's stayed.
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

// The same two receivings as above, but with a type that numbers by itself, so one invoice per
// terms is allowed.
TEST_P(OlderInvoicingProcessTest, TheTypesNumberingMakesAnInvoicePerTerms) {
  if (!Ready()) return;
  Expect(&torva::APPRE_INVOICETOPROCESS_LAMA,
         Criteria("Batch invoices") +
             "    expect ?LOC:TRNO hidden\n    press ?OKBUTTON\n"
             "  window \"Invoice to Process\"\n    press ?SELECTALL\n    press ?CREATEINVOICE\n"
             "    message \"Information\" \"2 Purchase Invoice(s) created successfully\"\n");
  // One invoice each for N30 and N14: 250 + 27 = 277 and 60 + 6 = 66.
  EXPECT_EQ(
      Rows("select TrNo, TOP_ID, NetAmt from DBA.RPTransHdr where TrType = 'PIB' order by TrNo"),
      "PIB0001|N30|277;PIB0002|N14|66");
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

// Builds the state a purchase return starts from: RCV-1 is already invoiced as PI-1 on better
// terms than it was received at, and two inventory returns refer to it. The difference in price
// shows which of the two sources a return was priced from.
class ReturnInvoicingTest : public InvoicingProcessTest {
 protected:
  void SetUp() override {
    InvoicingProcessTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY2() = "USD";
    // The login sees supplier groups 0 to 99; a later case moves the supplier to 120 to put it
    // outside.
    torva::Glo_FromSuppGroup() = 0;
    torva::Glo_ToSuppGroup() = 99;
    AddType("PRB", "Batch returns", "2", 2);
    AddType("PRM", "Manual returns", "1", 2);
    // The invoice of the exclusive receiving, at 90 less 10 % on its first line.
    Run("insert into DBA.RPTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, XRPeriodTax, "
        "TrNo, TrDate, TrType, TransCode, SuppID, TaxCalc, CurrencyID, Taxable, Tax, NetAmt, "
        "Void_) values ('S1', 50, 2, 'E1', 2, 14, 'PI-1', '2026-02-10', 'PIB', 1, 'SUP1', 'E', "
        "'IDR', 0, 0, 0, 0)");
    // 2 x 90 = 180 less 18 discount leaves 162, and 11 % of that is 17.82. With the 5 of the next
    // line the invoice's tax comes to 22.82, the limit the returns are measured against, although
    // the header's own totals are 0.
    Run("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, QT, "
        "UnitID, Qty, UnitPrice, DISCPCT_, DiscPct, GrossAmt, DiscAmt, Taxable, TaxAmt, NetAmt, "
        "ShipmentTRNo, ShipmentLineNo, LineType) values ('S1', 50, 1, 1, 'ITEM1', 2, 2, 'PCS', "
        "2, 90, 1, 10, 180, 18, 162, 17.82, 179.82, 'RCV-1', 1, 'N')");
    Run("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, QT, "
        "UnitID, Qty, UnitPrice, DISCPCT_, DiscPct, GrossAmt, DiscAmt, Taxable, TaxAmt, NetAmt, "
        "ShipmentTRNo, ShipmentLineNo, LineType) values ('S1', 50, 2, 1, 'ITEM2', 2, 1, 'PCS', "
        "1, 50, 0, 0, 50, 0, 50, 5, 55, 'RCV-1', 2, 'N')");
    // Stamps the receiving as billed, matching the invoice inserted by hand above.
    Run("update DBA.INTransHdr set InvoiceNo = 'PI-1' where TrNo = 'RCV-1'");
    // Two inventory returns of it, priced at the receiving's 100: one unit of the first
    // line, and one of each line.
    AddReceiving(11, "RET-1", 7, "E", 2, {{"ITEM1", "1", "100", "G11"}});
    // Together the returns give back both units of ITEM1 and the single ITEM2, exactly what RCV-1
    // brought in.
    AddReceiving(12, "RET-2", 8, "E", 2, {{"ITEM1", "1", "100", "G11"}, {"ITEM2", "1", "50", "GLX"}});
    Run("update DBA.INTransDtl set ReceivingTrNo = 'RCV-1', ReceivingLineNo = LineNo where Sys "
        "in (11, 12)");
  }

  // Opens with both dates at the ends of the period and the option at one invoice per return.
  // Choosing the supplier fills in the currency, and choosing the type finds rate period 2.
  static std::string Criteria(const char* type) {
    return "  window \"Purchase Return Invoicing Process\"\n"
           "    expect ?LOC:DATE \"" +
           Shown(2, 1) + "\"\n    expect ?LOC:DATE2 \"" + Shown(2, 28) +
           "\"\n    expect ?OPTIONPR \"1 Purchase Return -> 1 Purchase Return Invoice\"\n"
           "    set ?LOC:SUPPID \"SUP1\"\n    expect ?LOC:CURRENCYID \"IDR\"\n"
           "    set ?LOC:RPTRTYPESTR \"" +
           type + "\"\n    expect ?LOC:XRPERIOD \"2\"\n";
  }

  // The argument is added after an existing condition, so it must be empty or begin with "and".
  static std::string Returns(const std::string& where) {
    return Rows("select TrNo, TransCode, TrManualRef, TaxCalc, Taxable, Tax, NetAmt, XRPeriod, "
                "XRPeriodTax, FromInvoiceNo from DBA.RPTransHdr where TransCode = 2 " +
                where + " order by TrNo");
  }
  // Unit price and discount are included because they tell the source of a line: 90 less 10 %
  // comes from the invoice, 100 without discount from the inventory.
  static std::string ReturnLines() {
    return Rows(
        "select h.TrNo, d.LineNo, d.TransCode, d.ShipmentTRNo, d.ShipmentLineNo, d.UnitPrice, "
        "d.DiscPct, d.Taxable, d.TaxAmt, d.NetAmt from DBA.RPTransDtl d join DBA.RPTransHdr h on "
        "h.SiteID = d.SiteID and h.Sys = d.Sys where h.TransCode = 2 order by h.TrNo, d.LineNo");
  }
};

// With the automatic type each inventory return becomes a document of its own. One unit billed at
// 90 less 10 % is worth 81, not the 100 on the inventory return.
TEST_P(ReturnInvoicingTest, EachReturnBecomesAnAPReturnPricedAsItsInvoiceBilledIt) {
  if (!Ready()) return;
  // Create becomes available with the first mark, and the total counts one invoice per marked
  // return, since the option joins none of them.
  Expect(&torva::APPRE_INVOICETOPROCESS_RET,
         Criteria("Batch returns") +
             "    expect ?LOC:INVTRNO hidden\n    press ?OKBUTTON\n"
             "  window \"Purchase Return Invoice to Process\"\n    expect ?List rows 2\n"
             "    expect ?CREATEINVOICE disabled\n    doubleclick ?List \"RET-1\"\n"
             "    expect ?LOC:TOT_INV \"1\"\n    expect ?CREATEINVOICE enabled\n"
             "    press ?SELECTALL\n    expect ?LOC:TOT_INV \"2\"\n    press ?CREATEINVOICE\n"
             "    message \"Information\" \"2 Purchase Invoice(s) created successfully\"\n");
  // The percent sign stands for the session number, which the window draws for itself.
  EXPECT_TRUE(player_->SentLike("NoResultCall DBA.APInvoiceToProcess_Ret(%,'S1','2026-02-01',"
                                "'2026-02-28','SUP1','E','IDR',0,'E1')"));
  // The type goes out padded with blanks to five characters and the login to twelve, and the dates
  // here use slashes, unlike those of the fill.
  EXPECT_TRUE(player_->SentLike("select DBA.APCreateInvoiceToProcess_Ret(%,'2026/02/28','PRB  ',2,"
                                "'E1',2,'S1','CLERK       ',0,'2026/02/28',1,'')"));
  // The invoice's price and discount and the groups of the lines it billed; both returns
  // stay within the invoice's tax (22.82: 8.91, then 13.91 of what is left).
  EXPECT_EQ(Returns(""),
            "PRB0001|2|RET-1|E|81|8.91|89.91|2|14|PI-1;"
            "PRB0002|2|RET-2|E|131|13.91|144.91|2|14|PI-1");
  // The ITEM1 lines are 81 with 8.91 tax in both returns. The ITEM2 line keeps its 50 without
  // discount and the 10 % of its own group.
  EXPECT_EQ(ReturnLines(),
            "PRB0001|1|2|RET-1|1|90|10|81|8.91|89.91;PRB0002|1|2|RET-2|1|90|10|81|8.91|89.91;"
            "PRB0002|2|2|RET-2|2|50|0|50|5|55");
  EXPECT_EQ(Rows("select h.TrNo, t.TypeID, t.TaxAmt from DBA.RPTransTaxDtl t join DBA.RPTransHdr "
                 "h on h.SiteID = t.SiteID and h.Sys = t.Sys where h.TransCode = 2 order by "
                 "h.TrNo, t.LineNo"),
            "PRB0001|VAT|8.91;PRB0002|VAT|8.91;PRB0002|LUX|5");
  EXPECT_EQ(Rows("select h.TrNo, a.ApproverID, a.Approved from DBA.RPTrHdrApproval a join "
                 "DBA.RPTransHdr h on h.SiteID = a.SiteID and h.Sys = a.Sys where h.TransCode = 2 "
                 "order by h.TrNo"),
            "PRB0001|ANNA|0;PRB0002|ANNA|0");
  // A purchase return gets approvals as an invoice does, but no payment schedule.
  EXPECT_EQ(Rows("select count(*) from DBA.RPPmtSch s join DBA.RPTransHdr h on h.SiteID = "
                 "s.SiteID and h.Sys = s.Sys where h.TransCode = 2"),
            "0");
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr where Transcode = 2 order by TrNo"),
            "RET-1|PRB0001;RET-2|PRB0002");
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  // The details list shows the inventory lines the second return bills.
  quarn::RPT().TrNo = "PRB0002";
  // The window takes the document from the current RPT record, so the number has to be set before
  // it opens.
  Expect(&torva::TPURCHASEINVOICERETURNDTLS,
         "  window \"Browse Return Details Records...\"\n    expect ?List rows 2\n"
         "    expect ?Insert hidden\n    press ?Exit\n");
  quarn::RPT().TrNo = "NONE";
  // A number that no document has gives an empty list and no message.
  Expect(&torva::TPURCHASEINVOICERETURNDTLS,
         "  window \"Browse Return Details Records...\"\n    expect ?List rows 0\n"
         "    press ?Exit\n");
  // Nothing is left to bill.
  Expect(&torva::APPRE_INVOICETOPROCESS_RET,
         Criteria("Batch returns") +
             "    press ?OKBUTTON\n"
             "  window \"Purchase Return Invoice to Process\"\n    expect ?List rows 0\n"
             "    press ?EXIT\n");
}

// A manual type forces the option of many returns into one document, since one typed number cannot
// serve two. The first option is disabled so that the user cannot go back to it.
TEST_P(ReturnInvoicingTest, AManualTypeMakesOneReturnOfSeveralUnderItsNumber) {
  if (!Ready()) return;
  Expect(&torva::APPRE_INVOICETOPROCESS_RET,
         Criteria("Manual returns") +
             "    expect ?LOC:INVTRNO visible\n    expect ?OPTIONPR \"Many Purchase Return -> 1 Purchase Return\"\n"
             "    expect ?OPTIONPR:RADIO1 disabled\n"
             "    press ?OKBUTTON\n    expect ?LOC:INVTRNO focused\n"
             "    set ?LOC:INVTRNO \"RTN-77\"\n    press ?OKBUTTON\n"
             "  window \"Purchase Return Invoice to Process\"\n"
             "    press ?SELECTALL\n    press ?CREATEINVOICE\n"
             "    message \"Information\" \"1 Purchase Invoice(s) created successfully\"\n");
  // The joined form calls another routine than the single one; it takes the tax period 14 and the
  // typed number.
  EXPECT_TRUE(player_->SentLike("select DBA.APCreateInvoiceToProcess_Ret2(%,'2026/02/28','PRM  ',"
                                "2,14,'E1',2,'S1','CLERK       ','RTN-77')"));
  // 81 + 131 = 212 taxable and 8.91 + 13.91 = 22.82 tax. That uses up the invoice's tax exactly
  // and is still covered, so PI-1 is named. The reference shown is that of the first return.
  EXPECT_EQ(Returns(""), "RTN-77|2|RET-1|E|212|22.82|234.82|2|14|PI-1");
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr where Transcode = 2 order by TrNo"),
            "RET-1|RTN-77;RET-2|RTN-77");
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

// The grouped creation refuses, making nothing, a typed number that is taken or that
// would go to two documents, terms PXTopid does not know counting as a group of their own.
TEST_P(ReturnInvoicingTest, ATypedNumberTakenOrForTwoDocumentsMakesNothing) {
  if (!Ready()) return;
  // Both statements run for each case, and tearDown has to restore the name or terms that setUp
  // changed.
  struct Case {
    const char* name;
    const char* setUp;
    const char* tearDown;
  };
  // In the first case the invoice PI-1 itself is renamed to the wanted number, so a number held by
  // a document of another type counts as taken too. In the second, N30 and the unknown X9 make two
  // groups for a single number.
  const Case cases[] = {
      {"the number is taken", "update DBA.RPTransHdr set TrNo = 'RTN-77' where TrNo = 'PI-1'",
       "update DBA.RPTransHdr set TrNo = 'PI-1' where TrNo = 'RTN-77'"},
      {"terms PXTopid does not know", "update DBA.INTransHdr set TOP_ID = 'X9' where TrNo = 'RET-2'",
       "update DBA.INTransHdr set TOP_ID = 'N30' where TrNo = 'RET-2'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.setUp);
    // The rows a window would have drawn are filled and marked by hand, so the routine is tested
    // without the dialog's own checks before it.
    Rows("select DBA.APInvoiceToProcess_Ret(31,'S1','2026-02-01','2026-02-28','SUP1','E','IDR',0,"
         "'E1')");
    Run("update DBA.APInvoiceToProcess set Selected = 1 where SessionID = 31");
    // The window's count leaves the unknown terms out: one group, no refusal there.
    EXPECT_EQ(Rows("select count(*) from (select a.TOP_ID from DBA.APInvoicetoProcess as "
                   "a,DBA.PXTopid as b where a.TOP_ID = b.TOP_ID and a.SessionID = 31 and "
                   "a.Selected=1 group by a.suppid,taxcalc,currentyid,a.TOP_ID,b.top_days,"
                   "a.ProjectID) as ZZZ"),
              "1");
    auto created = server::PassThrough::Query(
        "select DBA.APCreateInvoiceToProcess_Ret2(31,'2026/02/28','PRM',2,14,'E1',2,'S1','CLERK',"
        "'RTN-77')");
    // The call must fail as a whole. An answer of 0 would not do, since that also stands for
    // having found nothing to bill.
    EXPECT_FALSE(created);
    // The renamed invoice has TransCode 1 and is therefore not listed here: an empty text means
    // that no return was made.
    EXPECT_EQ(Returns(""), "");
    EXPECT_EQ(Rows("select count(*) from DBA.INTransHdr where Transcode = 2 and InvoiceNo <> ''"),
              "0");
    EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID = 31"), "2");
    // The failed creation leaves the session's rows in place, so they are removed before the next
    // case fills the same session.
    Run("delete from DBA.APInvoiceToProcess where SessionID = 31");
    Run(c.tearDown);
  }
}

// A return line whose receiving line no invoice billed keeps the inventory's price and
// group, and the return then names no invoice; one whose tax the invoice no longer covers
// names none either.
TEST_P(ReturnInvoicingTest, TheInvoiceIsNamedOnlyWhenItBilledEveryLineAndCoversTheTax) {
  if (!Ready()) return;
  // Header and firstLine are the complete texts expected from the queries; a header ending in a
  // bar means that no invoice is named.
  struct Case {
    const char* name;
    const char* setUp;
    const char* header;
    const char* firstLine;
  };
  const Case cases[] = {
      {"a line no invoice billed", "update DBA.INTransDtl set ReceivingLineNo = 9 where Sys = 12 "
                                   "and LineNo = 1",
       "PRB0001|2|RET-2|E|150|16|166|2|14|", "PRB0001|1|2|RET-2|1|100|0|100|11|111"},
      {"the invoice's tax returned already",
       "insert into DBA.RPTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, "
       "TransCode, SuppID, TaxCalc, CurrencyID, Taxable, Tax, NetAmt, Void_, FromInvoiceNo) values "
       "('S1', 51, 2, 'E1', 'OLD-RET', '2026-02-11', 'PRB', 2, 'SUP1', 'E', 'IDR', 0, 10, 0, 0, "
       "'PI-1')",
       "PRB0002|2|RET-2|E|131|13.91|144.91|2|14|", "PRB0002|1|2|RET-2|1|90|10|81|8.91|89.91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The books are reset at the start of a round instead of its end: the earlier returns go, and
    // the line links are restored before setUp changes them again.
    Run("delete from DBA.RPTransHdr where TransCode = 2");
    Run("update DBA.INTransDtl set ReceivingLineNo = LineNo where Sys = 12");
    Run(c.setUp);
    // Starting on the 8th leaves out RET-1, dated the 7th, so the round deals with RET-2 alone.
    Rows("select DBA.APInvoiceToProcess_Ret(32,'S1','2026-02-08','2026-02-28','SUP1','E','IDR',0,"
         "'E1')");
    Run("update DBA.APInvoiceToProcess set Selected = 1 where SessionID = 32");
    EXPECT_EQ(Rows("select DBA.APCreateInvoiceToProcess_Ret(32,'2026/02/28','PRB',2,'E1',2,'S1',"
                   "'CLERK',0,'2026/02/28',1,'')"),
              "1");
    // The second case inserts a return of its own, which must not be taken for the one just made.
    EXPECT_EQ(Returns("and TrNo <> 'OLD-RET'"), c.header);
    EXPECT_EQ(Rows("select h.TrNo, d.LineNo, d.TransCode, d.ShipmentTRNo, d.ShipmentLineNo, "
                   "d.UnitPrice, d.DiscPct, d.Taxable, d.TaxAmt, d.NetAmt from DBA.RPTransDtl d "
                   "join DBA.RPTransHdr h on h.SiteID = d.SiteID and h.Sys = d.Sys where "
                   "h.TransCode = 2 and h.TrNo <> 'OLD-RET' and d.LineNo = 1"),
              c.firstLine);
    // Takes the stamp off the returns so that RET-2 is offered again in the next round.
    Run("update DBA.INTransHdr set InvoiceNo = '' where Transcode = 2");
  }
}

// The criteria dialog's rules: the dates held to the period and to each other, a supplier
// outside the login's groups, the type's numbering and the option, the rates' warnings,
// and the order in which OK names what is missing.
TEST_P(ReturnInvoicingTest, TheCriteriaDialogsRules) {
  if (!Ready()) return;
  const std::string open = "  window \"Purchase Return Invoicing Process\"\n";
  // The steps come after the window line and before Cancel. An empty setUp or tearDown is skipped.
  struct Case {
    const char* name;
    const char* setUp;
    const char* tearDown;
    std::string steps;
  };
  // A date out of range is replaced, not just reported: a From date of 2 March becomes 28
  // February, and one of the 12th becomes the To date, the 10th. In the invoice date case the
  // order matters: the 20th is refused while the To date is the 28th, accepted once that is
  // lowered to the 20th, and then holds back a To date of the 25th. A forced option stays chosen
  // when the type changes; only its first button becomes available again.
  const Case cases[] = {
      {"a From date after the period", "", "",
       "    set ?LOC:DATE \"" + Shown(3, 2) +
           "\"\n    message \"Warning\" \"From Purchase Return Date must be less than " +
           Shown(2, 28) + " for this period\"\n    expect ?LOC:DATE \"" + Shown(2, 28) +
           "\"\n    expect ?LOC:DATE focused\n"},
      {"a From date after the To date", "", "",
       "    set ?LOC:DATE2 \"" + Shown(2, 10) + "\"\n    set ?LOC:DATE \"" + Shown(2, 12) +
           "\"\n    message \"Warning\" \"From Purchase Return Date must be less than or equal "
           "with To Purchase Return Date : " +
           Shown(2, 10) + "\"\n    expect ?LOC:DATE \"" + Shown(2, 10) + "\"\n"},
      {"a To date before the From date", "", "",
       "    set ?LOC:DATE \"" + Shown(2, 10) + "\"\n    set ?LOC:DATE2 \"" + Shown(2, 5) +
           "\"\n    message \"Warning\" \"To Purchase Return Date must be greater than or equal "
           "with From Purchase Return Date : " +
           Shown(2, 10) + "\"\n    expect ?LOC:DATE2 \"" + Shown(2, 28) +
           "\"\n    expect ?LOC:DATE focused\n"},
      {"a To date after the invoice date", "", "",
       "    set ?GLO:DATE \"" + Shown(2, 20) + "\"\n    message \"Warning\" \"Invoice Date must "
       "be greater than or equal with maximum Purchase Return Date : " + Shown(2, 28) +
           "\"\n    expect ?GLO:DATE \"" + Shown(2, 28) + "\"\n    set ?LOC:DATE2 \"" +
           Shown(2, 20) + "\"\n    set ?GLO:DATE \"" + Shown(2, 20) + "\"\n    set ?LOC:DATE2 \"" +
           Shown(2, 25) +
           "\"\n    message \"Warning\" \"To Date must be less than or equal with Invoice Date : " +
           Shown(2, 20) + "\"\n    expect ?LOC:DATE2 \"" + Shown(2, 20) + "\"\n"},
      {"a supplier outside the login's groups", "update DBA.APSupplier set GroupA_ID = 120",
       "update DBA.APSupplier set GroupA_ID = 0",
       "    set ?LOC:SUPPID \"SUP1\"\n    expect ?LOC:SUPPID \"\"\n    expect ?LOC:SUPPSTR \"\"\n"
       "    expect ?LOC:RPTRTYPESTR disabled\n    expect ?LOC:SUPPID focused\n"},
      {"the manual type forces the option, another keeps it", "", "",
       "    set ?LOC:SUPPID \"SUP1\"\n    set ?LOC:RPTRTYPESTR \"Manual returns\"\n"
       "    expect ?OPTIONPR \"Many Purchase Return -> 1 Purchase Return\"\n    expect ?OPTIONPR:RADIO1 disabled\n"
       "    set ?LOC:INVTRNO \"RTN-9\"\n    set ?LOC:RPTRTYPESTR \"Batch returns\"\n"
       "    expect ?LOC:INVTRNO hidden\n    expect ?OPTIONPR:RADIO1 enabled\n"
       "    expect ?OPTIONPR \"Many Purchase Return -> 1 Purchase Return\"\n    expect ?LOC:ENTITYID \"E1\"\n"
       "    expect ?LOC:TAXCALC \"Exclude\"\n"},
      {"no rate period for the type", "update DBA.PXXRPeriod set XRType = 'OLD' where XRPeriod = 2",
       "update DBA.PXXRPeriod set XRType = 'BI' where XRPeriod = 2",
       "    set ?LOC:SUPPID \"SUP1\"\n    set ?LOC:RPTRTYPESTR \"Batch returns\"\n"
       "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type.\"\n"
       "    expect ?LOC:XRPERIOD \"0\"\n    press ?OKBUTTON\n    expect ?LOC:XRPERIOD focused\n"},
      {"no rate of the second currency", "update DBA.PXXRate set Ccy2 = 'XXX' where Ccy2 = 'USD'",
       "update DBA.PXXRate set Ccy2 = 'USD' where Ccy2 = 'XXX'",
       "    set ?LOC:SUPPID \"SUP1\"\n    set ?LOC:RPTRTYPESTR \"Batch returns\"\n"
       "    message \"Warning\" \"WARNING: 2nd Currency Rate for Exchange Rate Period = 2 had not "
       "been set\"\n    expect ?LOC:XRSTDRATE \"0.00\"\n"
       "    press ?OKBUTTON\n    expect ?LOC:XRPERIOD focused\n"},
      {"OK names the supplier, then the type", "", "",
       "    press ?OKBUTTON\n    expect ?LOC:SUPPID focused\n    set ?LOC:SUPPID \"SUP1\"\n"
       "    press ?OKBUTTON\n    expect ?LOC:RPTRTYPESTR focused\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.setUp) Run(c.setUp);
    // Each case ends with Cancel, so the criteria are tried without the list ever opening.
    Expect(&torva::APPRE_INVOICETOPROCESS_RET, open + c.steps + "    press ?CANCELBUTTON\n");
    // A cancelled dialog must not have stored a session row.
    EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
    if (*c.tearDown) Run(c.tearDown);
  }
}

// Runs the tests of each fixture once per engine. A derived fixture inherits the set-up but not
// the tests of its base, so each of the three has to be listed.
TORVA_FOR_EACH_ENGINE(InvoicingProcessTest);
TORVA_FOR_EACH_ENGINE(OlderInvoicingProcessTest);
TORVA_FOR_EACH_ENGINE(ReturnInvoicingTest);

}  // namespace

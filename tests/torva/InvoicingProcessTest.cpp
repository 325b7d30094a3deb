// The invoicing processes played through the scripted driver on each engine over the
// ledger's small books with two approved receivings of one supplier: an exclusive one
// with lines of two tax groups and an inclusive one. The newer window fills its session,
// makes whole invoices of the marked rows and closes with its rows gone; its refusals as a
// table; two windows open at once hold different sessions; the older dialog and its list
// make the invoices with the type's numbering or the typed number.

#include <memory>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/core/Picture.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SessionNumbers.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/purchase/InvoicingWindows.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;

std::string Shown(int month, int day) {
  return core::Format(*core::Date::FromYmd(2026, month, day), "@d6-");
}

class InvoicingProcessTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_SiteID1() = "S1";
    quarn::GLO_SiteID2() = "S1";
    if (Rows("select count(*) from DBA.PXSite where SiteID = 'S1'") == "0")
      Run("insert into DBA.PXSite (SiteID, Description) values ('S1', 'Site one')");
    for (const char* currency : {"IDR", "USD"})
      Run(std::string("insert into DBA.PXCurrency (CurrencyID) values ('") + currency + "')");
    Run("insert into DBA.LoginSites (LoginID, SiteID) values ('CLERK', 'S1')");
    Run("insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E1')");
    Run("update DBA.APSupplier set ParentID = SuppID");
    Run("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('N30', 'Net 30', 30)");
    Run("insert into DBA.INTaxGroup (ID, Description) values ('G11', 'Value added tax')");
    Run("insert into DBA.INTaxGroup (ID, Description) values ('GLX', 'Luxury goods tax')");
    Run("insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('G11', 'VAT', 11)");
    Run("insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('GLX', 'LUX', 10)");
    Run("update DBA.INItem set Tax_GroupID = 'G11'");
    // The batch type numbers itself; the manual one is the older process's only.
    for (const char* type : {"PIB|Batch invoices|2", "PIM|Manual invoices|1"}) {
      std::string t(type);
      std::string code = t.substr(0, 3), description = t.substr(4, t.rfind('|') - 4),
                  numbering = t.substr(t.rfind('|') + 1);
      Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
          "SiteID, EntityID, XRType, XRTypeTax, AppSetID, UseOrder, UseProject, TaxCalc) values "
          "('" +
          code + "', '" + description + "', '" + numbering +
          "', 4, 1, 0, 0, 'S1', 'E1', 'BI', 'TAX', 'AS1', 0, 0, 'E')");
      Run("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + code + "', 'CLERK')");
    }
    Run("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', 'Set', 1)");
    Run("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
        "Partial, Minimal, ByGroup) values (10, 'AS1', 0, 0, 0, 0, 0, 0)");
    Run("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID, GroupNo) values (10, 1, 'ANNA', 0)");
    Run("insert into DBA.PXXRPeriod (XRPeriod, XRType, Date1, Date2) values "
        "(2, 'BI', '2026-02-01', '2026-02-28')");
    Run("insert into DBA.PXXRPeriodTax (XRPeriod, XRType, Date1, Date2) values "
        "(14, 'TAX', '2026-02-01', '2026-02-28')");
    Run("insert into DBA.PXXRPeriod (XRPeriod, XRType, Date1, Date2) values "
        "(14, 'TAX', '2026-02-01', '2026-02-28')");
    Run("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (2, 'IDR', 'IDR', 1)");
    AddReceiving(1, "RCV-1", 5, "E", 1,
                 {{"ITEM1", "2", "100", "G11"}, {"ITEM2", "1", "50", "GLX"}});
    AddReceiving(2, "RCV-2", 6, "I", 1, {{"ITEM1", "1", "111", ""}});
    // Another window's session, which nothing here may touch.
    Run("insert into DBA.APInvoiceToProcess (SessionID, TrNo) values (7, '0')");
  }

  struct Line {
    const char* item;
    const char* quantity;
    const char* price;
    const char* group;
  };
  void AddReceiving(long long sys, const std::string& number, int day, const char* taxCalc,
                    int kind, const std::vector<Line>& lines) {
    Run("insert into DBA.INTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrManualRef, TrDate, "
        "Transcode, Approved, SuppID, TOP_ID, CurrencyID, TaxCalc, ProjectID, Void_, Posted) "
        "values ('S1', " +
        std::to_string(sys) + ", 2, 'E1', '" + number + "', 'DO " + number + "', '2026-02-0" +
        std::to_string(day) + "', " + std::to_string(kind) + ", 1, 'SUP1', 'N30', 'IDR', '" +
        taxCalc + "', '', 0, 0)");
    int lineNo = 0;
    for (const Line& l : lines) {
      Run("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, UnitID, "
          "UnitPrice, DISCPCT_, DiscAmt, Tax_GroupID) values ('S1', " +
          std::to_string(sys) + ", " + std::to_string(++lineNo) + ", '" + l.item + "', 'N', " +
          l.quantity + ", 'PCS', " + l.price + ", 0, 0, '" + l.group + "')");
    }
  }

  void Expect(void (*procedure)(), const std::string& script) {
    player_ = std::make_unique<Player>(script);
    for (const std::string& failure : player_->Play(procedure)) ADD_FAILURE() << failure;
  }

  // The window up to a filled list: the invoice date within the period, the type and the
  // supplier chosen, Process pressed.
  static std::string Filled() {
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

  std::unique_ptr<Player> player_;
};

TEST_P(InvoicingProcessTest, TheMarkedReceivingsBecomeWholeInvoicesAndTheWindowCleansUp) {
  if (!Ready()) return;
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
  EXPECT_EQ(Rows("select TrNo, TrType, TaxCalc, Taxable, Tax, NetAmt, TOP_ID, TOP_days, XRPeriod, "
                 "XRPeriodTax from DBA.RPTransHdr where TrType = 'PIB' order by TrNo"),
            "PIB0001|PIB|E|250|27|277|N30|30|2|14;PIB0002|PIB|I|100|11|111|N30|30|2|14");
  EXPECT_EQ(
      Rows("select h.TrNo, d.LineNo, d.ShipmentTRNo, d.ShipmentLineNo, d.LineType, d.Taxable, "
           "d.TaxAmt, d.NetAmt from DBA.RPTransDtl d join DBA.RPTransHdr h on h.SiteID = "
           "d.SiteID and h.Sys = d.Sys where h.TrType = 'PIB' order by h.TrNo, d.LineNo"),
      "PIB0001|1|RCV-1|1|N|200|22|222;PIB0001|2|RCV-1|2|N|50|5|55;"
      "PIB0002|1|RCV-2|1|N|100|11|111");
  EXPECT_EQ(Rows("select h.TrNo, t.TypeID, t.TaxAmt from DBA.RPTransTaxDtl t join DBA.RPTransHdr h "
                 "on h.SiteID = t.SiteID and h.Sys = t.Sys where h.TrType = 'PIB' order by h.TrNo, "
                 "t.LineNo"),
            "PIB0001|VAT|22;PIB0001|LUX|5;PIB0002|VAT|11");
  EXPECT_EQ(
      Rows("select h.TrNo, s.No_, s.DueDate, s.Amount from DBA.RPPmtSch s join DBA.RPTransHdr h "
           "on h.SiteID = s.SiteID and h.Sys = s.Sys where h.TrType = 'PIB' order by h.TrNo"),
      "PIB0001|1|2026-03-22|277;PIB0002|1|2026-03-22|111");
  EXPECT_EQ(Rows("select h.TrNo, a.ApproverID, a.Approved from DBA.RPTrHdrApproval a join "
                 "DBA.RPTransHdr h on h.SiteID = a.SiteID and h.Sys = a.Sys where h.TrType = 'PIB' "
                 "order by h.TrNo"),
            "PIB0001|ANNA|0;PIB0002|ANNA|0");
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr order by TrNo"),
            "RCV-1|PIB0001;RCV-2|PIB0002");
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  EXPECT_EQ(Rows("select count(*) from DBA.TempInvRetFail"), "0");
  // Nothing is left to invoice.
  Expect(&torva::APPRE_INVOICETOPROCESS,
         Filled() +
             "    message \"Warning\" \"No Receiving/Purchase Return will be proceed!\"\n"
             "    expect ?PROCESS enabled\n    press ?EXIT\n");
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

TEST_P(InvoicingProcessTest, ProcessRefusesInItsOrderAndSaysWhatIsMissing) {
  if (!Ready()) return;
  const std::string noPeriod =
      "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type. Please "
      "change Transaction Type.\"\n";
  const std::string noRate =
      "    message \"Warning\" \"Currency Rate for Exchange Rate Period = 2 had not been set\"\n";
  struct Case {
    const char* name;
    const char* setUp;     // run before the window opens
    const char* tearDown;  // puts the books back after it
    std::string steps;     // after the period message of the opening
  };
  const std::string date = "    set ?LOC:INVDATE \"" + Shown(2, 20) + "\"\n";
  const std::string type = "    set ?LOC:INVTYPEDESC \"Batch invoices\"\n";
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
    SCOPED_TRACE(c.name);
    if (*c.setUp) Run(c.setUp);
    Expect(&torva::APPRE_INVOICETOPROCESS,
           "  window \"Invoicing Process\"\n"
           "    message \"Warning\" \"Invoice date must be within " +
               Shown(2, 1) + " and " + Shown(2, 28) + " for this period.\"\n" + c.steps +
               "    expect ?LIST rows 0\n"
               "    press ?EXIT\n");
    EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
    if (*c.tearDown) Run(c.tearDown);
  }
}

TEST_P(InvoicingProcessTest, CreateInvoiceRefusalsAndAReturnThatFailsStaysMarked) {
  if (!Ready()) return;
  // A return of the exclusive group, whose receiving is left unmarked.
  AddReceiving(3, "RTN-1", 7, "E", 2, {{"ITEM1", "1", "10", "G11"}});
  const std::string taxDate =
      "    set ?LOC:TAXINVOICENO \"010.000-26.1\"\n"
      "    expect ?LOC:TAXINVOICEDATE enabled\n";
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
  EXPECT_EQ(Rows("select TrNo, TaxCalc, NetAmt from DBA.RPTransHdr where TrType = 'PIB'"),
            "PIB0001|I|111");
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr order by TrNo"),
            "RCV-1|;RCV-2|PIB0001;RTN-1|");
  // The window's rows and failure rows went with it.
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  EXPECT_EQ(Rows("select count(*) from DBA.TempInvRetFail"), "0");
}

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
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_CreateInvoiceToProcess(8,'S1','S1','S1','E1',2,'2026-02-20','PIB',0,'',2,14,"
      "'CLERK','SUP1','010.000-26.7','2026-02-25',null,'','2026-03-02')"));
  EXPECT_EQ(Rows("select TrNo, TaxInvoiceNo, TaxInvoiceDate, TaxSubmitDate, DEDUCTIONSLIPDATE, "
                 "SUPPTAXTO from DBA.RPTransHdr where TrType = 'PIB'"),
            "PIB0001|010.000-26.7|2026-02-25||2026-03-02|SUP1");
}

TEST_P(InvoicingProcessTest, AWindowNeverTakesTheSessionAnotherOneDrewAtTheSameMoment) {
  if (!Ready()) return;
  // Another window has drawn the next number and not yet written its placeholder.
  core::LONG other = quarn::SessionNumbers::DrawNext("APInvoiceToProcess");
  ASSERT_EQ(other, 8);
  Expect(&torva::APPRE_INVOICETOPROCESS, Filled() + "    expect ?LIST rows 2\n    press ?EXIT\n");
  EXPECT_TRUE(player_->Sent(
      "select DBA.AP_InvoiceToProcess(9,'S1','S1','S1','E1','SUP1','IDR','2026-02-01',"
      "'2026-02-20',0,0,'',0,'CLERK')"));
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
  quarn::SessionNumbers::Release("APInvoiceToProcess", other);
}

TEST_P(InvoicingProcessTest, TheInvoiceListsCreateInvoiceOpensTheProcess) {
  if (!Ready()) return;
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

TEST_P(InvoicingProcessTest, AnOrdersOpenAdvanceIsTakenUpToTheInvoice) {
  if (!Ready()) return;
  Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
      "SiteID, EntityID, XRType, XRTypeTax, AppSetID, UseOrder, UseProject, TaxCalc) values "
      "('PIO', 'Order invoices', '2', 4, 1, 0, 0, 'S1', 'E1', 'BI', 'TAX', '', 1, 0, 'E')");
  Run("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PIO', 'CLERK')");
  // An approved advance of 100 on the order, and more than the invoice can take on another.
  using torvatest::D;
  Add({.sys = 50, .trNo = "ADV-1", .net = D("100"), .lines = {{.item = "ADV1", .net = D("100")}}});
  Add({.sys = 51, .trNo = "ADV-2", .net = D("500"), .lines = {{.item = "ADV1", .net = D("500")}}});
  // The down payments bear no tax of their own here.
  Run("update DBA.INItem set Tax_GroupID = '' where ItemID = 'ADV1'");
  Run("update DBA.RPTransDtl set OrderNo = 'PO-1' where Sys in (50, 51)");
  Run("update DBA.RPTransHdr set Approved = 1 where Sys in (50, 51)");
  Run("update DBA.INTransHdr set OrderNo = 'PO-1' where TrNo = 'RCV-1'");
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
  EXPECT_EQ(Rows("select d.LineNo, d.ItemID, d.OrderNo, d.Taxable from DBA.RPTransDtl d join "
                 "DBA.RPTransHdr h on h.SiteID = d.SiteID and h.Sys = d.Sys where h.TrNo = "
                 "'PIO0001' order by d.LineNo"),
            "1|ITEM1||200;2|ITEM2||50;3|ADV1|PO-1|-250");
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
  const std::string fill =
      "select DBA.AP_InvoiceToProcess(20,'S1','S1','S1','E1','SUP1','IDR','2026-02-01',"
      "'2026-02-28',0,0,'',0,'CLERK')";
  const std::string create =
      "select DBA.AP_CreateInvoiceToProcess(20,'S1','S1','S1','E1',2,'2026-02-20','PIB',0,'',2,14,"
      "'CLERK','SUP1')";
  EXPECT_EQ(Rows(fill), "2");
  // A second fill replaces the session's rows.
  EXPECT_EQ(Rows(fill), "2");
  Run("update DBA.APInvoiceToProcess set Selected = 1 where SessionID = 20");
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
  Run("update DBA.RPTRType set CL = 1 where TrType = 'PIB'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.setUp);
    EXPECT_FALSE(server::PassThrough::Query(create));
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TrType = 'PIB'"), "0");
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransDtl d where not exists (select 1 from "
                   "DBA.RPTransHdr h where h.SiteID = d.SiteID and h.Sys = d.Sys)"),
              "0");
    EXPECT_EQ(Rows("select count(*) from DBA.INTransHdr where InvoiceNo <> ''"), "0");
    EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID = 20 and "
                   "Selected = 1"),
              "2");
    Run(c.tearDown);
  }
  Run("update DBA.RPTRType set CL = 4 where TrType = 'PIB'");
  EXPECT_EQ(Rows(create), "2");
  EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID = 20"), "0");
}

// Two sessions offered the same receivings: the one that creates second finds them billed
// and makes nothing of them, so that no receiving is invoiced twice.
TEST_P(InvoicingProcessTest, AReceivingAnotherSessionInvoicedIsNotInvoicedAgain) {
  if (!Ready()) return;
  for (const char* session : {"21", "22"}) {
    Rows(std::string("select DBA.AP_InvoiceToProcess(") + session +
         ",'S1','S1','S1','E1','SUP1','IDR','2026-02-01','2026-02-28',0,0,'',0,'CLERK')");
  }
  Run("update DBA.APInvoiceToProcess set Selected = 1 where SessionID in (21, 22)");
  auto create = [](const char* session) {
    return Rows(std::string("select DBA.AP_CreateInvoiceToProcess(") + session +
                ",'S1','S1','S1','E1',2,'2026-02-20','PIB',0,'',2,14,'CLERK','SUP1')");
  };
  EXPECT_EQ(create("21"), "2");
  EXPECT_EQ(create("22"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TrType = 'PIB'"), "2");
  EXPECT_EQ(Rows("select count(*) from DBA.APInvoiceToProcess where SessionID in (21, 22)"), "0");
}

class OlderInvoicingProcessTest : public InvoicingProcessTest {
 protected:
  void SetUp() override {
    InvoicingProcessTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY2() = "USD";
    // A second exclusive receiving on other terms: a group of its own.
    Run("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('N14', 'Net 14', 14)");
    AddReceiving(4, "RCV-3", 8, "E", 1, {{"ITEM2", "3", "20", "GLX"}});
    Run("update DBA.INTransHdr set TOP_ID = 'N14' where TrNo = 'RCV-3'");
  }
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

TEST_P(OlderInvoicingProcessTest, AManualNumberMakesOneInvoiceAndIsRefusedForTwo) {
  if (!Ready()) return;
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
  EXPECT_EQ(Rows("select TrNo, TrType, TaxCalc, NetAmt, TOP_days from DBA.RPTransHdr where "
                 "TrType = 'PIM'"),
            "INV-77|PIM|E|277|30");
  EXPECT_EQ(Rows("select TrNo, InvoiceNo from DBA.INTransHdr order by TrNo"),
            "RCV-1|INV-77;RCV-2|;RCV-3|");
  // The list's session went when it closed; the other window's stayed.
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

TEST_P(OlderInvoicingProcessTest, TheTypesNumberingMakesAnInvoicePerTerms) {
  if (!Ready()) return;
  Expect(&torva::APPRE_INVOICETOPROCESS_LAMA,
         Criteria("Batch invoices") +
             "    expect ?LOC:TRNO hidden\n    press ?OKBUTTON\n"
             "  window \"Invoice to Process\"\n    press ?SELECTALL\n    press ?CREATEINVOICE\n"
             "    message \"Information\" \"2 Purchase Invoice(s) created successfully\"\n");
  EXPECT_EQ(
      Rows("select TrNo, TOP_ID, NetAmt from DBA.RPTransHdr where TrType = 'PIB' order by TrNo"),
      "PIB0001|N30|277;PIB0002|N14|66");
  EXPECT_EQ(Rows("select SessionID, TrNo from DBA.APInvoiceToProcess"), "7|0");
}

TORVA_FOR_EACH_ENGINE(InvoicingProcessTest);
TORVA_FOR_EACH_ENGINE(OlderInvoicingProcessTest);

}  // namespace

// The purchase returns of the demo company on each engine: the AP return the return
// invoicing made of the first inventory return stands against its invoice, allocated to
// the invoice's instalment, approved and posted, its details list shows the goods sent
// back; the return invoicing, run as the administrator at JKT for SMJ in the year's last
// month, finds the second inventory return waiting and makes its AP return; and the
// clerk's whole story with it, from the return list to the ledger.

#include <string>

#include "platform/core/Picture.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/returns/ReturnDetails.h"
#include "torva/returns/ReturnInvoicing.h"
#include "torva/returns/list/ReturnListWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using testsupport::PassThroughRows;

class DemoReturnInvoicingTest : public torvatest::DemoBooksTest {
 protected:
  // The administrator's month at JKT for the return invoicing: December, in the demo's
  // currencies, over every supplier group; the supplier of the inventory return waiting.
  static std::string WorkInDecember() {
    quarn::GLO_CurrentPeriod() = 12;
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    torva::Glo_FromSuppGroup() = 0;
    torva::Glo_ToSuppGroup() = 99;
    return PassThroughRows("select SuppID from DBA.INTransHdr where TrNo = 'RET/JKT/0002'");
  }
};

TEST_P(DemoReturnInvoicingTest, TheDemoReturnStandsAgainstItsInvoiceAndTheOtherWaits) {
  if (!Ready()) return;
  EXPECT_EQ(PassThroughRows("select r.TrManualRef, i.TrManualRef, r.Approved, r.Posted, "
                            "a.Amount - r.NetAmt from DBA.RPTransHdr r join DBA.RPTransHdr i on "
                            "i.TrNo = r.FromInvoiceNo join DBA.RPPmtAllocation a on a.TrNo = "
                            "r.TrNo and a.SchSiteID = i.SiteID and a.SchSys = i.Sys where "
                            "r.TransCode = 2 and i.TransCode = 1"),
            "RET/JKT/0001|RCV/JKT/0103|1|1|0");
  EXPECT_EQ(PassThroughRows("select TrNo, Posted, case when coalesce(InvoiceNo, '') = '' then "
                            "'waiting' else 'billed' end from DBA.INTransHdr where Transcode = 2 "
                            "and TrNo like 'RET/%' order by TrNo"),
            "RET/JKT/0001|1|billed;RET/JKT/0002|0|waiting");
  quarn::RPT().TrNo =
      PassThroughRows("select TrNo from DBA.RPTransHdr where TrManualRef = 'RET/JKT/0001'");
  testsupport::ScriptPlayer details("  window \"Browse Return Details Records...\"\n"
                                    "    expect ?List rows 1\n    press ?Exit\n");
  for (const std::string& failure : details.Play(&torva::TPURCHASEINVOICERETURNDTLS))
    ADD_FAILURE() << failure;

  const std::string supplier = WorkInDecember();
  ASSERT_FALSE(supplier.empty());
  testsupport::ScriptPlayer process(
      "  window \"Purchase Return Invoicing Process\"\n"
      "    set ?GLO:DATE \"" + core::Format(*core::Date::FromYmd(2026, 12, 31), "@d6-") +
      "\"\n    set ?LOC:DATE2 \"" + core::Format(*core::Date::FromYmd(2026, 12, 31), "@d6-") +
      "\"\n    set ?LOC:SUPPID \"" + supplier +
      "\"\n    set ?LOC:RPTRTYPESTR \"Purchase return\"\n    press ?OKBUTTON\n"
      "  window \"Purchase Return Invoice to Process\"\n    expect ?List rows 1\n"
      "    press ?SELECTALL\n    press ?CREATEINVOICE\n"
      "    message \"Information\" \"1 Purchase Invoice(s) created successfully\"\n");
  for (const std::string& failure : process.Play(&torva::APPRE_INVOICETOPROCESS_RET))
    ADD_FAILURE() << failure;
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.INTransHdr where Transcode = 2 and "
                            "InvoiceNo = ''"),
            "0");
}

// The clerk's story through the windows: from the return list she makes the AP return of
// the inventory return still waiting (Create Ret Inv, the return invoicing), opens it,
// ties it to the invoice of the goods sent back, allocates it to that invoice's instalment
// (Invoice to Pay), saves it, approves it, and posts it once its inventory return is
// posted: the ledger holds its journal and the instalment owes the return less.
TEST_P(DemoReturnInvoicingTest, TheClerkTurnsTheWaitingInventoryReturnIntoAPostedAPReturn) {
  if (!Ready()) return;
  const std::string supplier = WorkInDecember();
  const std::string invoice = PassThroughRows(
      "select min(h.TrNo) from DBA.RPTransHdr h join DBA.RPTransDtl d on d.SiteID = h.SiteID "
      "and d.Sys = h.Sys join DBA.INTransDtl r on r.ReceivingTrNo = d.ShipmentTRNo join "
      "DBA.INTransHdr s on s.SiteID = r.SiteID and s.Sys = r.Sys where h.TransCode = 1 and "
      "s.TrNo = 'RET/JKT/0002'");
  ASSERT_FALSE(supplier.empty());
  ASSERT_FALSE(invoice.empty());
  const std::string day = core::Format(*core::Date::FromYmd(2026, 12, 31), "@d6-");
  Play(&torva::TAPPURCHASEINVOICERETURN,
       "window \"AP Purchase Return\"\n  press ?CREATERETINV\n"
       "window \"Purchase Return Invoicing Process\"\n"
       "  set ?GLO:DATE \"" +
           day + "\"\n  set ?LOC:DATE2 \"" + day + "\"\n  set ?LOC:SUPPID \"" + supplier +
           "\"\n  set ?LOC:RPTRTYPESTR \"Purchase return\"\n  press ?OKBUTTON\n"
           "window \"Purchase Return Invoice to Process\"\n  expect ?List rows 1\n"
           "  press ?SELECTALL\n  press ?CREATEINVOICE\n"
           "  message \"Information\" \"1 Purchase Invoice(s) created successfully\"\n"
           "window \"AP Purchase Return\"\n  close\n");
  const std::string made =
      PassThroughRows("select InvoiceNo from DBA.INTransHdr where TrNo = 'RET/JKT/0002'");
  ASSERT_FALSE(made.empty());
  const std::string net = PassThroughRows(
      "select NetAmt from DBA.RPTransHdr where TransCode = 2 and TrNo = '" + made + "'");
  const std::string owed =
      "select sum(Discrepancy_) from DBA.VAP_OUTSTANDINGBYSCHEDULE where TrNo = '" + invoice + "'";
  const std::string owedBefore = PassThroughRows(owed);
  Play(&torva::TAPPURCHASEINVOICERETURN,
       "window \"AP Purchase Return\"\n  choose ?LIST \"" + made +
           "\"\n  press ?CHANGE\n"
           "window \"Record Will Be Changed\"\n  tab ?Tab:2\n  press ?CallLookup:9\n"
           "window \"torva$torva156\"\n  choose ?List \"" +
           invoice +
           "\"\n  press ?Select\n"
           "window \"Record Will Be Changed\"\n  expect ?RPT:FromInvoiceNo \"" +
           invoice +
           "\"\n"
           "  press ?Payment\n"
           "window \"Invoice to Pay\"\n  press ?LookupInstalment\n"
           "window \"Browse Invoice to Pay Records...\"\n  choose ?List \"" +
           invoice +
           "\"\n  press ?Select\n"
           "window \"Invoice to Pay\"\n  press ?Save\n  press ?Close\n"
           "window \"Record Will Be Changed\"\n  press ?OK\n"
           "window \"AP Purchase Return\"\n  close\n");
  // Its approver, whom OK's approval rows name, approves it.
  const std::string approver = PassThroughRows(
      "select min(rtrim(a.ApproverID)) from DBA.RPTrHdrApproval a join DBA.RPTransHdr h on "
      "h.SiteID = a.SiteID and h.Sys = a.Sys where h.TransCode = 2 and h.TrNo = '" +
      made + "'");
  ASSERT_FALSE(approver.empty());
  ActAs(approver);
  Play(&torva::TAPPURCHASEINVOICERETURN,
       "window \"AP Purchase Return\"\n  choose ?LIST \"" + made +
           "\"\n  press ?APPROVE\n  press ?POST\n"
           "  message \"Warning\" \"IN Purchase Return must be posted first\"\n  close\n");
  EXPECT_EQ(PassThroughRows("select FromInvoiceNo, Approved, Posted from DBA.RPTransHdr where "
                            "TransCode = 2 and TrNo = '" +
                            made + "'"),
            invoice + "|1|0");
  EXPECT_EQ(PassThroughRows("select sum(Amount) - " + net +
                            " from DBA.RPPmtAllocation where TrNo = '" + made + "'"),
            "0");
  // The inventory module posts its return; then the AP return goes to the ledger.
  PassThroughRows("update DBA.INTransHdr set Posted = 1 where TrNo = 'RET/JKT/0002'");
  Play(&torva::TAPPURCHASEINVOICERETURN,
       "window \"AP Purchase Return\"\n  choose ?LIST \"" + made +
           "\"\n  press ?POST\n"
           "window \"Determine G/L Batch ID\"\n"
           "  set ?LOC:BatchDescription \"AP postings of the month\"\n  press ?OK\n"
           "window \"AP Purchase Return\"\n  expect ?POST text \"Unpost\"\n  close\n");
  EXPECT_EQ(PassThroughRows("select Posted from DBA.RPTransHdr where TransCode = 2 and TrNo = '" +
                            made + "'"),
            "1");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.GLTRHdr where SourceKind = 2 and "
                            "JournalNo = '" +
                            made + "'"),
            "1");
  EXPECT_EQ(PassThroughRows("select " + owedBefore + " - (" + owed + ") - " + net), "0");
}

TORVA_FOR_EACH_ENGINE(DemoReturnInvoicingTest);

}  // namespace

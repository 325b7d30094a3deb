// The purchase returns of the demo company on each engine: the AP return the return
// invoicing made of the first inventory return stands against its invoice, allocated to
// the invoice's instalment, approved and posted, its details list shows the goods sent
// back; the return invoicing, run as the administrator at JKT for SMJ in the year's last
// month, finds the second inventory return waiting and makes its AP return.

#include <string>

#include "platform/core/Picture.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/returns/ReturnDetails.h"
#include "torva/returns/ReturnInvoicing.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using testsupport::PassThroughRows;

class DemoReturnInvoicingTest : public torvatest::DemoBooksTest {};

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

  quarn::GLO_CurrentPeriod() = 12;
  quarn::GLO_CCY1() = "IDR";
  quarn::GLO_CCY2() = "USD";
  torva::Glo_FromSuppGroup() = 0;
  torva::Glo_ToSuppGroup() = 99;
  const std::string supplier =
      PassThroughRows("select SuppID from DBA.INTransHdr where TrNo = 'RET/JKT/0002'");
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

TORVA_FOR_EACH_ENGINE(DemoReturnInvoicingTest);

}  // namespace

// The invoicing process on the demo company, played through the scripted driver on each
// engine as the administrator at JKT for SMJ in the year's last month: it finds the two
// receivings waiting for their invoices and makes one invoice of each.

#include <string>

#include "platform/core/Picture.h"
#include "platform/quarn/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/purchase/InvoicingWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoInvoicingProcessTest : public torvatest::DemoBooksTest {};

TEST_P(DemoInvoicingProcessTest, TheProcessOpensOnTheReceivingsWaitingForTheirInvoices) {
  if (!Ready()) return;
  quarn::GLO_CurrentPeriod() = 12;
  const std::string supplier =
      PassThroughRows("select SuppID from DBA.INTransHdr where TrNo = 'RCV/JKT/0101'");
  ASSERT_FALSE(supplier.empty());
  core::Date first = *core::Date::FromYmd(2026, 12, 1), last = *core::Date::FromYmd(2026, 12, 31);
  core::Date today = core::Date::Today();
  // The window opens on today, which lies in the month only when the test runs in it.
  std::string opening = today < first || today > last
                            ? "    message \"Warning\" \"Invoice date must be within " +
                                  core::Format(first, "@d6-") + " and " +
                                  core::Format(last, "@d6-") + " for this period.\"\n"
                            : "";
  testsupport::ScriptPlayer player(
      "  window \"Invoicing Process\"\n" + opening + "    set ?LOC:INVDATE \"" +
      core::Format(last, "@d6-") +
      "\"\n    set ?LOC:INVTYPEDESC \"Purchase invoice\"\n"
      "    set ?LOC:SUPPID \"" +
      supplier +
      "\"\n    press ?PROCESS\n    expect ?LIST rows 2\n"
      "    press ?SELECTALL\n    press ?CREATEINV\n"
      "    message \"Create Invoice\" \"2 invoice(s) created successfully.\"\n");
  for (const std::string& failure : player.Play(&torva::APPRE_INVOICETOPROCESS))
    ADD_FAILURE() << failure;
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.INTransHdr where TrNo in ('RCV/JKT/0101', "
                            "'RCV/JKT/0102') and InvoiceNo <> ''"),
            "2");
  EXPECT_EQ(
      PassThroughRows("select h.TaxCalc, count(*) from DBA.RPTransHdr h join DBA.RPTransDtl d on "
                      "d.SiteID = h.SiteID and d.Sys = h.Sys where d.ShipmentTRNo in "
                      "('RCV/JKT/0101', 'RCV/JKT/0102') group by h.TaxCalc order by h.TaxCalc"),
      "E|2;I|1");
}

TORVA_FOR_EACH_ENGINE(DemoInvoicingProcessTest);

}  // namespace

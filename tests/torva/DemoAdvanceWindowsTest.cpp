// The windows of allocations booked by their own journals and of advance write-offs on
// the demo company's books, played through the scripted driver on each engine: the
// payment allocated from the statement opens its movement's allocations with its booked
// row and its journal, and the write-off run and its item lookup open on the demo's
// write-off settings and item.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AllocatedWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoAdvanceWindowsTest : public torvatest::DemoBooksTest {};

TEST_P(DemoAdvanceWindowsTest, TheStatementAllocationOpensWithItsBookedRow) {
  std::string payer = PassThroughRows(
      "select A.TrNo from DBA.RPPmtAllocation A where A.FromMovt = 1 and A.Booked = 1");
  ASSERT_FALSE(payer.empty());
  std::string journal = PassThroughRows(
      "select GLJournalNo from DBA.RPPmtAllocation where TrNo = '" + payer + "' and FromMovt = 1");
  std::string rows =
      PassThroughRows("select count(*) from DBA.RPPmtAllocation where TrNo = '" + payer + "'");
  quarn::vAPMov& movement = quarn::vAP5();
  records::ClearRecord(movement);
  movement.trno = payer;
  ASSERT_EQ(classlib::FileManager::ForFile("VAPMOV").TryFetch("vAP5:No_"), 0);
  core::SHORT period = static_cast<core::SHORT>(movement.PeriodID);
  Play([&] { torva::TAP_ALLOCATED(period, movement.entityid.Clipped()); },
       "window \"Invoice to pay\"\n"
       "  expect ?List rows " +
           rows +
           "\n"
           "  choose ?List \"" +
           journal +
           "\"\n"
           // The payment allocates from its own form as well: the list only shows.
           "  expect ?Insert disabled\n"
           "  expect ?Delete disabled\n"
           "  press ?Close\n");
}

TEST_P(DemoAdvanceWindowsTest, TheWriteOffRunOpensOnTheDemoSettings) {
  Play(&torva::AP_WRITEOFFADV,
       "window \"Write Off AP Advance Rounding\"\n"
       "  expect ?CODE_ \"SRV-ADVROUND\"\n"
       "  expect ?USEAMOUNT \"on\"\n"
       "  press ?CANCELBUTTON\n");
  Play(&torva::SELECTSERVICEITEM_APADV,
       "window \"Select Service/Cost Item\"\n"
       "  expect ?List rows 1\n"
       "  expect ?List row 1 \"SRV-ADVROUND\" \"Advance rounding\"\n"
       "  press ?Exit\n",
       runtime::kSelectRecord);
}

// The demo's advance opens in the advance list of its supplier and month; the line it
// settled from the list shows its allocation there, the invoice line it settled in its
// form shows its own in the invoice's list.
TEST_P(DemoAdvanceWindowsTest, TheAdvanceListAndTheAllocationWindowsOpenWithRows) {
  std::string period =
      PassThroughRows("select PeriodID from DBA.RPTransHdr where TrNo = 'PA-DEMO-1'");
  ASSERT_FALSE(period.empty());
  quarn::GLO_CurrentPeriod() = std::stoi(period);
  quarn::APS4().SuppID =
      PassThroughRows("select SuppID from DBA.RPTransHdr where TrNo = 'PA-DEMO-1'");
  Play(&torva::TAPADVANCE,
       "window \"A/P Advance\"\n"
       "  choose ?List \"PA-DEMO-1\"\n"
       "  expect ?PAIDWITH:BUTTON enabled\n"
       "  press ?PAIDWITH:BUTTON\n"
       "window \"Paid with...\"\n"
       "  expect ?List rows 2\n"
       "  press ?Close\n"
       "window \"A/P Advance\"\n"
       "  choose ?List \"PI-DEMO-ADV2\"\n"
       "  press ?DPTOPAY:BUTTON\n"
       "window \"DP to pay...\"\n"
       "  expect ?List rows 1\n"
       "  expect ?LOC:UNALLOCATED \"0.00\"\n"
       "  press ?Close\n"
       "window \"A/P Advance\"\n"
       "  press ?Close\n");
  quarn::RPTransHdr& invoice = quarn::RPT();
  records::ClearRecord(invoice);
  invoice.SiteID = PassThroughRows("select SiteID from DBA.RPTransHdr where TrNo = 'PI-DEMO-ADV1'");
  invoice.Sys =
      std::stoi(PassThroughRows("select Sys from DBA.RPTransHdr where TrNo = 'PI-DEMO-ADV1'"));
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").TryFetch("RPT:PK"), 0);
  quarn::RPTransDtl& line = quarn::RPT4();
  records::ClearRecord(line);
  line.SiteID = invoice.SiteID;
  line.Sys = invoice.Sys;
  line.LineNo = 2;
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSDTL").TryFetch("RPT4:RPTransDtl"), 0);
  // Posted, the invoice only shows its allocation.
  Play(&torva::TRPADVALLOCATION,
       "window \"DP to pay...\"\n"
       "  expect ?List rows 1\n"
       "  expect ?List row 1 \"PA-DEMO-1\"\n"
       "  expect ?Insert disabled\n"
       "  press ?Close\n");
}

TORVA_FOR_EACH_ENGINE(DemoAdvanceWindowsTest);

}  // namespace

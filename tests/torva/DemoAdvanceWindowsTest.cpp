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

TORVA_FOR_EACH_ENGINE(DemoAdvanceWindowsTest);

}  // namespace

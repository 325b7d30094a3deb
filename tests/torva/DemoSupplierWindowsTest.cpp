// The supplier master's windows on the demo company's books, played through the scripted
// driver on each engine as the administrator working at JKT for SMJ in February: the
// supplier list and its print, the form of a supplier with its banks and tax groups, the
// bank accounts, the G/L groups with their accounts per entity, the balances and the
// extra-field codes, each opening with the demo's rows.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoSupplierWindowsTest : public torvatest::DemoBooksTest {
 protected:
  // The supplier a list hands to the windows it opens.
  static void Hold(const std::string& supplier) {
    quarn::APS4() = {};
    quarn::APS4().SuppID = supplier;
    ASSERT_EQ(classlib::FileManager::ForFile("APSUPPLIER").Fetch("KEY1"), classlib::kNoError);
  }
};

TEST_P(DemoSupplierWindowsTest, TheSupplierListShowsTheSuppliersAndPrintsThem) {
  std::string first = PassThroughRows("select min(SuppID) from DBA.APSupplier");
  ASSERT_FALSE(first.empty());
  Play(&torva::TAPSUPPLIER,
       "window \"Supplier\"\n"
       "  expect ?List row 1 \"" + first + "\"\n"
       "  press ?Print\n"
       "  close\n");
  auto printed = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(printed);
  EXPECT_EQ(printed->title, "Master Supplier");
}

TEST_P(DemoSupplierWindowsTest, ASuppliersFormShowsItsBanksAndTaxGroups) {
  Hold("S00005");
  Play(&torva::FAPSUPPLIER,
       "window \"Record Will Be Changed\"\n"
       "  tab ?TaxGroupTab\n"
       "  expect ?TaxGroupList row 1 \"SRV-RICE\"\n"
       "  tab ?BankTab\n"
       "  expect ?BankList row 1 \"1\" \"Bank Central Asia\"\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
  Play(&torva::TAPSUPPLIERBANK,
       "window \"Browse Records...\"\n"
       "  expect ?List row 1 \"1\" \"Bank Central Asia\"\n"
       "  close\n");
}

TEST_P(DemoSupplierWindowsTest, TheGLGroupsShowTheirAccountsPerEntity) {
  Play(&torva::TAPGLGROUP,
       "window \"AP G/L Integration Group\"\n"
       "  expect ?List rows 2\n"
       "  close\n");
  quarn::APG() = {};
  quarn::APG().ID = "LOCAL";
  ASSERT_EQ(classlib::FileManager::ForFile("APGLGROUP").Fetch("KEY1"), classlib::kNoError);
  std::string entities = PassThroughRows("select count(*) from DBA.APGLGroupDtl where ID = 'LOCAL'");
  ASSERT_NE(entities, "0");
  Play(&torva::TAPGLGROUPDTL,
       "window \"Local suppliers\"\n"
       "  expect ?List rows " + entities + "\n"
       "  close\n");
}

// The first supplier's balances: its opening balance, February, where its purchase return
// is posted (WritePurchaseReturns.cpp), and the last month, where the invoice and the
// purchase return of the goods it took back are posted (WriteReturnInvoicing.cpp).
TEST_P(DemoSupplierWindowsTest, ASuppliersBalancesAndTheExtraFieldCodesOpenWithRows) {
  Hold("S00001");
  Play(&torva::TAPBALANCE,
       "window \"Browse Records...\"\n"
       "  expect ?List rows 3\n"
       "  close\n");
  Play(&torva::SUPPEXTRA1FIELDS,
       "window \"Browse Records...\"\n"
       "  expect ?List rows 3\n"
       "  close\n");
}

TORVA_FOR_EACH_ENGINE(DemoSupplierWindowsTest);

}  // namespace

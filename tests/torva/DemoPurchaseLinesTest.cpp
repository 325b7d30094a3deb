// The invoice line form on the demo company's books, played through the scripted driver
// on each engine: a line of an invoice still waiting for approval (the first months' are
// posted and keep their lines) opens with its item; a new service line at
// the rack the demo keeps a balance at is priced from the item and adds to the totals.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoPurchaseLinesTest : public torvatest::DemoBooksTest {};

TEST_P(DemoPurchaseLinesTest, TheLineFormOpensOnAnInvoicesLineAndAddsAServiceLine) {
  std::string sys = PassThroughRows(
      "select min(Sys) from DBA.RPTransHdr where SiteID = 'JKT' and Approved = 0 and "
      "Posted = 0 and TransCode = 1 and CurrencyID = 'IDR'");
  quarn::RPT().SiteID = "JKT";
  quarn::RPT().Sys = std::stoi(sys);
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  quarn::RPTransDtl& line = quarn::RPT4();
  line.SiteID = "JKT";
  line.Sys = quarn::RPT().Sys;
  line.LineNo = 1;
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSDTL").Fetch("RPT4:RPTransDtl"),
            classlib::kNoError);
  std::string item = std::string(line.ItemID.Clipped());
  Play([] { torva::fAPPurchaseDtl(2, 0, 0); },
       "window \"Record Will Be Changed\"\n"
       "  expect ?RPT4:ITEMID \"" + item + "\"\n"
       "  expect ?RPT4:ITEMID readonly\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
  auto CleaningTaxLines = [&sys] {
    return PassThroughRows("select count(*) from DBA.RPTransTaxDtl T join DBA.RPTransDtl D on "
                           "D.SiteID = T.SiteID and D.Sys = T.Sys and D.LineNo = T.LineNo where "
                           "D.SiteID = 'JKT' and D.Sys = " + sys + " and D.ItemID = 'SRV-CLEAN'");
  };
  std::string cleaningTaxLines = CleaningTaxLines();
  std::string net = PassThroughRows("select NetAmt from DBA.RPTransHdr where SiteID = 'JKT' and Sys = " + sys);
  Play([] { torva::fAPPurchaseDtl(2, 0, 0); },
       "window \"Record Will Be Added\"\n"
       "  set ?RPT4:ITEMID \"SRV-CLEAN\"\n"
       "  set ?RPT4:LOCATIONID \"JKT-A1\"\n"
       "  expect ?LOCATIONDESC_ \"Rack A, level 1\"\n"
       "  expect ?RPT4:UNITPRICE \"4,500,000.00\"\n"
       "  expect ?RPT4:TAXAMT \"495,000.00\"\n"
       "  press ?OK\n",
       runtime::kInsertRecord);
  EXPECT_EQ(std::stoi(CleaningTaxLines()), std::stoi(cleaningTaxLines) + 1);
  EXPECT_EQ(*core::Decimal::Parse(PassThroughRows(
                "select NetAmt from DBA.RPTransHdr where SiteID = 'JKT' and Sys = " + sys)),
            *core::Decimal::Parse(net) + core::Decimal(4995000));
}

TORVA_FOR_EACH_ENGINE(DemoPurchaseLinesTest);

}  // namespace

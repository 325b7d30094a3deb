// The shared pickers on the demo books, as their callers open them for the demo's
// administrator: each is exported under its name, opens with rows, and its first row can
// be chosen.

#include <functional>
#include <string>

#include "demo/DemoCompany.h"
#include "platform/access/AccessTables.h"
#include "platform/core/Date.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

class DemoPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    // The demo is made only in a database without logins; the fixture's login comes after.
    Sql("delete from DBA." + std::string(accesslib::DSUser::kTable));
    demo::DemoCompanyOptions options;
    options.administratorPassword = "demo secret";
    ASSERT_TRUE(demo::WriteDemoCompany(options));
    ActAs(std::string(demo::kAdministrator), 3);
    quarn::GLO_Entity1() = "CBN";
    quarn::GLO_Entity2() = "SMJ";
    quarn::GLO_Date() = *core::Date::FromIso("2026-03-16");
    // A purchase-invoice line of the first entity, as the forms leave the buffers.
    quarn::RPT().TrDate = *core::Date::FromIso("2026-03-16");
    quarn::RPT().TaxInvoiceDate = *core::Date::FromIso("2026-03-18");
    quarn::RPT().EntityID = "SMJ";
    quarn::RPT4().SiteID = "JKT";
    quarn::RPT4().ItemID = "";
    quarn::RPT1().TrType = "PI1";
    quarn::APG2().EntityID = "SMJ";
  }
  void TearDown() override {
    quarn::GLO_Date() = core::Date();
    PickerTest::TearDown();
  }
};

TEST_P(DemoPickersTest, EveryPickerOpensWithRowsOnTheDemoBooks) {
  struct Case {
    const char* name;
    std::function<void()> picker;
    const char* window = "P1$BROWSEWINDOW";
  } const cases[] = {
      {"SELECTXPERIOD_AP", &torva::SELECTXPERIOD_AP},
      {"SELECTXRPERIOD_ALLOWCHGAP", [] { torva::SELECTXRPERIOD_ALLOWCHGAP(3, 4); }},
      {"SELECTXRPERIOD_DATERANGE",
       [] {
         torva::SELECTXRPERIOD_DATERANGE(*core::Date::FromIso("2026-03-01"),
                                         *core::Date::FromIso("2026-04-15"));
       }},
      {"CHOOSE_XRRATE", [] { torva::CHOOSE_XRRATE(3, 3); }},
      {"SELECTRPXRPERIODTAX_AP", &torva::SELECTRPXRPERIODTAX_AP},
      {"SELECTRPXRPERIODCOM_AP", &torva::SELECTRPXRPERIODCOM_AP},
      {"SELECTPXPROJECTS_AP", [] { torva::SELECTPXPROJECTS_AP(""); }},
      {"SELECTPXPROJECTS_PI",
       [] {
         torva::SELECTPXPROJECTS_PI(std::to_string(core::Date::FromIso("2026-03-16")->DayNumber()));
       }},
      {"SELECTPXPERIOD_AP", &torva::SELECTPXPERIOD_AP, "P1$WINDOW"},
      {"SELECTFORWADER", &torva::SELECTFORWADER},
      {"SELECTWAREHOUSE", &torva::SELECTWAREHOUSE},
      {"SELECTDELIVERYMTD", &torva::SELECTDELIVERYMTD},
      {"SELECTDISPATCH_AP", &torva::SELECTDISPATCH_AP},
      {"SELECTRPLOCATION_AP", &torva::SELECTRPLOCATION_AP},
      {"SELECTSERVICEITEM_AP", &torva::SELECTSERVICEITEM_AP},
      {"SELECTGLCOA3_AP", &torva::SELECTGLCOA3_AP},
      {"SELECTGLCOA_RP", &torva::SELECTGLCOA_RP},
      {"SELECT_CONTRAACCLIST_AP", &torva::SELECT_CONTRAACCLIST_AP},
      {"APTGLTYPE", &torva::APTGLTYPE},
      {"SELECTAPCABANKS", &torva::SELECTAPCABANKS},
      {"TPXHEADER1P", &torva::TPXHEADER1P},
      {"TPXHEADER2P", &torva::TPXHEADER2P},
      {"TPXHEADER3P", &torva::TPXHEADER3P},
      {"TPXHEADER4P", &torva::TPXHEADER4P},
      {"TPXDETAIL1P", &torva::TPXDETAIL1P},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(torva::ModuleExports().Find(c.name), nullptr) << "exported under its name";
    // Choosing the first row completes the pick only when the list has one.
    EXPECT_EQ(Pick(c.picker, "window " + testsupport::Quoted(c.window) +
                                 "\n  choose ?List 1\n  press ?Select\n"),
              runtime::kRequestCompleted);
    EXPECT_EQ(Failures(), "");
  }
}

TORVA_FOR_EACH_ENGINE(DemoPickersTest);

}  // namespace
}  // namespace pickertest

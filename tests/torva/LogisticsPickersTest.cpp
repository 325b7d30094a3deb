// The logistics pickers played as the supplier form and the purchase-invoice line form
// call them: the forwarders, delivery methods and dispatch codes all listed, the
// warehouses and locations the login may use for the document's site and entity, the
// filter texts, and what Select and Exit leave.

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

class LogisticsPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    // ANN works at JKT for SMJ, BOB at SBY for CBN, CAROL at JKT for CBN.
    for (const char* sql : {
             "insert into DBA.LoginSites values ('ANN', 'JKT')",
             "insert into DBA.LoginEntities values ('ANN', 'SMJ')",
             "insert into DBA.LoginSites values ('BOB', 'SBY')",
             "insert into DBA.LoginEntities values ('BOB', 'CBN')",
             "insert into DBA.LoginSites values ('CAROL', 'JKT')",
             "insert into DBA.LoginEntities values ('CAROL', 'CBN')",
             "insert into DBA.INWarehouse (ID, Description, Address, City, SiteID, EntityID) "
             "values ('W-JKT', 'Jakarta main', 'Jl. Gatot Subroto 1', 'Jakarta', 'JKT', 'SMJ')",
             "insert into DBA.INWarehouse (ID, Description, Address, City, SiteID, EntityID) "
             "values ('W-SBY', 'Surabaya port', 'Jl. Perak 9', 'Surabaya', 'SBY', 'CBN')",
             "insert into DBA.INWarehouse (ID, Description, Address, City, SiteID, EntityID) "
             "values ('W-MIX', 'Jakarta annex', 'Jl. Sudirman 5', 'Jakarta', 'JKT', 'CBN')",
         }) {
      Sql(sql);
    }
    for (const char* location : {
             "('L1', 'W-JKT', 'Rack one', 1, 'B1', 'H1', 'A1', 'C1', 'R1', 'X1', 12.5, 1)",
             "('L2', 'W-JKT', 'Rack two', 1, 'B1', 'H1', 'A2', 'C1', 'R1', 'X2', 8, 0)",
             "('L3', 'W-SBY', 'Quay shed', 2, 'B9', 'H2', 'A1', 'C3', 'R2', 'X1', 40, 0)",
             "('L4', 'W-MIX', 'Annex floor', 3, 'B2', 'H1', 'A1', 'C1', 'R1', 'X1', 3.25, 0)",
         }) {
      Sql(std::string("insert into DBA.INLocation (LocationID, WarehouseID, Description, "
                      "LocationType, Building, Hall, Aisle, Column_ID, Row_ID, Bin_ID, "
                      "CapacityM3, Blocked) values ") +
          location);
    }
  }

  void ExpectCodes(void (*picker)(), const std::string& window, const Codes& codes) {
    EXPECT_EQ(Pick(picker, "window " + testsupport::Quoted(window) + "\n" + ExpectRows(codes) +
                               "  press ?Close\n"),
              runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
};

TEST_P(LogisticsPickersTest, TheWarehousePickerListsTheWarehousesTheLoginMayUse) {
  struct Case {
    const char* login;
    Codes warehouses;
  } cases[] = {
      {"ANN", {"W-JKT"}},
      {"BOB", {"W-SBY"}},
      {"CAROL", {"W-MIX"}},
      {"DAVE", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login);
    quarn::GLO_CurrentLogin() = c.login;
    ExpectCodes(&torva::SELECTWAREHOUSE, "Browse Warehouse Records...", c.warehouses);
  }
  EXPECT_EQ(Filters().whereClause,
            "DBA.IN_CheckSiteEntity(INW.\"SiteID\",INW.\"EntityID\",'DAVE        ')=1");
  quarn::GLO_CurrentLogin() = "ANN";
  EXPECT_EQ(Pick(&torva::SELECTWAREHOUSE, R"(
window "Browse Warehouse Records..."
  expect ?List row 1 "W-JKT" "Jakarta main" "Jl. Gatot Subroto 1" "Jakarta"
  press ?Insert
  press ?Delete
  doubleclick ?List 1
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::INW().ID, "W-JKT");
}

// A location is offered when its warehouse is of the line's site and the header's entity
// and the login may use them; blocked locations are offered too.
TEST_P(LogisticsPickersTest, TheLocationPickerListsTheLocationsOfTheDocumentsSiteAndEntity) {
  struct Case {
    const char *site, *entity, *login;
    Codes locations;
  } cases[] = {
      {"JKT", "SMJ", "ANN", {"L1", "L2"}}, {"SBY", "CBN", "ANN", {}},
      {"SBY", "CBN", "BOB", {"L3"}},       {"JKT", "CBN", "ANN", {}},
      {"JKT", "CBN", "CAROL", {"L4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + " " + c.entity + " " + c.login);
    quarn::RPT4().SiteID = c.site;
    quarn::RPT().EntityID = c.entity;
    quarn::GLO_CurrentLogin() = c.login;
    ExpectCodes(&torva::SELECTRPLOCATION_AP, "Location", c.locations);
  }
  EXPECT_EQ(Filters().globalFilter, "INW.\"SiteID\" = 'JKT' and INW.\"EntityID\" = 'CBN'");
  EXPECT_EQ(Filters().whereClause,
            "DBA.IN_CheckSiteEntity(INW.\"SiteID\",INW.\"EntityID\",'CAROL       ')=1");

  quarn::RPT4().SiteID = "JKT";
  quarn::RPT().EntityID = "SMJ";
  quarn::GLO_CurrentLogin() = "ANN";
  EXPECT_EQ(Pick(&torva::SELECTRPLOCATION_AP, R"(
window "Location"
  expect ?List row 1 "L1" "W-JKT" "Rack one" "1" "B1" "H1" "A1" "C1" "R1" "X1" "12.50" "1"
  set ?SortList "Capacity M3"
  press ?SortButton
  expect ?List row 1 "L2"
  resize 900 500
  toolbar Down
  expect ?List selected 2
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::INL().LocationID, "L1");
  EXPECT_EQ(quarn::INL().Blocked, 1);
  EXPECT_EQ(quarn::INW().ID, "W-JKT");
}

TEST_P(LogisticsPickersTest, ForwardersDeliveryMethodsAndDispatchCodesAreAllOffered) {
  for (const char* sql : {
           "insert into DBA.PXForwarder values ('F-ONE', 'O''Neil Cargo', 'Jl. Pantai 4')",
           "insert into DBA.PXForwarder values ('F-TWO', 'Samudra Express', 'Jl. Laut 2')",
           "insert into DBA.PXDeliveryMtd values ('TRUCK', 'By truck')",
           "insert into DBA.PXDeliveryMtd values ('AIR', 'Air freight')",
           "insert into DBA.PXDispatch values ('D2', 'Afternoon run')",
           "insert into DBA.PXDispatch values ('D1', 'Morning run')",
       }) {
    Sql(sql);
  }
  EXPECT_EQ(Pick(&torva::SELECTFORWADER, R"(
window "Browse Forwarder Records..."
  expect ?List rows 2
  expect ?List row 1 "F-ONE" "O'Neil Cargo" "Jl. Pantai 4"
  press ?Change
  choose ?List 2
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXF().ForwarderID, "F-TWO");

  // The description comes first, and the choice fills the code.
  EXPECT_EQ(Pick(&torva::SELECTDELIVERYMTD, R"(
window "Browse Records..."
  expect ?List row 1 "Air freight" "AIR"
  toolbar Down
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXD().DeliveryMtdID, "TRUCK");

  EXPECT_EQ(Pick(&torva::SELECTDISPATCH_AP, R"(
window "Browse Records..."
  expect ?List row 1 "D1" "Morning run"
  set ?SortList "Description"
  press ?SortButton
  expect ?List row 1 "D2" "Afternoon run"
  set ?LOC:Locator "M"
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXD2().DispatchID, "D1");

  ExpectCodes(&torva::SELECTFORWADER, "Browse Forwarder Records...", {"F-ONE", "F-TWO"});
  EXPECT_EQ(Filters().globalFilter, "");
  EXPECT_EQ(Filters().whereClause, "");
}

TORVA_FOR_EACH_ENGINE(LogisticsPickersTest);

}  // namespace
}  // namespace pickertest

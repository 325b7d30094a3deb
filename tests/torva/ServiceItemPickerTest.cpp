// The service-item picker played as the purchase-invoice line form calls it: which items
// show for which setting and login, the filter text, and the list opened on the line's
// item.

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

class ServiceItemPickerTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.INGLGroup (ID, Description) values ('SERVICE', 'Services')",
             "insert into DBA.INGLGroup (ID, Description) values ('FREIGHT', 'Freight')",
             "insert into DBA.INGLGroup (ID, Description) values ('BARE', 'No entities')",
             "insert into DBA.INGLGroupDtl (ID, EntityID) values ('SERVICE', 'SMJ')",
             "insert into DBA.INGLGroupDtl (ID, EntityID) values ('FREIGHT', 'CBN')",
             "insert into DBA.LoginEntities values ('ANN', 'SMJ')",
             "insert into DBA.LoginEntities values ('BOB', 'CBN')",
         }) {
      Sql(sql);
    }
    for (const char* item : {
             "('S-CLEAN', 'Office cleaning', 3, 0, 'SERVICE')",
             "('S-FREIGHT', 'Freight and handling', 3, null, 'FREIGHT')",
             "('S-OLD', 'Old contract', 3, 1, 'SERVICE')",
             "('PAPER', 'Copy paper', 1, 0, 'SERVICE')",
             "('S-MISC', 'Sundry cost', 3, 0, 'BARE')",
         }) {
      Sql(std::string("insert into DBA.INItem (ItemID, Description, ItemType, Blocked, "
                      "GL_GroupID) values ") +
          item);
    }
  }
};

// Unblocked service items; with the limit on (1), those whose group is set up for one of
// the login's entities; any other setting admits none.
TEST_P(ServiceItemPickerTest, TheUnblockedServiceItemsShowForTheSettingAndTheLogin) {
  struct Case {
    const char *setting, *login;
    Codes items;
  } cases[] = {
      {"absent", "ANN", {"S-CLEAN", "S-FREIGHT", "S-MISC"}},
      {"0", "ANN", {"S-CLEAN", "S-FREIGHT", "S-MISC"}},
      {"1", "ANN", {"S-CLEAN"}},
      {"1", "BOB", {"S-FREIGHT"}},
      {"1", "DAVE", {}},
      {"2", "ANN", {}},
      {"yes", "ANN", {}},
  };
  quarn::RPT4().ItemID = "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " " + c.login);
    Setting("QEV_Item_UserLimited", c.setting);
    quarn::GLO_CurrentLogin() = c.login;
    EXPECT_EQ(Pick(&torva::SELECTSERVICEITEM_AP, "window \"Select Service/Cost Item\"\n" +
                                                     ExpectRows(c.items) + "  press ?Close\n"),
              runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
  EXPECT_EQ(Filters().globalFilter,
            "INI26.\"ItemType\" = 3 and (INI26.\"Blocked\" = 0 Or INI26.\"Blocked\" is null) and "
            "('yes'=0 or ('yes'=1 and exists(select 1 from DBA.INGLGroupDtl ING2 where "
            "ING2.\"ID\"=ING.\"ID\" and exists(select 1 from DBA.LoginEntities where "
            "EntityID=ING2.\"EntityID\" and LoginID='ANN'))))");
}

TEST_P(ServiceItemPickerTest, TheListOpensSearchedForTheLinesItem) {
  quarn::RPT4().ItemID = "S-FREIGHT";
  EXPECT_EQ(Pick(&torva::SELECTSERVICEITEM_AP, R"(
window "Select Service/Cost Item"
  expect ?LOC:Locator "S-FREIGHT"
  expect ?List row 1 "S-FREIGHT" "Freight and handling"
  expect ?List selected 1
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::INI26().ItemID, "S-FREIGHT");
  EXPECT_EQ(quarn::ING().ID, "FREIGHT");

  // A line without an item opens at the start with an empty search entry.
  quarn::RPT4().ItemID = "";
  EXPECT_EQ(Pick(&torva::SELECTSERVICEITEM_AP, R"(
window "Select Service/Cost Item"
  expect ?LOC:Locator ""
  expect ?List row 1 "S-CLEAN"
  set ?SortList "Description"
  press ?SortButton
  expect ?List row 1 "S-FREIGHT"
  press ?Close
)"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");
}

TORVA_FOR_EACH_ENGINE(ServiceItemPickerTest);

}  // namespace
}  // namespace pickertest

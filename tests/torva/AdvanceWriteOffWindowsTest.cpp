// The advance rounding write-off's windows played through the scripted driver on each
// engine over small ledger books: the settings window's checks and what it stores (types
// shared by every entity or per entity, an item that is no write-off item cleared), the
// run's refusals at opening, the call it sends with the padded login and its report, and
// the write-off item lookup's filter as a table of cases.

#include <algorithm>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/AdvanceWindows.h"

namespace {

using torvatest::D;
using Strings = std::vector<std::string>;

constexpr const char* kSettings = "window \"Set Write Off AP Advance Rounding\"\n";
constexpr const char* kRun = "window \"Write Off AP Advance Rounding\"\n";
// Both refusals at opening carry this caption; the report of a finished run has the same words
// without "Warning: ", so the two must not be merged.
constexpr const char* kRunCaption = "Warning: Write-off AP Advance Rounding";

// Each test starts from the books that SetUp extends and drives a window through Play, which
// returns the script's failures together with the SQL sent. That lets a test check what the user
// sees, what is stored and what goes to the engine.
class AdvanceWriteOffWindowsTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    // This return leaves only SetUp, not the test, so each test body repeats the check before it
    // touches the database.
    if (!Ready()) return;
    // The settings window shows this currency in the label of its amount tick, "Amount (in IDR)".
    quarn::GLO_CCY1() = "IDR";
    // The two types differ in entity: TWO belongs to E1 and TW2 to E2. Scripts pick a type by its
    // description, while the code is what gets stored.
    Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
        "EntityID) values ('TWO', 'Advance write-offs', '3', 4, 1, 0, 0, 'E1')");
    Run("insert into DBA.RPTRType (TrType, Description, Numbering, CL, TransCode, RP_, System_, "
        "EntityID) values ('TW2', 'Write-offs of E2', '3', 4, 1, 0, 0, 'E2')");
    Run("insert into DBA.INGLGroup (ID, Description, X) values ('WO', 'Write-offs', 6)");
    // Four items cover the filter: Blocked 0 and null are both offered by the lookup, Blocked 1 is
    // not, and GOODS is open but sits in another group, so the windows reject it.
    Item("WOFF", "WO", "0");
    Item("WNUL", "WO", "null");
    Item("WBLK", "WO", "1");
    Item("GOODS", "ING1", "0");
  }
  // The blocked argument goes into the statement without quotes, so that "null" becomes an SQL
  // null and not a text.
  static void Item(const std::string& id, const std::string& group, const std::string& blocked) {
    Run("insert into DBA.INItem (ItemID, Description, ItemType, Blocked, GL_GroupID) values ('" +
        id + "', 'Item " + id + "', 3, " + blocked + ", '" + group + "')");
  }
  // This only inserts. A test that sets the same key again must delete the old row first, as the
  // loops below do.
  static void Setting(const std::string& key, const std::string& value) {
    Run("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('" + key +
        "', 'G', 'G', '" + value + "')");
  }
  // Gives an empty string when the key has no row, which the cases use to say that nothing was
  // written.
  static std::string Stored(const std::string& key) {
    return Rows("select Value from DBA.PXConfig where Name = '" + key + "'");
  }
  struct Played {
    Strings failures, sent;
  };
  static Played Play(void (*procedure)(), const std::string& script, int request = 0) {
    testsupport::ScriptPlayer player(script);
    // The script has to be played before the SQL is read from the same player. Every call makes a
    // new player, so statements of an earlier run are not in the result.
    Strings failures = player.Play(procedure, request);
    return {failures, player.Sql()};
  }
};

// OK checks in its order and stores the six settings only when they all pass.
TEST_P(AdvanceWriteOffWindowsTest, TheSettingsAreStoredOnlyWhenComplete) {
  if (!Ready()) return;
  // The cases pin the order of the checks: with both limits off, the type and item are empty too,
  // yet the message about the limits comes first. A ticked amount of 0 is refused although the
  // percentage is still on. GOODS is cleared as soon as it is entered, so OK then stops at an
  // empty item.
  struct Case {
    const char* what;
    std::string steps;
    const char* stored;  // APFixAdv_UseAmt after the window, "" when nothing was written
  } const cases[] = {
      {"amount off with 0, percent 10",
       "  set ?USEAMOUNT off\n  expect ?LIMITAMT hidden\n  set ?DBTYPEDESC \"Advance write-offs\"\n"
       "  set ?CODE_ \"WOFF\"\n  expect ?ITEMDESC_ \"Item WOFF\"\n  press ?OKBUTTON\n",
       "0"},
      {"amount ticked with 0",
       "  set ?LIMITAMT \"0\"\n  set ?DBTYPEDESC \"Advance write-offs\"\n  set ?CODE_ \"WOFF\"\n"
       "  press ?OKBUTTON\n  expect ?LIMITAMT focused\n  press ?CANCELBUTTON\n",
       ""},
      {"both off",
       "  set ?USEAMOUNT off\n  set ?USEPCT off\n  expect ?LIMITPCT hidden\n  expect ?PercentSign "
       "hidden\n  press ?OKBUTTON\n  message \"Warning\" \"You must choose one or both amount "
       "limit and percentage limit to process.\"\n  expect ?USEAMOUNT focused\n"
       "  press ?CANCELBUTTON\n",
       ""},
      {"no type",
       "  set ?CODE_ \"WOFF\"\n  press ?OKBUTTON\n  expect ?DBTYPEDESC focused\n"
       "  press ?CANCELBUTTON\n",
       ""},
      {"an item that is no write-off item",
       "  set ?DBTYPEDESC \"Advance write-offs\"\n  set ?CODE_ \"GOODS\"\n  expect ?CODE_ \"\"\n"
       "  expect ?ITEMDESC_ \"\"\n  press ?OKBUTTON\n  expect ?CODE_ focused\n"
       "  press ?CANCELBUTTON\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With no stored settings the window falls back to its defaults, which is why every case can
    // expect a limit of 1,000.0000 at opening.
    Run("delete from DBA.PXConfig where Name like 'APFixAdv%'");
    Played played = Play(&torva::AP_WRITEOFFADVDEF,
                         std::string(kSettings) + "  expect ?USEAMOUNT text \"Amount (in IDR)\"\n" +
                             "  expect ?LIMITAMT \"1,000.0000\"\n" + c.steps);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(Stored("APFixAdv_UseAmt"), c.stored);
  }
  // Stored looks at one key only; this query shows that the last, cancelled case left none of the
  // other settings behind either.
  EXPECT_EQ(Rows("select Name, Value from DBA.PXConfig where Name like 'APFixAdv%' order by Name"),
            "");
}

// One type for every entity, or one per entity, as the company's setting says; the drop
// offers the types that setting allows.
TEST_P(AdvanceWriteOffWindowsTest, TheTypeIsKeptForEveryEntityOrPerEntity) {
  if (!Ready()) return;
  struct Case {
    const char* clearEntity;
    const char* type;
    const char* key;
  } const cases[] = {{"1", "Write-offs of E2", "APFixAdv_TrType"},
                     {"0", "Advance write-offs", "APFixAdv_TrType_E1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clearEntity);
    // Clears everything, not just the APFixAdv keys, because the setting that chooses between
    // shared and per-entity types is inserted anew for each case.
    Run("delete from DBA.PXConfig");
    Setting("UseClearEntityOnTRType_", c.clearEntity);
    Played played =
        Play(&torva::AP_WRITEOFFADVDEF, std::string(kSettings) + "  set ?DBTYPEDESC \"" + c.type +
                                            "\"\n  set ?CODE_ \"WOFF\"\n  press ?OKBUTTON\n");
    EXPECT_EQ(played.failures, Strings{});
    // Rows joins columns with "|" and rows with ";". With "1" the type is stored under the plain
    // key, as APFixAdv_TrType|TW2, although TW2 belongs to E2; with "0" the key ends in the
    // entity, as APFixAdv_TrType_E1|TWO. Both keys sort between LimitPct and UseAmt, so one
    // expected text serves both.
    EXPECT_EQ(Rows("select Name, Value from DBA.PXConfig where Name like 'APFixAdv%' order by "
                   "Name"),
              std::string("APFixAdv_Item_|WOFF;APFixAdv_LimitAmt|1000;APFixAdv_LimitPct|10;") +
                  c.key + "|" + (std::string(c.clearEntity) == "1" ? "TW2" : "TWO") +
                  ";APFixAdv_UseAmt|1;APFixAdv_UsePct|1");
  }
}

TEST_P(AdvanceWriteOffWindowsTest, TheRunRefusesToOpenWithoutCompleteSettingsOrAClosingRate) {
  if (!Ready()) return;
  const std::string incomplete =
      std::string("message \"") + kRunCaption +
      "\" \"Cannot process write-off AP advance rounding.|Complete required write-off info first "
      "in Setup: Set Write-off: Write Off AP Advance Rounding.\"\n";
  const std::string noRate = std::string("message \"") + kRunCaption +
                             "\" \"Closing rate for period 2 is not available. |This is needed "
                             "to perform calculations for this process.\"\n";
  // Settings left out of a case take their defaults, so a type and an item alone count as complete
  // and get as far as the closing rate. The case with both faults expects only the message about
  // the settings, which fixes the order of the two checks.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> settings;
    bool closingRate;
    std::string message;
  } const cases[] = {
      {"nothing stored", {}, true, incomplete},
      {"amount ticked with 0 though percent is 10",
       {{"APFixAdv_LimitAmt", "0"}, {"APFixAdv_TrType_E1", "TWO"}, {"APFixAdv_Item_", "WOFF"}},
       true,
       incomplete},
      {"both off",
       {{"APFixAdv_UseAmt", "0"},
        {"APFixAdv_UsePct", "0"},
        {"APFixAdv_TrType_E1", "TWO"},
        {"APFixAdv_Item_", "WOFF"}},
       true,
       incomplete},
      {"incomplete and no closing rate", {}, false, incomplete},
      {"no closing rate",
       {{"APFixAdv_TrType_E1", "TWO"}, {"APFixAdv_Item_", "WOFF"}},
       false,
       noRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("delete from DBA.PXConfig");
    for (const auto& [key, value] : c.settings) Setting(key, value);
    Run(std::string("update DBA.PXPeriod set ClosingRateID = ") + (c.closingRate ? "102" : "0") +
        " where PeriodID = 2");
    // The script holds a message and no window line, since the run must refuse before its window
    // opens.
    Played played = Play(&torva::AP_WRITEOFFADV, c.message);
    EXPECT_EQ(played.failures, Strings{});
    bool asked = false;
    for (const std::string& sql : played.sent)
      asked |= sql.find("ClosingRateID") != std::string::npos;
    // The rate may be queried only once the settings are complete. The update above also names
    // ClosingRateID, but it runs before the player exists and is not counted.
    EXPECT_EQ(asked, c.message == noRate);
  }
}

TEST_P(AdvanceWriteOffWindowsTest, TheRunSendsTheSettingsWithThePaddedLoginAndReportsTheCount) {
  if (!Ready()) return;
  // Only the type and item are stored; the limits of 1000 and 10 in the expected call are
  // defaults.
  Setting("APFixAdv_TrType_E1", "TWO");
  Setting("APFixAdv_Item_", "WOFF");
  Played played =
      Play(&torva::AP_WRITEOFFADV, std::string(kRun) + R"(  expect ?LOC:CLOSINGRATEID "102"
  expect ?DBTYPEDESC "Advance write-offs"
  set ?USEAMOUNT off
  press ?OKBUTTON
  message "Write-off AP Advance Rounding" "0 transaction(s) AP Purchase Invoices created successfully."
)");
  EXPECT_EQ(played.failures, Strings{});
  // The whole statement is compared, including the spaces that pad the login. The unticked amount
  // is sent as 0 with its limit of 1000 still beside it, and the ticked percentage as 1 and 10.
  EXPECT_NE(std::find(played.sent.begin(), played.sent.end(),
                      "select DBA.RP_FixAdvanceDiscrepancy(0,2,'E1',0,1000,1,10,'TWO','" +
                          std::string(ledgertest::kClerk) + "       ','WOFF')"),
            played.sent.end())
      << ::testing::PrintToString(played.sent);
  // An item changed in the window to one that is no write-off item is refused before
  // anything is sent.
  played = Play(&torva::AP_WRITEOFFADV, std::string(kRun) + R"(  set ?CODE_ "GOODS"
  press ?OKBUTTON
  expect ?CODE_ focused
  press ?CANCELBUTTON
)");
  EXPECT_EQ(played.failures, Strings{});
  // The search uses just the start of the function's name, so a call with any arguments would fail
  // the test.
  for (const std::string& sql : played.sent)
    EXPECT_EQ(sql.find("RP_FixAdvance"), std::string::npos);
}

TEST_P(AdvanceWriteOffWindowsTest, TheItemLookupOffersOpenServiceItemsOfWriteOffGroups) {
  if (!Ready()) return;
  Run("insert into DBA.INGLGroupDtl (ID, EntityID) values ('WO', 'E1')");
  Run("insert into DBA.LoginEntities (LoginID, EntityID) values ('" +
      std::string(ledgertest::kClerk) + "', 'E1')");
  // With "0" the group's entity does not matter, so E9 still gives both items. With "1" the group
  // must belong to an entity of the login, here E1. With "2" even that match gives no rows.
  struct Case {
    const char* limited;
    const char* entity;
    const char* rows;
  } const cases[] = {{"0", "E9", "2"}, {"1", "E1", "2"}, {"1", "E9", "0"}, {"2", "E1", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.limited) + c.entity);
    Run("delete from DBA.PXConfig");
    Setting("QEV_Item_UserLimited", c.limited);
    // The group keeps a single entity row that is moved from case to case, so an entity of an
    // earlier case cannot let the items through.
    Run(std::string("update DBA.INGLGroupDtl set EntityID = '") + c.entity + "' where ID = 'WO'");
    std::string script =
        std::string("window \"Select Service/Cost Item\"\n  expect ?List rows ") + c.rows + "\n";
    // WNUL sorts ahead of WOFF, and finding it proves that an item with a null Blocked is offered.
    // The cases with no rows have no first row to check.
    if (std::string(c.rows) == "2") script += "  expect ?List row 1 \"WNUL\"\n";
    Played played =
        Play(&torva::SELECTSERVICEITEM_APADV, script + "  press ?Exit\n", runtime::kSelectRecord);
    EXPECT_EQ(played.failures, Strings{});
  }
}

// The TEST_P bodies above run only through this instantiation, once for each engine.
TORVA_FOR_EACH_ENGINE(AdvanceWriteOffWindowsTest);

}  // namespace

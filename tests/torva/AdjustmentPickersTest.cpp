// The pickers the adjustment forms and their cost-centre windows open, played as their
// callers open them: which contra-list entries the filtered picker offers for which
// account, module, login limit, adjustment limit and entity rule, where it starts; the
// templates of the document's account with their lines; the open IDs of a number.

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/adjustment/CostCentreWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

// Each test seeds rows on one engine, puts the caller's choices in the global record buffers, and
// plays a picker through a script. The pickers take their input from those buffers (GLC7, RPT,
// RPT3, INRP) and leave the chosen row in them, so buffers must be set before Pick and read after
// it. Pick gives how the window was closed, while Failures is checked separately after each play.
// SetUp supplies the accounts and list entries; settings, templates and cost centres belong to the
// single tests.
class AdjustmentPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    // Accounts 1 and 5 pass every account rule. Account 2 is blocked, 3 has a nonzero SystemAcc_,
    // and 6 lies in an entity outside the range; 4 is ordinary and drops out only through its list
    // entry's modules.
    for (const char* account : {
             "(1, '1-100', 'SMJ', 0, 'Discounts', 0)",
             "(2, '1-200', 'SMJ', 1, 'Blocked account', 0)",
             "(3, '1-300', 'SMJ', 0, 'System account', 3)",
             "(4, '1-400', 'SMJ', 0, 'Receivables only', 0)",
             "(5, '2-100', 'CBN', 0, 'Rebates of CBN', 0)",
             "(6, '3-100', 'XYZ', 0, 'Outside the range', 0)",
         }) {
      Sql(std::string("insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, LongDesc, "
                      "SystemAcc_) values ") +
          account);
    }
    // Modules match by substring, so L5's 'CAAP' counts as AP although no comma sets it apart,
    // while L4's 'AR,CA' does not. L7 points at COAID 99, which has no account row.
    for (const char* entry : {
             "('L1', 1, 'Discounts', '1-100', 'AP,AR')",
             "('L2', 2, 'Blocked', '1-200', 'AP')",
             "('L3', 3, 'System', '1-300', 'AP')",
             "('L4', 4, 'Receivables', '1-400', 'AR,CA')",
             "('L5', 5, 'Rebates', '2-100', 'CAAP')",
             "('L6', 6, 'Outside', '3-100', 'AP')",
             "('L7', 99, 'Without its account', '9-999', 'AP')",
         }) {
      Sql(std::string("insert into DBA.INRP_ContraAccList (ListID, COAID, Description, Code, "
                      "Module_) values ") +
          entry);
    }
    // ANN has SMJ only, so the login limit drops 2-100 of CBN and keeps 1-100.
    Sql("insert into DBA.LoginEntities values ('ANN', 'SMJ')");
    // The range includes both ends: CBN and SMJ are in, XYZ sorts after SMJ and is out.
    quarn::GLO_Entity1() = "CBN";
    quarn::GLO_Entity2() = "SMJ";
  }

  // Leaves by ?EXIT, so the picker must report a cancelled request even when its list has rows.
  // The noLocate default of 1 keeps a code left in the buffer from moving the start of the list.
  void ExpectContra(const Codes& codes, int noLocate = 1) {
    EXPECT_EQ(Pick([&] { torva::Select_ContraAccList_AP_Filter(0, noLocate); },
                   "window \"Select COAID\"\n" + ExpectRows(codes, "?LIST") + "  press ?EXIT\n"),
              runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
};

// Open ordinary accounts of AP entries in the login's range, under the login limit the
// database reads, the adjustment limit by user and the entity rule.
TEST_P(AdjustmentPickersTest, TheContraPickerOffersTheEntriesAnAdjustmentMayUse) {
  // Absent limits restrict nothing. A login limit of 2 matches neither the 0 nor the 1 branch of
  // the condition and empties the list. In the last case entity XYZ contradicts the range CBN to
  // SMJ, so no row can satisfy both.
  struct Case {
    const char *userLimited, *limitByUser, *headerLimited, *headerEntity;
    bool listedForLogin;
    Codes entries;
  } cases[] = {
      {"absent", "absent", "absent", "SMJ", false, {"1-100", "2-100"}},
      {"1", "absent", "absent", "SMJ", false, {"1-100"}},
      {"2", "absent", "absent", "SMJ", false, {}},
      {"0", "1", "absent", "SMJ", false, {}},
      {"0", "1", "absent", "SMJ", true, {"2-100"}},
      {"0", "0", "1", "CBN", false, {"2-100"}},
      {"0", "0", "1", "XYZ", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.userLimited) + " " + c.limitByUser + " " + c.headerLimited + " " +
                 c.headerEntity + (c.listedForLogin ? " listed" : ""));
    Setting("QEV_CounterAcc_UserLimited", c.userLimited);
    Setting("LimitAdjCoaByUser", c.limitByUser);
    Setting("AP_FILTER_CONTRA_TO_HDR_ENTITY", c.headerLimited);
    // Cleared for each case, otherwise the L5 listing of the fifth case would still be there for
    // the later ones.
    Sql("delete from DBA.INRP_CONTRAACCLISTUSERS");
    if (c.listedForLogin) Sql("insert into DBA.INRP_CONTRAACCLISTUSERS values ('L5', 'ANN')");
    quarn::RPT().EntityID = c.headerEntity;
    ExpectContra(c.entries);
  }
  // The text left by the last case, hence 'XYZ'. The login is compared bare in LoginEntities but
  // passed padded to 12 characters to the function.
  EXPECT_EQ(Filters().globalFilter,
            "GLC7.\"Blocked\" = 0 and GLC7.\"SystemAcc_\" = 0 and GLC7.\"EntityID\" between "
            "'CBN' and 'SMJ' and locate (INRP.\"Module_\",'AP') > 0 and "
            "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=0 or "
            "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=1 and exists (select 1 from "
            "DBA.LoginEntities where EntityID=GLC7.\"EntityID\" and LoginID='ANN'))) and "
            "DBA.IsValidLimitAdjByUser(INRP.\"ListID\",'ANN         ') = 1 and "
            "GLC7.\"EntityID\" = 'XYZ'");
}

// Opened from a typed code the list starts on it; from the lookup button at its top.
TEST_P(AdjustmentPickersTest, TheContraPickerStartsOnTheTypedCode) {
  // No code equals "2-1"; the list starts at the next one, 2-100, passing over 1-100.
  quarn::INRP().Code = "2-1";
  EXPECT_EQ(Pick([] { torva::Select_ContraAccList_AP_Filter(0, 0); }, R"(
window "Select COAID"
  expect ?LOCATOR "2-1"
  expect ?LIST row 1 "2-100" "5" "Rebates"
  press ?SELECT
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::INRP().ListID, "L5");
  EXPECT_EQ(quarn::INRP().COAID, 5);
  // The account's own record is filled along with the list entry.
  EXPECT_EQ(quarn::GLC7().EntityID, "CBN");

  // The buffer has held a code since the first opening, yet the locator must be blank and row 1
  // selected.
  EXPECT_EQ(Pick([] { torva::Select_ContraAccList_AP_Filter(0, 1); }, R"(
window "Select COAID"
  expect ?LOCATOR ""
  expect ?LIST selected 1
  set ?SORTLIST "Description"
  press ?SORTBUTTON
  expect ?LIST row 1 "1-100" "1" "Discounts"
  press ?SELECT
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::INRP().ListID, "L1");
}

// The templates of the document's account only, each with its lines named by their
// number and cost centre (a closed one too); the ID picker offers the open IDs only.
TEST_P(AdjustmentPickersTest, TheCostCentrePickersOfferTheAccountsTemplatesAndOpenIDs) {
  Sql("insert into DBA.GLCostCenterNames (No_, Description) values (1, 'Department')");
  Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values "
      "(1, 'D1', 'Sales', 0), (1, 'D2', 'Finance', 1), (1, 'D3', 'Warehouse', 0), "
      "(2, 'R1', 'North', 0)");
  // T1 exists for accounts 1 and 5, so a template is identified by its ID together with COAID.
  // Matching lines by ID alone would add D3's 100 percent to the two halves.
  Sql("insert into DBA.PXCCTpl (TemplateID, Description, COAID) values ('T1', 'Halves', 1), "
      "('T1', 'Other account', 5), ('T2', 'Whole', 1)");
  Sql("insert into DBA.PXCCTplDtl (TemplateID, LineNo, CC_No, CC_ID, Pct, COAID) values "
      "('T1', 1, 1, 'D1', 50, 1), ('T1', 2, 1, 'D2', 50, 1), ('T1', 1, 1, 'D3', 100, 5), "
      "('T2', 1, 1, 'D3', 100, 1)");
  quarn::GLC7().COAID = 1;
  // Moving to T2 and back checks that the lower list follows the selected template.
  EXPECT_EQ(Pick(&torva::SelectPXCCTpl2_ap, R"(
window "Select Cost Center Template"
  expect ?LIST rows 2
  expect ?LIST row 1 "T1" "Halves"
  expect ?LIST:2 rows 2
  expect ?LIST:2 row 1 "Department" "Sales" "50.00"
  expect ?LIST:2 row 2 "Department" "Finance" "50.00"
  choose ?LIST 2
  expect ?LIST:2 rows 1
  expect ?LIST:2 row 1 "Department" "Warehouse" "100.00"
  choose ?LIST 1
  press ?SELECT
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXC5().TemplateID, "T1");
  EXPECT_EQ(quarn::PXC5().COAID, 1);

  // Account 4 has no templates: both lists open empty and the window can still be left.
  quarn::GLC7().COAID = 4;
  EXPECT_EQ(Pick(&torva::SelectPXCCTpl2_ap, R"(
window "Select Cost Center Template"
  expect ?LIST rows 0
  expect ?LIST:2 rows 0
  press ?EXIT
)"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");

  // Number 1 has D1, D2 and D3. D2 is closed and R1 belongs to number 2, so D3 becomes row 2.
  quarn::RPT3().CC_No = 1;
  EXPECT_EQ(Pick(&torva::SelectCCID_AP, R"(
window "Cost Center ID"
  expect ?LIST rows 2
  expect ?LIST row 1 "D1" "Sales"
  expect ?LIST row 2 "D3" "Warehouse"
  choose ?LIST 2
  press ?SELECT
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::GLC8().CC_No, 1);
  EXPECT_EQ(quarn::GLC8().CC_ID, "D3");
}

TORVA_FOR_EACH_ENGINE(AdjustmentPickersTest);

}  // namespace
}  // namespace pickertest

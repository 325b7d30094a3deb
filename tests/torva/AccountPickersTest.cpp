// The G/L account and contra-account pickers played as their callers open them: which
// accounts and list entries show for which entity, login range, login and setting, the
// filter texts (the contra list's reads a setting inside the database), and what Select
// leaves.

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

class AccountPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    for (const char* entity : {"('SMJ', 'Sinar Maju Jaya')", "('CBN', 'Cahaya Bintang')",
                               "('XYZ', 'Outside the range')"}) {
      Sql(std::string("insert into DBA.PXEntity (EntityID, Description) values ") + entity);
    }
    for (const char* account : {
             "(1, '1-100', 'SMJ', 0, 'AP control', 3)",
             "(2, '1-200', 'SMJ', null, 'AP clearing', 3)",
             "(3, '1-300', 'SMJ', 1, 'Blocked system account', 3)",
             "(4, '1-400', 'SMJ', 0, 'Office supplies', 0)",
             "(5, '2-100', 'CBN', 0, 'AP control', 3)",
             "(6, '3-100', 'XYZ', 0, 'Foreign account', 0)",
         }) {
      Sql(std::string("insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, LongDesc, "
                      "SystemAcc_) values ") +
          account);
    }
    quarn::GLO_Entity1() = "CBN";
    quarn::GLO_Entity2() = "SMJ";
  }

  void ExpectCodes(void (*picker)(), const std::string& window, const Codes& codes) {
    EXPECT_EQ(Pick(picker, "window " + testsupport::Quoted(window) + "\n" + ExpectRows(codes) +
                               "  press ?Close\n"),
              runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
};

// Unblocked (NULL counting as unblocked) system accounts of the group row's entity only.
TEST_P(AccountPickersTest, TheGroupAccountPickerOffersTheSystemAccountsOfTheRowsEntity) {
  struct Case {
    const char* entity;
    Codes accounts;
  } cases[] = {{"SMJ", {"1-100", "1-200"}}, {"CBN", {"2-100"}}, {"XYZ", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entity);
    quarn::APG2().EntityID = c.entity;
    ExpectCodes(&torva::SELECTGLCOA3_AP, "Browse Account Records...", c.accounts);
  }
  EXPECT_EQ(Filters().globalFilter, "isnull(GLC7.\"Blocked\",0) = 0 and GLC7.\"SystemAcc_\" = 3");
  EXPECT_EQ(Filters().whereClause, "GLC7.\"ENTITYID\" = 'XYZ'");

  quarn::APG2().EntityID = "SMJ";
  quarn::PXE().EntityID = "SMJ";
  quarn::PXE().Description = "Sinar Maju Jaya";
  EXPECT_EQ(Pick(&torva::SELECTGLCOA3_AP, R"(
window "Browse Account Records..."
  expect ?PXE:Description "Sinar Maju Jaya"
  expect ?List row 2 "1-200" "AP clearing"
  set ?SortList "Description"
  press ?SortButton
  expect ?List row 1 "1-200"
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::GLC7().COAID, 2);
  EXPECT_EQ(quarn::GLC7().Code, "1-200");
}

// Accounts of the login's entity range whose Blocked is 0 (a NULL does not pass "= 0").
TEST_P(AccountPickersTest, TheLoginAccountPickerOffersTheUnblockedAccountsOfTheRange) {
  struct Case {
    const char *from, *to;
    Codes accounts;
  } cases[] = {
      {"CBN", "SMJ", {"1-100", "1-400", "2-100"}},
      {"SMJ", "SMJ", {"1-100", "1-400"}},
      {"A", "Z", {"1-100", "1-400", "2-100", "3-100"}},
      {"SMJ", "CBN", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + ".." + c.to);
    quarn::GLO_Entity1() = c.from;
    quarn::GLO_Entity2() = c.to;
    ExpectCodes(&torva::SELECTGLCOA_RP, "Select Account Code", c.accounts);
  }
  EXPECT_EQ(Filters().globalFilter,
            "GLC7.\"Blocked\" = 0 and GLC7.\"ENTITYID\" >= 'SMJ' AND GLC7.\"ENTITYID\" <= 'CBN'");
  quarn::GLO_Entity1() = "CBN";
  quarn::GLO_Entity2() = "SMJ";
  EXPECT_EQ(Pick(&torva::SELECTGLCOA_RP, R"(
window "Select Account Code"
  expect ?List row 3 "2-100" "CBN" "AP control"
  set ?SortList "Entity ID"
  press ?SortButton
  expect ?List row 1 "2-100"
  resize 700 400
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::GLC7().COAID, 5);
}

// Entries released for AP on unblocked accounts of the range; the login limit is read by
// the database inside the filter, the header's entity by the picker.
TEST_P(AccountPickersTest, TheContraListOffersTheAPEntriesOfTheLoginsEntities) {
  for (const char* entry : {
           "('L1', 1, 'AP control of SMJ', '1-100', 'AP,AR')",
           "('L2', 2, 'Blocked left empty', '1-200', 'AP')",
           "('L3', 4, 'For receivables', '1-400', 'AR,CA')",
           "('L4', 5, 'AP control of CBN', '2-100', 'CAAP')",
           "('L5', 6, 'Outside the range', '3-100', 'AP')",
           "('L6', 3, 'Blocked account', '1-300', 'AP')",
       }) {
    Sql(std::string("insert into DBA.INRP_ContraAccList (ListID, COAID, Description, Code, "
                    "Module_) values ") +
        entry);
  }
  Sql("insert into DBA.LoginEntities values ('ANN', 'SMJ')");
  struct Case {
    const char *userLimited, *headerLimited, *headerEntity;
    Codes entries;
  } cases[] = {
      {"absent", "absent", "SMJ", {"1-100", "2-100"}},
      {"1", "absent", "SMJ", {"1-100"}},
      {"0", "1", "SMJ", {"1-100"}},
      {"0", "1", "CBN", {"2-100"}},
      {"0", "1", "XYZ", {}},
      {"1", "1", "CBN", {}},
      {"2", "0", "SMJ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.userLimited) + " " + c.headerLimited + " " + c.headerEntity);
    Setting("QEV_CounterAcc_UserLimited", c.userLimited);
    Setting("AP_FILTER_CONTRA_TO_HDR_ENTITY", c.headerLimited);
    quarn::RPT().EntityID = c.headerEntity;
    ExpectCodes(&torva::SELECT_CONTRAACCLIST_AP, "Select COAID", c.entries);
  }
  const std::string base =
      "GLC7.\"Blocked\" <> 1 and GLC7.\"EntityID\" between 'CBN' and  'SMJ' and locate "
      "(INRP.\"Module_\",'AP') > 0 and (GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=0 or "
      "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=1 and exists (select 1 from "
      "DBA.LoginEntities where EntityID=GLC7.\"EntityID\" and LoginID='ANN')))";
  EXPECT_EQ(Filters().globalFilter, base + " and GLC7.\"EntityID\" between 'CBN' and 'SMJ'");
  Setting("QEV_CounterAcc_UserLimited", "0");
  Setting("AP_FILTER_CONTRA_TO_HDR_ENTITY", "1");
  EXPECT_EQ(Pick(&torva::SELECT_CONTRAACCLIST_AP, R"(
window "Select COAID"
  expect ?List row 1 "1-100" "1" "AP control of SMJ"
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(Filters().globalFilter, base + " and GLC7.\"EntityID\" = 'SMJ'");
  EXPECT_EQ(quarn::INRP().ListID, "L1");
  EXPECT_EQ(quarn::GLC7().EntityID, "SMJ");
}

TORVA_FOR_EACH_ENGINE(AccountPickersTest);

}  // namespace
}  // namespace pickertest

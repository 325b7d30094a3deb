// The AP defaults windows through the scripted driver on each engine: the user's defaults
// saved to and loaded from both homes of the user preferences (the shared AP.INI or the
// per-login store, as QEV_UserLimited says at that moment), Cancel, the rights, and the
// older window's company settings and their order of loading. The older window's plain
// stories are scenario files: tests/scenarios/ap_settings.txt.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/quarn/IniFiles.h"
#include "platform/quarn/Settings.h"
#include "platform/runtime/Globals.h"
#include "torva/settings/APDefaults.h"
#include "torva/settings/SettingsWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using quarn::GLO_APCACopyAllocation;
using quarn::GLO_APDefaultJournalType;
using quarn::GLO_APImmediateApprove;
using quarn::GLO_APPicturePrice;
using quarn::GLO_APSiteIDLimited;
using quarn::GLO_APUseFormSet;
using Player = testsupport::ScriptPlayer;
using torva::Glo_FromSuppGroup;
using torva::Glo_ToSuppGroup;
using Strings = std::vector<std::string>;

// The rows of the query in byte order (the engines' own orders of '_' and of case differ).
std::string SortedRows(const std::string& sql) {
  std::string rows = testsupport::PassThroughRows(sql);
  std::vector<std::string> lines;
  for (size_t start = 0; !rows.empty() && start <= rows.size();) {
    size_t end = std::min(rows.find(';', start), rows.size());
    lines.push_back(rows.substr(start, end - start));
    start = end + 1;
  }
  std::sort(lines.begin(), lines.end());
  std::string sorted;
  for (const std::string& line : lines) sorted += (sorted.empty() ? "" : ";") + line;
  return sorted;
}

// The eight defaults as one text: type|price|from|to|copy|site|approve|form set.
std::string Defaults() {
  return GLO_APDefaultJournalType().Clipped() + "|" + std::to_string(GLO_APPicturePrice()) + "|" +
         std::to_string(Glo_FromSuppGroup()) + "|" + std::to_string(Glo_ToSuppGroup()) + "|" +
         std::to_string(GLO_APCACopyAllocation()) + "|" + std::to_string(GLO_APSiteIDLimited()) +
         "|" + std::to_string(GLO_APImmediateApprove()) + "|" + std::to_string(GLO_APUseFormSet());
}

void SetDefaults(const char* type, int price, int from, int to, int flag) {
  GLO_APDefaultJournalType() = type;
  GLO_APPicturePrice() = static_cast<core::SHORT>(price);
  Glo_FromSuppGroup() = from;
  Glo_ToSuppGroup() = to;
  GLO_APCACopyAllocation() = GLO_APSiteIDLimited() = GLO_APImmediateApprove() =
      GLO_APUseFormSet() = static_cast<core::SHORT>(flag);
}

// The user's choices in the window: the type PI, four decimals, groups 10 to 20, every
// switch on.
const char kChoices[] =
    "  set ?TypeList \"Purchases\"\n"
    "  set ?Glo:APPicturePrice \"4 decimal\"\n"
    "  set ?Glo:FromSuppGroup \"10\"\n"
    "  set ?Glo:ToSuppGroup \"20\"\n"
    "  set ?Glo:APCACopyAllocation on\n"
    "  set ?Glo:APSiteIDLimited on\n"
    "  set ?Glo:APImmediateApprove on\n"
    "  set ?Glo:APUseFormSet on\n";

class APDefaultsTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    AddType("PI", "Purchases", 0, 0);
    AddType("PX", "Purchases of the system", 0, 1);
    AddType("PY", "Payments", 0, 0);
    AddType("SI", "Sales", 1, 0);
  }

  void AddType(const char* code, const char* description, int side, int system) {
    Sql(std::string("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, "
                    "System_) values ('") +
        code + "', '" + description + "', '2', 1, " + std::to_string(side) + ", " +
        std::to_string(system) + ")");
  }
  static void PerLogin(bool on) { ASSERT_TRUE(quarn::SETCONFIG("QEV_UserLimited", "G", "G", on ? "1" : "0")); }
  static std::string Stored(const std::string& login) {
    return SortedRows("select Name, Value from DBA.PXPreserved where Module = 'AP' and LoginID = '" +
                      login + "' and Section = 'Preserved'");
  }
  bool IniExists() const { return std::filesystem::exists(folder_->Path() / "AP.INI"); }
  static std::string Ini(const char* key) { return quarn::GETINI("Preserved", key, "missing", ".\\ap.ini"); }

  static void SetDefaultWindow(const std::string& steps) {
    Player player("window \"AP Set Default\"\n" + steps);
    torva::APSETDEFAULT();
    EXPECT_EQ(player.Finish(), Strings{});
  }
};

TEST_P(APDefaultsTest, TheWindowOffersTheUsersAPTypesAndWithoutPreferencesOpensOnZero) {
  SetDefaults("PY", 4, 3, 9, 1);
  SetDefaultWindow(
      "  expect ?TypeList rows 2\n"
      "  expect ?TypeList row 1 \"Purchases\"\n"
      "  expect ?TypeList row 2 \"Payments\"\n"
      "  expect ?TypeList \"\"\n"
      "  expect ?Glo:FromSuppGroup \"0\"\n"
      "  expect ?Glo:ToSuppGroup \"0\"\n"
      "  expect ?Glo:APUseFormSet \"off\"\n"
      "  press ?Cancel\n");
  EXPECT_EQ(Defaults(), "0|0|0|0|0|0|0|0") << "no AP.INI: numbers 0, the type the text '0'";
  EXPECT_FALSE(IniExists());
}

TEST_P(APDefaultsTest, OKKeepsTheDefaultsInTheSharedIniFile) {
  SetDefaultWindow(std::string(kChoices) + "  press ?OK\n");
  EXPECT_EQ(Defaults(), "PI|4|10|20|1|1|1|1");
  EXPECT_EQ(Ini("Glo:APDefaultJournalType"), "PI");
  EXPECT_EQ(Ini("Glo:APPicturePrice"), "4");
  EXPECT_EQ(Ini("Glo:ToSuppGroup"), "20");
  EXPECT_EQ(Ini("Glo:APUseFormSet"), "1");
  EXPECT_EQ(Stored("ANN"), "");

  SetDefaults("PY", 2, 0, 0, 0);
  SetDefaultWindow(
      "  expect ?TypeList \"Purchases\"\n"
      "  expect ?Glo:APPicturePrice \"4 decimal\"\n"
      "  expect ?Glo:FromSuppGroup \"10\"\n"
      "  expect ?Glo:APSiteIDLimited \"on\"\n"
      "  press ?Cancel\n");
  EXPECT_EQ(Defaults(), "PI|4|10|20|1|1|1|1");
}

TEST_P(APDefaultsTest, PerLoginEachLoginKeepsItsOwnDefaults) {
  PerLogin(true);
  SetDefaultWindow(std::string(kChoices) + "  press ?OK\n");
  EXPECT_EQ(Stored("ANN"),
            "Glo:APCACopyAllocation|1;Glo:APDefaultJournalType|PI   ;Glo:APImmediateApprove|1;"
            "Glo:APPicturePrice|4;Glo:APSiteIDLimited|1;Glo:APUseFormSet|1;Glo:FromSuppGroup|10;"
            "Glo:ToSuppGroup|20");
  EXPECT_FALSE(IniExists());

  ActAs("BOB", 3);
  SetDefaultWindow("  set ?TypeList \"Payments\"\n  press ?OK\n");
  EXPECT_EQ(GLO_APDefaultJournalType(), "PY");

  ActAs("ANN", 3);
  SetDefaults("", 0, 0, 0, 0);
  torva::LoadAPDefaults();
  EXPECT_EQ(Defaults(), "PI|4|10|20|1|1|1|1");
  ActAs("BOB", 3);
  torva::LoadAPDefaults();
  EXPECT_EQ(GLO_APDefaultJournalType(), "PY");
}

TEST_P(APDefaultsTest, TheHomeIsTheOneTheCompanyChoosesAtEachLoad) {
  // Per login with nothing stored: the globals keep what they hold.
  PerLogin(true);
  SetDefaults("PY", 4, 3, 9, 1);
  torva::LoadAPDefaults();
  EXPECT_EQ(Defaults(), "PY|4|3|9|1|1|1|1");

  // Saved to the INI file, then per login: the INI values are not seen, nothing copies them.
  PerLogin(false);
  SetDefaults("PI", 4, 10, 20, 1);
  torva::SaveAPDefaults();
  PerLogin(true);
  SetDefaults("PY", 2, 0, 0, 0);
  torva::LoadAPDefaults();
  EXPECT_EQ(Defaults(), "PY|2|0|0|0|0|0|0");
  EXPECT_EQ(Stored("ANN"), "");
  PerLogin(false);
  torva::LoadAPDefaults();
  EXPECT_EQ(Defaults(), "PI|4|10|20|1|1|1|1");
}

TEST_P(APDefaultsTest, CancelStoresNothingButTheChoiceHoldsUntilTheNextLoad) {
  SetDefaultWindow("  set ?TypeList \"Payments\"\n  set ?Glo:APPicturePrice \"4 decimal\"\n"
                   "  press ?Cancel\n");
  EXPECT_EQ(GLO_APDefaultJournalType(), "PY");
  EXPECT_EQ(GLO_APPicturePrice(), 4);
  EXPECT_FALSE(IniExists());
  torva::LoadAPDefaults();
  EXPECT_EQ(Defaults(), "0|0|0|0|0|0|0|0");
}

TEST_P(APDefaultsTest, WithoutItsAccessRightTheWindowDoesNotOpen) {
  ActAs("BOB", 0);
  Grant("SetDefault", "BOB", 0);
  SetDefaults("PY", 4, 3, 9, 1);
  Player player("message \"Access Restricted\" \"Access denied !|You have no access to this window.\"\n");
  torva::APSETDEFAULT();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(Defaults(), "PY|4|3|9|1|1|1|1") << "nothing was loaded";

  Grant("SetDefault", "BOB", 1);
  SetDefaultWindow("  press ?OK\n");
  EXPECT_EQ(Ini("Glo:APPicturePrice"), "0");
}

TORVA_FOR_EACH_ENGINE(APDefaultsTest);

class APSettingsTest : public APDefaultsTest {
 protected:
  static void SettingsWindow(const std::string& steps) {
    Player player("window \"AP Set Default\"\n" + steps);
    torva::APSETDEFAULT_OLD();
    EXPECT_EQ(player.Finish(), Strings{});
  }
  static std::string Company() {
    return SortedRows("select Name, Value from DBA.PXConfig where Name <> 'QEV_UserLimited'");
  }
};

TEST_P(APSettingsTest, TheCompanySettingsAreReadWithTheirDefaultsAndWrittenOnOK) {
  quarn::GLO_APMustAllocatePmt() = 1;
  SettingsWindow(
      "  expect ?TypeList rows 4\n"
      "  expect ?LOC:QtyFormat \"2 decimal\"\n"
      "  set ?LOC:HideValue on\n"
      "  set ?LOC:QtyFormat \"4 decimal\"\n"
      "  tab ?TaxTab\n"
      "  expect ?LOC:TaxDateFromInvoice \"on\"\n"
      "  expect ?LOC:PrevNoCL \"1\"\n"
      "  set ?LOC:PrevNoPrefix \"TX\"\n"
      "  set ?LOC:PrevNoNextNo \"17\"\n"
      "  press ?OK\n");
  EXPECT_EQ(quarn::GLO_APMustAllocatePmt(), 0) << "the company's rule overrules the user's";
  EXPECT_EQ(Company(),
            "APSupplierBank_ref_CABank|0;AP_DefaultBatchID|;AP_DisplaySecQty|0;"
            "AP_ENFORCE_SERVER_DATE|0;AP_FILTER_CONTRA_TO_HDR_ENTITY|0;AP_GetTaxDateFrInv|1;"
            "AP_HideValue|1;AP_MustAllocate|0;AP_PrevNoCL|1;AP_PrevNoNextNo|17;"
            "AP_PrevNoPrefix|TX;AP_QtyFormat|4");
  // The user's values live only in the per-login store, which the company does not use.
  EXPECT_EQ(Stored("ANN"), "");
  EXPECT_FALSE(IniExists());
}

TEST_P(APSettingsTest, PerLoginTheUsersValuesAreKeptAndTheCompanysOverruleThemOnOpening) {
  PerLogin(true);
  ASSERT_TRUE(quarn::SETPRESERVED("AP", "ANN", "Glo:APMustAllocatePmt", "1", "Preserved"));
  ASSERT_TRUE(quarn::SETPRESERVED("AP", "ANN", "Glo:APMustAllocateRet", "1", "Preserved"));
  ASSERT_TRUE(quarn::SETPRESERVED("AP", "ANN", "Glo:APBatchID", "B1", "Preserved"));
  ASSERT_TRUE(quarn::SETPRESERVED("AP", "ANN", "Glo:APDefaultTaxRate", "11", "Preserved"));
  ASSERT_TRUE(quarn::SETCONFIG("AP_DefaultBatchID", "G", "G", "B2"));
  SettingsWindow(
      "  tab ?AllocationTab\n"
      "  expect ?Glo:APMustAllocatePmt \"off\"\n"
      "  expect ?Glo:APMustAllocateRet \"on\"\n"
      "  set ?Glo:APMustAllocateAdj on\n"
      "  tab ?TaxTab\n"
      "  expect ?Glo:APDefaultTaxRate \"11.00\"\n"
      "  tab ?GeneralTab\n"
      "  set ?TypeList \"Sales\"\n"
      "  press ?OK\n");
  EXPECT_EQ(quarn::GLO_APBatchID(), "B2");
  EXPECT_EQ(Stored("ANN"),
            "Glo:APBatchID|B2;Glo:APCACopyAllocation|0;Glo:APDefaultJournalType|SI   ;"
            "Glo:APDefaultTaxRate|11;Glo:APImmediateApprove|0;Glo:APMustAllocateAdj|1;"
            "Glo:APMustAllocatePmt|0;Glo:APMustAllocateRet|1;Glo:APPicturePrice|0;"
            "Glo:APSiteIDLimited|0;Glo:APUseFormSet|0");
}

TEST_P(APSettingsTest, APrefixWithoutACounterLengthKeepsTheWindowOpenOnIt) {
  PerLogin(true);
  SettingsWindow(
      "  set ?Glo:APUseFormSet on\n"
      "  tab ?TaxTab\n"
      "  set ?LOC:PrevNoPrefix \"TX\"\n"
      "  set ?LOC:PrevNoCL \"0\"\n"
      "  tab ?GeneralTab\n"
      "  press ?OK\n"
      "  expect ?CurrentTab \"Tax\"\n"
      "  expect ?LOC:PrevNoPrefix \"TX\"\n"
      "  set ?LOC:PrevNoCL \"4\"\n"
      "  press ?OK\n");
  EXPECT_EQ(Rows("select Value from DBA.PXConfig where Name = 'AP_PrevNoCL'"), "4");
  EXPECT_EQ(Rows("select Value from DBA.PXPreserved where Name = 'Glo:APUseFormSet'"), "1");

  // Cancelled after the refusal: the user's values are written, the company's are not.
  Sql("delete from DBA.PXPreserved");
  Sql("delete from DBA.PXConfig where Name <> 'QEV_UserLimited'");
  SettingsWindow(
      "  tab ?TaxTab\n"
      "  set ?LOC:PrevNoPrefix \"TX\"\n"
      "  set ?LOC:PrevNoCL \"\"\n"
      "  press ?OK\n"
      "  press ?Cancel\n");
  EXPECT_EQ(Company(), "");
  EXPECT_EQ(Rows("select count(*) from DBA.PXPreserved where LoginID = 'ANN'"), "11");
}

TORVA_FOR_EACH_ENGINE(APSettingsTest);

}  // namespace

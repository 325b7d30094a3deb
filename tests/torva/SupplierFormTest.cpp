// The supplier form played through the scripted driver on a fresh database of each engine:
// its checks and messages while the user edits and at OK, the parent that follows the code
// and the block for AP, the automatic code the database draws, the template of a new
// supplier in both homes of the preferences with the new supplier's defaults, the tabs and
// the rights.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "server/routines/RoutineRegistry.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class SupplierFormTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    quarn::APTableNames names;
    names.GroupA = "Supply";
    StoreNames(names);
    AddGroup('A', 1, "Local goods");
    AddGLGroup("LOCAL", "Local suppliers");
    Sql("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('N30', 'Net 30 days', 30)");
    Sql("insert into DBA.PXCountry (CountryID, Name_) values ('ID', 'Indonesia')");
    Sql("insert into DBA.PXCountry (CountryID, Name_) values ('SG', 'Singapore')");
    AddSupplier("S1", "Sinar Jaya", false, "", "LOCAL");
    AddSupplier("BLK", "Blocked Trading", true, "", "LOCAL");
    Sql("update DBA.APSupplier set GroupA_ID = 1, TOP_ID = 'N30'");
  }

  // The steps that complete a new supplier's required choices before OK.
  static std::string Required() {
    return "  tab ?GroupingTab\n  set ?LOC:GroupAName \"Local goods\"\n"
           "  set ?LOC:GLGroupName \"Local suppliers\"\n"
           "  tab ?OtherTab\n  set ?LOC:TermName \"Net 30 days\"\n  tab ?GeneralTab\n";
  }
  Strings Insert(const std::string& steps) {
    return Play("window \"Record Will Be Added\"\n" + steps, &torva::FAPSUPPLIER,
                runtime::kInsertRecord);
  }
  Strings Change(const std::string& supplier, const std::string& steps) {
    LoadSupplier(supplier);
    return Play("window \"Record Will Be Changed\"\n" + steps, &torva::FAPSUPPLIER,
                runtime::kChangeRecord);
  }
  static std::string Supplier(const std::string& id, const std::string& columns) {
    return Rows("select " + columns + " from DBA.APSupplier where SuppID = '" + id + "'");
  }
};

constexpr const char* kRefused =
    "  message \"Windows: Supplier ID\" \"Cannot contain any of the following characters:', "
    "\\\"[space]\"\n";

// The checks a user meets while typing, each with its message and what it leaves.
TEST_P(SupplierFormTest, TheChecksWhileEditingRefuseWhatTheSupplierMayNotHold) {
  EntitySetting("ENT1", "SupExt2F", "100");
  EntitySetting("ENT1", "SupExt2T", "200");
  Setting("AP_Supp2Name", "Rating :");
  Setting("AP_Supp2Val", "1");
  for (const char* code : {"99", "150", "1500"}) {
    Sql(std::string("insert into DBA.APSuppExtFields (ID, Description, ExtFieldsType) values ('") +
        code + "', 'x', 2)");
  }
  Sql("insert into DBA.APSuppExtFields (ID, Description, ExtFieldsType) values ('777', 'x', 1)");
  struct Case {
    const char* steps;
    const char* left;  // what the field shows afterwards
    const char* control;
  } cases[] = {
      {"  set ?APS4:SuppID \"A'B\"\n", "", "?APS4:SuppID"},
      {"  set ?APS4:SuppID \"A B\"\n", "", "?APS4:SuppID"},
      {"  set ?APS4:SuppID \"A-B/1\"\n", "A-B/1", "?APS4:SuppID"},
      {"  tab ?TaxInfoTab\n  set ?APS4:InvTaxCode \"10\"\n"
       "  message \"Warning\" \"Must be between '01' and '09'\"\n",
       "", "?APS4:InvTaxCode"},
      {"  tab ?TaxInfoTab\n  set ?APS4:InvTaxCode \"07\"\n", "07", "?APS4:InvTaxCode"},
      // As texts, 99 lies beyond 200 and 1500 between 100 and 200; 777 is no code of field 2.
      {"  tab ?OtherTab\n  set ?APS4:ExtraField2 \"150\"\n", "150", "?APS4:ExtraField2"},
      {"  tab ?OtherTab\n  set ?APS4:ExtraField2 \"99\"\n", "", "?APS4:ExtraField2"},
      {"  tab ?OtherTab\n  set ?APS4:ExtraField2 \"1500\"\n", "1500", "?APS4:ExtraField2"},
      {"  tab ?OtherTab\n  set ?APS4:ExtraField2 \"777\"\n", "", "?APS4:ExtraField2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    std::string steps = c.steps;
    if (std::string(c.steps).find("'B") != std::string::npos ||
        std::string(c.steps).find("A B") != std::string::npos) {
      steps += kRefused;
    }
    steps += std::string("  expect ") + c.control + " " + testsupport::Quoted(c.left) +
             "\n  press ?Cancel\n";
    EXPECT_EQ(Insert(steps), Strings{});
  }
  EXPECT_EQ(Rows("select count(*) from DBA.APSupplier"), "2");
}

// A code the database could not check is refused with the driver's message, also at OK.
TEST_P(SupplierFormTest, ACodeTheDatabaseCouldNotCheckIsRefused) {
  const server::RoutineDefinition* check = server::RoutineRegistry::Find("PX_CheckPunctuation");
  ASSERT_NE(check, nullptr);
  server::RoutineDefinition original = *check;
  server::RoutineDefinition failing = original;
  failing.body = [](server::RoutineCall&) {
    return core::Result<server::SqlValue>::Failure("the check is out of order");
  };
  server::RoutineRegistry::Register(failing);
  Strings failures = Insert(
      "  set ?APS4:SuppID \"NEW\"\n  message \"File Error\" \"the check is out of order\"\n"
      "  expect ?APS4:SuppID \"\"\n  expect ?APS4:SuppID focused\n  press ?Cancel\n");
  server::RoutineRegistry::Register(original);
  EXPECT_EQ(failures, Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.APSupplier"), "2");
}

// A code of the Other Info tab that its table lacks opens the table's lookup: the code
// chosen there replaces it and shows its description; a known code shows its own.
TEST_P(SupplierFormTest, ACodeTheTableLacksIsLookedUp) {
  Sql("insert into DBA.PXDispatch (DispatchID, Description) values ('AIR', 'Air freight')");
  Sql("insert into DBA.PXDispatch (DispatchID, Description) values ('SEA', 'Sea freight')");
  EXPECT_EQ(Insert(R"(  tab ?OtherTab
  set ?APS4:DispatchID "ZZZ"
window "Browse Records..."
  choose ?List 2
  press ?Select
window "Record Will Be Added"
  expect ?APS4:DispatchID "SEA"
  expect ?LOC:DispatchDesc "Sea freight"
  set ?APS4:DispatchID "AIR"
  expect ?LOC:DispatchDesc "Air freight"
  press ?Cancel
)"),
            Strings{});
}

// OK refuses, without a word, a supplier without a group of a named tree, a G/L group, terms
// or a code, and one whose parent is gone; the row is not written.
TEST_P(SupplierFormTest, OKSelectsTheFirstChoiceThatIsMissing) {
  struct Case {
    const char* steps;
    const char* selected;
  } cases[] = {
      {"  set ?APS4:SuppID \"NEW\"\n", "?LOC:GroupAName"},
      {"  set ?APS4:SuppID \"NEW\"\n  tab ?GroupingTab\n  set ?LOC:GroupAName \"Local goods\"\n",
       "?LOC:GLGroupName"},
      {"  set ?APS4:SuppID \"NEW\"\n  tab ?GroupingTab\n  set ?LOC:GroupAName \"Local goods\"\n"
       "  set ?LOC:GLGroupName \"Local suppliers\"\n",
       "?LOC:TermName"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    EXPECT_EQ(Insert(std::string(c.steps) + "  press ?OK\n  expect " + c.selected +
                     " focused\n  press ?Cancel\n"),
              Strings{});
  }
  EXPECT_EQ(Insert(Required() + "  press ?OK\n  expect ?APS4:SuppID focused\n  press ?Cancel\n"),
            Strings{});
  Sql("update DBA.APSupplier set ParentID = 'GONE' where SuppID = 'S1'");
  EXPECT_EQ(Change("S1", "  set ?APS4:SuppName \"Renamed\"\n  press ?OK\n"
                         "  expect ?APS4:ParentID focused\n  press ?Cancel\n"),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.APSupplier"), "2");
  EXPECT_EQ(Supplier("S1", "SuppName"), "Sinar Jaya");
}

TEST_P(SupplierFormTest, ANewSupplierIsItsOwnParentAndTakesTheCompanysDefaults) {
  quarn::GLO_CCY1() = "IDR";
  EXPECT_EQ(Insert("  expect ?APS4:CurrencyID \"IDR\"\n  expect ?LOC:CountryName \"Indonesia\"\n  set ?APS4:SuppID \"NEW\"\n  set ?APS4:SuppName \"New Supplies\"\n" +
                   Required() + "  press ?OK\n"),
            Strings{});
  EXPECT_EQ(Supplier("NEW", "ParentID, CurrencyID, CreditStatus, CountryID, AddedBy, TOP_ID, "
                            "GL_GroupID, GroupA_ID"),
            "NEW|IDR|1|ID|ANN|N30|LOCAL|1");
  EXPECT_NE(Supplier("NEW", "RegisterDate"), "");
}

// Ticking Block A/P takes an own parent away, and a blocked supplier needs none.
TEST_P(SupplierFormTest, ABlockedSupplierHasNoParentOfItsOwn) {
  EXPECT_EQ(Change("S1", "  set ?APS4:BlockAP_ on\n  tab ?GroupingTab\n"
                         "  expect ?APS4:ParentID \"\"\n  expect ?APS4:ParentID enabled\n"
                         "  press ?OK\n"),
            Strings{});
  EXPECT_EQ(Supplier("S1", "BlockAP_, ParentID, ChangedBy"), "1||ANN");
  // A parent blocked for AP is no parent: an unblocked supplier becomes its own.
  EXPECT_EQ(Change("BLK", "  set ?APS4:BlockAP_ off\n  tab ?GroupingTab\n"
                          "  expect ?APS4:ParentID \"BLK\"\n  set ?APS4:ParentID \"S1\"\n"
                          "  expect ?APS4:ParentID \"BLK\"\n  press ?OK\n"),
            Strings{});
  EXPECT_EQ(Supplier("BLK", "BlockAP_, ParentID"), "0|BLK");
}

// With automatic numbering the code field is closed and OK draws the code; a drawn code
// too long for a supplier leaves the user only Cancel.
TEST_P(SupplierFormTest, TheSuiteDrawsTheCodeOfANewSupplierWhenItNumbersSuppliers) {
  Sql("insert into DBA.PXSetupAutomaticID (masterID, Autonumber, SegmentName1, SegmentLength1, "
      "SegmentName2, SegmentLength2) values ('APSupplier', 1, 'Supply', 2, '', 3)");
  EXPECT_EQ(Insert("  expect ?APS4:SuppID disabled\n  set ?APS4:SuppName \"Drawn Ltd\"\n" +
                   Required() + "  press ?OK\n"),
            Strings{});
  EXPECT_EQ(Supplier("01001", "SuppName, ParentID"), "Drawn Ltd|01001");
  Sql("update DBA.PXSetupAutomaticID set SegmentName1 = 'LONGPREFIX', SegmentLength1 = 0");
  EXPECT_EQ(Insert(Required() +
                   "  press ?OK\n"
                   "  message \"File Error\" \"Length of Automatic Supplier ID [LONGPREFIX001] "
                   "cannot more than 10 digit, please check setting automatic numbering format\"\n"
                   "  expect ?OK disabled\n  expect ?Cancel focused\n  press ?Cancel\n"),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.APSupplier"), "3");
}

// "Save as Default" keeps the screen as the next new supplier's start, in the INI file or,
// with QEV_UserLimited 1, in the login's preserved store; the two homes do not share it,
// and the supplier list wipes it when it closes.
TEST_P(SupplierFormTest, TheTemplateStartsTheNextNewSupplierFromTheHomeOfTheMoment) {
  for (const char* limited : {"0", "1"}) {
    SCOPED_TRACE(std::string("QEV_UserLimited ") + limited);
    Sql("delete from DBA.PXConfig where Name = 'QEV_UserLimited'");
    Setting("QEV_UserLimited", limited);
    EXPECT_EQ(Insert("  expect ?APS4:Affiliate_ \"off\"\n  set ?APS4:City \"Bogor\"\n"
                     "  tab ?GroupingTab\n  set ?APS4:Affiliate_ on\n  press ?SaveDefault\n"
                     "  press ?Cancel\n"),
              Strings{});
    EXPECT_EQ(Insert("  expect ?APS4:City \"Bogor\"\n  tab ?GroupingTab\n"
                     "  expect ?APS4:Affiliate_ \"on\"\n  press ?Cancel\n"),
              Strings{});
  }
  // Back in the INI home the template is the one kept there, and the list wipes it.
  Sql("update DBA.PXConfig set Value = '0' where Name = 'QEV_UserLimited'");
  EXPECT_EQ(Play("window \"Supplier\"\n  close\n", &torva::TAPSUPPLIER), Strings{});
  EXPECT_EQ(Insert("  expect ?APS4:City \"\"\n  tab ?GroupingTab\n  expect ?APS4:Affiliate_ \"off\"\n"
                   "  press ?Cancel\n"),
            Strings{});
}

// The tabs of what hangs on a supplier open for a stored supplier only; the Tax Group tab
// shows while the company uses supplier tax groups; rights hide the blocks and the bank
// buttons, not the tax group's.
TEST_P(SupplierFormTest, TheTabsAndTheRightsShapeTheForm) {
  Setting("UseSupplierTaxGroup_", "1");
  EXPECT_EQ(Insert("  expect ?TaxGroupTab disabled\n  expect ?BankTab disabled\n  press ?Cancel\n"),
            Strings{});
  AddLogin("CLERK", 0);
  // Access, ID&General, Grouping, Tax Group and Bank Info; not Block nor Insert.
  Grant("FAPSupplier", "CLERK", 1 | 1 << 6 | 1 << 8 | 1 << 9 | 1 << 12);
  ActAs("CLERK");
  EXPECT_EQ(Change("S1",
                   "  expect ?TaxGroupTab enabled\n  expect ?BankTab enabled\n"
                   "  expect ?APS4:BlockAP_ hidden\n  expect ?APS4:BlockReceive_ hidden\n"
                   "  expect ?APS4:BlockPurchase_ hidden\n"
                   "  tab ?TaxGroupTab\n  expect ?InsertTaxGroup enabled\n"
                   "  tab ?BankTab\n  expect ?InsertBank disabled\n  press ?Cancel\n"),
            Strings{});
  ActAs("ANN");
  Sql("update DBA.PXConfig set Value = '0' where Name = 'UseSupplierTaxGroup_'");
  EXPECT_EQ(Change("S1", "  expect ?TaxGroupTab hidden\n  press ?Cancel\n"), Strings{});
}

// An extra field shows under the company's caption for it, with its "..." button only while
// its check is on; a viewed supplier opens no lookup and OK closes it unchanged.
TEST_P(SupplierFormTest, ExtraFieldsShowByTheirCaptionsAndAViewedSupplierOpensNoLookup) {
  Setting("AP_Supp3Name", "Region :");
  Setting("AP_Supp3Val", "0");
  LoadSupplier("S1");
  EXPECT_EQ(Play(R"(window "View Record"
  tab ?OtherTab
  expect ?ExtraField3:Prompt "Region :"
  expect ?APS4:ExtraField3 visible
  expect ?LookupExtraField3 hidden
  expect ?APS4:ExtraField1 hidden
  expect ?LookupExtraField1 hidden
  press ?LookupDispatch
  press ?OK
)",
                 &torva::FAPSUPPLIER, runtime::kViewRecord),
            Strings{});
  EXPECT_EQ(Supplier("S1", "SuppName, DispatchID"), "Sinar Jaya|");
}

TORVA_FOR_EACH_ENGINE(SupplierFormTest);

}  // namespace
}  // namespace suppliertest

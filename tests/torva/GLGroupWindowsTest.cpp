// The AP G/L integration groups played through the scripted driver on a fresh database of
// each engine: the group code's characters, the accounts of a group per entity (only an
// unblocked system account of the row's entity is taken), the entity that locks once the
// row has an account, the accounts the form carries unseen, and the group's own rows under
// its name.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/report/ReportOutput.h"
#include "platform/quarn/records/AP.h"
#include "server/PassThrough.h"
#include "server/routines/RoutineRegistry.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class GLGroupWindowsTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    AddGLGroup("LOCAL", "Local suppliers");
    AddGLGroup("IMPORT", "Importers");
    AddAccount(11, "2100", "ENT1");
    AddAccount(12, "2110", "ENT1");
    AddAccount(13, "2120", "ENT1");
    AddAccount(21, "2100", "ENT2");           // the same code in the other entity
    AddAccount(14, "2190", "ENT1", 3, true);  // blocked
    AddAccount(15, "6100", "ENT1", 0);        // an ordinary account
    AddAccount(22, "2200", "ENT2");           // of the other entity only
    quarn::APG() = {};
    quarn::APG().ID = "LOCAL";
    quarn::APG().Description = "Local suppliers";
  }

  static void AddRow(const std::string& group, const std::string& entity,
                     const std::string& accounts = "0, 0, 0, 0, 0") {
    server::Status s = server::PassThrough::Execute(
        "insert into DBA.APGLGroupDtl (ID, EntityID, AP_Acc, AP_TempAcc, Purchase_Acc, "
        "AP_Advance, VAT) values ('" +
        group + "', '" + entity + "', " + accounts + ")");
    ASSERT_TRUE(s) << s.Message();
  }
  static void LoadRow(const std::string& group, const std::string& entity) {
    quarn::APG2() = {};
    quarn::APG2().ID = group;
    quarn::APG2().EntityID = entity;
    ASSERT_EQ(classlib::FileManager::ForFile("APGLGROUPDTL").TryFetch("KEY1"), 0);
  }
};

TEST_P(GLGroupWindowsTest, AGroupCodeWithAForbiddenCharacterIsRefusedAndCleared) {
  struct Case {
    const char* code;
    bool refused;
    bool asksTheDatabase;
  } cases[] = {
      {"NEW", false, true},
      {"N'EW", true, false},  // refused at once
      {"N EW", true, true},
      {"N\"EW", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Sql("delete from DBA.APGLGroup where Description = 'Typed'");
    std::string script =
        "window \"Record Will Be Added\"\n  set ?APG:ID " + testsupport::Quoted(c.code) + "\n";
    if (c.refused) {
      script +=
          "  message \"Windows: Group ID\" \"Cannot contain any of the following characters:', "
          "\\\"[space]\"\n  expect ?APG:ID \"\"\n  press ?Cancel\n";
    } else {
      script += "  set ?APG:Description \"Typed\"\n  press ?OK\n";
    }
    EXPECT_EQ(Play(script, &torva::FPGLGROUP, runtime::kInsertRecord), Strings{});
    EXPECT_EQ(Rows("select ID from DBA.APGLGroup where Description = 'Typed'"),
              c.refused ? "" : c.code);
    std::string written = c.code;
    for (size_t at = written.find('\''); at != std::string::npos; at = written.find('\'', at + 2))
      written.insert(at, "'");
    EXPECT_EQ(Sent("SELECT DBA.PX_CheckPunctuation('" + written + "')"), c.asksTheDatabase);
  }
}

// A check the database cannot answer does not vouch for the code: the driver's message is
// shown and the code refused.
TEST_P(GLGroupWindowsTest, ACodeTheDatabaseCouldNotCheckIsRefused) {
  const server::RoutineDefinition* check = server::RoutineRegistry::Find("PX_CheckPunctuation");
  ASSERT_NE(check, nullptr);
  server::RoutineDefinition original = *check;
  server::RoutineDefinition failing = original;
  failing.body = [](server::RoutineCall&) {
    return core::Result<server::SqlValue>::Failure("the check is out of order");
  };
  server::RoutineRegistry::Register(failing);
  Strings failures = Play(R"(
window "Record Will Be Added"
  set ?APG:ID "NEW"
  message "File Error" "the check is out of order"
  expect ?APG:ID ""
  press ?Cancel
)",
                          &torva::FPGLGROUP, runtime::kInsertRecord);
  server::RoutineRegistry::Register(original);
  EXPECT_EQ(failures, Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.APGLGroup"), "2");
}

TEST_P(GLGroupWindowsTest, TheAccountListShowsTheGroupsOwnRowsUnderItsName) {
  AddRow("LOCAL", "ENT1", "11, 12, 0, 0, 0");
  AddRow("LOCAL", "ENT2", "21, 0, 0, 0, 0");
  AddRow("IMPORT", "ENT1", "13, 0, 0, 0, 0");
  EXPECT_EQ(Play(R"(
window "Local suppliers"
  expect ?List rows 2
  expect ?List row 1 "LOCAL" "ENT1" "2100" "2110" ""
  expect ?List row 2 "LOCAL" "ENT2" "2100" "" ""
  close
)",
                 &torva::TAPGLGROUPDTL),
            Strings{});
}

// Each shown account takes only an unblocked system account of the row's entity; any
// other code is cleared without a word, and a blank one leaves the row without it.
TEST_P(GLGroupWindowsTest, AnAccountMustBeAnUnblockedSystemAccountOfTheRowsEntity) {
  struct Case {
    const char* tab;
    const char* entry;
    const char* code;
    const char* stored;  // the COAID in the column
    const char* column;
  } cases[] = {
      {"?PayableTab", "?LOC:APAccCode", "2100", "11", "AP_Acc"},  // ENT1's 2100, not ENT2's
      {"?PayableTab", "?LOC:TempAccCode", "2190", "0", "AP_TempAcc"},
      {"?PayableTab", "?LOC:DeferredPmtCode", "6100", "0", "AP_DeferredPmt"},
      {"?TaxTab", "?LOC:TaxAccCode", "2200", "0", "VAT"},
      {"?ForexTab", "?LOC:UnrealizedCode", "2110", "12", "AP_Unrealized"},
      {"?ForexTab", "?LOC:RealizedCode", "", "0", "AP_Realized"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Sql("delete from DBA.APGLGroupDtl");
    bool taken = std::string(c.stored) != "0";
    std::string script = std::string("window \"Record Will Be Added\"\n") +
                         "  expect ?APG2:ID \"LOCAL\"\n  set ?LOC:EntityName \"Head office\"\n" +
                         "  tab " + c.tab + "\n  set " + c.entry + " " + testsupport::Quoted(c.code) + "\n" +
                         "  expect " + c.entry + " " + testsupport::Quoted(taken ? c.code : "") +
                         "\n  press ?OK\n";
    EXPECT_EQ(Play(script, &torva::FAPGLGROUPDTL2, runtime::kInsertRecord), Strings{});
    EXPECT_EQ(Rows(std::string("select EntityID, ") + c.column + " from DBA.APGLGroupDtl"),
              std::string("ENT1|") + c.stored);
  }
}

// The entity is chosen first: once the row has an account it stays, until every account
// that locks it is cleared again; the advance account does not lock it.
TEST_P(GLGroupWindowsTest, TheEntityIsLockedWhileTheRowHasAnAccount) {
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?LOC:EntityName "Head office"
  expect ?LOC:EntityName enabled
  set ?LOC:APAccCode "2100"
  expect ?LOC:EntityName disabled
  tab ?TaxTab
  set ?LOC:TaxAccCode "2120"
  tab ?PayableTab
  set ?LOC:APAccCode ""
  expect ?LOC:EntityName disabled
  tab ?TaxTab
  set ?LOC:TaxAccCode ""
  tab ?PayableTab
  expect ?LOC:EntityName enabled
  press ?Cancel
)",
                 &torva::FAPGLGROUPDTL2, runtime::kInsertRecord),
            Strings{});

  AddRow("LOCAL", "ENT1", "0, 0, 0, 11, 0");  // the advance account only
  LoadRow("LOCAL", "ENT1");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?LOC:EntityName enabled
  press ?Cancel
)",
                 &torva::FAPGLGROUPDTL2, runtime::kChangeRecord),
            Strings{});
}

// The accounts the form does not show keep what they hold, and lock the entity too.
TEST_P(GLGroupWindowsTest, ARowKeepsTheAccountsTheFormDoesNotShow) {
  AddRow("LOCAL", "ENT1", "11, 0, 13, 12, 0");
  LoadRow("LOCAL", "ENT1");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?LOC:APAccCode "2100"
  expect ?LOC:APAccDesc "Account 2100 of ENT1"
  set ?LOC:APAccCode ""
  expect ?LOC:EntityName disabled
  set ?LOC:TempAccCode "2110"
  press ?OK
)",
                 &torva::FAPGLGROUPDTL2, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select AP_Acc, AP_TempAcc, Purchase_Acc, AP_Advance from DBA.APGLGroupDtl"),
            "0|12|13|12");
}

// Print prints the groups with the accounts of each entity under the report identifier.
TEST_P(GLGroupWindowsTest, PrintPrintsTheGroupsWithTheirAccounts) {
  AddRow("LOCAL", "ENT1", "11, 0, 0, 0, 0");
  RegisterReport("1010032", "AP_GLGroup.rpt");
  report::ReportOutput::Shared().ClearRecords();
  EXPECT_EQ(Play("window \"AP G/L Integration Group\"\n  press ?Print\n  close\n",
                 &torva::TAPGLGROUP),
            Strings{});
  EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('1010032" + std::string(25, ' ') + "')"));
  auto printed = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(printed);
  EXPECT_EQ(printed->title, "Setup AP GL Grouping");
  if (std::string text = LastPrintedText(); !text.empty()) {
    for (const char* shown : {"Setup AP GL Grouping", "Local suppliers", "Importers", "ENT1", "2100"}) {
      EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    }
  }
}

TORVA_FOR_EACH_ENGINE(GLGroupWindowsTest);

}  // namespace
}  // namespace suppliertest

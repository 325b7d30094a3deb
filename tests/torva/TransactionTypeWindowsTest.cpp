// The transaction-type windows played through the scripted driver on a fresh database of
// each engine: the lists, the forms with their checks, the rights, the users of a type
// and their copy; what the user sees, the rows left behind and the SQL text sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/access/Administration.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/platform/quarn/QuarnTest.h"
#include "tests/platform/quarn/ScriptedTest.h"
#include "tests/support/PassThroughRows.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/types/TypeWindows.h"

namespace {

using quarntest::Player;
using Strings = std::vector<std::string>;

constexpr const char* kWrittenFiles[] = {"RPTRTYPE", "RPTRTYPEUSERS"};

class TransactionTypeWindowsTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CurrentSiteID() = "HQ";
    quarn::GLO_CurrentEntityID() = "ENT1";
    quarn::GLO_SiteID1() = "A";
    quarn::GLO_SiteID2() = "M";
    AddLogin("ANN", 3, "Ann", "Lee");
    ActAs("ANN");
    // The module's start gives its error manager to the files the windows write.
    for (const char* file : kWrittenFiles) {
      classlib::FileManager::SetErrorsFor(file, torva::ErrorReference());
    }
    for (const char* sql : {
             "insert into DBA.PXEntity (EntityID, Description) values ('ENT1', 'First')",
             "insert into DBA.PXEntity (EntityID, Description) values ('ENT2', 'Second')",
             "insert into DBA.PXXRType (XRType, Description) values ('BI', 'Central bank')",
             "insert into DBA.PXXRType (XRType, Description) values ('TAX', 'Tax office')",
         }) {
      Sql(sql);
    }
  }

  void TearDown() override {
    for (const char* file : kWrittenFiles) classlib::FileManager::SetErrorsFor(file, nullptr);
    accesslib::CloseSession(quarn::AppNumQueue());
    quarn::AppNumQueue() = 0;
    runtime::GlobalRequest() = runtime::GlobalResponse() = 0;
    QuarnTest::TearDown();
  }

  static void AddLogin(const std::string& login, int level, const std::string& first = "",
                       const std::string& last = "", bool disabled = false) {
    server::Status saved = accesslib::SaveUser({login, first, last, level, disabled});
    ASSERT_TRUE(saved) << saved.Message();
  }
  static void Grant(const std::string& key, const std::string& login, core::LONG mask) {
    server::Status saved = accesslib::SetRights(key, login, mask);
    ASSERT_TRUE(saved) << saved.Message();
  }
  static void ActAs(const std::string& login) {
    accesslib::CloseSession(quarn::AppNumQueue());
    quarn::AppNumQueue() = accesslib::OpenSession(login);
    quarn::GLO_CurrentLogin() = login;
  }

  // A type of the side with its document kind and numbering.
  void AddType(const std::string& code, int side, int kind, const std::string& description,
               char numbering = '1', const std::string& site = "HQ",
               const std::string& entity = "ENT1", int system = 0) {
    Sql("insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, DrCr, RP_, "
        "AppSetID, System_, XRType, XRTypeTax, UseOrder, CL, TaxCalc, UseProject, EntityID) "
        "values ('" + code + "', '" + site + "', '" + description + "', '" + numbering + "', " +
        std::to_string(kind) + ", 'C', " + std::to_string(side) + ", '', " +
        std::to_string(system) + ", 'BI', 'TAX', 0, " + (numbering == '1' ? "0" : "5") +
        ", 'N', 0, '" + entity + "')");
  }
  void AddUser(const std::string& type, const std::string& login) {
    Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + type + "', '" + login +
        "')");
  }

  // Puts the stored type into the buffer, as a list hands it to its form.
  static void Select(const std::string& code) {
    quarn::RPT1().TrType = code;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRTYPE").TryFetch("PK"), 0) << code;
  }

  // Plays the script over the window; the failures, the play's end included. The SQL
  // text the window sent is kept in sent_.
  Strings Play(const std::string& script, const std::function<void()>& procedure,
               int request = 0) {
    Player player(script);
    classlib::PassThroughRecording recording(player);
    runtime::GlobalRequest() = static_cast<uint8_t>(request);
    try {
      procedure();
    } catch (const runtime::ScriptAbort&) {
      // The failure is in the driver's record.
    }
    sent_ = player.Sql();
    return player.Finish();
  }
  bool Sent(const std::string& sql) const {
    return std::find(sent_.begin(), sent_.end(), sql) != sent_.end();
  }
  static std::string Rows(const std::string& sql) { return testsupport::PassThroughRows(sql); }
  static std::string Users() {
    return Rows("select rtrim(TrType), rtrim(LoginID) from DBA.RPTrTypeUsers order by 1, 2");
  }

  Strings sent_;
};

TEST_P(TransactionTypeWindowsTest, AnAPTypeInsertedThroughTheFormIsListedWithItsCreatorAsUser) {
  AddType("PI", 0, 1, "Purchases");
  AddType("SI", 1, 3, "Sales");
  EXPECT_EQ(Play(R"(
window "AP Transaction Type"
  expect ?List rows 1
  expect ?List row 1 "PI" "Purchases" "1"
  press ?Insert
window "Record Will Be Added"
  expect ?RPT1:SiteID "HQ"
  expect ?RPT1:EntityID "ENT1"
  expect ?RPT1:TransCode "Purchase"
  expect ?RPT1:Numbering "Manual"
  expect ?RPT1:CL disabled
  expect ?UsersTab disabled
  expect ?RPT1:TaxCalc "No Tax Calculation"
  set ?RPT1:TrType "PX"
  set ?RPT1:Description "Imports"
  set ?RPT1:Numbering "Continuous"
  expect ?RPT1:CL enabled
  set ?RPT1:CL "6"
  press ?OK
window "AP Transaction Type"
  expect ?List rows 2
  expect ?List row 2 "PX" "Imports" "1"
  close
)",
                 &torva::TAPTRTYPE),
            Strings{});
  EXPECT_EQ(Rows("select rtrim(SiteID), rtrim(EntityID), TransCode, rtrim(DrCr), RP_, "
                 "rtrim(Numbering), CL, rtrim(TaxCalc), System_ from DBA.RPTRType where "
                 "TrType = 'PX'"),
            "HQ|ENT1|1|C|0|2|6|N|0");
  EXPECT_EQ(Users(), "PX|ANN");
  for (const char* check :
       {"select 1 from DBA.PXTrType where TrType='PX'",
        "select 1 from DBA.GLJournalType where JournalType='PX'",
        "select 1 from DBA.PRTrType where TrType='PX'", "select 1 from DBA.CATrType where TrType='PX'",
        "Insert Into DBA.RPTrTypeUsers(TrType,LoginID) on existing skip Values('PX','ANN')"}) {
    EXPECT_TRUE(Sent(check)) << check;
  }
}

TEST_P(TransactionTypeWindowsTest, TheCounterLengthLeavesRoomForTheCodeAndTheSequenceSet) {
  struct Case {
    const char* code;
    const char* method;
    const char* length;
    const char* refusal;  // "" when the length is taken
  } cases[] = {
      {"ABCDE", "Continuous", "10", ""},
      {"ABCDE", "Continuous", "11", "Maximum Counter Length = 10"},
      {"ABCDE", "YYMM", "6", ""},
      {"ABCDE", "YYMM", "7", "Maximum Counter Length = 6"},
      {"AB", "Periodic", "10", "Maximum Counter Length = 9"},
      {"AB", "YYYY", "9", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.method + " " + c.length);
    Sql("delete from DBA.RPTRType");
    std::string script = std::string("window \"Record Will Be Added\"\n") +
                         "  set ?RPT1:TrType \"" + c.code + "\"\n" +
                         "  set ?RPT1:Numbering \"" + c.method + "\"\n" +
                         "  set ?RPT1:CL \"" + c.length + "\"\n";
    if (*c.refusal != 0) {
      script += std::string("  message \"Warning\" \"") + c.refusal + "\"\n" +
                "  press ?OK\n  message \"Warning\" \"" + c.refusal + "\"\n  press ?Cancel\n";
    } else {
      script += "  press ?OK\n";
    }
    EXPECT_EQ(Play(script, &torva::FAPTRTYPE, runtime::kInsertRecord), Strings{});
    EXPECT_EQ(Rows("select CL from DBA.RPTRType"), *c.refusal != 0 ? "" : c.length);
  }
}

TEST_P(TransactionTypeWindowsTest, ManualNumberingClearsTheCounterLengthAndLocksIt) {
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PM"
  set ?RPT1:Numbering "YYMM"
  set ?RPT1:CL "4"
  set ?RPT1:Numbering "Manual"
  expect ?RPT1:CL "0"
  expect ?RPT1:CL disabled
  press ?OK
)",
                 &torva::FAPTRTYPE, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select rtrim(Numbering), CL from DBA.RPTRType"), "1|0");
}

TEST_P(TransactionTypeWindowsTest, ACodeThatAnotherModulesTypeUsesIsRefused) {
  const std::pair<const char*, const char*> tables[] = {
      {"PXTrType (TrType)", "select 1 from DBA.PXTrType where TrType='GJ'"},
      {"GLJournalType (JournalType)", "select 1 from DBA.GLJournalType where JournalType='GJ'"},
      {"PRTrType (TrType)", "select 1 from DBA.PRTrType where TrType='GJ'"},
      {"CATrType (TrType)", "select 1 from DBA.CATrType where TrType='GJ'"},
  };
  for (auto [table, check] : tables) {
    SCOPED_TRACE(table);
    Sql(std::string("insert into DBA.") + table + " values ('GJ')");
    EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?RPT1:TrType "GJ"
  press ?OK
  message "Information" "Please change type, type already used on other Transaction Type"
  press ?Cancel
)",
                   &torva::FAPTRTYPE, runtime::kInsertRecord),
              Strings{});
    EXPECT_TRUE(Sent(check));
    EXPECT_EQ(Rows("select count(*) from DBA.RPTRType"), "0");
    EXPECT_EQ(Users(), "");
    Sql(std::string("delete from DBA.") + std::string(table).substr(0, std::string(table).find(' ')));
  }
}

TEST_P(TransactionTypeWindowsTest, ARefusedDuplicateCodeMakesNobodyAUserOfTheTypeThatHasIt) {
  AddType("PI", 0, 1, "Purchases");
  AddUser("PI", "BOB");
  // The driver's own words for the duplicate, as the form's write will meet them.
  classlib::FileManager& types = classlib::FileManager::ForFile("RPTRTYPE");
  quarn::RPT1() = {};
  quarn::RPT1().TrType = "PI";
  ASSERT_NE(types.TryInsert(), 0);
  std::string refusal = "Adding this record creates a duplicate entry in RPTRTYPE.|" +
                        types.ErrorMessage();
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PI"
  set ?RPT1:Description "Another"
  press ?OK
  message "Duplicate Key" )" + quarntest::Quoted(refusal) + R"(
  press ?Cancel
)",
                 &torva::FAPTRTYPE, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Users(), "PI|BOB");
  EXPECT_EQ(Rows("select rtrim(Description) from DBA.RPTRType"), "Purchases");
  EXPECT_TRUE(std::none_of(sent_.begin(), sent_.end(), [](const std::string& sql) {
    return sql.find("Insert Into DBA.RPTrTypeUsers") != std::string::npos;
  }));
}

TORVA_FOR_EACH_ENGINE(TransactionTypeWindowsTest);

}  // namespace

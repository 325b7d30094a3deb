// The transaction-type windows played through the scripted driver on a fresh database of
// each engine: the forms' checks, the rights, the users of a type and their copy; what the
// user sees, the rows left behind and the SQL text sent. The plain stories of the lists and
// forms (a type added, changed and deleted, the numbering and the system flag of a new
// type, the side a tab chooses) are scenario files: tests/scenarios/ap_transaction_types.txt.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/DatabaseRowSource.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/ReportFolder.h"
#include "platform/quarn/records/RP.h"
#include "platform/report/ReportLibrary.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "server/PassThrough.h"
#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/Logins.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/types/TypeWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

constexpr const char* kWrittenFiles[] = {"RPTRTYPE", "RPTRTYPEUSERS"};

class TransactionTypeWindowsTest : public quarntest::QuarnTest, protected testsupport::Logins {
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
    Nobody();
    runtime::GlobalRequest() = runtime::GlobalResponse() = 0;
    QuarnTest::TearDown();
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
    Strings failures = player.Play(procedure, request);
    sent_ = player.Sql();
    return failures;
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

TEST_P(TransactionTypeWindowsTest, ACodeAndDescriptionInChineseAreStoredAsTyped) {
  auto times = [](const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  const std::string kRefused =
      "window \"Record Will Be Added\" (torva$torva038 P1$QUICKWINDOW) refused the action: "
      "the field takes at most ";
  struct Case {
    std::string code;         // the type's five characters
    std::string description;  // and its forty
    std::string refusal;      // "" when the type is stored
  } cases[] = {
      {"供应", times("供应商发票采购", 3) + "供应商", ""},
      {"供应商发票", times("供应商发票", 8), ""},
      {"采购😀é", times("😀", 39) + "é", ""},
      {"供应商发票供", "",
       "line 2: set ?RPT1:TrType \"供应商发票供\": " + kRefused + "5 characters, not 6"},
      {"PI", times("供", 41),
       "line 3: set ?RPT1:Description \"" + times("供", 41) + "\": " + kRefused +
           "40 characters, not 41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Sql("delete from DBA.RPTRType");
    quarn::RPT1() = {};
    Strings failures = Play("window \"Record Will Be Added\"\n  set ?RPT1:TrType " +
                                testsupport::Quoted(c.code) + "\n  set ?RPT1:Description " +
                                testsupport::Quoted(c.description) + "\n  press ?OK\n",
                            &torva::FAPTRTYPE, runtime::kInsertRecord);
    if (!c.refusal.empty()) {
      ASSERT_FALSE(failures.empty());
      EXPECT_EQ(failures[0], c.refusal);
      EXPECT_EQ(Rows("select count(*) from DBA.RPTRType"), "0");
      continue;
    }
    EXPECT_EQ(failures, Strings{});
    EXPECT_EQ(quarn::RPT1().TrType, c.code);
    EXPECT_EQ(quarn::RPT1().Description, c.description);
    EXPECT_EQ(Rows("select rtrim(TrType), rtrim(Description) from DBA.RPTRType"),
              c.code + "|" + c.description);
    // And back from the row into the record.
    quarn::RPT1() = {};
    Select(c.code);
    EXPECT_EQ(quarn::RPT1().Description, c.description);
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

// The form keeps the type it saved for the rest of the session: opened again for the next
// type, the history key restores a field from it.
TEST_P(TransactionTypeWindowsTest, TheHistoryKeyRestoresFromTheTypeTheFormSavedBefore) {
  ASSERT_EQ(Play(R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PM"
  set ?RPT1:Description "Imports by sea"
  press ?OK
)",
                 &torva::FAPTRTYPE, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PN"
  key Ctrl+' ?RPT1:Description
  expect ?RPT1:Description "Imports by sea"
  press ?OK
)",
                 &torva::FAPTRTYPE, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select rtrim(Description) from DBA.RPTRType where TrType = 'PN'"),
            "Imports by sea");
}

// A new type is kept only with its creator as its first user: a program that ends between
// the two writes (killed, or stopped by a failure) leaves neither behind.
TEST_P(TransactionTypeWindowsTest, AProgramEndingBetweenTheTypeAndItsCreatorLeavesNoType) {
  bool ended = false;
  auto endBeforeTheUserRow = [&ended] {
    server::PassThrough::Observer recording;
    recording = server::PassThrough::SetObserver([&ended, &recording](const std::string& sql) {
      if (sql.starts_with("Insert Into DBA.RPTrTypeUsers")) {
        ended = true;
        throw runtime::ProgramStop("the program ends here");
      }
      if (recording) recording(sql);
    });
    try {
      torva::FAPTRTYPE();
    } catch (const runtime::ProgramStop&) {
    }
    server::PassThrough::SetObserver(std::move(recording));
  };
  Play(R"(
window "Record Will Be Added"
  set ?RPT1:TrType "PM"
  set ?RPT1:Description "Imports by sea"
  press ?OK
)",
       endBeforeTheUserRow, runtime::kInsertRecord);
  ASSERT_TRUE(ended);
  EXPECT_EQ(Rows("select count(*) from DBA.RPTRType where TrType = 'PM'"), "0");
  EXPECT_EQ(Users(), "");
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
  message "Duplicate Key" )" +
                     testsupport::Quoted(refusal) + R"(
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

TEST_P(TransactionTypeWindowsTest, ASystemTypeThatAContraListPaysThroughStaysASystemType) {
  struct Case {
    void (*form)();
    int side, kind;
    const char* column;
  } cases[] = {{&torva::FAPTRTYPE, 0, 12, "AP_TypeID"}, {&torva::FARTRTYPE, 1, 14, "AR_TypeID"}};
  Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS', 'Set', 1)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    Sql("delete from DBA.RPTRType");
    Sql("delete from DBA.CAContraAccList");
    AddType("PY", c.side, c.kind, "Payments", '1', "HQ", "ENT1", 1);
    AddType("PZ", c.side, c.kind, "Other payments", '1', "HQ", "ENT1", 1);
    Sql("update DBA.RPTRType set AppSetID = 'AS'");
    Sql(std::string("insert into DBA.CAContraAccList (ListID, Description, ") + c.column +
        ") values ('L1', 'Bank', 'PY')");
    Select("PY");
    EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?RPT1:System_ visible
  set ?RPT1:System_ off
  message "Warning" "Cannot change system flag, because Type ID has been use in Contra AccountList"
  expect ?RPT1:System_ "on"
  press ?OK
)",
                   c.form, runtime::kChangeRecord),
              Strings{});
    EXPECT_TRUE(Sent(std::string("select 1 from DBA.CAContraAccList where ") + c.column + "='PY'"));
    Select("PZ");
    EXPECT_EQ(Play("window \"Record Will Be Changed\"\n  set ?RPT1:System_ off\n  press ?OK\n",
                   c.form, runtime::kChangeRecord),
              Strings{});
    EXPECT_EQ(Rows("select rtrim(TrType), System_ from DBA.RPTRType order by 1"), "PY|1;PZ|0");
  }
}

TEST_P(TransactionTypeWindowsTest, ATypeWithoutEntityIsRefusedUnlessTheCompanyAllowsIt) {
  AddType("PI", 0, 1, "Purchases", '1', "HQ", "");
  Select("PI");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?ClearEntity hidden
  press ?OK
  press ?Cancel
)",
                 &torva::FAPTRTYPE, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);

  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
      "('UseClearEntityOnTRType_', 'G', 'G', '1')");
  AddType("PR", 0, 2, "Returns");
  Select("PR");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?ClearEntity visible
  press ?ClearEntity
  message "Question" "Clear Entity ID?" -> Yes
  expect ?ClearEntity hidden
  press ?OK
)",
                 &torva::FAPTRTYPE, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select rtrim(TrType), rtrim(EntityID) from DBA.RPTRType order by 1"), "PI|;PR|");
}

TEST_P(TransactionTypeWindowsTest, ANewEntityRemovesTheUsersWhoMayNotSeeItOrTheSite) {
  AddType("PI", 0, 1, "Purchases");
  for (const char* login : {"ANN", "BOB", "CARL"}) AddUser("PI", login);
  for (const char* sql : {"insert into DBA.LoginEntities (LoginID, EntityID) values ('ANN', 'ENT2')",
                          "insert into DBA.LoginEntities (LoginID, EntityID) values ('BOB', 'ENT1')",
                          "insert into DBA.LoginEntities (LoginID, EntityID) values ('CARL', 'ENT2')",
                          "insert into DBA.LoginSites (LoginID, SiteID) values ('ANN', 'HQ')",
                          "insert into DBA.LoginSites (LoginID, SiteID) values ('BOB', 'HQ')"}) {
    Sql(sql);
  }
  Select("PI");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  set ?RPT1:EntityID "ENT2"
  press ?OK
  message "Information" "Changing entity ID will delete users who have no access to the new entity from this transaction type"
)",
                 &torva::FAPTRTYPE, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Users(), "PI|ANN");
  EXPECT_TRUE(Sent(
      "delete from DBA.RPTRTypeUsers where TRType = 'PI' and (not exists(select 1 from "
      "DBA.LoginEntities where LoginID = RPTRTypeUsers.LoginID and EntityID = 'ENT2') or not "
      "exists(select 1 from DBA.LoginSites where LoginID = RPTRTypeUsers.LoginID and SiteID = "
      "'HQ'))"));
}

TEST_P(TransactionTypeWindowsTest, ATypeThatDocumentsUseKeepsItsRateTypes) {
  AddType("PI", 0, 1, "Purchases");
  AddType("PR", 0, 2, "Returns");
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrType, TrNo) values ('HQ', 1, 'PI', 'PI0001')");
  struct Case {
    const char* type;
    const char* state;
  } cases[] = {{"PI", "disabled"}, {"PR", "enabled"}};
  for (const Case& c : cases) {
    Select(c.type);
    EXPECT_EQ(Play(std::string("window \"Record Will Be Changed\"\n  expect ?RateGroup ") + c.state +
                       "\n  expect ?LOC:XRTypeDescription \"Central bank\"\n  press ?Cancel\n",
                   &torva::FAPTRTYPE, runtime::kChangeRecord),
              Strings{})
        << c.type;
    EXPECT_TRUE(Sent(std::string("select if exists (select 1 from DBA.RPTransHdr where trtype='") +
                     c.type + "') then 1 else 0 endif"));
  }
}

TEST_P(TransactionTypeWindowsTest, TheRightsDisableAndHideTheButtonsTheyName) {
  AddLogin("BOB", 1);
  ActAs("BOB");
  AddType("PI", 0, 1, "Purchases");
  AddType("SI", 1, 3, "Sales");
  Grant("TAPTRType", "BOB", 1 | 2 | 64);  // Access, Insert, Print
  Grant("TRPTRType", "BOB", 1 | 64);      // Access, Print_AR
  Grant("fAPTRType", "BOB", 1 | 4);       // Access, Change
  EXPECT_EQ(Play(R"(
window "AP Transaction Type"
  expect ?Insert enabled
  expect ?Change disabled
  expect ?Delete disabled
  expect ?CopyUsers disabled
  expect ?Numbering hidden
  expect ?Print visible
  doubleclick ?List 1
  close
)",
                 &torva::TAPTRTYPE),
            Strings{});
  EXPECT_EQ(Play(R"(
window "AR/AP Transaction Type"
  expect ?Insert disabled
  expect ?PrintAR visible
  expect ?NumberingAR hidden
  expect ?CopyUsersAR hidden
  tab ?Sheet "AP Type"
  expect ?PrintAP hidden
  expect ?NumberingAP hidden
  expect ?CopyUsersAP hidden
  close
)",
                 &torva::TRPTRTYPE_MASTER),
            Strings{});
  Select("PI");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?AddUser disabled
  expect ?EditUser enabled
  expect ?DeleteUser disabled
  press ?Cancel
)",
                 &torva::FAPTRTYPE, runtime::kChangeRecord),
            Strings{});
  Grant("TAPTRType", "BOB", 2 | 4 | 8);  // everything but Access
  EXPECT_EQ(Play("message \"Access Restricted\" \"Access denied !|You have no access to this "
                 "window.\"\n",
                 &torva::TAPTRTYPE),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

TEST_P(TransactionTypeWindowsTest, TheUsersFormOffersTheLoginsOfTheTypesSiteAndEntity) {
  AddLogin("BOB", 1, "Bob", "Ray");
  AddLogin("CARL", 1, "Carl", "Day", true);
  AddLogin("DOROTHEA", 1, "Dorothea", "Long");
  for (const char* login : {"ANN", "BOB", "CARL", "DOROTHEA"}) {
    Sql(std::string("insert into DBA.LoginSites (LoginID, SiteID) values ('") + login + "', 'HQ')");
  }
  for (const char* login : {"ANN", "CARL", "DOROTHEA"}) {
    Sql(std::string("insert into DBA.LoginEntities (LoginID, EntityID) values ('") + login +
        "', 'ENT1')");
  }
  AddType("PI", 0, 1, "Purchases");
  Select("PI");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  tab ?UsersTab
  expect ?UserList rows 0
  press ?AddUser
window "Record Will Be Added"
  expect ?LOC:ActionMessage "Record will be Added"
  expect ?RPU:LoginID rows 2
  set ?RPU:LoginID "DOROTHEA"
  expect ?LOC:FullName "Dorothea Long"
  set ?RPU:LoginID "ANN"
  expect ?LOC:FullName "Ann Lee"
  press ?OK
window "Record Will Be Changed"
  expect ?UserList rows 1
  expect ?UserList row 1 "ANN"
  press ?Cancel
)",
                 &torva::FAPTRTYPE, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Users(), "PI|ANN");
  EXPECT_TRUE(Sent(
      "select 1 where (exists(select * from DBA.LoginEntities where EntityID='ENT1' and "
      "LoginID='BOB') and 0=0) or (0 = 1)"));

  // Types that may go without an entity offer every login of the site.
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
      "('UseClearEntityOnTRType_', 'G', 'G', '1')");
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  expect ?RPU:LoginID rows 3
  expect ?RPU:LoginID row 2 "BOB"
  press ?Cancel
)",
                 &torva::FARTRTYPEUSERS, runtime::kInsertRecord),
            Strings{});
}

TEST_P(TransactionTypeWindowsTest, TheCopyGivesTheChosenTypeTheSourcesUsers) {
  AddType("PI", 0, 1, "Purchases");
  AddType("PR", 0, 2, "Returns");
  AddType("PX", 0, 2, "Elsewhere", '1', "ZZ");
  AddType("SI", 1, 3, "Sales");
  AddUser("PI", "ANN");
  AddUser("PI", "BOB");
  AddUser("PR", "BOB");
  EXPECT_EQ(Play(R"(
window "AP Transaction Type"
  choose ?List "PI"
  press ?CopyUsers
window "Copy AP Transaction type users"
  expect ?FromID "PI"
  expect ?TOID rows 1
  set ?TOID "PR"
  press ?OK
window "AP Transaction Type"
  close
)",
                 &torva::TAPTRTYPE),
            Strings{});
  EXPECT_TRUE(Sent("NoResultCall \"DBA\".RPCopyRPTrTypeUsers('PI   ','PR   ')"));
  EXPECT_EQ(Users(), "PI|ANN;PI|BOB;PR|ANN;PR|BOB");

  EXPECT_EQ(Play(R"(
window "Copy AR Transaction type users"
  expect ?TOID rows 0
  press ?OK
)",
                 [] { torva::PRECOPYARTYPEUSERS("SI"); }),
            Strings{});
  EXPECT_TRUE(Sent("NoResultCall \"DBA\".RPCopyRPTrTypeUsers('SI   ','     ')"));
}

TEST_P(TransactionTypeWindowsTest, TheTypeReportsListTheirSidesTypes) {
  if (!testsupport::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  AddType("PI", 0, 1, "Purchases");
  AddType("SI", 1, 3, "Sales");
  struct Case {
    const char* file;
    const char* title;
    const char* listed;
    const char* left;
  } cases[] = {{"AP_TRType.rpt", "Master AP Transaction Types", "Purchases", "Sales"},
               {"AR_TRType.rpt", "Master AR Transaction Type", "Sales", "Purchases"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto opened = report::ReportLibrary(quarn::ReportFolder()).Open(c.file);
    ASSERT_TRUE(opened) << opened.Error();
    quarn::DatabaseRowSource rows;
    auto rendered = opened->Render(rows);
    ASSERT_TRUE(rendered) << rendered.Error();
    std::filesystem::path pdf = folder_->Path() / "types.pdf";
    std::ofstream(pdf, std::ios::binary) << rendered->pdf;
    std::string text = testsupport::PdfText(pdf);
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    EXPECT_NE(text.find(c.listed), std::string::npos) << text;
    EXPECT_EQ(text.find(c.left), std::string::npos) << text;
  }
}

TEST_P(TransactionTypeWindowsTest, AChangeThatIsNotSavedRemovesNoUsers) {
  AddType("PI", 0, 1, "Purchases", '2');
  AddUser("PI", "BOB");
  Select("PI");
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  set ?RPT1:EntityID "ENT2"
  set ?RPT1:CL "99"
  message "Warning" "Maximum Counter Length = 13"
  press ?OK
  message "Information" "Changing entity ID will delete users who have no access to the new entity from this transaction type"
  message "Warning" "Maximum Counter Length = 13"
  press ?Cancel
)",
                 &torva::FAPTRTYPE, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Users(), "PI|BOB");
  EXPECT_EQ(Rows("select rtrim(EntityID), CL from DBA.RPTRType"), "ENT1|5");
}

TORVA_FOR_EACH_ENGINE(TransactionTypeWindowsTest);

}  // namespace

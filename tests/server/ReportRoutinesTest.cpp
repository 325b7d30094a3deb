#include <gtest/gtest.h>

#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"

namespace {

using server::PassThrough;

// The module's identifier field: seven digits blank-padded to 32 characters.
std::string Padded(const std::string& id) {
  return id + std::string(32 - id.size(), ' ');
}

class ReportRoutinesTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    server::Status added = PassThrough::Execute(
        "insert into DBA.PX_PrintButtonReportFile (ReportID, ReportFile, Label, Permission) "
        "values ('1010031', 'AP_TRType.rpt', 'Print', 0), "
        "('1000001', '\\\\server\\reports\\AP_PurchaseInvoice.rpt', 'Print Invoice', 1)");
    ASSERT_TRUE(added) << added.Message();
  }

  server::SqlValue Answer(const std::string& sql) {
    auto rows = PassThrough::Query(sql);
    EXPECT_TRUE(rows) << sql << ": " << rows.Error();
    EXPECT_TRUE(rows && rows->rows.size() == 1 && rows->rows[0].size() == 1) << sql;
    return rows && !rows->rows.empty() ? rows->rows[0][0] : server::SqlValue::Text("no answer");
  }
};

TEST_P(ReportRoutinesTest, TheReportFileAndLabelOfABlankPaddedIdentifier) {
  EXPECT_EQ(Answer("Select DBA.PX_CallReportID('" + Padded("1010031") + "')").AsText(),
            "AP_TRType.rpt");
  EXPECT_EQ(Answer("Select DBA.PX_CallReportID('" + Padded("1000001") + "')").AsText(),
            "\\\\server\\reports\\AP_PurchaseInvoice.rpt");
  EXPECT_EQ(Answer("Select DBA.PX_LabelReportID('" + Padded("1000001") + "')").AsText(),
            "Print Invoice");
  for (const std::string& id : {Padded("1010099"), Padded(""), std::string("10''31")}) {
    EXPECT_TRUE(Answer("Select DBA.PX_CallReportID('" + id + "')").IsNull()) << id;
    EXPECT_TRUE(Answer("Select DBA.PX_LabelReportID('" + id + "')").IsNull()) << id;
  }
}

TEST_P(ReportRoutinesTest, ThePermissionIsTheReportsOrNoneWithoutARow) {
  struct Case {
    std::string id;
    long long permission;
  };
  for (const Case& c :
       {Case{Padded("1000001"), 1}, Case{Padded("1010031"), 0}, Case{Padded("1000002"), 0}}) {
    for (int kind : {2, 3}) {
      std::string sql = "Select DBA.PX_PermissionReportID('" + c.id + "','PI/2024/0001','AP'," +
                        std::to_string(kind) + ")";
      server::SqlValue answer = Answer(sql);
      EXPECT_TRUE(answer.IsNumber()) << sql;
      EXPECT_EQ(answer.AsInteger(), c.permission) << sql;
    }
  }
}

TEST_P(ReportRoutinesTest, AWrongCallIsAFailureWithTheReason) {
  auto failed = PassThrough::Query("Select DBA.PX_CallReportID('1010031', 'extra')");
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.Error().find("wrong number of arguments to PX_CallReportID"), std::string::npos)
      << failed.Error();
}

TORVA_FOR_EACH_ENGINE(ReportRoutinesTest);

}  // namespace

#include "FrameTest.h"

#include <unistd.h>

#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/INIClass.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Schema.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "server/PassThrough.h"
#include "tests/torva/FrameFixtures.h"

namespace frametest {

namespace {
constexpr const char* kLogin = "ANN";
}

server::Database::Initializer FrameTest::Initializer() const { return &quarn::CreateSchema; }

void FrameTest::SetUp() {
  DatabaseTest::SetUp();
  if (!Ready()) return;
  folder_ = std::filesystem::temp_directory_path() /
            ("torva-frame-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  classlib::INIClass::SetFolder(folder_);
  report::ReportOutput::Shared().SetFolder(folder_);
  report::ReportOutput::Shared().ClearRecords();
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  quarn::GLO_CurrentLogin() = kLogin;
  server::Status saved = accesslib::SaveUser({kLogin, "Ann", "Clerk", 1, false});
  ASSERT_TRUE(saved) << saved.Message();
  session_ = accesslib::OpenSession(kLogin);
  quarn::AppNumQueue() = session_;
  Grant(kAllRights);
  Sql("insert into DBA.PXEntity (EntityID, Description) values ('SMJ', 'Sumber Makmur Jaya')");
  Sql("insert into DBA.PXEntity (EntityID, Description) values ('CBN', 'Cahaya Bintang')");
  for (const char* type : {"('PI', 'Purchase invoice', 'SMJ', 0, '2')",
                           "('PR', 'Purchase return', 'SMJ', 0, '2')",
                           "('PY', 'Payment', 'CBN', 0, '1')"}) {
    Sql(std::string("insert into DBA.RPTRType (TrType, Description, EntityID, RP_, Numbering) "
                    "values ") +
        type);
  }
  Sql("insert into DBA.RPTRType (TrType, Description, EntityID, RP_, Numbering) values ('SI', "
      "'Sales invoice', 'SMJ', 1, '2')");
}

void FrameTest::TearDown() {
  accesslib::LogOut(session_);
  quarn::AppNumQueue() = 0;
  accesslib::ds_CloseTables();
  classlib::INIClass::SetFolder({});
  report::ReportOutput::Shared().SetFolder({});
  std::filesystem::remove_all(folder_);
}

void FrameTest::Sql(const std::string& text) {
  server::Status status = server::PassThrough::Execute(text);
  ASSERT_TRUE(status) << text << ": " << status.Message();
}

void FrameTest::Grant(core::LONG mask) {
  server::Status saved = accesslib::SetRights(kListRightsKey, kLogin, mask);
  ASSERT_TRUE(saved) << saved.Message();
}

int FrameTest::Play(void (*procedure)(), const std::string& script, int request) {
  auto parsed = runtime::Script::Parse(script);
  EXPECT_TRUE(parsed.Ok()) << parsed.Error();
  driver_ = std::make_unique<runtime::ScriptedDriver>(parsed.Ok() ? std::move(parsed).Value()
                                                                  : runtime::Script());
  {
    runtime::DriverScope scope(*driver_);
    classlib::PassThroughRecording recording(*driver_);
    runtime::GlobalRequest() = static_cast<uint8_t>(request);
    procedure();
  }
  failures_ = driver_->Finish();
  sent_ = driver_->Sql();
  return runtime::GlobalResponse();
}

std::string FrameTest::Failures() const {
  std::string all;
  for (const std::string& f : failures_) all += f + "\n";
  return all;
}

std::vector<std::string> FrameTest::SentSql() const { return sent_; }

bool FrameTest::Sent(const std::string& text) const {
  for (const std::string& s : sent_) {
    if (s == text) return true;
  }
  return false;
}

}  // namespace frametest

#include "FrameTest.h"

#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/torva/FrameFixtures.h"

namespace frametest {

namespace {
constexpr const char* kLogin = "ANN";
}

void FrameTest::SetUp() {
  ModuleWindowTest::SetUp();
  if (!Ready()) return;
  report::ReportOutput::Shared().SetFolder(folder_->Path());
  report::ReportOutput::Shared().ClearRecords();
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  ActAs(kLogin, 1);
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
  report::ReportOutput::Shared().SetFolder({});
  ModuleWindowTest::TearDown();
}

void FrameTest::Grant(core::LONG mask) { ModuleWindowTest::Grant(kListRightsKey, kLogin, mask); }

int FrameTest::Play(void (*procedure)(), const std::string& script, int request) {
  driver_.reset();
  driver_ = std::make_unique<testsupport::ScriptPlayer>(script);
  failures_ = driver_->Play(procedure, request);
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

#include "tests/torva/PickerTest.h"

#include "platform/core/SqlText.h"
#include "platform/quarn/Settings.h"

namespace pickertest {

void PickerTest::SetUp() {
  ModuleWindowTest::SetUp();
  if (!Ready()) return;
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
}

void PickerTest::TearDown() {
  runtime::GlobalRequest() = runtime::GlobalResponse() = 0;
  ModuleWindowTest::TearDown();
}

int PickerTest::Pick(const std::function<void()>& call, const std::string& script, int request) {
  player_.reset();
  player_ = std::make_unique<testsupport::ScriptPlayer>(script);
  quarn::BrowseFilterRecording filters;
  failures_ = player_->Play(call, request);
  reads_ = filters.Reads();
  return runtime::GlobalResponse();
}

std::string PickerTest::Failures() const {
  std::string all;
  for (const std::string& f : failures_) all += f + "\n";
  return all;
}

bool PickerTest::Sent(const std::string& text) const { return player_ && player_->Sent(text); }

quarn::BrowseFilterRecording::Read PickerTest::Filters(const std::string& label) const {
  for (auto read = reads_.rbegin(); read != reads_.rend(); ++read) {
    if (read->label == label) return *read;
  }
  ADD_FAILURE() << "no list " << label << " read";
  return {};
}

std::string PickerTest::ExpectRows(const std::vector<std::string>& firstColumns,
                                   const std::string& list) {
  std::string lines = "  expect " + list + " rows " + std::to_string(firstColumns.size()) + "\n";
  for (size_t i = 0; i < firstColumns.size(); ++i) {
    lines += "  expect " + list + " row " + std::to_string(i + 1) + " " +
             testsupport::Quoted(firstColumns[i]) + "\n";
  }
  return lines;
}

void PickerTest::Setting(const std::string& key, const std::string& value) {
  Sql("delete from DBA.PXConfig where Name = " + core::SqlString(key));
  if (value != "absent") {
    ASSERT_TRUE(quarn::SETCONFIG(key, "G", "G", value)) << key;
  }
}

}  // namespace pickertest

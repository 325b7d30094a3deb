#pragma once
// The fixture of the shared pickers' tests: the module's window fixture (a fresh database
// on each engine, the module started, the login ANN at work) with a scripted driver that
// plays a picker as a form's lookup calls it, keeping the SQL the picker sent and the
// filters its lists read by; and the rows a list shows, read from the script's
// expectations.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/quarn/browse/BrowseFilterRecording.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/torva/ModuleWindowTest.h"

namespace pickertest {

class PickerTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the call with the request (a form's lookup sets 4) while the script plays;
  // answers GlobalResponse.
  int Pick(const std::function<void()>& call, const std::string& script,
           int request = runtime::kSelectRecord);
  // What went wrong in the last pick ("" when all went as scripted).
  std::string Failures() const;
  bool Sent(const std::string& text) const;
  // The filters of the last read of the list with the label in the last pick.
  quarn::BrowseFilterRecording::Read Filters(const std::string& label = "SQL1") const;

  // The script lines that expect the list to show exactly these rows, by their first
  // column: "expect ?List rows 2", "expect ?List row 1 \"A\"" ...
  static std::string ExpectRows(const std::vector<std::string>& firstColumns,
                                const std::string& list = "?List");
  // A company setting stored, or removed for "absent".
  void Setting(const std::string& key, const std::string& value);
  void Sql(const std::string& text) { QuarnTest::Sql(text); }

 private:
  std::unique_ptr<testsupport::ScriptPlayer> player_;
  std::vector<std::string> failures_;
  std::vector<quarn::BrowseFilterRecording::Read> reads_;
};

}  // namespace pickertest

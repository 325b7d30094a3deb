#pragma once
// Playing a script of the scripted UI driver in a test: the driver, installed for the
// calling thread, that also notes the icon of every message box.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/PassThroughRecording.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"

namespace quarntest {

class Player : public runtime::ScriptedDriver {
 public:
  explicit Player(const std::string& script) : ScriptedDriver(Parse(script)), scope_(*this) {}

  int Message(const runtime::MessageBox& box) override {
    icons.push_back(box.icon);
    return ScriptedDriver::Message(box);
  }

  std::vector<std::string> icons;

 private:
  static runtime::Script Parse(const std::string& text) {
    auto script = runtime::Script::Parse(text);
    EXPECT_TRUE(script.Ok()) << script.Error();
    return script.Ok() ? std::move(script).Value() : runtime::Script();
  }
  runtime::DriverScope scope_;
};

// Plays the script while the procedure runs with the request in GlobalRequest: the
// failures, the play's end included; the SQL text the windows sent goes to `sent`.
inline std::vector<std::string> PlayScript(const std::string& script,
                                           const std::function<void()>& procedure, int request,
                                           std::vector<std::string>& sent) {
  Player player(script);
  classlib::PassThroughRecording recording(player);
  runtime::GlobalRequest() = static_cast<uint8_t>(request);
  try {
    procedure();
  } catch (const runtime::ScriptAbort&) {
    // The failure is in the driver's record.
  }
  sent = player.Sql();
  return player.Finish();
}

// A text as a script writes it between double quotes.
inline std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace quarntest

#pragma once
// Playing a script of the scripted UI driver in a test: the driver, installed for the
// calling thread, that also notes the icon of every message box.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

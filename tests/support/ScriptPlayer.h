#pragma once
// Plays a script of the scripted UI driver in a test: the script parsed (a text that does
// not parse fails the test and plays as the empty script), the player the calling thread's
// driver from its making until Play has run, the icon of every message box noted, and Play
// running a procedure under it with the SQL text it sends recorded. The tests' thread only.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/PassThroughRecording.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"

namespace testsupport {

// The script the text writes; a text that does not parse fails the test.
inline runtime::Script ParseScript(const std::string& text) {
  auto script = runtime::Script::Parse(text);
  EXPECT_TRUE(script.Ok()) << script.Error();
  return script.Ok() ? std::move(script).Value() : runtime::Script();
}

// A driver of the script, for a test that installs it itself (runtime::DriverScope).
inline runtime::ScriptedDriver Driver(const std::string& script) {
  return runtime::ScriptedDriver(ParseScript(script));
}

class ScriptPlayer : public runtime::ScriptedDriver {
 public:
  explicit ScriptPlayer(const std::string& script) : ScriptedDriver(ParseScript(script)) {
    scope_.emplace(*this);
  }

  int Message(const runtime::MessageBox& box) override {
    icons.push_back(box.icon);
    return ScriptedDriver::Message(box);
  }

  // Runs the procedure with GlobalRequest set to the request until it returns or the
  // driver ends the play; the failures, the play's end included. The player is no longer
  // the thread's driver afterwards; what it saw stays readable.
  std::vector<std::string> Play(const std::function<void()>& procedure, int request = 0) {
    if (!scope_) scope_.emplace(*this);
    {
      classlib::PassThroughRecording recording(*this);
      runtime::GlobalRequest() = static_cast<uint8_t>(request);
      try {
        procedure();
      } catch (const runtime::ScriptAbort&) {
        // The failure is in the driver's record.
      }
    }
    scope_.reset();
    return Finish();
  }

  // Whether Play sent exactly this SQL text.
  bool Sent(const std::string& text) const {
    const std::vector<std::string>& sent = Sql();
    return std::find(sent.begin(), sent.end(), text) != sent.end();
  }

  // Whether Play sent a text that is the pattern with its one '%' standing for a number
  // (a session drawn at random).
  bool SentLike(const std::string& pattern) const {
    size_t mark = pattern.find('%');
    std::string head = pattern.substr(0, mark), tail = pattern.substr(mark + 1);
    for (const std::string& text : Sql()) {
      if (text.size() <= head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
          text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        continue;
      std::string number = text.substr(head.size(), text.size() - head.size() - tail.size());
      if (number.find_first_not_of("0123456789") == std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> icons;

 private:
  std::optional<runtime::DriverScope> scope_;
};

// A player that answers the boxes of one caption itself and keeps their texts: the
// driver's own messages ("File Error") or the report engine's, whose wording differs
// between the engines or the printers.
class MessageWatch : public ScriptPlayer {
 public:
  MessageWatch(const std::string& script, std::string caption)
      : ScriptPlayer(script), caption_(std::move(caption)) {}
  int Message(const runtime::MessageBox& box) override {
    if (box.caption != caption_) return ScriptPlayer::Message(box);
    texts.push_back(box.text);
    return runtime::button::kOk;
  }
  std::vector<std::string> texts;

 private:
  std::string caption_;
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

}  // namespace testsupport

#pragma once
// What a scripted user does, window by window: the steps of the scripted driver, read
// from lines such as
//   window "AP Transaction Type"
//     choose ?List "PI"
//     press ?Change
//     message "Warning" "Transaction No already exists" -> OK
//     expect ?RPT1:Description "Purchase"
// docs/scenarios.md describes every step. A plain value type.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace runtime {

struct ScriptStep {
  enum class Kind {
    Set,          // set ?Control "value" (types, checks, chooses the radio or entry)
    Press,        // press ?Button
    Key,          // key Ctrl+F8 [?Control]
    Choose,       // choose ?List 2 | "text"
    DoubleClick,  // doubleclick ?List 2 | "text"
    Tab,          // tab ?Tab | tab ?Sheet "text"
    Focus,        // focus ?Control
    Close,        // close
    Resize,       // resize 400 300
    Toolbar,      // toolbar Insert
    Header,       // header ?List 2: a click on the header of column 2
    Scroll,       // scroll ?List down | up | pagedown | pageup | top | bottom
    Wait,         // wait: until another thread posts an event to the window
    Expect,       // expect ... (see ExpectKind)
    Message,      // message "Caption" "Text" [-> Button]
    Stop,         // stop "Text" [-> abort | ignore]
    Popup,        // popup "Entry" | popup none
  };
  enum class ExpectKind {
    Value, Text, State, Rows, Row, Selected, Caption, Tab, Header, Group, Width
  };

  Kind kind = Kind::Close;
  std::string window;  // caption, label or resource; "" before any window line: any
  int line = 0;
  std::string source;  // the line as written, for reports

  std::string control;             // "?OK"
  std::string value;               // text to set, expected text, message text, popup entry
  std::vector<std::string> cells;  // expected cells of a row
  size_t row = 0;                  // row number, 0 when chosen by text
  int key = 0;
  int width = 0, height = 0;
  ExpectKind expect = ExpectKind::Value;
  std::string state;  // enabled, disabled, hidden, visible, readonly, editable, required,
                      // optional, password, focused
  std::string caption;  // of a message
  std::string answer;   // button name, "abort"/"ignore"; "" for the default
};

class Script {
 public:
  static core::Result<Script> Parse(std::string_view text);
  // Adds one line (a window line starts a new block); blank lines and comments add nothing.
  core::Result<bool> AddLine(std::string_view line, int lineNumber);

  const std::vector<ScriptStep>& Steps() const { return steps_; }
  bool Empty() const { return steps_.empty(); }

 private:
  std::vector<ScriptStep> steps_;
  std::string window_;
};

// The step in words, for logs: "window \"X\": press ?OK".
std::string DescribeStep(const ScriptStep& step);

}  // namespace runtime

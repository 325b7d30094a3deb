#pragma once
// A window as its resource describes it: label, caption, icon and the controls in order,
// each with its equate, text, picture, use variable, keys, tip and initial state. No
// coordinates: a front end lays the controls out in order. Immutable once loaded; safe
// to share between threads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class ControlKind {
  Prompt,
  String,
  Entry,
  Text,
  Spin,
  Check,
  Option,
  Radio,
  DropList,
  Combo,
  List,
  Button,
  Image,
  Sheet,
  Tab,
  Group,
  Region,
  Progress,
};

// "prompt", "droplist" ...: the names resources use.
std::string_view ControlKindName(ControlKind kind);
std::optional<ControlKind> ParseControlKind(std::string_view name);

// Kinds whose value the user types or chooses, and that the accept-all pass visits.
bool TakesInput(ControlKind kind);

struct ControlDefinition {
  ControlKind kind = ControlKind::Prompt;
  std::string equate;   // "?OK", "?RPT:TrNo"
  std::string text;     // caption of prompts, buttons, checks, radios, tabs, groups
  std::string picture;  // "@s15", "@n-14"; "" for none
  std::string use;      // the use variable's name ("RPT:TrNo"); "" for none
  std::string tip;
  std::string icon;               // image of a button or an image control
  std::string format;             // list and drop-list columns
  std::vector<std::string> from;  // fixed entries of a drop list: "Exclude|#E" gives text and value
  std::vector<int> keys;          // keys that press the control
  std::vector<int> alerts;        // keys alerted on the control
  std::string trueValue = "1", falseValue = "0";  // check box
  std::string value;                              // radio
  int low = 0, high = 100, step = 1;              // spin and progress range
  bool disabled = false, hidden = false, readOnly = false, required = false, skip = false;
  bool isDefault = false;  // the button Enter presses
  bool password = false;   // an entry that shows none of what is typed
  int parent = -1;         // index of the enclosing sheet, tab, group, option or region
};

struct WindowDefinition {
  std::string resource;  // "torva$torva034"
  std::string label;     // "P1$BROWSEWINDOW"
  std::string caption;
  std::string icon;
  std::vector<int> alerts;
  std::vector<ControlDefinition> controls;  // in order; a control's number is its index + 1
};

}  // namespace runtime

#pragma once
// Message boxes and the stop prompt. A message has a text ('|' breaks a line), a
// caption, an icon, a set of buttons and a default; the user's choice comes back as the
// button's value. Shown through the calling thread's UI driver, translated by the
// translator of the thread's top window.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Window;

namespace button {
inline constexpr int kOk = 1;
inline constexpr int kYes = 2;
inline constexpr int kNo = 4;
inline constexpr int kAbort = 8;
inline constexpr int kRetry = 16;
inline constexpr int kIgnore = 32;
inline constexpr int kCancel = 64;
inline constexpr int kHelp = 128;
}  // namespace button

namespace icon {
inline constexpr const char* kNone = "";
inline constexpr const char* kExclamation = "Exclamation";
inline constexpr const char* kQuestion = "Question";
inline constexpr const char* kHand = "Hand";
inline constexpr const char* kAsterisk = "Asterisk";  // information
}  // namespace icon

// "OK", "Yes" ... for one button value; "" for a value that is not one button.
std::string_view ButtonName(int button);
// The button named ("yes", "&Yes", "OK"), or 0.
int ParseButtonName(std::string_view name);

struct MessageBox {
  std::string text;  // as shown: translated, '|' still marking the line breaks
  std::string caption;
  std::string icon;
  int buttons = button::kOk;
  int defaultButton = button::kOk;
  std::vector<std::string> buttonTexts;  // shown texts, in the order of the button values
  Window* window = nullptr;              // the window it belongs to, or none

  std::vector<std::string> Lines() const;
  std::vector<int> Buttons() const;  // the values in the set, lowest first
};

// Shows the message and returns the button chosen. With no default the first button of
// the set is the default.
int Message(std::string_view text, std::string_view caption = "",
            std::string_view iconName = icon::kNone, int buttons = button::kOk,
            int defaultButton = 0);

// Raised when the user answers the stop prompt by ending the program; the host catches
// it at the top, so that every window and file closes on the way out.
class ProgramStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The runtime's stop prompt: shows the text and either returns (the user ignores it and
// the work goes on) or raises ProgramStop (the user ends the program).
void Stop(std::string_view text);

// A popup menu of entries ('-' is a separator, a leading '~' marks an entry that cannot
// be chosen); returns the chosen entry's 1-based number among all entries, or 0 when
// none was chosen. The entries show through the top window's translator unless the
// caller has translated them.
int Popup(const std::vector<std::string>& entries, bool translate = true);

}  // namespace runtime

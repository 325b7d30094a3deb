#pragma once
// The UI driver: what stands between the window model and a user. Each thread that opens
// windows has one driver (DriverScope). A window's event loop asks its driver for the next
// user action on the window's thread, and the model tells the driver about every change
// it should show (windows opened and closed, values, states, texts, colours, lists,
// message boxes). Drivers: the scripted driver of tests, the desktop front end.

#include <string>
#include <vector>

namespace runtime {

class Control;
class Window;
struct MessageBox;

// One thing the user does in a window.
struct UserAction {
  enum class Kind {
    None,            // nothing: the driver was woken because an event was posted
    Type,            // types `text` into an entry, text box, spin or combo
    Press,           // presses a button
    Key,             // presses `key` (with the focus on `control`, or where it is)
    ChooseRow,       // selects `row` of a list
    DoubleClickRow,  // double-clicks `row` of a list
    ChooseEntry,     // chooses entry `row` of a drop list or combo
    ChooseTab,       // brings tab `control` of its sheet to the front
    SetCheck,        // sets a check box `on` or off
    ChooseRadio,     // chooses radio `control` of its option
    Focus,           // moves the focus to `control`
    Close,           // closes the window (its close box)
    Resize,          // the window takes `width` and `height`
    Toolbar,         // presses the frame's toolbar button `control` (a toolbar number)
    HeaderClick,     // clicks the header of column `row` (from 1) of list `control`
    Scroll,          // scrolls list `control`: `key` is the scroll event (3 to 8)
  };

  Kind kind = Kind::None;
  int control = 0;
  std::string text;
  size_t row = 0;
  int key = 0;
  bool on = false;
  int width = 0, height = 0;

  static UserAction Woken() { return {}; }
  static UserAction TypeText(int control, std::string text);
  static UserAction PressButton(int control);
  static UserAction PressKey(int key, int control = 0);
  static UserAction SelectRow(int list, size_t row);
  static UserAction DoubleClick(int list, size_t row);
  static UserAction SelectEntry(int drop, size_t row);
  static UserAction SelectTab(int tab);
  static UserAction Check(int control, bool on);
  static UserAction SelectRadio(int radio);
  static UserAction FocusOn(int control);
  static UserAction CloseWindow();
  static UserAction ResizeTo(int width, int height);
  static UserAction ToolbarButton(int button);
  static UserAction ClickHeader(int list, size_t column);
  // `scrollEvent` is one of event::kScrollUp ... event::kScrollBottom.
  static UserAction ScrollList(int list, int scrollEvent);
};

// What a change notice tells about a control (several may be set at once).
namespace change {
inline constexpr unsigned kValue = 1;  // the shown value or text
inline constexpr unsigned kState = 2;  // enabled, hidden, read-only, required, skip
inline constexpr unsigned kText = 4;   // caption, tip or icon
inline constexpr unsigned kPicture = 8;
inline constexpr unsigned kColour = 16;
inline constexpr unsigned kList = 32;       // rows, columns, headers or icons of a list
inline constexpr unsigned kSelection = 64;  // selected row, chosen tab
}  // namespace change

enum class WindowChange { Caption, Icon, Size, Focus, Texts, Toolbar };

class UiDriver {
 public:
  virtual ~UiDriver() = default;

  // On the window's thread: waits for the user's next action in the window. Returns an
  // action of kind None once Wake has been called, even when Wake came first.
  virtual UserAction NextAction(Window& window) = 0;
  // From any thread: an event was posted to the window, so a waiting NextAction must
  // return. Must neither block nor call into the window.
  virtual void Wake(Window& window) = 0;
  // The runtime refused an action: a control that is disabled, hidden or read-only, a
  // row that does not exist, a control of the wrong kind, a text longer than the entry
  // takes.
  virtual void ActionRefused(Window& window, const UserAction& action, const std::string& why) = 0;
  // The text typed into the control did not read under its picture or fit its variable
  // when the window took it (the accepted event became a rejected one); the control
  // keeps the text, and the user should learn why.
  virtual void InputRejected(Window&, Control&, const std::string& /*why*/) {}

  // Modal questions, on the calling thread.
  virtual int Message(const MessageBox& box) = 0;
  // True when the user ends the program.
  virtual bool Stop(const std::string& text, Window* window) = 0;
  // The 1-based entry chosen, or 0.
  virtual int Popup(const std::vector<std::string>& entries, Window* window) = 0;

  // Changes of the model, on the window's thread.
  virtual void WindowOpened(Window&) {}
  virtual void WindowClosed(Window&) {}
  virtual void WindowChanged(Window&, WindowChange) {}
  virtual void ControlChanged(Window&, Control&, unsigned /*changes*/) {}
};

// The calling thread's driver; a window opened with no driver is a programming error.
UiDriver* CurrentDriver();

// Installs a driver for the calling thread for the scope's lifetime (nesting restores the
// previous one).
class DriverScope {
 public:
  explicit DriverScope(UiDriver& driver);
  ~DriverScope();
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;

 private:
  UiDriver* previous_;
};

}  // namespace runtime

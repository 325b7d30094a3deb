/*
 * Builds the user actions that a driver hands to a window, and keeps track of which driver serves
 * the current thread. Each factory starts from Make and fills in just the fields its kind needs,
 * leaving the others at their defaults. DriverScope installs a driver that CurrentDriver then
 * returns on that thread.
 */
#include "platform/runtime/UiDriver.h"

namespace runtime {

namespace {
// Returned by reference so that DriverScope can replace it; each thread has its own pointer, null
// until a scope sets it.
UiDriver*& ThreadDriver() {
  thread_local UiDriver* driver = nullptr;
  return driver;
}

UserAction Make(UserAction::Kind kind, int control) {
  UserAction a;
  a.kind = kind;
  a.control = control;
  return a;
}
}  // namespace

UserAction UserAction::TypeText(int control, std::string text) {
  UserAction a = Make(Kind::Type, control);
  a.text = std::move(text);
  return a;
}
UserAction UserAction::PressButton(int control) {
  return Make(Kind::Press, control);
}
UserAction UserAction::PressKey(int key, int control) {
  UserAction a = Make(Kind::Key, control);
  a.key = key;
  return a;
}
UserAction UserAction::SelectRow(int list, size_t row) {
  UserAction a = Make(Kind::ChooseRow, list);
  a.row = row;
  return a;
}
UserAction UserAction::DoubleClick(int list, size_t row) {
  UserAction a = Make(Kind::DoubleClickRow, list);
  a.row = row;
  return a;
}
UserAction UserAction::SelectEntry(int drop, size_t row) {
  UserAction a = Make(Kind::ChooseEntry, drop);
  a.row = row;
  return a;
}
UserAction UserAction::SelectTab(int tab) {
  return Make(Kind::ChooseTab, tab);
}
UserAction UserAction::Check(int control, bool on) {
  UserAction a = Make(Kind::SetCheck, control);
  a.on = on;
  return a;
}
UserAction UserAction::SelectRadio(int radio) {
  return Make(Kind::ChooseRadio, radio);
}
UserAction UserAction::FocusOn(int control) {
  return Make(Kind::Focus, control);
}
UserAction UserAction::CloseWindow() {
  return Make(Kind::Close, 0);
}
UserAction UserAction::ResizeTo(int width, int height) {
  UserAction a = Make(Kind::Resize, 0);
  a.width = width;
  a.height = height;
  return a;
}
// The column number travels in the row field.
UserAction UserAction::ClickHeader(int list, size_t column) {
  UserAction a = Make(Kind::HeaderClick, list);
  a.row = column;
  return a;
}
// The scroll event travels in the key field.
UserAction UserAction::ScrollList(int list, int scrollEvent) {
  UserAction a = Make(Kind::Scroll, list);
  a.key = scrollEvent;
  return a;
}
UserAction UserAction::ToolbarButton(int button) {
  return Make(Kind::Toolbar, button);
}

UiDriver* CurrentDriver() {
  return ThreadDriver();
}

DriverScope::DriverScope(UiDriver& driver) : previous_(ThreadDriver()) {
  ThreadDriver() = &driver;
}

// Putting the earlier driver back lets scopes nest, provided they end in reverse order on the
// thread that opened them.
DriverScope::~DriverScope() {
  ThreadDriver() = previous_;
}

}  // namespace runtime

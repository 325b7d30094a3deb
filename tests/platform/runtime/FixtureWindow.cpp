#include "FixtureWindow.h"

#include "platform/runtime/Keys.h"

namespace runtime::testing {

FixtureWindow::FixtureWindow() {
  window.Bind("LOC:Name", name);
  window.Bind("LOC:Amount", amount);
  window.Bind("LOC:Date", date);
  window.Bind("LOC:Blocked", blocked);
  window.Bind("LOC:TaxCalc", taxCalc);
  window.Bind("LOC:Kind", kind);
  window.Bind("LOC:Note", note);
  window.Bind("LOC:Days", days);
  window["?List"].SetFrom(lines);
}

std::string EventText(const Window& w) {
  std::string text = EventName(w.Event());
  if (w.Field() != 0) {
    Control* c = w.FindNumber(w.Field());
    text += " " + (c != nullptr ? c->Equate() : std::to_string(w.Field()));
  }
  if (w.Event() == event::kAlertKey) text += " " + KeyName(w.Keycode());
  return text;
}

std::vector<std::string> FixtureWindow::Run(const std::function<bool(Window&)>& handler) {
  std::vector<std::string> events;
  window.Open();
  while (window.Accept()) {
    events.push_back(EventText(window));
    if (handler && !handler(window)) break;
    if (window.Event() == event::kCloseWindow) break;
  }
  window.Close();
  return events;
}

}  // namespace runtime::testing

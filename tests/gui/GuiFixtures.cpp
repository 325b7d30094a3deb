/*
 * Binds the fixtures' variables to their windows and runs a window's event loop, turning each
 * event taken into a line of text that a test can compare with an expected list.
 */
#include "GuiFixtures.h"

#include "platform/runtime/Keys.h"

namespace gui::testing {

BrowseFixture::BrowseFixture() {
  window["?List"].SetFrom(rows);
}

FormFixture::FormFixture() {
  window.Bind("LOC:Type", type);
  window.Bind("LOC:Description", description);
  window.Bind("LOC:Amount", amount);
  window.Bind("LOC:Kind", kind);
  window.Bind("LOC:Blocked", blocked);
  window.Bind("LOC:TaxCalc", taxCalc);
  window.Bind("LOC:Days", days);
  window.Bind("LOC:Note", note);
  window.Bind("LOC:Total", total);
}

std::string EventText(const runtime::Window& window) {
  std::string text = runtime::EventName(window.Event());
  if (window.Field() != 0) {
    // A field number that belongs to no control, as a toolbar button's, is written as the number
    // itself.
    const runtime::Control* c = window.FindNumber(window.Field());
    text += " " + (c != nullptr ? c->Equate() : std::to_string(window.Field()));
  }
  if (window.Event() == runtime::event::kAlertKey) text += " " + runtime::KeyName(window.Keycode());
  return text;
}

std::vector<std::string> RunWindow(runtime::Window& window, const Handler& handler) {
  std::vector<std::string> events;
  window.Open();
  while (window.Accept()) {
    events.push_back(EventText(window));
    // The event is recorded before the handler sees it, so the one that ends the loop is in the
    // list too.
    bool goOn = handler ? handler(window) : window.Event() != runtime::event::kCloseWindow;
    if (!goOn) break;
  }
  window.Close();
  return events;
}

std::vector<std::string> WithoutFocusEvents(const std::vector<std::string>& events) {
  std::vector<std::string> kept;
  for (const std::string& e : events) {
    // rfind from position 0 is a prefix test: "Selected ?Type" goes, "NewSelection ?List" stays.
    if (e.rfind("Selected", 0) != 0 && e != "GainFocus") kept.push_back(e);
  }
  return kept;
}

}  // namespace gui::testing

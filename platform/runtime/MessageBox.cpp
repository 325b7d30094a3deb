#include "platform/runtime/MessageBox.h"

#include <array>

#include "platform/core/Text.h"
#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Window.h"

namespace runtime {

namespace {

struct ButtonLabel {
  int value;
  std::string_view name;
  std::string_view text;  // as a message box shows it, before translation
};

constexpr std::array<ButtonLabel, 8> kButtons{{
    {button::kOk, "OK", "OK"},
    {button::kYes, "Yes", "&Yes"},
    {button::kNo, "No", "&No"},
    {button::kAbort, "Abort", "&Abort"},
    {button::kRetry, "Retry", "&Retry"},
    {button::kIgnore, "Ignore", "&Ignore"},
    {button::kCancel, "Cancel", "Cancel"},
    {button::kHelp, "Help", "&Help"},
}};

UiDriver& DriverFor(std::string_view what) {
  UiDriver* driver = CurrentDriver();
  if (driver == nullptr) {
    throw std::logic_error("no UI driver on this thread to show " + std::string(what));
  }
  return *driver;
}

std::string Translated(Window* window, std::string_view text) {
  return window != nullptr ? window->Translate(text) : std::string(text);
}

// A message as a whole, or else line by line, so that a table key matches either way.
std::string TranslatedMessage(Window* window, std::string_view text) {
  std::string whole = Translated(window, text);
  if (whole != text || text.find('|') == std::string_view::npos) return whole;
  std::string lines;
  size_t start = 0;
  for (;;) {
    size_t bar = text.find('|', start);
    lines += Translated(window, text.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    lines += '|';
    start = bar + 1;
  }
  return lines;
}

}  // namespace

std::string_view ButtonName(int value) {
  for (const auto& b : kButtons) {
    if (b.value == value) return b.name;
  }
  return "";
}

int ParseButtonName(std::string_view name) {
  std::string plain;
  for (char c : core::Trim(name)) {
    if (c != '&') plain += c;
  }
  for (const auto& b : kButtons) {
    if (core::EqualsIgnoreCase(b.name, plain)) return b.value;
  }
  return 0;
}

std::vector<std::string> MessageBox::Lines() const {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t bar = text.find('|', start);
    lines.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return lines;
}

std::vector<int> MessageBox::Buttons() const {
  std::vector<int> values;
  for (const auto& b : kButtons) {
    if (buttons & b.value) values.push_back(b.value);
  }
  return values;
}

int Message(std::string_view text, std::string_view caption, std::string_view iconName, int buttons,
            int defaultButton) {
  UiDriver& driver = DriverFor("the message \"" + std::string(text) + "\"");
  Window* window = TopWindow();
  MessageBox box;
  box.window = window;
  box.text = TranslatedMessage(window, text);
  box.caption = Translated(window, caption);
  box.icon = std::string(iconName);
  box.buttons = (buttons & 0xFF) != 0 ? buttons & 0xFF : button::kOk;
  std::vector<int> values = box.Buttons();
  box.defaultButton = (defaultButton & box.buttons) != 0 && ButtonName(defaultButton) != ""
                          ? defaultButton
                          : values.front();
  for (int v : values) {
    for (const auto& b : kButtons) {
      if (b.value == v) box.buttonTexts.push_back(Translated(window, b.text));
    }
  }
  int choice = driver.Message(box);
  // A driver that answers with a button the box does not have gets the default.
  if ((choice & box.buttons) == 0 || ButtonName(choice).empty()) return box.defaultButton;
  return choice;
}

void Stop(std::string_view text) {
  UiDriver& driver = DriverFor("the stop prompt \"" + std::string(text) + "\"");
  Window* window = TopWindow();
  if (driver.Stop(std::string(text), window)) throw ProgramStop(std::string(text));
}

int Popup(const std::vector<std::string>& entries, bool translate) {
  UiDriver& driver = DriverFor("a popup menu");
  Window* window = TopWindow();
  std::vector<std::string> shown;
  for (const auto& e : entries) {
    bool off = !e.empty() && e[0] == '~';
    std::string text = off ? e.substr(1) : e;
    shown.push_back((off ? "~" : "") + (translate ? Translated(window, text) : text));
  }
  int choice = driver.Popup(shown, window);
  if (choice < 1 || choice > static_cast<int>(entries.size())) return 0;
  const std::string& chosen = entries[static_cast<size_t>(choice - 1)];
  if (chosen == "-" || (!chosen.empty() && chosen[0] == '~')) return 0;
  return choice;
}

}  // namespace runtime

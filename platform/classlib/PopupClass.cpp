/*
 * Keeps the menu as a list of items in the order they were added and builds the displayed entries
 * from it anew at each Ask. A choice is mapped back to its item by position; a mimic then posts an
 * event to its window, which must outlive the item. Init and Kill empty the list but leave the
 * translator set.
 */
#include "platform/classlib/PopupClass.h"

#include "platform/classlib/TranslatorClass.h"
#include "platform/core/Text.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"

namespace classlib {

namespace {
// Full stops are dropped as well: "&Save As..." becomes "SaveAs".
std::string NameOf(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (c != '&' && c != ' ' && c != '.') name += c;
  }
  return name;
}
}  // namespace

void PopupClass::Init() {
  items_.clear();
}

void PopupClass::Kill() {
  items_.clear();
}

void PopupClass::AddItem(std::string text, std::string name) {
  Item item;
  // The name is derived before the text is moved away on the next line.
  item.name = name.empty() ? NameOf(text) : std::move(name);
  item.text = std::move(text);
  items_.push_back(std::move(item));
}

void PopupClass::AddSeparator() {
  Item item;
  item.separator = true;
  items_.push_back(item);
}

void PopupClass::AddItemMimic(std::string name, runtime::Window& window, int button) {
  Item item;
  // The text is copied now; a later change of the button's text does not reach the menu.
  item.text = window.At(button).Text();
  item.name = name.empty() ? NameOf(item.text) : std::move(name);
  item.window = &window;
  item.button = button;
  items_.push_back(std::move(item));
}

// Of several items with the same name the first is found. Separators have no name and are passed
// over, so an empty name does not find one.
PopupClass::Item* PopupClass::Find(std::string_view name) {
  for (Item& item : items_) {
    if (!item.separator && core::EqualsIgnoreCase(item.name, name)) return &item;
  }
  return nullptr;
}

void PopupClass::SetItemEnable(std::string_view name, bool enabled) {
  if (Item* item = Find(name)) item->enabled = enabled;
}

bool PopupClass::HasItem(std::string_view name) const {
  for (const Item& item : items_) {
    if (!item.separator && core::EqualsIgnoreCase(item.name, name)) return true;
  }
  return false;
}

std::string PopupClass::Ask() {
  std::vector<std::string> entries;
  for (const Item& item : items_) {
    if (item.separator) {
      entries.emplace_back("-");
      continue;
    }
    // A mimic needs its own flag set and its button both enabled and visible at this moment.
    bool enabled = item.enabled;
    if (item.window != nullptr) {
      const runtime::Control& b = item.window->At(item.button);
      enabled = enabled && b.IsEnabled() && b.IsVisible();
    }
    std::string text = translator_ != nullptr ? translator_->Translate(item.text) : item.text;
    entries.push_back((enabled ? "" : "~") + text);
  }
  if (entries.empty()) return "";
  int choice = runtime::Popup(entries, translator_ == nullptr);
  if (choice == 0) return "";
  // Separators take a place in the entries too, so choice 3 is items_[2] whatever stands before
  // it.
  const Item& chosen = items_[static_cast<size_t>(choice - 1)];
  if (chosen.window != nullptr) chosen.window->Post(runtime::event::kAccepted, chosen.button);
  return chosen.name;
}

}  // namespace classlib

#pragma once
// A popup menu of a window: named entries, separators, entries that press a button of the
// window when chosen (mimics), each enabled or not; the texts go through the translator
// it is given. Used on the window's thread.

#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class Window;
}

namespace classlib {

class TranslatorClass;

class PopupClass {
 public:
  void Init();
  void Kill();
  void SetTranslator(const TranslatorClass* translator) { translator_ = translator; }

  // The name defaults to the text without its '&' and blanks ("&Insert" is "Insert").
  void AddItem(std::string text, std::string name = "");
  void AddSeparator();
  // An entry with the button's text that presses the button when chosen; it follows the
  // button's enabled state.
  void AddItemMimic(std::string name, runtime::Window& window, int button);
  void SetItemEnable(std::string_view name, bool enabled);
  bool HasItem(std::string_view name) const;

  // Shows the menu; returns the chosen entry's name (a mimic's button is pressed) or "".
  std::string Ask();

 private:
  struct Item {
    std::string text, name;
    bool enabled = true;
    bool separator = false;
    runtime::Window* window = nullptr;
    int button = 0;
  };
  Item* Find(std::string_view name);

  std::vector<Item> items_;
  const TranslatorClass* translator_ = nullptr;
};

}  // namespace classlib

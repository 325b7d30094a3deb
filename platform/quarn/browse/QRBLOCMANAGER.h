#pragma once
// The locator manager of SQL browses: the search entry, its prompt and its clear button.
// What the user types into the entry and accepts (tab) moves each browse started on it
// to the first row whose sort column reaches the text; the clear button empties the
// entry and shows the lists from their start again. One per window, shared by the
// window's browses; used on the window's thread.

#include <string>

namespace runtime {
class Window;
}

namespace quarn {

class QRBLOCMANAGER {
 public:
  void Init(runtime::Window& window, int entry, int prompt, int clearButton, size_t maxLength);

  int Entry() const { return entry_; }
  int ClearButton() const { return clear_; }
  int Prompt() const { return prompt_; }
  // The text of the entry without its surrounding blanks, at most maxLength characters.
  std::string Text() const;
  void Clear();

 private:
  runtime::Window* window_ = nullptr;
  int entry_ = 0, prompt_ = 0, clear_ = 0;
  size_t maxLength_ = 0;
};

}  // namespace quarn

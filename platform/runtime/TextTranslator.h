#pragma once
// What the window model asks of a translator: the text to show for a design text. A
// window shows every caption, prompt, button, tab, header, tip and message through the
// translator it was given. Implementations must be safe to call from any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

class TextTranslator {
 public:
  virtual ~TextTranslator() = default;
  virtual std::string Translate(std::string_view text) const = 0;
  // Raised whenever the translations or the language change, so that open windows show
  // their texts again.
  virtual uint64_t Generation() const = 0;
};

}  // namespace runtime

#pragma once
// Whether a text fits a text field of a number of characters, and what the field then
// keeps: the text as given, or without its trailing blanks where only they go beyond the
// limit (blanks are padding). The one rule of STRING(n), CSTRING(n), @s pictures and
// entries. A plain value type.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Utf8.h"

namespace core {

struct TextFit {
  enum class Status { Fits, TooLong, InvalidUtf8 };

  static TextFit Of(std::string_view text, size_t limit) {
    // Most texts are ASCII and within the limit even counted in bytes.
    if (text.size() <= limit && IsAscii(text)) return {Status::Fits, text, text, text.size()};
    return Counted(text, limit);
  }

  bool Ok() const { return status == Status::Fits; }
  // Why a field of the type refuses the text: "text of 7 characters does not fit
  // CSTRING(6)", or where the text stops being UTF-8.
  std::string Refusal(std::string_view typeName) const;

  Status status = Status::Fits;
  std::string_view text;  // as given
  std::string_view kept;  // Fits: what the field keeps
  size_t characters = 0;  // of `kept`; TooLong: of the text without its trailing blanks

 private:
  static TextFit Counted(std::string_view text, size_t limit);
};

}  // namespace core

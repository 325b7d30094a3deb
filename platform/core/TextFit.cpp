#include "platform/core/TextFit.h"

#include "platform/core/Text.h"

namespace core {

TextFit TextFit::Counted(std::string_view text, size_t limit) {
  TextFit fit;
  fit.text = text;
  Utf8Scan scan = ScanUtf8(text);
  if (!scan.Valid(text)) {
    fit.status = Status::InvalidUtf8;
    return fit;
  }
  fit.kept = text;
  fit.characters = scan.characters;
  if (fit.characters <= limit) return fit;
  // Trailing blanks are one byte and one character each.
  fit.kept = Clip(text);
  fit.characters -= text.size() - fit.kept.size();
  if (fit.characters > limit) fit.status = Status::TooLong;
  return fit;
}

std::string TextFit::Refusal(std::string_view typeName) const {
  switch (status) {
    case Status::Fits:
      return "";
    case Status::TooLong:
      return "text of " + std::to_string(characters) + " characters does not fit " +
             std::string(typeName);
    case Status::InvalidUtf8:
      return InvalidUtf8Text(text);
  }
  return "";
}

}  // namespace core

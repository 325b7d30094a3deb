/*
 * Converts between a control's value and its text, with the picture choosing the rules.
 * FormatValue goes by the picture's kind, ParseText first by whether the target is numeric.
 */
#include "platform/runtime/FieldText.h"

#include "platform/core/Text.h"

namespace runtime {

std::string FormatValue(const core::Value& value, const core::Picture* picture) {
  if (picture == nullptr) return value.AsText();
  switch (picture->GetKind()) {
    case core::Picture::Kind::String:
    case core::Picture::Kind::Pattern:
      // A pattern picture formats a number as a number, while a text value goes through as text.
      if (value.IsNumber() && picture->GetKind() == core::Picture::Kind::Pattern) {
        return picture->Format(value.AsNumber());
      }
      return picture->Format(std::string_view(value.AsText()));
    default:
      return picture->Format(value.AsNumber());
  }
}

core::Result<core::Value> ParseText(std::string_view text, const core::Picture* picture,
                                    bool numericTarget) {
  using R = core::Result<core::Value>;
  if (numericTarget) {
    // A String picture does not read numbers, so a numeric target under one is parsed as a plain
    // decimal below.
    if (picture != nullptr && picture->GetKind() != core::Picture::Kind::String) {
      auto n = picture->ParseNumber(text);
      if (!n) return R::Failure(n.Error());
      return core::Value(*n);
    }
    std::string_view trimmed = core::Trim(text);
    // Blank input counts as zero; without this test it would reach the decimal parser.
    if (trimmed.empty()) return core::Value(core::Decimal());
    auto n = core::Decimal::Parse(trimmed);
    if (!n) return R::Failure("\"" + std::string(text) + "\" is not a number");
    return core::Value(*n);
  }
  if (picture != nullptr) {
    auto s = picture->ParseString(text);
    if (!s) return R::Failure(s.Error());
    return core::Value(*s);
  }
  return core::Value(text);
}

}  // namespace runtime

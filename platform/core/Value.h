#pragma once
// A value of the runtime's expressions and of field access by name: a number (exact, a
// Decimal; dates are day numbers) or a text. A plain value type.

#include <string>
#include <string_view>

#include "platform/core/Decimal.h"

namespace core {

class Value {
 public:
  Value() : isNumber_(false) {}
  Value(const Decimal& number) : isNumber_(true), number_(number) {}
  Value(int number) : Value(Decimal(number)) {}
  Value(long long number) : Value(Decimal(number)) {}
  Value(std::string text) : isNumber_(false), text_(std::move(text)) {}
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}

  bool IsNumber() const { return isNumber_; }
  // A text reads as the number it spells, or 0 when it spells none.
  Decimal AsNumber() const;
  // A number as its shortest text ("12.5").
  std::string AsText() const;
  // A number is true when not zero, a text when not blank.
  bool IsTrue() const;
  // Whether a text spells a number (after trimming blanks).
  bool LooksNumeric() const;

 private:
  bool isNumber_;
  Decimal number_;
  std::string text_;
};

}  // namespace core

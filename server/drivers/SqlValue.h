#pragma once
// One value of a SQL row or parameter: null, an integer, a real number, an exact decimal
// or a text, as the engine gave it. A plain value type.

#include <string>
#include <string_view>

#include "platform/core/Decimal.h"

namespace server {

class SqlValue {
 public:
  enum class Kind { Null, Integer, Real, Decimal, Text };

  SqlValue() = default;
  static SqlValue Null() { return SqlValue(); }
  static SqlValue Integer(long long value);
  static SqlValue Real(double value);
  static SqlValue Number(const core::Decimal& value);
  static SqlValue Text(std::string value);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsNumber() const {
    return kind_ == Kind::Integer || kind_ == Kind::Real || kind_ == Kind::Decimal;
  }
  bool IsText() const { return kind_ == Kind::Text; }

  // Conversions as the runtime makes them: null is 0 or empty, a text reads as the number
  // it spells (0 when it spells none), a number as its shortest text; a real number
  // reads as the decimal it stands for (see DecimalOfReal).
  long long AsInteger() const;
  double AsReal() const;
  core::Decimal AsDecimal() const;
  std::string AsText() const;

  friend bool operator==(const SqlValue& a, const SqlValue& b);

 private:
  Kind kind_ = Kind::Null;
  long long integer_ = 0;
  double real_ = 0;
  core::Decimal decimal_;
  std::string text_;
};

}  // namespace server

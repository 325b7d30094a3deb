#pragma once
// A value of a report row or parameter: nothing (SQL null), a text, an exact number or a
// date, as the data query returns it and the engine binds it. A plain value type.

#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"

namespace report {

class DataValue {
 public:
  enum class Kind { Null, Text, Number, Date };

  DataValue() = default;
  static DataValue Text(std::string text) { return DataValue(std::move(text)); }
  static DataValue Number(const core::Decimal& number) { return DataValue(number); }
  // No date (day 0) is null, as an empty date column reads.
  static DataValue Date(core::Date date) { return date.IsEmpty() ? DataValue() : DataValue(date); }

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  // Valid only for a value of that kind.
  const std::string& AsText() const { return std::get<std::string>(value_); }
  const core::Decimal& AsNumber() const { return std::get<core::Decimal>(value_); }
  core::Date AsDate() const { return std::get<core::Date>(value_); }

  // Text for messages and plain output: numbers as their shortest text, dates as
  // 'yyyy-mm-dd', null as "".
  std::string ToString() const;

  friend bool operator==(const DataValue&, const DataValue&) = default;

 private:
  explicit DataValue(std::string text) : value_(std::move(text)) {}
  explicit DataValue(const core::Decimal& number) : value_(number) {}
  explicit DataValue(core::Date date) : value_(date) {}

  std::variant<std::monostate, std::string, core::Decimal, core::Date> value_;
};

}  // namespace report

#pragma once
// Reading and writing a typed variable (a record field, a local, a queue field) as a
// runtime value, so that screens, queues and scripts reach every field type one way.
// Writing refuses a value that does not fit the variable and leaves the variable as it
// was. Stateless templates; thread-safe.

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/core/CString.h"
#include "platform/core/Date.h"
#include "platform/core/DecimalField.h"
#include "platform/core/Expression.h"
#include "platform/core/FixedString.h"
#include "platform/core/Result.h"
#include "platform/core/TextFit.h"
#include "platform/core/Utf8.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"

namespace runtime {

template <typename T>
struct IsFixedString : std::false_type {};
template <size_t N>
struct IsFixedString<core::STRING<N>> : std::true_type {};
template <typename T>
struct IsCString : std::false_type {};
template <size_t N>
struct IsCString<core::CSTRING<N>> : std::true_type {};
template <typename T>
struct IsDecimalField : std::false_type {};
template <int P, int S, bool K>
struct IsDecimalField<core::DecimalField<P, S, K>> : std::true_type {};

// Whether a variable holds a number (dates and times are day and hundredth numbers).
template <typename T>
constexpr bool IsNumericVariable() {
  return std::is_arithmetic_v<T> || std::is_same_v<T, core::Decimal> || IsDecimalField<T>::value ||
         std::is_same_v<T, core::Date> || std::is_same_v<T, core::Time>;
}

template <typename T>
core::Value ReadValue(const T& variable) {
  return core::Bindings::ToValue(variable);
}

inline core::Result<bool> NotANumber(const core::Value& value) {
  return core::Result<bool>::Failure("\"" + value.AsText() + "\" is not a number");
}

template <typename T>
core::Result<bool> AssignValue(T& variable, const core::Value& value) {
  using Fail = core::Result<bool>;
  if constexpr (IsNumericVariable<T>()) {
    if (!value.LooksNumeric()) return NotANumber(value);
  }
  core::Decimal number = value.AsNumber();
  if constexpr (std::is_same_v<T, core::Decimal>) {
    variable = number;
  } else if constexpr (IsDecimalField<T>::value) {
    if (!T::Fits(number))
      return Fail::Failure(number.ToString() + " does not fit " + T::TypeName());
    variable = number;
  } else if constexpr (std::is_same_v<T, core::Date> || std::is_same_v<T, core::Time>) {
    constexpr int32_t kLast =
        std::is_same_v<T, core::Date> ? core::Date::kLastDay : core::Time::kLastHundredth;
    if (number != core::Decimal(number.ToInteger()) || number < core::Decimal(0) ||
        number > core::Decimal(kLast)) {
      return Fail::Failure(number.ToString() + " is not a day or time number");
    }
    variable = T(static_cast<int32_t>(number.ToInteger()));
  } else if constexpr (std::is_floating_point_v<T>) {
    variable = static_cast<T>(number.ToDouble());
  } else if constexpr (std::is_same_v<T, bool>) {
    variable = !number.IsZero();
  } else if constexpr (std::is_integral_v<T>) {
    if (number != core::Decimal(number.ToInteger())) {
      return Fail::Failure(number.ToString() + " is not a whole number");
    }
    static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields are not used");
    if (number < core::Decimal(static_cast<long long>(std::numeric_limits<T>::min())) ||
        number > core::Decimal(static_cast<long long>(std::numeric_limits<T>::max()))) {
      return Fail::Failure(number.ToString() + " is out of range for its field");
    }
    variable = static_cast<T>(number.ToInteger());
  } else if constexpr (IsFixedString<T>::value || IsCString<T>::value) {
    std::string text = value.AsText();
    core::TextFit fit = core::TextFit::Of(text, T::kMaxLength);
    if (fit.status == core::TextFit::Status::InvalidUtf8) {
      return Fail::Failure(core::InvalidUtf8Text(text));
    }
    if (!fit.Ok()) {
      return Fail::Failure("\"" + text + "\" is longer than its field (" +
                           std::to_string(T::kMaxLength) + " characters)");
    }
    variable = text;
  } else if constexpr (std::is_same_v<T, std::string>) {
    variable = value.AsText();
  } else {
    static_assert(sizeof(T) == 0, "no runtime value access for this type");
  }
  return true;
}

}  // namespace runtime

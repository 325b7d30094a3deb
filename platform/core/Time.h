#pragma once
// A time of day as the runtime holds it: hundredths of a second since midnight plus one,
// so 1 is midnight and 0 is "no time". A plain value type.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class Time {
 public:
  static constexpr int32_t kMidnight = 1;
  static constexpr int32_t kLastHundredth = 8640000;

  constexpr Time() = default;
  constexpr explicit Time(int32_t value) : value_(value) {}

  static std::optional<Time> FromHms(int hour, int minute, int second, int hundredths = 0);
  static Time Now();
  // 'hh:mm:ss' or 'hh:mm:ss.cc'; empty text is no time.
  static std::optional<Time> FromIso(std::string_view text);

  int32_t Value() const { return value_; }
  bool IsEmpty() const { return value_ == 0; }
  int Hour() const { return value_ == 0 ? 0 : (value_ - 1) / 360000; }
  int Minute() const { return value_ == 0 ? 0 : (value_ - 1) / 6000 % 60; }
  int Second() const { return value_ == 0 ? 0 : (value_ - 1) / 100 % 60; }
  int Hundredths() const { return value_ == 0 ? 0 : (value_ - 1) % 100; }
  // 'hh:mm:ss', or empty text for no time.
  std::string ToIso() const;

  friend bool operator==(const Time&, const Time&) = default;
  friend auto operator<=>(const Time&, const Time&) = default;

 private:
  int32_t value_ = 0;
};

using TIME = Time;

}  // namespace core

#pragma once
// A calendar date as a day number of the runtime's standard form: day 4 is 1 January
// 1801, so 1 January 2000 is 72687; 0 is "no date". A plain value type.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class Date {
 public:
  // The earliest and latest dates the runtime knows: 1 January 1801 and 31 December 9999.
  static constexpr int32_t kFirstDay = 4;
  static constexpr int32_t kLastDay = 2994626;

  constexpr Date() = default;
  constexpr explicit Date(int32_t dayNumber) : day_(dayNumber) {}

  // A real calendar date, or nothing (30 February, month 13, a year before 1801).
  static std::optional<Date> FromYmd(int year, int month, int day);
  // Months past 12 and days past the month's end roll forward, as the runtime's DATE()
  // does: (2024, 14, 1) is 1 February 2025, (2024, 3, 0) is 29 February 2024.
  static Date Normalized(int year, int month, int day);
  static Date Today();
  // 'yyyy-mm-dd' as stored in the database; empty text is no date.
  static std::optional<Date> FromIso(std::string_view text);
  static Date LastDayOfMonth(int year, int month);

  int32_t DayNumber() const { return day_; }
  bool IsEmpty() const { return day_ == 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  // 0 Sunday to 6 Saturday.
  int DayOfWeek() const;
  Date LastDayOfMonth() const { return LastDayOfMonth(Year(), Month()); }
  // 'yyyy-mm-dd', or empty text for no date.
  std::string ToIso() const;

  Date operator+(int days) const { return Date(day_ + days); }
  Date operator-(int days) const { return Date(day_ - days); }
  int operator-(const Date& other) const { return day_ - other.day_; }
  friend bool operator==(const Date&, const Date&) = default;
  friend auto operator<=>(const Date&, const Date&) = default;

 private:
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;
  int32_t day_ = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

using DATE = Date;

}  // namespace core

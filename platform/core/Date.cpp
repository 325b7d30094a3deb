#include "platform/core/Date.h"

#include <cstdio>
#include <ctime>

namespace core {
namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The standard form counts days from 28 December 1800, which is day 0.
constexpr int64_t kUnixOffset = 72687 - DaysFromCivil(2000, 1, 1);

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<Date> Date::FromYmd(int year, int month, int day) {
  if (year < 1801 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  return Date(static_cast<int32_t>(DaysFromCivil(year, month, day) + kUnixOffset));
}

Date Date::Normalized(int year, int month, int day) {
  int m0 = month - 1;
  year += m0 >= 0 ? m0 / 12 : (m0 - 11) / 12;
  m0 = ((m0 % 12) + 12) % 12;
  int64_t first = DaysFromCivil(year, static_cast<unsigned>(m0 + 1), 1) + kUnixOffset;
  return Date(static_cast<int32_t>(first + day - 1));
}

Date Date::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return *FromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<Date> Date::FromIso(std::string_view text) {
  if (text.empty()) return Date();
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto digits = [&](size_t from, size_t count, int& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int y, m, d;
  if (!digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d)) return std::nullopt;
  // A timestamp's time part ("2024-03-01 00:00:00") belongs to the engine, not the date.
  if (text.size() > 10 && text[10] != ' ' && text[10] != 'T') return std::nullopt;
  return FromYmd(y, m, d);
}

Date Date::LastDayOfMonth(int year, int month) { return Normalized(year, month + 1, 0); }

Date::Civil Date::ToCivil() const {
  // Inverse of DaysFromCivil.
  int64_t z = static_cast<int64_t>(day_) - kUnixOffset + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int Date::Year() const { return day_ == 0 ? 0 : ToCivil().year; }
int Date::Month() const { return day_ == 0 ? 0 : ToCivil().month; }
int Date::Day() const { return day_ == 0 ? 0 : ToCivil().day; }

int Date::DayOfWeek() const {
  // Day 4 (1 January 1801) was a Thursday.
  int r = (day_ % 7 + 7) % 7;
  return r;
}

std::string Date::ToIso() const {
  if (day_ == 0) return "";
  Civil c = ToCivil();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

}  // namespace core

/*
 * Converts runtime values and result columns into typed fields for the FieldOps tables, and
 * formats and parses times. The Set functions take a core::Value, the Read functions a statement
 * column. Both write the output only after every test has passed and fill the error text only on
 * failure, so a caller may pass the record's field itself and keep its old content when a value is
 * refused.
 */
#include "platform/records/FieldOps.h"

#include <cstdio>

#include "platform/core/Text.h"

namespace records::fieldops {
namespace {

std::string Range(long long min, long long max) {
  return "from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

bool SetInteger(const core::Value& value, long long min, long long max, long long& out,
                std::string& error) {
  core::Decimal number = value.AsNumber();
  // The digit count is tested first because every 18-digit number fits a long long, so ToInteger
  // is not asked for a larger one. The limits apply to the whole part: for 0 to 255, 255.9 is
  // stored as 255, while 256 is refused.
  if (number.IntegerDigits() > 18 || number.ToInteger() < min || number.ToInteger() > max) {
    error = "value " + number.ToString() + " is not " + Range(min, max);
    return false;
  }
  // An integer field keeps the whole part, as the runtime assigns it.
  out = number.ToInteger();
  return true;
}

bool ReadInteger(const server::Statement& statement, int column, long long min, long long max,
                 long long& out, std::string& error) {
  // A null column reads as 0 and skips the range test.
  if (statement.IsNull(column)) {
    out = 0;
    return true;
  }
  long long n = statement.Integer(column);
  if (n < min || n > max) {
    error = "value " + std::to_string(n) + " is not " + Range(min, max);
    return false;
  }
  out = n;
  return true;
}

namespace {

// The number rounded to the field's scale, refused when its whole part is too long.
bool FitDecimal(const core::Decimal& number, int precision, int scale, core::Decimal& out,
                std::string& error) {
  // Setting and reading both pass through here, so they share one limit. With precision 7 and
  // scale 2, five digits may stand before the point, and 123456 is refused with that count in the
  // message.
  std::optional<core::Decimal> fitted = core::FittedDecimal(number, precision, scale);
  if (!fitted) {
    error = "value " + number.ToString() + " has more than " + std::to_string(precision - scale) +
            " digits before the point";
    return false;
  }
  out = *fitted;
  return true;
}

}  // namespace

bool SetDecimal(const core::Value& value, int precision, int scale, core::Decimal& out,
                std::string& error) {
  return FitDecimal(value.AsNumber(), precision, scale, out, error);
}

bool ReadDecimal(const server::Statement& statement, int column, int precision, int scale,
                 core::Decimal& out, std::string& error) {
  std::optional<core::Decimal> number = statement.Decimal(column);
  if (!number) {
    error = "'" + std::string(statement.Text(column)) + "' is not a number";
    return false;
  }
  return FitDecimal(*number, precision, scale, out, error);
}

bool SetDate(const core::Value& value, core::Date& out, std::string& error) {
  // Text that looks numeric is taken as a day number, like a real number; other text must be an
  // ISO date.
  if (!value.IsNumber() && !value.LooksNumeric()) {
    std::optional<core::Date> date = core::Date::FromIso(core::Trim(value.AsText()));
    if (!date) {
      error = "'" + value.AsText() + "' is not a date";
      return false;
    }
    out = *date;
    return true;
  }
  long long day = value.AsNumber().ToInteger();
  // Day 0 is let through without the range test, so a cleared date can be assigned.
  if (day != 0 && (day < core::Date::kFirstDay || day > core::Date::kLastDay)) {
    error = "day " + std::to_string(day) + " is not a date";
    return false;
  }
  out = core::Date(static_cast<int32_t>(day));
  return true;
}

bool ReadDate(const server::Statement& statement, int column, core::Date& out, std::string& error) {
  // Null becomes the empty date, the counterpart of Bind, which writes an empty date as null.
  if (statement.IsNull(column)) {
    out = core::Date();
    return true;
  }
  std::string_view text = core::Trim(statement.Text(column));
  std::optional<core::Date> date = core::Date::FromIso(text);
  if (!date) {
    error = "'" + std::string(text) + "' is not a date";
    return false;
  }
  out = *date;
  return true;
}

bool SetTime(const core::Value& value, core::Time& out, std::string& error) {
  if (!value.IsNumber() && !value.LooksNumeric()) {
    std::optional<core::Time> time = ParseTime(core::Trim(value.AsText()));
    if (!time) {
      error = "'" + value.AsText() + "' is not a time";
      return false;
    }
    out = *time;
    return true;
  }
  long long t = value.AsNumber().ToInteger();
  // Zero needs no exception here, unlike in SetDate, because the range starts at it.
  if (t < 0 || t > core::Time::kLastHundredth) {
    error = "value " + std::to_string(t) + " is not a time";
    return false;
  }
  out = core::Time(static_cast<int32_t>(t));
  return true;
}

bool ReadTime(const server::Statement& statement, int column, core::Time& out, std::string& error) {
  if (statement.IsNull(column)) {
    out = core::Time();
    return true;
  }
  std::string_view text = core::Trim(statement.Text(column));
  // ParseTime also accepts a whole timestamp, so a TIME field over a timestamp column gets its
  // time part.
  std::optional<core::Time> time = ParseTime(text);
  if (!time) {
    error = "'" + std::string(text) + "' is not a time";
    return false;
  }
  out = *time;
  return true;
}

std::string TimeText(core::Time time) {
  if (time.IsEmpty()) return "";
  std::string text = time.ToIso();
  if (time.Hundredths() != 0) {
    char cs[8];
    // Two digits are needed: 5 hundredths must give '.05', since ParseTime would read '.5' as 50
    // hundredths.
    std::snprintf(cs, sizeof cs, ".%02d", time.Hundredths());
    text += cs;
  }
  return text;
}

std::optional<core::Time> ParseTime(std::string_view text) {
  // The time part of a timestamp ('2024-03-01 10:20:30') is the time.
  if (text.size() > 11 && text[4] == '-' && (text[10] == ' ' || text[10] == 'T'))
    text.remove_prefix(11);
  // The search runs after any date has been cut off. In '10:20:30.5' the point is at 8 and the
  // size is 10, so a zero is added to make '.50'; other lengths go to FromIso as they are.
  size_t point = text.find('.');
  if (point != std::string_view::npos && text.size() == point + 2) {
    return core::Time::FromIso(std::string(text) + "0");
  }
  return core::Time::FromIso(text);
}

}  // namespace records::fieldops

// The date functions the dialect layer gives SQLite for the suite's date arithmetic
// (PostgreSQL has its own): torva_date(value) is the day of a date, a timestamp or a text
// of year, month and day whose month and day may lack their leading zero ('2025-2-1'),
// or null; torva_dateadd(unit, n, value) is the day n days, months or years later, a
// month or year added landing on the last day of a shorter month, as the suite's server
// computes it. Both give 'yyyy-mm-dd'.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

// The year, month and day at the start of the text, each up to its '-' (or the end, a
// blank or a 'T' that begins the time).
std::optional<core::Date> ReadDay(const SqlValue& value) {
  if (value.IsNull()) return std::nullopt;
  std::string text(core::Trim(value.AsText()));
  int parts[3] = {0, 0, 0};
  size_t part = 0, digits = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      parts[part] = parts[part] * 10 + (c - '0');
      if (++digits > 4) return std::nullopt;
    } else if (c == '-' && part < 2 && digits > 0) {
      ++part;
      digits = 0;
    } else if ((c == ' ' || c == 'T') && part == 2) {
      break;
    } else {
      return std::nullopt;
    }
  }
  if (part != 2 || digits == 0) return std::nullopt;
  return core::Date::FromYmd(parts[0], parts[1], parts[2]);
}

R TorvaDate(RoutineCall& call) {
  auto day = ReadDay(call.Argument(0));
  return day ? R(SqlValue::Text(day->ToIso())) : R(SqlValue::Null());
}

R TorvaDateAdd(RoutineCall& call) {
  auto day = ReadDay(call.Argument(2));
  if (!day || call.Argument(1).IsNull()) return R(SqlValue::Null());
  std::string unit = core::Lower(core::Trim(call.Argument(0).AsText()));
  long long n = call.Argument(1).AsInteger();
  if (unit == "day") return R(SqlValue::Text((*day + static_cast<int>(n)).ToIso()));
  long long months = unit == "month" ? n : unit == "year" ? 12 * n : 0;
  if (months == 0 && unit != "month" && unit != "year")
    return R::Failure("dateadd: the unit '" + unit + "' is not day, month or year");
  long long index = day->Year() * 12LL + (day->Month() - 1) + months;
  int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
  int last = core::Date::LastDayOfMonth(year, month).Day();
  auto moved = core::Date::FromYmd(year, month, std::min(day->Day(), last));
  return moved ? R(SqlValue::Text(moved->ToIso())) : R(SqlValue::Null());
}

const RoutineRegistration kDate({
    .name = "torva_date",
    .parameters = {"Value"},
    .body = &TorvaDate,
    .callableInSql = true,
});

const RoutineRegistration kDateAdd({
    .name = "torva_dateadd",
    .parameters = {"Unit", "N", "Value"},
    .body = &TorvaDateAdd,
    .callableInSql = true,
});

}  // namespace
}  // namespace server

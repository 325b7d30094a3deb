#include "server/dialect/FunctionRewrites.h"

#include <map>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "server/dialect/SqlLiteral.h"

namespace server {
namespace {

using Arguments = std::vector<std::string>;
using Rewrite = std::optional<std::string> (*)(const Arguments&, Engine);

std::string JoinArguments(const Arguments& arguments) {
  std::string text;
  for (size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + arguments[i];
  return text;
}

// isnull(a, b, ...): the first argument that is not null.
std::optional<std::string> IsNull(const Arguments& arguments, Engine) {
  return "coalesce(" + JoinArguments(arguments) + ")";
}

// locate(text, part [, start]): the 1-based position of part in text, 0 when absent.
std::optional<std::string> Locate(const Arguments& arguments, Engine engine) {
  std::string find = engine == Engine::SQLite ? "instr" : "strpos";
  if (arguments.size() == 2) return find + "(" + arguments[0] + ", " + arguments[1] + ")";
  if (arguments.size() != 3) return std::nullopt;
  const std::string& start = arguments[2];
  std::string inRest = find + "(substr(" + arguments[0] + ", " + start + "), " + arguments[1] + ")";
  return "(CASE WHEN " + inRest + " > 0 THEN " + inRest + " + (" + start + ") - 1 ELSE 0 END)";
}

// right(text, n): the last n characters of text; SQLite counts them from the end.
std::optional<std::string> Right(const Arguments& arguments, Engine engine) {
  if (arguments.size() != 2) return std::nullopt;
  if (engine == Engine::SQLite) return "substr(" + arguments[0] + ", -(" + arguments[1] + "))";
  return "right(" + arguments[0] + ", " + arguments[1] + ")";
}

// now(*) and today(*): the server's clock.
std::optional<std::string> Now(const Arguments& arguments, Engine engine) {
  if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "*")) return std::nullopt;
  return CurrentTimestampText(engine);
}

std::optional<std::string> Today(const Arguments& arguments, Engine engine) {
  if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "*")) return std::nullopt;
  return CurrentDateText(engine);
}

// dateformat(value, 'format'), with the format's parts yyyy, yy, mm, dd, hh, nn (or mm
// after hh:), ss; other characters are copied.
std::optional<std::string> DateFormat(const Arguments& arguments, Engine engine) {
  if (arguments.size() != 2) return std::nullopt;
  std::optional<SqlValue> format = SqlLiteral(arguments[1]);
  if (!format || !format->IsText()) return std::nullopt;
  std::string pattern = format->AsText();
  const std::string& value = arguments[0];
  // SQLite's strftime has no two-digit year; its pieces are joined instead.
  std::vector<std::string> pieces;
  std::string current;
  auto flush = [&] {
    if (!current.empty())
      pieces.push_back("strftime(" + core::SqlString(current) + ", " + value + ")");
    current.clear();
  };
  std::string pg;
  bool afterHour = false;
  for (size_t i = 0; i < pattern.size();) {
    std::string rest = core::Lower(std::string_view(pattern).substr(i));
    auto take = [&](std::string_view code, std::string_view sqlite, std::string_view postgres) {
      if (!rest.starts_with(code)) return false;
      current += sqlite;
      pg += postgres;
      i += code.size();
      return true;
    };
    bool hour = rest.starts_with("hh");
    if (rest.starts_with("yyyy")) {
      take("yyyy", "%Y", "YYYY");
    } else if (rest.starts_with("yy")) {
      flush();
      pieces.push_back("substr(strftime('%Y', " + value + "), 3, 2)");
      pg += "YY";
      i += 2;
    } else if (rest.starts_with("mm")) {
      afterHour ? take("mm", "%M", "MI") : take("mm", "%m", "MM");
    } else if (!(take("dd", "%d", "DD") || take("hh", "%H", "HH24") || take("nn", "%M", "MI") ||
                 take("ss", "%S", "SS"))) {
      char c = pattern[i++];
      if (c == '%') {
        current += "%%";
      } else {
        current += c;
      }
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      pg += letter ? std::string("\"") + c + "\"" : std::string(1, c);
      if (c != ':') afterHour = false;
      continue;
    }
    afterHour = hour;
  }
  // The value may be a text ('2024-03-07'), a date or a timestamp, as the database takes it.
  if (engine == Engine::PostgreSQL) {
    return "to_char(CAST(" + value + " AS timestamp), " + core::SqlString(pg) + ")";
  }
  flush();
  if (pieces.empty()) return std::string("''");
  std::string joined;
  for (size_t p = 0; p < pieces.size(); ++p) joined += (p ? " || " : "") + pieces[p];
  return pieces.size() == 1 ? joined : "(" + joined + ")";
}

// date(value): the day of a date, a timestamp or a text of year, month and day (months and
// days with or without their leading zero). SQLite's own date() needs two-digit months and
// days, so there the database's torva_date function reads the value.
std::optional<std::string> DateOf(const Arguments& arguments, Engine engine) {
  if (arguments.size() != 1) return std::nullopt;
  if (engine == Engine::SQLite) return "torva_date(" + arguments[0] + ")";
  return "CAST(" + arguments[0] + " AS date)";
}

// dateadd(unit, n, value) with the unit day, month or year written as a word: the day n
// units later, a month or year added landing on the last day of a shorter month.
std::optional<std::string> DateAdd(const Arguments& arguments, Engine engine) {
  if (arguments.size() != 3) return std::nullopt;
  std::string unit = core::Lower(core::Trim(arguments[0]));
  if (unit.size() > 2 && unit.front() == '\'' && unit.back() == '\'') unit = unit.substr(1, unit.size() - 2);
  if (unit != "day" && unit != "month" && unit != "year") return std::nullopt;
  if (engine == Engine::SQLite)
    return "torva_dateadd('" + unit + "', " + arguments[1] + ", " + arguments[2] + ")";
  return "CAST(CAST(" + arguments[2] + " AS date) + (" + arguments[1] + ") * interval '1 " + unit +
         "' AS date)";
}

// count(): the rows counted, as count(*) (PostgreSQL takes no aggregate without an
// argument).
std::optional<std::string> CountRows(const Arguments& arguments, Engine) {
  if (!arguments.empty() && !(arguments.size() == 1 && core::Trim(arguments[0]).empty()))
    return std::nullopt;
  return std::string("count(*)");
}

// years(value) and month(value): the year and the month of a day, as numbers.
std::optional<std::string> DatePart(const Arguments& arguments, Engine engine, const char* sqlite,
                                    const char* postgres) {
  if (arguments.size() != 1) return std::nullopt;
  if (engine == Engine::SQLite)
    return "CAST(strftime('" + std::string(sqlite) + "', torva_date(" + arguments[0] + ")) AS INTEGER)";
  return "CAST(extract(" + std::string(postgres) + " from CAST(" + arguments[0] + " AS date)) AS integer)";
}

std::optional<std::string> Years(const Arguments& arguments, Engine engine) {
  return DatePart(arguments, engine, "%Y", "year");
}

std::optional<std::string> Month(const Arguments& arguments, Engine engine) {
  return DatePart(arguments, engine, "%m", "month");
}

// list(value, separator): the values of the group joined by the separator, in no
// particular order; null for a group without a value.
std::optional<std::string> List(const Arguments& arguments, Engine engine) {
  if (arguments.size() != 2) return std::nullopt;
  if (engine == Engine::SQLite) return "group_concat(" + arguments[0] + ", " + arguments[1] + ")";
  return "string_agg(CAST(" + arguments[0] + " AS text), " + arguments[1] + ")";
}

const std::map<std::string, Rewrite>& Rewrites() {
  static const std::map<std::string, Rewrite> rewrites{
      {"dateformat", &DateFormat}, {"getdate", &Now}, {"isnull", &IsNull},
      {"locate", &Locate},         {"now", &Now},     {"today", &Today},
      {"date", &DateOf},           {"dateadd", &DateAdd}, {"years", &Years},
      {"month", &Month},           {"count", &CountRows}, {"right", &Right},
      {"list", &List},
  };
  return rewrites;
}

}  // namespace

bool HasFunctionRewrite(std::string_view name) {
  return Rewrites().count(core::Lower(name)) != 0;
}

std::optional<std::string> RewriteFunctionCall(std::string_view name,
                                               const std::vector<std::string>& arguments,
                                               Engine engine) {
  auto found = Rewrites().find(core::Lower(name));
  if (found == Rewrites().end()) return std::nullopt;
  return found->second(arguments, engine);
}

std::string CurrentDateText(Engine engine) {
  return engine == Engine::SQLite ? "date('now', 'localtime')" : "current_date";
}

std::string CurrentTimeText(Engine engine) {
  return engine == Engine::SQLite ? "time('now', 'localtime')" : "localtime(0)";
}

std::string CurrentTimestampText(Engine engine) {
  return engine == Engine::SQLite ? "datetime('now', 'localtime')" : "localtimestamp(0)";
}

}  // namespace server

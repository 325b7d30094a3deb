// The exception log's viewings on the database: PX_InsertTempExceptionLog('d1', 'd2',
// login, module) copies the log's entries of the module whose day lies in the range into
// PXTempExceptionLog under a new session number, drawn from the sequence of viewings so
// that two viewings never share one, and gives the number.

#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "server/drivers/Counter.h"
#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R PX_InsertTempExceptionLog(RoutineCall& call) {
  Connection& db = call.connection;
  std::vector<SqlValue> sequence{SqlValue::Text("PXTempExceptionLog.SessionID")};
  auto session = DrawCounter(db, {"PXSequence", "NextNo", {"Name"}}, sequence);
  if (!session) return R::Failure(session.Error());
  auto dayAfter = [](const SqlValue& day) -> core::Result<std::string> {
    auto next = core::Date::FromIso(ClippedText(day));
    if (!next) return core::Result<std::string>::Failure("'" + ClippedText(day) + "' is no date");
    return core::Result<std::string>((*next + 1).ToIso());
  };
  auto from = core::Date::FromIso(ClippedText(call.Argument(0)));
  if (!from) return R::Failure("'" + ClippedText(call.Argument(0)) + "' is no date");
  auto to = dayAfter(call.Argument(1));
  if (!to) return R::Failure(to.Error());
  static const SqlText kEntries(
      "SELECT {Sys}, {EventDate}, {EventStatus}, {EventStr}, {Menu}, {Submenu}, {Module} FROM "
      "{PXExceptionLog} WHERE {Module} = ? AND {EventDate} >= ? AND {EventDate} < ? ORDER BY {Sys}");
  std::vector<SqlValue> range{SqlValue::Text(ClippedText(call.Argument(3))),
                              SqlValue::Text(from->ToIso()), SqlValue::Text(*to)};
  auto entries = db.Query(kEntries.For(db), range);
  if (!entries) return R::Failure(entries.Error());
  // The copy keeps the entry's day and its time apart ('yyyy-mm-dd hh:mm:ss' on either
  // engine).
  static const SqlText kCopy(
      "INSERT INTO {PXTempExceptionLog} ({SessionID}, {Sys}, {EventDate_DATE}, {EventDate_TIME}, "
      "{EventStatus}, {EventStr}, {Menu}, {Submenu}, {Module}, {LoginID}) VALUES (?, ?, ?, ?, ?, "
      "?, ?, ?, ?, ?)");
  for (const SqlRow& e : entries->rows) {
    std::string stamp = e[1].AsText();
    std::string time = stamp.size() >= 19 ? stamp.substr(11, 8) : "";
    std::vector<SqlValue> row{SqlValue::Integer(*session),
                              e[0],
                              SqlValue::Text(stamp.substr(0, 10)),
                              time.empty() ? SqlValue::Null() : SqlValue::Text(time),
                              e[2],
                              e[3],
                              e[4],
                              e[5],
                              e[6],
                              SqlValue::Text(ClippedText(call.Argument(2)).substr(0, 12))};
    if (Status copied = db.Execute(kCopy.For(db), row); !copied) return R::Failure(copied.Message());
  }
  return R(SqlValue::Integer(*session));
}

const RoutineRegistration kInsertTempExceptionLog({
    .name = "PX_InsertTempExceptionLog",
    .parameters = {"Date1", "Date2", "LoginID", "Module"},
    .body = &PX_InsertTempExceptionLog,
});

}  // namespace
}  // namespace server

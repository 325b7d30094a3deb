// The routines of the transaction types' user lists: RPCopyRPTrTypeUsers(from, to) gives
// the target type every login of the source type. Rows the target already has stay as
// they are, and a target that is not a transaction type gets nothing.

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

core::Result<SqlValue> RPCopyRPTrTypeUsers(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  // The codes come as five-character fields; their trailing blanks are padding.
  SqlValue from = SqlValue::Text(std::string(core::Clip(call.Argument(0).AsText())));
  SqlValue to = SqlValue::Text(std::string(core::Clip(call.Argument(1).AsText())));
  std::string users = db.QuoteIdentifier("RPTrTypeUsers");
  std::string type = db.QuoteIdentifier("TrType");
  std::string login = db.QuoteIdentifier("LoginID");

  std::vector<SqlValue> target{to};
  auto known = db.Query(
      "SELECT count(*) FROM " + db.QuoteIdentifier("RPTRType") + " WHERE " + type + " = ?", target);
  if (!known) return R::Failure(known.Error());
  if (known->rows.empty() || known->rows[0][0].AsInteger() == 0) return SqlValue::Null();

  // A login the target lists already, also one another user adds at this moment, is
  // skipped rather than refused.
  std::vector<SqlValue> copy{to, from};
  Status copied = db.Execute("INSERT INTO " + users + " (" + type + ", " + login + ") SELECT ?, " +
                                 login + " FROM " + users + " WHERE " + type +
                                 " = ? ON CONFLICT (" + type + ", " + login + ") DO NOTHING",
                             copy);
  if (!copied) return R::Failure(copied.Message());
  return SqlValue::Null();
}

const RoutineRegistration kCopyUsers({
    .name = "RPCopyRPTrTypeUsers",
    .parameters = {"FromTrType", "ToTrType"},
    .body = &RPCopyRPTrTypeUsers,
});

}  // namespace
}  // namespace server

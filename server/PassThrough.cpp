#include "server/PassThrough.h"

#include "platform/core/Text.h"
#include "server/Database.h"
#include "server/dialect/SqlLiteral.h"
#include "server/dialect/TranslateSql.h"
#include "server/drivers/Transaction.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

PassThrough::Observer& ThisThreadsObserver() {
  thread_local PassThrough::Observer observer;
  return observer;
}

// The arguments' values: read from the text where each is a literal, which is the rule,
// else computed by the engine in one query.
core::Result<std::vector<SqlValue>> ArgumentValues(Connection& connection,
                                                   const std::vector<std::string>& arguments) {
  using R = core::Result<std::vector<SqlValue>>;
  std::vector<SqlValue> values;
  for (const std::string& argument : arguments) {
    std::optional<SqlValue> literal = SqlLiteral(argument);
    if (!literal) break;
    values.push_back(*literal);
  }
  if (values.size() == arguments.size()) return R(std::move(values));
  std::string select = "SELECT ";
  for (size_t i = 0; i < arguments.size(); ++i) select += (i ? ", " : "") + arguments[i];
  auto computed = connection.QueryOnce(select);
  if (!computed) return R::Failure(computed.Error());
  if (computed->rows.size() != 1) return R::Failure("the arguments of the call give no value");
  return R(std::move(computed->rows[0]));
}

// Whether the statement changes rows: its first word is INSERT, UPDATE or DELETE.
bool ChangesRows(std::string_view sql) {
  size_t start = sql.find_first_not_of(" \t\r\n(");
  if (start == std::string_view::npos) return false;
  size_t end = sql.find_first_of(" \t\r\n(", start);
  std::string word = core::Upper(sql.substr(start, end == std::string_view::npos ? end : end - start));
  return word == "INSERT" || word == "UPDATE" || word == "DELETE";
}

// A statement that changes rows outside a transaction runs in one of its own, so that the
// work its guards queue for the end of the transaction commits with it.
Status ExecuteChange(Connection& connection, const std::string& sql) {
  if (connection.TransactionDepth() > 0 || !ChangesRows(sql)) return connection.ExecuteOnce(sql);
  Transaction transaction(connection);
  if (!transaction.Started()) return transaction.Started();
  if (Status s = connection.ExecuteOnce(sql); !s) return s;
  return transaction.Commit();
}

// Runs one statement; the rows of a query go to `rows` when it is not null.
Status Run(Connection& connection, const TranslatedStatement& statement, QueryResult* rows) {
  switch (statement.kind) {
    case TranslatedStatement::Kind::Commit:
      // Each statement of the pass-through commits on its own; there is nothing left open.
      return Status::Ok();
    case TranslatedStatement::Kind::Call: {
      const RoutineDefinition* routine = RoutineRegistry::Find(statement.routine);
      if (!routine && statement.wantsResult) break;  // a function the engine knows itself
      auto arguments = ArgumentValues(connection, statement.arguments);
      if (!arguments) return Status::Failure(arguments.Error());
      auto result = RoutineRegistry::Call(connection, statement.routine, *arguments);
      if (!result) return Status::Failure(result.Error());
      if (rows) *rows = std::move(result).Value();
      return Status::Ok();
    }
    case TranslatedStatement::Kind::Sql:
      break;
  }
  if (!rows) return ExecuteChange(connection, statement.sql);
  auto result = connection.QueryOnce(statement.sql);
  if (!result) return Status::Failure(result.Error());
  *rows = std::move(result).Value();
  return Status::Ok();
}

core::Result<QueryResult> Send(std::string_view sql, bool wantRows) {
  using R = core::Result<QueryResult>;
  if (ThisThreadsObserver()) ThisThreadsObserver()(std::string(sql));
  auto connection = Database::Open();
  if (!connection) return R::Failure(connection.Error());
  QueryResult rows;
  for (const TranslatedStatement& statement : TranslateSql(sql, (*connection)->GetEngine())) {
    bool keep = wantRows && statement.kind != TranslatedStatement::Kind::Commit;
    QueryResult these;
    Status status = Run(**connection, statement, keep ? &these : nullptr);
    if (!status) return R::Failure(status.Message());
    if (keep) rows = std::move(these);
  }
  return R(std::move(rows));
}

}  // namespace

Status PassThrough::Execute(std::string_view sql) {
  auto result = Send(sql, false);
  return result ? Status::Ok() : Status::Failure(result.Error());
}

core::Result<QueryResult> PassThrough::Query(std::string_view sql) {
  return Send(sql, true);
}

PassThrough::Observer PassThrough::SetObserver(Observer observer) {
  Observer previous = std::move(ThisThreadsObserver());
  ThisThreadsObserver() = std::move(observer);
  return previous;
}

}  // namespace server

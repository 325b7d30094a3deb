#include "server/drivers/Counter.h"

#include "server/drivers/Statement.h"

namespace server {
namespace {

// A draw meets a missing row at most once per competitor that creates it; this bounds
// the loop should the row vanish again and again between the two statements.
constexpr int kAttempts = 100;

// Runs a statement that returns at most one value; nothing when it returned no row.
core::Result<std::optional<long long>> RunReturning(Connection& connection, const std::string& sql,
                                                    std::span<const SqlValue> parameters) {
  using R = core::Result<std::optional<long long>>;
  StatementLease statement = connection.Prepare(sql);
  if (!statement.Ok()) return R::Failure(statement.Error().Message());
  statement->BindAll(parameters);
  std::optional<long long> value;
  while (true) {
    Statement::Step step = statement->Next();
    if (step == Statement::Step::Error) return R::Failure(statement->Error().Message());
    if (step == Statement::Step::Done) return R(value);
    value = statement->Integer(0);
  }
}

}  // namespace

core::Result<long long> DrawCounter(Connection& connection, const CounterTable& counter,
                                    std::span<const SqlValue> key, long long first,
                                    std::optional<long long> ceiling) {
  using R = core::Result<long long>;
  if (key.size() != counter.keyColumns.size())
    return R::Failure("counter key does not match its columns");
  std::string table = connection.QuoteIdentifier(counter.table);
  std::string column = connection.QuoteIdentifier(counter.counterColumn);
  std::string where, names, marks;
  for (size_t i = 0; i < counter.keyColumns.size(); ++i) {
    std::string name = connection.QuoteIdentifier(counter.keyColumns[i]);
    where += (i ? " AND " : "") + name + " = ?";
    names += name + ", ";
    marks += "?, ";
  }
  std::vector<SqlValue> raiseValues(key.begin(), key.end());
  std::string raise = "UPDATE " + table + " SET " + column + " = " + column + " + 1 WHERE " + where;
  if (ceiling) {
    // The test of the ceiling is part of the raising statement, so that a counter at its
    // last value is handed out once and then stays where it is.
    raise += " AND " + column + " <= ?";
    raiseValues.push_back(SqlValue::Integer(*ceiling));
  }
  raise += " RETURNING " + column + " - 1";
  std::string read = "SELECT " + column + " FROM " + table + " WHERE " + where;
  std::string conflict;
  for (size_t i = 0; i < counter.keyColumns.size(); ++i) {
    conflict += (i ? ", " : "") + connection.QuoteIdentifier(counter.keyColumns[i]);
  }
  std::string create = "INSERT INTO " + table + " (" + names + column + ") VALUES (" + marks +
                       "?) ON CONFLICT (" + conflict + ") DO NOTHING RETURNING " + column + " - 1";
  std::vector<SqlValue> createValues(key.begin(), key.end());
  createValues.push_back(SqlValue::Integer(first + 1));

  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    auto raised = RunReturning(connection, raise, raiseValues);
    if (!raised) return R::Failure(raised.Error());
    if (raised->has_value()) return R(**raised);
    if (ceiling) {
      // Nothing raised: the row is missing, or its counter stands beyond the ceiling.
      auto standing = RunReturning(connection, read, key);
      if (!standing) return R::Failure(standing.Error());
      if (standing->has_value()) {
        if (**standing > *ceiling) return R(**standing);
        continue;  // set back by hand a moment ago: raise it again
      }
      if (first > *ceiling) return R(first);
    }
    auto created = RunReturning(connection, create, createValues);
    if (!created) return R::Failure(created.Error());
    if (created->has_value()) return R(**created);
  }
  return R::Failure("the counter row of " + counter.table + " could not be drawn from");
}

core::Result<long long> DrawUnusedCounter(Connection& connection, const CounterTable& counter,
                                          std::span<const SqlValue> key, long long first,
                                          const std::string& usedSql,
                                          std::vector<SqlValue> usedKey) {
  using R = core::Result<long long>;
  usedKey.push_back(SqlValue::Null());
  while (true) {
    auto drawn = DrawCounter(connection, counter, key, first);
    if (!drawn) return drawn;
    usedKey.back() = SqlValue::Integer(*drawn);
    auto used = RunReturning(connection, usedSql, usedKey);
    if (!used) return R::Failure(used.Error());
    if (!used->has_value() || **used == 0) return drawn;
  }
}

}  // namespace server

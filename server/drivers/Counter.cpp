#include "server/drivers/Counter.h"

#include <set>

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

// Raises the counter by `count` and gives the first value of the block handed out; a
// missing row is created holding start + count, the block starting at start.
core::Result<long long> DrawBlock(Connection& connection, const CounterTable& counter,
                                  std::span<const SqlValue> key, long long count,
                                  const CounterStart& start, std::optional<long long> ceiling) {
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
  std::vector<SqlValue> raiseValues{SqlValue::Integer(count)};
  raiseValues.insert(raiseValues.end(), key.begin(), key.end());
  std::string raise = "UPDATE " + table + " SET " + column + " = " + column + " + ? WHERE " + where;
  if (ceiling) {
    // The test of the ceiling is part of the raising statement, so that a counter at its
    // last value is handed out once and then stays where it is.
    raise += " AND " + column + " <= ?";
    raiseValues.push_back(SqlValue::Integer(*ceiling));
  }
  raise += " RETURNING " + column + " - ?";
  raiseValues.push_back(SqlValue::Integer(count));
  std::string read = "SELECT " + column + " FROM " + table + " WHERE " + where;
  std::string conflict;
  for (size_t i = 0; i < counter.keyColumns.size(); ++i) {
    conflict += (i ? ", " : "") + connection.QuoteIdentifier(counter.keyColumns[i]);
  }
  std::string create = "INSERT INTO " + table + " (" + names + column + ") VALUES (" + marks +
                       "?) ON CONFLICT (" + conflict + ") DO NOTHING RETURNING " + column + " - ?";
  std::optional<long long> first;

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
    }
    if (!first) {
      auto started = start();
      if (!started) return started;
      first = *started;
    }
    if (ceiling && *first > *ceiling) return R(*first);
    std::vector<SqlValue> createValues(key.begin(), key.end());
    createValues.push_back(SqlValue::Integer(*first + count));
    createValues.push_back(SqlValue::Integer(count));
    auto created = RunReturning(connection, create, createValues);
    if (!created) return R::Failure(created.Error());
    if (created->has_value()) return R(**created);
  }
  return R::Failure("the counter row of " + counter.table + " could not be drawn from");
}

CounterStart Fixed(long long first) {
  return [first] { return core::Result<long long>(first); };
}

}  // namespace

core::Result<long long> DrawCounter(Connection& connection, const CounterTable& counter,
                                    std::span<const SqlValue> key, long long first,
                                    std::optional<long long> ceiling) {
  return DrawBlock(connection, counter, key, 1, Fixed(first), ceiling);
}

core::Result<long long> DrawCounterBlock(Connection& connection, const CounterTable& counter,
                                         std::span<const SqlValue> key, long long count,
                                         long long first) {
  return DrawBlock(connection, counter, key, count, Fixed(first), std::nullopt);
}

core::Result<long long> DrawUnusedCounter(Connection& connection, const CounterTable& counter,
                                          std::span<const SqlValue> key, long long first,
                                          const std::string& usedSql,
                                          std::vector<SqlValue> usedKey) {
  return DrawUnusedCounter(connection, counter, key, Fixed(first), usedSql, std::move(usedKey));
}

core::Result<long long> DrawUnusedCounter(Connection& connection, const CounterTable& counter,
                                          std::span<const SqlValue> key, const CounterStart& first,
                                          const std::string& usedSql,
                                          std::vector<SqlValue> usedKey) {
  using R = core::Result<long long>;
  usedKey.push_back(SqlValue::Null());
  while (true) {
    auto drawn = DrawBlock(connection, counter, key, 1, first, std::nullopt);
    if (!drawn) return drawn;
    usedKey.back() = SqlValue::Integer(*drawn);
    auto used = RunReturning(connection, usedSql, usedKey);
    if (!used) return R::Failure(used.Error());
    if (!used->has_value() || **used == 0) return drawn;
  }
}

core::Result<std::vector<long long>> DrawUnusedCounters(Connection& connection,
                                                        const CounterTable& counter,
                                                        std::span<const SqlValue> key,
                                                        long long count, const CounterStart& first,
                                                        const std::string& usedInRangeSql,
                                                        std::vector<SqlValue> usedKey) {
  using R = core::Result<std::vector<long long>>;
  std::vector<long long> values;
  usedKey.push_back(SqlValue::Null());
  usedKey.push_back(SqlValue::Null());
  // Each pass draws what is still missing; a value a row carries takes its place in the
  // next pass, so the draw ends after at most as many passes as there are such rows.
  while (static_cast<long long>(values.size()) < count) {
    long long missing = count - static_cast<long long>(values.size());
    auto drawn = DrawBlock(connection, counter, key, missing, first, std::nullopt);
    if (!drawn) return R::Failure(drawn.Error());
    usedKey[usedKey.size() - 2] = SqlValue::Integer(*drawn);
    usedKey.back() = SqlValue::Integer(*drawn + missing - 1);
    auto used = connection.Query(usedInRangeSql, usedKey);
    if (!used) return R::Failure(used.Error());
    std::set<long long> carried;
    for (const SqlRow& row : used->rows) carried.insert(row[0].AsInteger());
    for (long long v = *drawn; v < *drawn + missing; ++v) {
      if (!carried.contains(v)) values.push_back(v);
    }
  }
  return R(std::move(values));
}

}  // namespace server

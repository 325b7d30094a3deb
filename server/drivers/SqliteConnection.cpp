#include "server/drivers/SqliteConnection.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "platform/core/Text.h"
#include "server/drivers/SqliteDecimalCollation.h"
#include "server/drivers/SqliteDecimalValues.h"
#include "server/drivers/SqliteExactSum.h"
#include "server/drivers/SqliteStatement.h"

namespace server {
namespace {

SqlValue ArgumentValue(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return SqlValue::Integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return SqlValue::Real(sqlite3_value_double(value));
    case SQLITE_NULL:
      return SqlValue::Null();
    default: {
      const unsigned char* text = sqlite3_value_text(value);
      return SqlValue::Text(text ? std::string(reinterpret_cast<const char*>(text),
                                               static_cast<size_t>(sqlite3_value_bytes(value)))
                                 : std::string());
    }
  }
}

void SetResult(sqlite3_context* context, const SqlValue& value) {
  switch (value.GetKind()) {
    case SqlValue::Kind::Null:
      sqlite3_result_null(context);
      break;
    case SqlValue::Kind::Integer:
      sqlite3_result_int64(context, value.AsInteger());
      break;
    case SqlValue::Kind::Real:
      sqlite3_result_double(context, value.AsReal());
      break;
    case SqlValue::Kind::Decimal:
      SetDecimalResult(context, value.AsDecimal());
      break;
    case SqlValue::Kind::Text: {
      std::string text = value.AsText();
      sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
  }
}

void CallFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  auto* function = static_cast<SqlFunction*>(sqlite3_user_data(context));
  std::vector<SqlValue> arguments;
  arguments.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) arguments.push_back(ArgumentValue(argv[i]));
  // No exception may cross back into the engine.
  try {
    core::Result<SqlValue> result = (*function)(arguments);
    if (result) {
      SetResult(context, *result);
    } else {
      sqlite3_result_error(context, result.Error().c_str(), -1);
    }
  } catch (const std::exception& e) {
    sqlite3_result_error(context, e.what(), -1);
  }
}

// The aggregate context of a group holds a pointer to its state, made at the first row.
AggregateState* StateOf(sqlite3_context* context, bool make) {
  auto** slot = static_cast<AggregateState**>(
      sqlite3_aggregate_context(context, make ? static_cast<int>(sizeof(AggregateState*)) : 0));
  if (slot == nullptr) return nullptr;
  if (*slot == nullptr && make) {
    auto* factory = static_cast<AggregateFactory*>(sqlite3_user_data(context));
    *slot = (*factory)().release();
  }
  return *slot;
}

void StepAggregate(sqlite3_context* context, int argc, sqlite3_value** argv) {
  std::vector<SqlValue> arguments;
  arguments.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) arguments.push_back(ArgumentValue(argv[i]));
  try {
    AggregateState* state = StateOf(context, true);
    if (state == nullptr) {
      sqlite3_result_error_nomem(context);
      return;
    }
    Status stepped = state->Step(arguments);
    if (!stepped) sqlite3_result_error(context, stepped.Message().c_str(), -1);
  } catch (const std::exception& e) {
    sqlite3_result_error(context, e.what(), -1);
  }
}

void FinishAggregate(sqlite3_context* context) {
  std::unique_ptr<AggregateState> state(StateOf(context, true));
  if (!state) {
    sqlite3_result_error_nomem(context);
    return;
  }
  try {
    core::Result<SqlValue> value = state->Finish();
    if (value) {
      SetResult(context, *value);
    } else {
      sqlite3_result_error(context, value.Error().c_str(), -1);
    }
  } catch (const std::exception& e) {
    sqlite3_result_error(context, e.what(), -1);
  }
}

bool OnlyBlanksAndSemicolons(const char* text) {
  for (; text && *text; ++text) {
    if (*text != ';' && *text != ' ' && *text != '\n' && *text != '\t' && *text != '\r')
      return false;
  }
  return true;
}

}  // namespace

core::Result<std::unique_ptr<Connection>> SqliteConnection::Open(
    const std::string& path, std::chrono::milliseconds lockWait) {
  using R = core::Result<std::unique_ptr<Connection>>;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(
      path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return R::Failure("cannot open database " + path + ": " + message);
  }
  sqlite3_extended_result_codes(db, 1);
  // A double-quoted name that matches no column is an error, never a string literal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db, lockWait));
  sqlite3_busy_handler(db, &SqliteConnection::WaitWhileBusy, connection.get());
  // Decimal columns compare under the DECIMAL collation, and sums of them are exact.
  for (Status installed : {SqliteDecimalCollation::Install(db), SqliteExactSum::Install(db)}) {
    if (!installed) return R::Failure("cannot open database " + path + ": " + installed.Message());
  }
  // The journals of savepoints and statements stay in memory: past their first 64 KiB
  // SQLite would write them to a file under /var/tmp for the rest of the transaction, and
  // a batch that posts each document under a savepoint of its own would write every page
  // it changes there once more.
  // The page cache holds up to 64 MiB (SQLite's default is 2 MiB): a window sends several
  // queries over the same supplier's documents and allocations, which lie scattered over
  // a large ledger, and with the default cache each query reads their pages again.
  for (const char* pragma : {"PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON",
                             "PRAGMA temp_store = MEMORY", "PRAGMA cache_size = -65536"}) {
    Status status = connection->ExecuteOnce(pragma);
    if (!status) return R::Failure("cannot open database " + path + ": " + status.Message());
  }
  Status wal = connection->UseWriteAheadLog();
  if (!wal) return R::Failure("cannot open database " + path + ": " + wal.Message());
  Status functions = connection->InstallTriggerFunctions();
  if (!functions) return R::Failure("cannot open database " + path + ": " + functions.Message());
  return R(std::unique_ptr<Connection>(std::move(connection)));
}

Status SqliteConnection::InstallTriggerFunctions() {
  Status refuse = InstallFunction("torva_refuse", 1, [](std::span<const SqlValue> arguments) {
    return core::Result<SqlValue>::Failure(arguments[0].AsText());
  });
  if (!refuse) return refuse;
  return InstallFunction("torva_followup_noted", 0, [this](std::span<const SqlValue>) {
    NoteFollowUps();
    return core::Result<SqlValue>(SqlValue::Integer(1));
  });
}

std::vector<std::string> SqliteConnection::TriggerTexts(const TriggerDefinition& trigger) const {
  using Timing = TriggerDefinition::Timing;
  using Event = TriggerDefinition::Event;
  std::string text = "CREATE TRIGGER " + QuoteIdentifier(trigger.name) +
                     (trigger.timing == Timing::Before ? " BEFORE " : " AFTER ");
  switch (trigger.event) {
    case Event::Insert:
      text += "INSERT";
      break;
    case Event::Delete:
      text += "DELETE";
      break;
    case Event::Update:
      text += "UPDATE";
      for (size_t c = 0; c < trigger.columns.size(); ++c)
        text += (c ? ", " : " OF ") + QuoteIdentifier(trigger.columns[c]);
      break;
  }
  text += " ON " + QuoteIdentifier(trigger.table) + " FOR EACH ROW BEGIN\n";
  for (const TriggerStep& step : trigger.steps) {
    if (step.kind == TriggerStep::Kind::Refuse) {
      text += "  SELECT torva_refuse(" + step.message + ") WHERE " + step.condition + ";\n";
    } else if (step.kind == TriggerStep::Kind::RefuseFound) {
      text += "  SELECT torva_refuse(torva_refusal) FROM (SELECT " + step.message +
              " AS torva_refusal) WHERE torva_refusal IS NOT NULL;\n";
    } else {
      text += "  " + step.sql + ";\n";
    }
  }
  text += "END";
  return {"DROP TRIGGER IF EXISTS " + QuoteIdentifier(trigger.name), text};
}

Status SqliteConnection::UseWriteAheadLog() {
  // The mode stays with the file, so only the connection that makes the file sets it;
  // connections opened at the same moment may find the file locked meanwhile, and ask
  // again (the busy handler does not cover a change of journal mode). A file that holds
  // tables already keeps the journal it has: opening another program's file must not
  // write to it.
  auto start = std::chrono::steady_clock::now();
  while (true) {
    auto mode = QueryOnce("PRAGMA journal_mode");
    Status status;
    if (mode && !mode->rows.empty() && core::Lower(mode->rows[0][0].AsText()) == "wal")
      return Status::Ok();
    auto tables = QueryOnce("SELECT count(*) FROM sqlite_master");
    if (mode && tables && !tables->rows.empty() && tables->rows[0][0].AsInteger() > 0)
      return Status::Ok();
    if (mode && tables) {
      auto set = QueryOnce("PRAGMA journal_mode = WAL");
      if (set && !set->rows.empty() && core::Lower(set->rows[0][0].AsText()) == "wal")
        return Status::Ok();
      status = Status::Failure(set ? "the database cannot keep a write-ahead log" : set.Error());
    } else {
      status = Status::Failure(mode ? tables.Error() : mode.Error());
    }
    if (std::chrono::steady_clock::now() - start > lockWait_) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

core::Result<std::vector<std::string>> SqliteConnection::ForeignTables(std::string_view ownMark) {
  using R = core::Result<std::vector<std::string>>;
  auto found = QueryOnce(
      "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE "
      "'sqlite\\_%' ESCAPE '\\' ORDER BY name");
  if (!found) return R::Failure(found.Error());
  std::vector<std::string> names;
  for (const SqlRow& row : found->rows) {
    std::string name = row[0].AsText();
    if (core::EqualsIgnoreCase(name, ownMark)) return R(std::vector<std::string>());
    names.push_back(std::move(name));
  }
  return R(std::move(names));
}

std::string SqliteConnection::DatabaseName() const {
  const char* file = sqlite3_db_filename(db_, "main");
  return file != nullptr && *file != '\0' ? file : "(a database in memory)";
}

SqliteConnection::~SqliteConnection() {
  // Cached statements must be finalized before the database closes; sqlite3_close_v2
  // defers the close until the last of them is gone.
  sqlite3_close_v2(db_);
}

int SqliteConnection::WaitWhileBusy(void* data, int attempt) {
  auto* self = static_cast<SqliteConnection*>(data);
  auto now = std::chrono::steady_clock::now();
  if (attempt == 0) self->busySince_ = now;
  if (now - self->busySince_ > self->lockWait_) return 0;
  // Short waits first: in one process the lock is usually free again within microseconds.
  auto wait = std::chrono::microseconds(std::min(2000, 20 << std::min(attempt, 7)));
  std::this_thread::sleep_for(wait);
  return 1;
}

std::string SqliteConnection::QuoteIdentifier(std::string_view name) const {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string SqliteConnection::ColumnDefinition(const TableColumn& column) const {
  std::string name = QuoteIdentifier(column.name);
  std::string notNull = column.nullable ? "" : " NOT NULL DEFAULT 0";
  auto range = [&](const char* from, const char* to) {
    return NamedCheck(column, "out of range", name + " BETWEEN " + from + " AND " + to);
  };
  switch (column.kind) {
    case TableColumn::Kind::Byte:
      return name + " INTEGER" + notNull + range("0", "255");
    case TableColumn::Kind::SmallInteger:
      return name + " INTEGER" + notNull + range("-32768", "32767");
    case TableColumn::Kind::Integer:
      return name + " INTEGER" + notNull + range("-2147483648", "2147483647");
    case TableColumn::Kind::Real:
      return name + " REAL" + notNull;
    case TableColumn::Kind::Decimal:
      // SQLite has no exact decimal type, and a REAL holds fifteen significant digits
      // where an amount has up to nineteen: the value is kept as its exact decimal text
      // (TEXT affinity), compared as a number under the DECIMAL collation. A literal or
      // a bound value compared with the column takes the column's affinity and collation.
      return name + " " + DecimalColumnType(column.precision, column.scale) +
             (column.nullable ? "" : " NOT NULL DEFAULT '0'") + " COLLATE " +
             SqliteDecimalCollation::kName;
    case TableColumn::Kind::Text:
      // Trailing blanks are padding, as the runtime sees them: 'AB' and 'AB   ' are one
      // key and compare equal.
      return name + " TEXT COLLATE RTRIM" + (column.nullable ? "" : " NOT NULL DEFAULT ''") +
             NamedCheck(column, LengthReason(column),
                        "length(rtrim(" + name + ")) <= " + std::to_string(column.length));
    case TableColumn::Kind::Date:
    case TableColumn::Kind::Time:
    case TableColumn::Kind::Timestamp:
      return name + " TEXT";
  }
  return name;
}

Status SqliteConnection::InstallFunction(const std::string& name, int argumentCount,
                                         SqlFunction function) {
  functions_.push_back(std::move(function));
  int rc = sqlite3_create_function_v2(db_, name.c_str(), argumentCount, SQLITE_UTF8,
                                      &functions_.back(), &CallFunction, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Status::Failure(sqlite3_errmsg(db_));
  return Status::Ok();
}

Status SqliteConnection::InstallAggregate(const std::string& name, int argumentCount,
                                          AggregateFactory factory) {
  aggregates_.push_back(std::move(factory));
  int rc = sqlite3_create_function_v2(db_, name.c_str(), argumentCount, SQLITE_UTF8,
                                      &aggregates_.back(), nullptr, &StepAggregate,
                                      &FinishAggregate, nullptr);
  if (rc != SQLITE_OK) return Status::Failure(sqlite3_errmsg(db_));
  return Status::Ok();
}

core::Result<bool> SqliteConnection::KeepsValuesOtherwise(std::string_view table,
                                                          std::span<const TableColumn> columns) {
  using R = core::Result<bool>;
  auto declared = QueryOnce("PRAGMA table_info(" + QuoteIdentifier(table) + ")");
  if (!declared) return R::Failure(declared.Error());
  // Rows of (cid, name, type, notnull, dflt_value, pk); none when there is no such table.
  for (const SqlRow& row : declared->rows) {
    for (const TableColumn& column : columns) {
      if (column.kind == TableColumn::Kind::Decimal &&
          core::Lower(row[1].AsText()) == core::Lower(column.name) &&
          !IsDecimalColumnType(row[2].AsText().c_str())) {
        return R(true);
      }
    }
  }
  return R(false);
}

std::unique_ptr<Statement> SqliteConnection::NewStatement(std::string_view sql, bool keep,
                                                          Status& error) {
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                              keep ? SQLITE_PREPARE_PERSISTENT : 0, &statement, &tail);
  if (rc != SQLITE_OK) {
    error = Status::Failure(sqlite3_errmsg(db_));
    return nullptr;
  }
  std::string rest(tail ? tail : "",
                   tail ? static_cast<size_t>(sql.data() + sql.size() - tail) : 0);
  if (!statement || !OnlyBlanksAndSemicolons(rest.c_str())) {
    sqlite3_finalize(statement);
    error =
        Status::Failure(statement ? "only one statement can be sent at a time" : "empty statement");
    return nullptr;
  }
  return std::make_unique<SqliteStatement>(db_, statement);
}

}  // namespace server

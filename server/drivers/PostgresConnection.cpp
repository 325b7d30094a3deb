#include "server/drivers/PostgresConnection.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "server/dialect/Placeholders.h"
#include "server/drivers/PostgresLengthDomain.h"
#include "server/drivers/PostgresStatement.h"

namespace server {
namespace {

// The test of a text column's length, on the column or on a domain's VALUE.
std::string LengthCondition(const TableColumn& column, const std::string& operand) {
  return "length(" + operand + ") <= " + std::to_string(column.length);
}

// The texts of the warnings torva_followup_noted() and torva_catchup_noted() raise.
constexpr std::string_view kFollowUpNotice = "torva:followup";
constexpr std::string_view kCatchUpNotice = "torva:catchup";

}  // namespace

core::Result<std::unique_ptr<Connection>> PostgresConnection::Open(
    const std::string& connectionString, const std::string& schema,
    std::chrono::milliseconds lockWait) {
  using R = core::Result<std::unique_ptr<Connection>>;
  PGconn* pg = PQconnectdb(connectionString.c_str());
  if (!pg || PQstatus(pg) != CONNECTION_OK) {
    // The connection string may hold a password: the message names the server's answer only.
    Status error = PostgresStatement::ErrorOf(pg, nullptr);
    PQfinish(pg);
    return R::Failure("cannot connect to the PostgreSQL server: " + error.Message());
  }
  std::unique_ptr<PostgresConnection> connection(new PostgresConnection(pg, schema, lockWait));
  PQsetNoticeReceiver(pg, &PostgresConnection::ReceiveNotice, connection.get());
  // Quoted values reach the server as the module quotes them, with only a quote doubled:
  // a backslash is an ordinary character whatever the server, the database or the role
  // say. A row another session holds locked fails after the same wait as on SQLite. The
  // module's statements read and write a few hundred rows at most; the planner's costs of
  // views with many lookups per row (the supplier statement) pass the threshold of JIT
  // compilation, which then takes half a second to save a few milliseconds.
  for (std::string setting :
       {"SET search_path TO " + connection->QuoteIdentifier(schema),
        std::string("SET DateStyle TO ISO, YMD"), std::string("SET client_min_messages TO warning"),
        std::string("SET client_encoding TO 'UTF8'"),
        std::string("SET standard_conforming_strings TO on"), std::string("SET jit TO off"),
        "SET lock_timeout TO " + std::to_string(std::max<long long>(1, lockWait.count()))}) {
    Status status = connection->ExecuteOnce(setting);
    if (!status) return R::Failure("cannot set up the PostgreSQL connection: " + status.Message());
  }
  return R(std::unique_ptr<Connection>(std::move(connection)));
}

std::chrono::milliseconds PostgresConnection::SetLockWait(std::chrono::milliseconds wait) {
  std::chrono::milliseconds before = lockWait_;
  // A setting that cannot be changed keeps the wait as it was: the caller waits longer
  // than it asked, never for ever.
  if (ExecuteOnce("SET lock_timeout TO " + std::to_string(std::max<long long>(1, wait.count()))))
    lockWait_ = wait;
  return before;
}

void PostgresConnection::ReceiveNotice(void* data, const PGresult* notice) {
  const char* primary = PQresultErrorField(notice, PG_DIAG_MESSAGE_PRIMARY);
  if (primary != nullptr && std::string_view(primary) == kFollowUpNotice) {
    static_cast<PostgresConnection*>(data)->NoteFollowUps();
    return;
  }
  if (primary != nullptr && std::string_view(primary) == kCatchUpNotice) {
    static_cast<PostgresConnection*>(data)->NoteCatchUp();
    return;
  }
  std::fputs(PQresultErrorMessage(notice), stderr);
}

std::vector<std::string> PostgresConnection::TriggerSupportTexts() const {
  // A warning, because the connection asks the server for nothing below it.
  std::vector<std::string> texts;
  for (auto [name, notice] : {std::pair{"torva_followup_noted", kFollowUpNotice},
                              std::pair{"torva_catchup_noted", kCatchUpNotice}}) {
    texts.push_back("CREATE OR REPLACE FUNCTION " + std::string(name) +
                    "() RETURNS integer LANGUAGE plpgsql AS $$ BEGIN RAISE WARNING '" +
                    std::string(notice) + "'; RETURN 1; END $$");
  }
  return texts;
}

std::vector<std::string> PostgresConnection::TriggerTexts(const TriggerDefinition& trigger) const {
  using Timing = TriggerDefinition::Timing;
  using Event = TriggerDefinition::Event;
  std::string function = QuoteIdentifier(trigger.name);
  // A before-trigger hands on the row it lets pass; an after-trigger's result is ignored.
  std::string passes = trigger.timing == Timing::After ? "NULL"
                       : trigger.event == Event::Delete ? "OLD"
                                                        : "NEW";
  std::string body = "CREATE OR REPLACE FUNCTION " + function +
                     "() RETURNS trigger LANGUAGE plpgsql AS $torva$\n";
  bool findsRefusals = std::any_of(trigger.steps.begin(), trigger.steps.end(), [](auto& step) {
    return step.kind == TriggerStep::Kind::RefuseFound;
  });
  if (findsRefusals) body += "DECLARE\n  torva_refusal text;\n";
  body += "BEGIN\n";
  for (const TriggerStep& step : trigger.steps) {
    if (step.kind == TriggerStep::Kind::Refuse) {
      body += "  IF " + step.condition + " THEN RAISE EXCEPTION USING MESSAGE = " + step.message +
              "; END IF;\n";
    } else if (step.kind == TriggerStep::Kind::RefuseFound) {
      body += "  torva_refusal := " + step.message +
              ";\n  IF torva_refusal IS NOT NULL THEN RAISE EXCEPTION USING MESSAGE = torva_refusal; END IF;\n";
    } else {
      body += "  " + step.sql + ";\n";
    }
  }
  body += "  RETURN " + passes + ";\nEND $torva$";
  std::string create = "CREATE TRIGGER " + function +
                       (trigger.timing == Timing::Before ? " BEFORE " : " AFTER ");
  switch (trigger.event) {
    case Event::Insert:
      create += "INSERT";
      break;
    case Event::Delete:
      create += "DELETE";
      break;
    case Event::Update:
      create += "UPDATE";
      for (size_t c = 0; c < trigger.columns.size(); ++c)
        create += (c ? ", " : " OF ") + QuoteIdentifier(trigger.columns[c]);
      break;
  }
  create += " ON " + QuoteIdentifier(trigger.table) + " FOR EACH ROW EXECUTE FUNCTION " +
            function + "()";
  return {"DROP TRIGGER IF EXISTS " + function + " ON " + QuoteIdentifier(trigger.table), body,
          create};
}

PostgresConnection::~PostgresConnection() {
  // Statements hold results of this connection; the base class frees them after this
  // body, and PQfinish does not touch them.
  PQfinish(connection_);
}

std::string PostgresConnection::Quote(std::string_view name) {
  std::string quoted = "\"";
  for (char c : core::Lower(name)) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string PostgresConnection::ColumnDefinition(const TableColumn& column) const {
  std::string name = QuoteIdentifier(column.name);
  std::string notNull = column.nullable ? "" : " NOT NULL DEFAULT 0";
  switch (column.kind) {
    case TableColumn::Kind::Byte:
      return name + " smallint" + notNull +
             NamedCheck(column, "out of range", name + " BETWEEN 0 AND 255");
    case TableColumn::Kind::SmallInteger:
      return name + " smallint" + notNull;
    case TableColumn::Kind::Integer:
      return name + " integer" + notNull;
    case TableColumn::Kind::Real:
      return name + " double precision" + notNull;
    case TableColumn::Kind::Decimal:
      return name + " numeric(" + std::to_string(column.precision) + "," +
             std::to_string(column.scale) + ")" + notNull;
    case TableColumn::Kind::Text: {
      // bpchar without a length keeps a value as written but ignores its trailing blanks
      // in comparisons and keys, as the runtime does; "C" orders as SQLite does. The
      // length is checked by the column's domain, which carries the same type, or else
      // by a check of the table.
      std::string notNullText = column.nullable ? "" : " NOT NULL DEFAULT ''";
      std::string domain = LengthDomainName(column);
      if (!domain.empty()) return name + " " + Quote(domain) + notNullText;
      return name + " bpchar COLLATE \"C\"" + notNullText +
             NamedCheck(column, LengthReason(column), LengthCondition(column, name));
    }
    case TableColumn::Kind::Date:
      return name + " date";
    case TableColumn::Kind::Time:
      return name + " time(2)";
    case TableColumn::Kind::Timestamp:
      return name + " timestamp(2)";
  }
  return name;
}

std::vector<std::string> PostgresConnection::ColumnTypeTexts(
    std::string_view table, std::span<const TableColumn> columns) const {
  // A domain is made where neither it nor the column is there yet: a table made before
  // the domains keeps its checks, and its columns take none.
  std::string made;
  for (const TableColumn& column : columns) {
    std::string domain = LengthDomainName(column);
    if (domain.empty()) continue;
    made += "  IF to_regtype(" + core::SqlString(Quote(domain)) +
            ") IS NULL AND NOT EXISTS (SELECT FROM pg_attribute WHERE attrelid = to_regclass(" +
            core::SqlString(Quote(table)) +
            ") AND attname = " + core::SqlString(core::Lower(column.name)) +
            " AND NOT attisdropped) THEN\n    CREATE DOMAIN " + Quote(domain) +
            " AS bpchar COLLATE \"C\" CONSTRAINT " +
            Quote(column.name + ": " + LengthReason(column)) + " CHECK (" +
            LengthCondition(column, "VALUE") + ");\n  END IF;\n";
  }
  if (made.empty()) return {};
  return {"DO $torva$\nBEGIN\n" + made + "END $torva$"};
}

Status PostgresConnection::EnsureNamespace() {
  return ExecuteOnce("CREATE SCHEMA IF NOT EXISTS " + QuoteIdentifier(schema_));
}

core::Result<std::vector<std::string>> PostgresConnection::ForeignTables(std::string_view ownMark) {
  using R = core::Result<std::vector<std::string>>;
  // Relations of every schema that is not the server's own and does not hold the mark:
  // those of the connection's schema when it exists, else those of all the others.
  std::vector<SqlValue> parameters{SqlValue::Text(core::Lower(ownMark)),
                                   SqlValue::Text(core::Lower(schema_)),
                                   SqlValue::Text(core::Lower(schema_))};
  auto found = QueryOnce(
      "SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
      "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') "
      "AND n.nspname <> 'information_schema' AND n.nspname NOT LIKE 'pg\\_%' "
      "AND NOT EXISTS (SELECT 1 FROM pg_class m WHERE m.relnamespace = n.oid AND m.relname = ?) "
      "AND (n.nspname = ? OR NOT EXISTS (SELECT 1 FROM pg_namespace s WHERE s.nspname = ?)) "
      "ORDER BY 1, 2",
      parameters);
  if (!found) return R::Failure(found.Error());
  std::vector<std::string> names;
  for (const SqlRow& row : found->rows) names.push_back(row[0].AsText() + "." + row[1].AsText());
  return R(std::move(names));
}

std::string PostgresConnection::DatabaseName() const {
  const char* name = PQdb(connection_);
  return name != nullptr ? name : "";
}

Status PostgresConnection::LockSchema() {
  // One lock per schema, held until the transaction ends: programs setting up the same
  // schema wait for each other, those of the database's other schemas (other companies,
  // tests side by side) do not, so that many of them never queue past the lock wait.
  std::vector<SqlValue> parameters{SqlValue::Text(schema_)};
  return Execute("SELECT pg_advisory_xact_lock(2, hashtext(?))", parameters);
}

Status PostgresConnection::LockNamed(std::string_view name) {
  // Named locks take the two-number key space's first class, the schemas' locks its second.
  std::vector<SqlValue> parameters{SqlValue::Text(std::string(name))};
  return Execute("SELECT pg_advisory_xact_lock(1, hashtext(?))", parameters);
}

Status PostgresConnection::SendTransactionCommand(std::string text) {
  held_.push_back(std::move(text));
  return Status::Ok();
}

Status PostgresConnection::FlushTransactionCommands() {
  if (held_.empty()) return Status::Ok();
  std::string texts;
  for (const std::string& text : held_) texts += text + ";";
  held_.clear();
  PGresult* result = PQexec(connection_, texts.c_str());
  ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  Status outcome = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK
                       ? Status::Ok()
                       : PostgresStatement::ErrorOf(connection_, result);
  PQclear(result);
  return outcome;
}

std::unique_ptr<Statement> PostgresConnection::NewStatement(std::string_view sql, bool keep,
                                                            Status& error) {
  std::string numbered = NumberPlaceholders(sql);
  if (!keep) {
    return std::make_unique<PostgresStatement>(connection_, std::move(numbered), "", &held_);
  }
  // A text the server refuses to prepare spoils the transaction: the savepoint held for
  // it goes first.
  if (Status flushed = FlushTransactionCommands(); !flushed) {
    error = flushed;
    return nullptr;
  }
  std::string name = "torva_" + std::to_string(++preparedCount_);
  PGresult* result = PQprepare(connection_, name.c_str(), numbered.c_str(), 0, nullptr);
  bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK;
  if (!ok) error = PostgresStatement::ErrorOf(connection_, result);
  PQclear(result);
  if (!ok) return nullptr;
  return std::make_unique<PostgresStatement>(connection_, std::move(numbered), std::move(name),
                                             &held_);
}

}  // namespace server

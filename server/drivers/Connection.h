#pragma once
// One open connection to the database, the interface both drivers implement: prepared
// statements with bound parameters (kept in a cache by their text), transactions that
// nest as savepoints, and the engine's spelling of identifiers and column types. A
// connection belongs to one thread (the database hands each thread its own).

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Result.h"
#include "server/dialect/LiteralParameters.h"
#include "server/drivers/Engine.h"
#include "server/drivers/QueryResult.h"
#include "server/drivers/SqlValue.h"
#include "server/drivers/StatementLease.h"
#include "server/drivers/Status.h"
#include "server/drivers/TableColumn.h"
#include "server/drivers/TriggerDefinition.h"

namespace server {

// A function the engine calls from inside SQL text, with the values of its arguments.
using SqlFunction = std::function<core::Result<SqlValue>(std::span<const SqlValue> arguments)>;

// The running state of one group of an aggregate function the engine calls from SQL
// text: each row's argument values, then the group's value.
class AggregateState {
 public:
  virtual ~AggregateState() = default;
  virtual Status Step(std::span<const SqlValue> arguments) = 0;
  virtual core::Result<SqlValue> Finish() = 0;
};
using AggregateFactory = std::function<std::unique_ptr<AggregateState>()>;

class Connection;
// The work the database's triggers leave for the end of the writing transaction.
using FollowUpRunner = std::function<Status(Connection& connection)>;

// Work the database's triggers keep aside while one transaction writes many rows, done on
// this connection before anything may read what it changes (Connection::SetCatchUp).
struct CatchUp {
  // Tells the database, at the start of each transaction, that this connection does the
  // work; without it the triggers do it at once, row by row.
  std::string announce;
  // Does the work kept aside so far.
  FollowUpRunner run;
  // True for a statement that reads nothing the work changes, so that it may run first.
  std::function<bool(std::string_view sql)> mayRunBefore;
};

class Connection {
 public:
  Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  virtual ~Connection();

  virtual Engine GetEngine() const = 0;
  // Unique among the connections this process has opened.
  uint64_t Serial() const { return serial_; }

  // A statement for the text, with '?' marking its parameters on either engine. Prepare
  // keeps the prepared statement for the next use of the same text; PrepareOnce does not
  // (for texts that are seldom sent twice). Either way, a text whose literals the engine
  // takes as parameters (ParameterisedForm) runs the statement compiled for its
  // parameterised form, which is kept for every text of that form.
  StatementLease Prepare(std::string_view sql);
  StatementLease PrepareOnce(std::string_view sql);
  // The parameterised forms whose compiled statements the connection keeps, at most
  // kFormLimit: the least recently used one not lent out makes room for a new one.
  static constexpr size_t kFormLimit = 256;
  size_t KeptForms() const { return forms_.size(); }

  Status Execute(std::string_view sql, std::span<const SqlValue> parameters = {});
  Status ExecuteOnce(std::string_view sql, std::span<const SqlValue> parameters = {});
  core::Result<QueryResult> Query(std::string_view sql, std::span<const SqlValue> parameters = {});
  core::Result<QueryResult> QueryOnce(std::string_view sql,
                                      std::span<const SqlValue> parameters = {});

  // Transactions: the outermost Begin starts one, inner ones set savepoints, so that a
  // routine called from inside another routine's transaction stays atomic on its own.
  // The outermost Commit first runs the follow-ups the transaction's writes noted
  // (RunFollowUps), so that they commit with the writes or not at all; when they fail,
  // the transaction stays open for the caller's Rollback.
  Status Begin();
  Status Commit();
  Status Rollback();
  int TransactionDepth() const { return depth_; }

  // Follow-ups: a trigger that leaves work which only C++ can do (posting a document)
  // queues it in a table and notes it on the connection through the SQL expression
  // FollowUpSignal(); the runner does the queued work. RunFollowUps runs it at once when
  // something was noted (a routine that must see the work done before it goes on).
  void SetFollowUpRunner(FollowUpRunner runner) { followUpRunner_ = std::move(runner); }
  void NoteFollowUps() { followUpsNoted_ = true; }
  Status RunFollowUps();

  // Catch-ups: a trigger that would otherwise rewrite one row once for each of many rows
  // a transaction writes (a header's totals, once per line) keeps its work aside instead
  // and notes it on the connection (PostgreSQL's triggers by torva_catchup_noted(); SQLite
  // updates a row in place and needs none). The connection does the work
  // before the next statement that may read it and before the outermost commit, so that
  // no reader, in the transaction or after it, sees it undone.
  void SetCatchUp(CatchUp catchUp) { catchUp_ = std::move(catchUp); }
  void NoteCatchUp() { catchUpNoted_ = catchUpSeen_ = true; }
  Status RunCatchUp();

  // The settings (PXConfig) read during one routine call, by name and scopes: kept from the
  // start of the outermost call to its end (KeepCallSettings, DropCallSettings), so that
  // the call's work reads each setting once however often it asks, while the next call
  // reads them again and sees a change. Null outside a call. A statement that writes the
  // settings' table, and a rollback, forget what was kept.
  std::unordered_map<std::string, SqlValue>* CallSettings() {
    return keepingSettings_ ? &callSettings_ : nullptr;
  }
  // Starts keeping them unless they are kept already; true when this started it.
  bool KeepCallSettings();
  void DropCallSettings();

  // The engine's spelling of a table or column name: quoted, so that a name which is a
  // keyword still works, and lower case on PostgreSQL, where unquoted names fold to it.
  virtual std::string QuoteIdentifier(std::string_view name) const = 0;
  // The column's definition for CREATE TABLE: type, default and the length check, whose
  // name says which field refused a value that is too long.
  virtual std::string ColumnDefinition(const TableColumn& column) const = 0;
  // What must exist before ColumnDefinition's columns are declared in `table` (made or
  // extended): nothing by default; on PostgreSQL, the domains that check the lengths of
  // the text columns that name their table, made unless they or the columns are there.
  virtual std::vector<std::string> ColumnTypeTexts(std::string_view table,
                                                   std::span<const TableColumn> columns) const;
  // True when a failed statement spoils the rest of the open transaction (PostgreSQL), so
  // that callers who expect a refusal put a savepoint around the statement.
  virtual bool AbortsTransactionOnError() const = 0;
  // Creates the namespace the connection keeps its tables in, where the engine has one.
  virtual Status EnsureNamespace() = 0;
  // The tables and views of another program where this connection would keep its own, so
  // that the schema bootstrap never writes into another application's database: none when
  // the place holds a table named `ownMark` (the program's own schema) or nothing at all.
  // SQLite looks at the file; PostgreSQL at the connection's schema or, while that schema
  // does not exist, at the database's other schemas that do not hold `ownMark` either.
  virtual core::Result<std::vector<std::string>> ForeignTables(std::string_view ownMark) = 0;
  // The database as its user names it, for messages: the SQLite file, the PostgreSQL
  // database's name (never the connection string, which may hold a password).
  virtual std::string DatabaseName() const = 0;
  // Inside a transaction: waits until no other connection changes the schema, until the
  // transaction ends (two programs starting on a new database create it once).
  virtual Status LockSchema() = 0;
  // Inside a transaction: waits until no other connection holds the lock of that name,
  // then holds it until the transaction ends, so that a check and the write it allows
  // (a number that must stay unused) are never split by another connection.
  virtual Status LockNamed(std::string_view name) = 0;
  // True when the table exists with a column that this build declares so that the engine
  // keeps its values otherwise (a decimal column of an SQLite file made while amounts
  // were kept as floating-point numbers): the table must then be made again and its rows
  // copied. No by default: an engine whose column types never changed keeps its tables.
  virtual core::Result<bool> KeepsValuesOtherwise(std::string_view table,
                                                  std::span<const TableColumn> columns);
  // Makes a function callable from SQL text on this connection. Engines that keep their
  // functions in the database itself (PostgreSQL) take them from the schema bootstrap
  // instead, and this does nothing there.
  virtual Status InstallFunction(const std::string& name, int argumentCount,
                                 SqlFunction function) = 0;
  // The same for an aggregate function (SQLite); PostgreSQL takes its aggregates from the
  // schema bootstrap.
  virtual Status InstallAggregate(const std::string& name, int argumentCount,
                                  AggregateFactory factory) = 0;

  // What ends a SELECT of one table's rows so that this transaction holds them until it
  // ends (PostgreSQL: FOR UPDATE; SQLite's write transaction holds every row already).
  // With skipLocked, rows another transaction holds are left out instead of waited for.
  virtual std::string RowLockClause(bool skipLocked) const = 0;
  // How long a statement waits from now on for a lock another connection holds (at
  // least a millisecond on PostgreSQL, where 0 would wait for ever); the wait before.
  virtual std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait) = 0;

  // The statements that make the trigger on this engine, dropping an older one of its
  // name first. Refusal messages reach the writer as the statement's error.
  virtual std::vector<std::string> TriggerTexts(const TriggerDefinition& trigger) const = 0;
  // What the engine needs before the first trigger is made (helper functions).
  virtual std::vector<std::string> TriggerSupportTexts() const = 0;
  // An SQL expression, for a trigger's statements, that notes follow-ups on the writing
  // connection and gives 1.
  virtual std::string FollowUpSignal() const = 0;

 protected:
  virtual std::unique_ptr<Statement> NewStatement(std::string_view sql, bool keep,
                                                  Status& error) = 0;
  // The text with its literals as parameters, where the engine compiles one statement for
  // every value of them faster than a statement for each: nothing by default.
  virtual std::optional<ParameterisedText> ParameterisedForm(std::string_view) const {
    return std::nullopt;
  }
  virtual std::string_view BeginText() const = 0;
  // Sends a transaction command (BEGIN, SAVEPOINT, RELEASE SAVEPOINT) that cannot fail in a
  // sound transaction: at once by default; an engine that talks to a server may hold it
  // and send it with the next statement, in the same round trip, whose error then reports
  // its failure. FlushTransactionCommands sends what is held on its own.
  virtual Status SendTransactionCommand(std::string text) { return Execute(text); }
  virtual Status FlushTransactionCommands() { return Status::Ok(); }
  // " CONSTRAINT "<column>: <reason>" CHECK (<condition>)": a check whose name tells the
  // user, in the engine's message, which field refused a value and why.
  std::string NamedCheck(const TableColumn& column, const std::string& reason,
                         const std::string& condition) const;
  // "up to <length> characters": the reason a text column's check gives.
  static std::string LengthReason(const TableColumn& column);

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  struct CachedStatement {
    std::unique_ptr<Statement> statement;
    bool busy = false;
  };
  static constexpr size_t kCacheLimit = 4096;

  // The compiled statement of a parameterised form; none when the form does not compile
  // (a literal that the engine reads as a name), so that its texts compile as written.
  struct FormStatement {
    std::string text;
    std::unique_ptr<Statement> statement;
    bool busy = false;
  };
  // The forms kept, the most recently used first.
  using Forms = std::list<FormStatement>;

  // The statement of the text's parameterised form, or nothing when the text is to be
  // compiled as written.
  std::optional<StatementLease> PrepareForm(std::string_view sql);
  // Drops the least recently used form not lent out when no more may be kept; false when
  // every form kept is lent out.
  bool MakeRoomForForm();
  Status RunSavepointText(std::string_view verb);
  // Does the catch-up noted before a statement that may read its work.
  Status CatchUpBefore(std::string_view sql);
  // Forgets the kept settings before a statement that may write them.
  void ForgetSettingsBefore(std::string_view sql);

  uint64_t serial_;
  int depth_ = 0;
  FollowUpRunner followUpRunner_;
  bool followUpsNoted_ = false;
  CatchUp catchUp_;
  bool catchUpNoted_ = false;
  // Noted at some point of the open transaction: a level rolled back may take a
  // catch-up already done with it, and so leave the work kept before it undone again.
  bool catchUpSeen_ = false;
  bool catchingUp_ = false;
  bool keepingSettings_ = false;
  std::unordered_map<std::string, SqlValue> callSettings_;
  std::unordered_map<std::string, CachedStatement, TextHash, std::equal_to<>> cache_;
  Forms forms_;
  std::unordered_map<std::string_view, Forms::iterator, TextHash, std::equal_to<>> formIndex_;
};

}  // namespace server

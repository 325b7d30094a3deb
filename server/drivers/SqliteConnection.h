#pragma once
// The SQLite driver: one database file in WAL mode, shared by the threads and processes
// that open it, each through a connection of its own. Belongs to one thread.

#include <sqlite3.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/LockWait.h"

namespace server {

class SqliteConnection : public Connection {
 public:
  // Opens (and creates) the database file; a statement waits up to lockWait for another
  // connection's write lock.
  static core::Result<std::unique_ptr<Connection>> Open(
      const std::string& path, std::chrono::milliseconds lockWait = kDefaultLockWait);
  ~SqliteConnection() override;

  Engine GetEngine() const override { return Engine::SQLite; }
  std::string QuoteIdentifier(std::string_view name) const override;
  std::string ColumnDefinition(const TableColumn& column) const override;
  bool AbortsTransactionOnError() const override { return false; }
  Status EnsureNamespace() override { return Status::Ok(); }
  core::Result<std::vector<std::string>> ForeignTables(std::string_view ownMark) override;
  std::string DatabaseName() const override;
  // A write transaction (BEGIN IMMEDIATE) already keeps every other writer out.
  Status LockSchema() override { return Status::Ok(); }
  Status LockNamed(std::string_view) override { return Status::Ok(); }
  Status InstallFunction(const std::string& name, int argumentCount, SqlFunction function) override;
  Status InstallAggregate(const std::string& name, int argumentCount,
                          AggregateFactory factory) override;
  std::string RowLockClause(bool) const override { return ""; }
  std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait) override {
    return std::exchange(lockWait_, wait);
  }
  std::vector<std::string> TriggerTexts(const TriggerDefinition& trigger) const override;
  std::vector<std::string> TriggerSupportTexts() const override { return {}; }
  std::string FollowUpSignal() const override { return "torva_followup_noted()"; }
  // A decimal column declared otherwise than DECIMAL_TEXT (NUMERIC, before amounts were
  // kept exact) holds floating-point numbers and sorts without the DECIMAL collation.
  core::Result<bool> KeepsValuesOtherwise(std::string_view table,
                                          std::span<const TableColumn> columns) override;

 protected:
  std::unique_ptr<Statement> NewStatement(std::string_view sql, bool keep, Status& error) override;
  // Compiling a statement over the views costs as much as running it for one supplier, and
  // a window's statements differ only in the values of their text literals.
  std::optional<ParameterisedText> ParameterisedForm(std::string_view sql) const override {
    return LiteralsAsParameters(sql);
  }
  // A write transaction takes the write lock at once, so that two transactions never
  // deadlock upgrading their read locks; the busy handler waits for the lock.
  std::string_view BeginText() const override { return "BEGIN IMMEDIATE"; }

 private:
  SqliteConnection(sqlite3* db, std::chrono::milliseconds lockWait)
      : db_(db), lockWait_(lockWait) {}
  static int WaitWhileBusy(void* connection, int attempt);
  Status UseWriteAheadLog();
  // The functions the triggers call: torva_refuse(message) fails the statement with the
  // message, torva_followup_noted() notes follow-ups on this connection.
  Status InstallTriggerFunctions();

  sqlite3* db_;
  std::chrono::milliseconds lockWait_;
  std::chrono::steady_clock::time_point busySince_;
  std::list<SqlFunction> functions_;
  std::list<AggregateFactory> aggregates_;
};

}  // namespace server

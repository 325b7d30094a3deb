#pragma once
// The PostgreSQL driver (libpq), for several users on one database: a connection string
// or postgresql:// address, and the schema that holds the suite's tables, views and
// functions (set as the connection's search path). Belongs to one thread.

#include <libpq-fe.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/LockWait.h"

namespace server {

class PostgresConnection : public Connection {
 public:
  // A statement waits up to lockWait for a lock another connection holds.
  static core::Result<std::unique_ptr<Connection>> Open(
      const std::string& connectionString, const std::string& schema,
      std::chrono::milliseconds lockWait = kDefaultLockWait);
  ~PostgresConnection() override;

  Engine GetEngine() const override { return Engine::PostgreSQL; }
  std::string QuoteIdentifier(std::string_view name) const override { return Quote(name); }
  // The name as PostgreSQL spells it: lower case (as unquoted names fold), quoted.
  static std::string Quote(std::string_view name);
  std::string ColumnDefinition(const TableColumn& column) const override;
  std::vector<std::string> ColumnTypeTexts(std::string_view table,
                                           std::span<const TableColumn> columns) const override;
  bool AbortsTransactionOnError() const override { return true; }
  Status EnsureNamespace() override;
  core::Result<std::vector<std::string>> ForeignTables(std::string_view ownMark) override;
  std::string DatabaseName() const override;
  Status LockSchema() override;
  Status LockNamed(std::string_view name) override;
  // The server's functions come from the schema bootstrap; nothing to install here.
  Status InstallFunction(const std::string&, int, SqlFunction) override { return Status::Ok(); }
  Status InstallAggregate(const std::string&, int, AggregateFactory) override {
    return Status::Ok();
  }
  std::string RowLockClause(bool skipLocked) const override {
    return skipLocked ? " FOR UPDATE SKIP LOCKED" : " FOR UPDATE";
  }
  std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait) override;
  std::vector<std::string> TriggerTexts(const TriggerDefinition& trigger) const override;
  std::vector<std::string> TriggerSupportTexts() const override;
  std::string FollowUpSignal() const override { return "torva_followup_noted()"; }

 protected:
  std::unique_ptr<Statement> NewStatement(std::string_view sql, bool keep, Status& error) override;
  std::string_view BeginText() const override { return "BEGIN"; }
  // Held until the next statement, which takes them along in one round trip (libpq's
  // pipeline): a write in a savepoint of its own costs one round trip, not three.
  Status SendTransactionCommand(std::string text) override;
  Status FlushTransactionCommands() override;

 private:
  PostgresConnection(PGconn* connection, std::string schema, std::chrono::milliseconds lockWait)
      : connection_(connection), schema_(std::move(schema)), lockWait_(lockWait) {}
  // The server's notices: the follow-up and catch-up signals of a trigger are noted, every other notice
  // goes to the standard error as libpq shows it by default.
  static void ReceiveNotice(void* connection, const PGresult* notice);

  PGconn* connection_;
  std::string schema_;
  // The transaction commands held for the next statement, in order.
  std::vector<std::string> held_;
  int preparedCount_ = 0;
  std::chrono::milliseconds lockWait_;
};

}  // namespace server

#pragma once
// A statement of the PostgreSQL driver: prepared on the server when it is kept for reuse,
// sent with its parameters in one round trip otherwise. Values travel as text. Belongs to
// its connection's thread.

#include <libpq-fe.h>

#include <string>
#include <vector>

#include "server/drivers/Statement.h"

namespace server {

class PostgresStatement : public Statement {
 public:
  // sql has its parameters numbered ($1 ...); an empty name sends the text each time.
  // held: the connection's transaction commands that go ahead of the next statement.
  PostgresStatement(PGconn* connection, std::string sql, std::string preparedName,
                    std::vector<std::string>* held)
      : connection_(connection), sql_(std::move(sql)), name_(std::move(preparedName)),
        held_(held) {}
  ~PostgresStatement() override;

  void BindNull(int index) override;
  void BindInteger(int index, long long value) override;
  void BindReal(int index, double value) override;
  void BindText(int index, std::string_view value) override;
  void BindDecimal(int index, const core::Decimal& value) override;

  Step Next() override;
  int ColumnCount() const override;
  std::string ColumnName(int column) const override;
  bool IsNull(int column) const override;
  long long Integer(int column) const override;
  double Real(int column) const override;
  std::string_view Text(int column) const override;
  std::optional<core::Decimal> Decimal(int column) const override;
  SqlValue Value(int column) const override;
  long long Changes() const override { return changes_; }
  void Reset() override;

  // The driver's message for a failed result (or for the connection when there is none).
  static Status ErrorOf(PGconn* connection, const PGresult* result);

 private:
  void SetValue(int index, std::string text);
  bool Run();
  // Sends the held commands and the statement in one pipeline; the first error of any
  // of them is the statement's.
  bool RunAfterHeld(const std::vector<const char*>& values);

  PGconn* connection_;
  std::string sql_;
  std::string name_;
  std::vector<std::string>* held_;
  std::vector<std::string> values_;
  std::vector<bool> nulls_;
  PGresult* result_ = nullptr;
  bool ran_ = false;
  int row_ = -1;
  long long changes_ = 0;
};

}  // namespace server

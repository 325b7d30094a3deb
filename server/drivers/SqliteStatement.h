#pragma once
// A prepared statement of the SQLite driver. Belongs to its connection's thread.

#include <sqlite3.h>

#include "server/drivers/Statement.h"

namespace server {

class SqliteStatement : public Statement {
 public:
  SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~SqliteStatement() override;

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

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_;
  long long changes_ = 0;
};

}  // namespace server

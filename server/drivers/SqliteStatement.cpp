#include "server/drivers/SqliteStatement.h"

#include "server/drivers/LockWait.h"
#include "server/drivers/NumberText.h"
#include "server/drivers/RealDecimal.h"
#include "server/drivers/SqliteDecimalValues.h"

namespace server {

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::BindNull(int index) {
  sqlite3_bind_null(statement_, index);
}

void SqliteStatement::BindInteger(int index, long long value) {
  sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindReal(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

void SqliteStatement::BindText(int index, std::string_view value) {
  // An empty view may carry no pointer, which SQLite would bind as null.
  const char* text = value.data() ? value.data() : "";
  sqlite3_bind_text64(statement_, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindDecimal(int index, const core::Decimal& value) {
  // The exact text, which a decimal column keeps as it is and compares under its DECIMAL
  // collation, and which arithmetic in SQL reads as a number (see SqliteConnection).
  BindText(index, value.ToString());
}

Statement::Step SqliteStatement::Next() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return Step::Row;
  if (rc == SQLITE_DONE) {
    changes_ = sqlite3_changes64(db_);
    return Step::Done;
  }
  int extended = sqlite3_extended_errcode(db_);
  std::string message = sqlite3_errmsg(db_);
  if (extended == SQLITE_CONSTRAINT_PRIMARYKEY || extended == SQLITE_CONSTRAINT_UNIQUE) {
    error_ = Status::DuplicateKey(std::move(message));
  } else if ((extended & 0xff) == SQLITE_BUSY) {
    // The busy handler waited as long as the connection's lock wait allows.
    error_ = Status::Failure(std::string(kLockWaitOver));
  } else {
    error_ = Status::Failure(std::move(message));
  }
  return Step::Error;
}

int SqliteStatement::ColumnCount() const {
  return sqlite3_column_count(statement_);
}

std::string SqliteStatement::ColumnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name ? name : "";
}

bool SqliteStatement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

long long SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::Real(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string_view SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (!text) return {};
  return std::string_view(reinterpret_cast<const char*>(text),
                          static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

std::optional<core::Decimal> SqliteStatement::Decimal(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
      return core::Decimal();
    case SQLITE_INTEGER:
      return core::Decimal(static_cast<long long>(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
      return DecimalOfReal(sqlite3_column_double(statement_, column));
    default: {
      std::optional<NumberText> number = NumberText::Scan(Text(column));
      return number ? number->ToDecimal() : std::nullopt;
    }
  }
}

SqlValue SqliteStatement::Value(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
      return SqlValue::Null();
    case SQLITE_INTEGER:
      return SqlValue::Integer(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
      return SqlValue::Real(sqlite3_column_double(statement_, column));
    default:
      // A decimal column's text is its exact number, as PostgreSQL gives a NUMERIC.
      if (IsDecimalColumnType(sqlite3_column_decltype(statement_, column))) {
        if (std::optional<core::Decimal> number = Decimal(column)) return SqlValue::Number(*number);
      }
      return SqlValue::Text(std::string(Text(column)));
  }
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  error_ = Status::Ok();
}

}  // namespace server

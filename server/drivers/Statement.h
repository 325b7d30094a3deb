#pragma once
// One prepared SQL statement of a connection: typed parameter binding, then a run that
// steps through the result rows. Belongs to its connection's thread; not copyable.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Decimal.h"
#include "server/drivers/SqlValue.h"
#include "server/drivers/Status.h"

namespace server {

class Statement {
 public:
  enum class Step { Row, Done, Error };

  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  virtual ~Statement() = default;

  // Parameters are numbered from 1, in the order of the '?' marks of the text. A decimal
  // is exact on either engine where it meets a decimal column or arithmetic; on SQLite it
  // is bound as text, which a comparison with a computed number (`a - b > ?`) orders
  // after every number, so such a test is written as arithmetic (`a - b - ? > 0`).
  virtual void BindNull(int index) = 0;
  virtual void BindInteger(int index, long long value) = 0;
  virtual void BindReal(int index, double value) = 0;
  virtual void BindText(int index, std::string_view value) = 0;
  virtual void BindDecimal(int index, const core::Decimal& value) = 0;
  void Bind(int index, const SqlValue& value);
  void BindAll(std::span<const SqlValue> values);

  // The first call runs the statement; each call moves to the next row of the result.
  // After Error, Error() holds the driver's message.
  virtual Step Next() = 0;

  // Columns of the current row are numbered from 0.
  virtual int ColumnCount() const = 0;
  virtual std::string ColumnName(int column) const = 0;
  virtual bool IsNull(int column) const = 0;
  virtual long long Integer(int column) const = 0;
  virtual double Real(int column) const = 0;
  // Valid until the next call of Next or Reset.
  virtual std::string_view Text(int column) const = 0;
  // Exact for integers and decimal texts (an exponent too: "1.0e-05"), rounded half away
  // from zero to ten decimals; a real number gives the decimal it stands for (the
  // shortest text that reads back as it). Nothing when the value does not read as a
  // number or is beyond a Decimal.
  virtual std::optional<core::Decimal> Decimal(int column) const = 0;
  virtual SqlValue Value(int column) const = 0;

  // Rows inserted, changed or deleted by the last run.
  virtual long long Changes() const = 0;
  // Ready to run again; bindings are cleared.
  virtual void Reset() = 0;

  const Status& Error() const { return error_; }

 protected:
  Status error_;
};

}  // namespace server

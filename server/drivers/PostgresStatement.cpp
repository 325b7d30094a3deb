#include "server/drivers/PostgresStatement.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/Text.h"
#include "server/drivers/LockWait.h"
#include "server/drivers/PostgresLengthDomain.h"
#include "server/drivers/RealDecimal.h"

namespace server {
namespace {

// Type numbers of the server's catalogue that change how a column's text reads.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kNumeric = 1700;

}  // namespace

PostgresStatement::~PostgresStatement() {
  PQclear(result_);
}

Status PostgresStatement::ErrorOf(PGconn* connection, const PGresult* result) {
  if (!result) {
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
      message.pop_back();
    return Status::Failure(message);
  }
  const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
  const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
  const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
  // 23514: check_violation. A table's check and a column's length domain refuse alike,
  // naming the table and the check, whose name names the column and why.
  if (state && std::string_view(state) == "23514") {
    const char* check = PQresultErrorField(result, PG_DIAG_CONSTRAINT_NAME);
    const char* table = PQresultErrorField(result, PG_DIAG_TABLE_NAME);
    const char* domain = PQresultErrorField(result, PG_DIAG_DATATYPE_NAME);
    std::string_view refusing = table    ? std::string_view(table)
                                : domain ? TableOfLengthDomain(domain)
                                         : std::string_view();
    if (check && !refusing.empty()) {
      return Status::Failure("new row for relation \"" + std::string(refusing) +
                             "\" violates check constraint \"" + check + "\"");
    }
  }
  std::string message = primary ? primary : PQresultErrorMessage(result);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  if (detail) message += std::string(" (") + detail + ")";
  // 23505: unique_violation; 55P03: lock_not_available, the lock wait is over.
  if (state && std::string_view(state) == "23505") return Status::DuplicateKey(message);
  if (state && std::string_view(state) == "55P03")
    return Status::Failure(std::string(kLockWaitOver));
  return Status::Failure(message);
}

void PostgresStatement::SetValue(int index, std::string text) {
  size_t i = static_cast<size_t>(index - 1);
  if (values_.size() <= i) {
    values_.resize(i + 1);
    nulls_.resize(i + 1, true);
  }
  values_[i] = std::move(text);
  nulls_[i] = false;
}

void PostgresStatement::BindNull(int index) {
  SetValue(index, "");
  nulls_[static_cast<size_t>(index - 1)] = true;
}

void PostgresStatement::BindInteger(int index, long long value) {
  SetValue(index, std::to_string(value));
}

void PostgresStatement::BindReal(int index, double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", value);
  SetValue(index, buf);
}

void PostgresStatement::BindText(int index, std::string_view value) {
  SetValue(index, std::string(value));
}

void PostgresStatement::BindDecimal(int index, const core::Decimal& value) {
  SetValue(index, value.ToString());
}

bool PostgresStatement::Run() {
  std::vector<const char*> values(values_.size());
  for (size_t i = 0; i < values_.size(); ++i) values[i] = nulls_[i] ? nullptr : values_[i].c_str();
  if (held_ && !held_->empty()) return RunAfterHeld(values);
  int count = static_cast<int>(values.size());
  result_ = name_.empty() ? PQexecParams(connection_, sql_.c_str(), count, nullptr, values.data(),
                                         nullptr, nullptr, 0)
                          : PQexecPrepared(connection_, name_.c_str(), count, values.data(),
                                           nullptr, nullptr, 0);
  ExecStatusType status = result_ ? PQresultStatus(result_) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    error_ = ErrorOf(connection_, result_);
    return false;
  }
  const char* tuples = PQcmdTuples(result_);
  changes_ = tuples && *tuples ? std::atoll(tuples) : 0;
  return true;
}

bool PostgresStatement::RunAfterHeld(const std::vector<const char*>& values) {
  std::vector<std::string> held = std::move(*held_);
  held_->clear();
  int count = static_cast<int>(values.size());
  bool sent = PQenterPipelineMode(connection_) == 1;
  for (const std::string& text : held) {
    sent = sent && PQsendQueryParams(connection_, text.c_str(), 0, nullptr, nullptr, nullptr,
                                     nullptr, 0) == 1;
  }
  sent = sent && (name_.empty() ? PQsendQueryParams(connection_, sql_.c_str(), count, nullptr,
                                                    values.data(), nullptr, nullptr, 0)
                                : PQsendQueryPrepared(connection_, name_.c_str(), count,
                                                      values.data(), nullptr, nullptr, 0)) == 1;
  sent = sent && PQpipelineSync(connection_) == 1;
  if (!sent) {
    error_ = ErrorOf(connection_, nullptr);
    // What was sent is read off, so that the connection leaves the pipeline idle.
    while (PGresult* left = PQgetResult(connection_)) PQclear(left);
    PQexitPipelineMode(connection_);
    return false;
  }
  // Each command's result, then the end of its results; the first failure is the error.
  // After a failure the server skips the rest of the pipeline.
  std::optional<Status> failed;
  for (size_t i = 0; i <= held.size(); ++i) {
    PGresult* result = PQgetResult(connection_);
    ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok && !failed) failed = ErrorOf(connection_, result);
    if (i == held.size()) {
      result_ = result;
    } else {
      PQclear(result);
    }
    if (result) {
      while (PGresult* end = PQgetResult(connection_)) PQclear(end);
    }
  }
  // The pipeline's end.
  while (PGresult* sync = PQgetResult(connection_)) {
    bool end = PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    if (end) break;
  }
  PQexitPipelineMode(connection_);
  if (failed) {
    error_ = *failed;
    PQclear(result_);
    result_ = nullptr;
    return false;
  }
  const char* tuples = PQcmdTuples(result_);
  changes_ = tuples && *tuples ? std::atoll(tuples) : 0;
  return true;
}

Statement::Step PostgresStatement::Next() {
  if (!ran_) {
    ran_ = true;
    row_ = -1;
    if (!Run()) return Step::Error;
  }
  if (!result_ || PQresultStatus(result_) == PGRES_FATAL_ERROR) return Step::Error;
  if (row_ + 1 < PQntuples(result_)) {
    ++row_;
    return Step::Row;
  }
  return Step::Done;
}

int PostgresStatement::ColumnCount() const {
  return result_ ? PQnfields(result_) : 0;
}

std::string PostgresStatement::ColumnName(int column) const {
  const char* name = result_ ? PQfname(result_, column) : nullptr;
  return name ? name : "";
}

bool PostgresStatement::IsNull(int column) const {
  return PQgetisnull(result_, row_, column) != 0;
}

std::string_view PostgresStatement::Text(int column) const {
  if (PQgetisnull(result_, row_, column)) return {};
  return std::string_view(PQgetvalue(result_, row_, column),
                          static_cast<size_t>(PQgetlength(result_, row_, column)));
}

long long PostgresStatement::Integer(int column) const {
  std::string_view text = Text(column);
  if (PQftype(result_, column) == kBool) return text == "t" ? 1 : 0;
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size()) return value;
  std::optional<core::Decimal> d = core::Decimal::Parse(core::Trim(text));
  return d ? d->ToInteger() : 0;
}

double PostgresStatement::Real(int column) const {
  std::string text(Text(column));
  return std::strtod(text.c_str(), nullptr);
}

std::optional<core::Decimal> PostgresStatement::Decimal(int column) const {
  if (IsNull(column)) return core::Decimal();
  Oid type = PQftype(result_, column);
  if (type == kBool) return core::Decimal(Text(column) == "t" ? 1 : 0);
  if (type == kFloat4 || type == kFloat8) return DecimalOfReal(Real(column));
  return core::Decimal::Parse(core::Trim(Text(column)));
}

SqlValue PostgresStatement::Value(int column) const {
  if (IsNull(column)) return SqlValue::Null();
  switch (PQftype(result_, column)) {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8:
      return SqlValue::Integer(Integer(column));
    case kFloat4:
    case kFloat8:
      return SqlValue::Real(Real(column));
    case kNumeric: {
      std::optional<core::Decimal> d = core::Decimal::Parse(Text(column));
      return d ? SqlValue::Number(*d) : SqlValue::Real(Real(column));
    }
    default:
      return SqlValue::Text(std::string(Text(column)));
  }
}

void PostgresStatement::Reset() {
  PQclear(result_);
  result_ = nullptr;
  ran_ = false;
  row_ = -1;
  values_.clear();
  nulls_.clear();
  error_ = Status::Ok();
}

}  // namespace server

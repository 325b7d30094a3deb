#include "platform/quarn/SessionNumbers.h"

#include <limits>
#include <optional>
#include <random>

#include "platform/core/Result.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlFailure.h"
#include "server/Database.h"
#include "server/drivers/Counter.h"

namespace quarn {
namespace {

using server::SqlValue;

constexpr core::LONG kLargestRandom = 900'000'000;
// Each attempt meets a number another window claimed, or stale rows of the work table;
// this bounds the loop should the table be nearly full.
constexpr int kAttempts = 1000;

// Work tables and their columns are the module's own names, never a user's text; any
// other text is refused before it reaches SQL.
bool IsName(std::string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

// The name a work table's claims and counter are kept under: "APInvoiceToProcess" and
// "APINVOICETOPROCESS" are one table to the database.
std::string ClaimKey(std::string_view workTable) {
  return core::Upper(workTable);
}

class Draw {
 public:
  Draw(std::string_view workTable, std::string_view column)
      : workTable_(workTable), column_(column), key_(ClaimKey(workTable)) {}

  core::LONG Random() {
    thread_local std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<core::LONG> numbers(1, kLargestRandom);
    return Run([&]() -> core::Result<long long> { return numbers(random); });
  }

  core::LONG Next() {
    return Run([&]() -> core::Result<long long> {
      auto largest = LargestInTable();
      if (!largest) return largest;
      server::CounterTable counter{"PXSessionCounter", "NextNo", {"WorkTable"}};
      std::vector<SqlValue> key{SqlValue::Text(key_)};
      auto drawn = server::DrawCounter(*db_, counter, key, *largest + 1);
      if (!drawn || *drawn > *largest) return drawn;
      // Rows came in under higher numbers by another way: the counter moves past them.
      std::string raise = "UPDATE " + db_->QuoteIdentifier("PXSessionCounter") + " SET " +
                          db_->QuoteIdentifier("NextNo") + " = ? WHERE " +
                          db_->QuoteIdentifier("WorkTable") + " = ? AND " +
                          db_->QuoteIdentifier("NextNo") + " < ?";
      std::vector<SqlValue> values{SqlValue::Integer(*largest + 1), key[0],
                                   SqlValue::Integer(*largest + 1)};
      if (server::Status s = db_->Execute(raise, values); !s) {
        return core::Result<long long>::Failure(s.Message());
      }
      return server::DrawCounter(*db_, counter, key, *largest + 1);
    });
  }

 private:
  template <typename Candidate>
  core::LONG Run(Candidate candidate) {
    if (!IsName(workTable_) || !IsName(column_)) {
      return Fail("\"" + workTable_ + "\" is not a work table for session numbers");
    }
    auto connection = server::Database::Open();
    if (!connection) return Fail(connection.Error());
    db_ = *connection;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      auto number = candidate();
      if (!number) return Fail(number.Error());
      if (*number < 1 || *number > std::numeric_limits<core::LONG>::max()) {
        return Fail("no session number is left for " + workTable_);
      }
      core::LONG n = static_cast<core::LONG>(*number);
      auto claimed = Claim(n);
      if (!claimed) return Fail(claimed.Error());
      if (!*claimed) continue;
      auto used = InUse(n);
      if (!used) {
        Unclaim(n);
        return Fail(used.Error());
      }
      if (!*used) return n;
      Unclaim(n);
    }
    return Fail("no free session number was found for " + workTable_);
  }

  core::LONG Fail(const std::string& message) {
    SqlFailure::FileError().Show(message);
    return 0;
  }

  // True when this window now holds the number; false when another holds it.
  core::Result<bool> Claim(core::LONG n) {
    std::string sql = "INSERT INTO " + db_->QuoteIdentifier("PXSessionNumber") + " (" +
                      db_->QuoteIdentifier("WorkTable") + ", " + db_->QuoteIdentifier("SessionID") +
                      ") VALUES (?, ?) ON CONFLICT DO NOTHING";
    server::StatementLease statement = db_->Prepare(sql);
    if (!statement.Ok()) return core::Result<bool>::Failure(statement.Error().Message());
    statement->BindText(1, key_);
    statement->BindInteger(2, n);
    if (statement->Next() == server::Statement::Step::Error) {
      return core::Result<bool>::Failure(statement->Error().Message());
    }
    return statement->Changes() == 1;
  }

  void Unclaim(core::LONG n) { SessionNumbers::Release(workTable_, n); }

  // Whether rows of the work table carry the number (left by a window that never closed).
  core::Result<bool> InUse(core::LONG n) {
    std::string sql = "SELECT 1 FROM " + db_->QuoteIdentifier(workTable_) + " WHERE " +
                      db_->QuoteIdentifier(column_) + " = ? LIMIT 1";
    std::vector<SqlValue> value{SqlValue::Integer(n)};
    auto found = db_->Query(sql, value);
    if (!found) return core::Result<bool>::Failure(found.Error());
    return !found->rows.empty();
  }

  core::Result<long long> LargestInTable() {
    std::string sql = "SELECT coalesce(max(" + db_->QuoteIdentifier(column_) + "), 0) FROM " +
                      db_->QuoteIdentifier(workTable_);
    auto found = db_->Query(sql);
    if (!found) return core::Result<long long>::Failure(found.Error());
    return found->rows.empty() ? 0 : found->rows[0][0].AsInteger();
  }

  std::string workTable_;
  std::string column_;
  std::string key_;
  server::Connection* db_ = nullptr;
};

}  // namespace

core::LONG SessionNumbers::DrawRandom(std::string_view workTable, std::string_view sessionColumn) {
  return Draw(workTable, sessionColumn).Random();
}

core::LONG SessionNumbers::DrawNext(std::string_view workTable, std::string_view sessionColumn) {
  return Draw(workTable, sessionColumn).Next();
}

void SessionNumbers::Release(std::string_view workTable, core::LONG number) {
  auto connection = server::Database::Open();
  if (!connection) return;
  server::Connection& db = **connection;
  std::string sql = "DELETE FROM " + db.QuoteIdentifier("PXSessionNumber") + " WHERE " +
                    db.QuoteIdentifier("WorkTable") + " = ? AND " +
                    db.QuoteIdentifier("SessionID") + " = ?";
  std::vector<SqlValue> key{SqlValue::Text(ClaimKey(workTable)), SqlValue::Integer(number)};
  (void)db.Execute(sql, key);
}

}  // namespace quarn

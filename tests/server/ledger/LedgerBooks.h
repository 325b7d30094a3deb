#pragma once
// Small books for the ledger's tests, written straight into the test database: a company
// with home currency IDR and second currency USD, four periods (the first the
// opening-balance period) with rates and closing rates, one entity E1 with its accounts,
// AP journal type and batches, a supplier G/L group G1 with every account, suppliers,
// item groups (an advance group among them), items, tax types and the AP transaction
// types with the clerk allowed to use them; then documents as the tests describe them.
// Uses the given connection; not thread-safe.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Decimal.h"
#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"

namespace ledgertest {

using core::Decimal;

inline constexpr const char* kClerk = "CLERK";
inline constexpr const char* kEntity = "E1";
inline constexpr const char* kBatch = "B1";
inline constexpr const char* kSystemBatch = "SYS1";

// The accounts of entity E1 and what they stand for.
namespace account {
inline constexpr long long kSystemError = 9001;
inline constexpr long long kPayable = 9002;
inline constexpr long long kTemporary = 9003;
inline constexpr long long kAdvance = 9004;
inline constexpr long long kPurchase = 9005;
inline constexpr long long kPurchaseTemp = 9006;
inline constexpr long long kReturn = 9007;
inline constexpr long long kReturnTemp = 9008;
inline constexpr long long kVat = 9009;
inline constexpr long long kItemPurchase = 9012;  // item group ING1's purchase account
inline constexpr long long kItemReturn = 9013;    // item group ING1's return account
inline constexpr long long kLuxuryTax = 9014;     // tax type LUX's AP account
inline constexpr long long kContra = 9015;        // an adjustment's contra account
inline constexpr long long kOtherEntity = 8001;   // an account of entity E2
}  // namespace account

// Rupiah per unit in rate period p (and in closing rate period 100 + p).
Decimal DollarRate(int period);
Decimal EuroRate(int period);

// A column and its value, for Insert.
using Column = std::pair<std::string, server::SqlValue>;
server::Status Insert(server::Connection& db, const std::string& table,
                      const std::vector<Column>& columns);
// Runs an update or delete written with names in braces (SqlText) and '?' marks.
server::Status Execute(server::Connection& db, const std::string& sql,
                   const std::vector<server::SqlValue>& values = {});
// The first value of a query written the same way (null when there is no row).
server::SqlValue Value(server::Connection& db, const std::string& sql,
                       const std::vector<server::SqlValue>& values = {});

server::Status WriteBooks(server::Connection& db);

struct TestLine {
  std::string item = "ITEM1";
  Decimal net = {};
  Decimal tax = {};
  bool fromReceiving = false;
  std::vector<std::pair<std::string, Decimal>> taxes = {};  // by tax type
};

struct TestCostCentre {
  long long ccNo = 0;
  std::string ccID = {};
  Decimal amount = {}, amount1 = {}, amount2 = {};
};

struct TestDocument {
  std::string site = "S1";
  long long sys = 0;
  std::string trNo = {};
  int kind = 1;
  std::string type = {};  // the kind's own type when empty
  std::string supplier = "SUP1";
  std::string entity = kEntity;
  int period = 2;
  int ratePeriod = 2;
  std::string currency = "IDR";
  Decimal net = {};
  Decimal tax = {};
  long long coaid = 0;
  std::vector<TestLine> lines = {};
  std::vector<TestCostCentre> costCentres = {};
};

// The type of each kind in the books: PI, PR, CN, PY, DN; SYS is a system type of
// invoices.
std::string TypeOf(int kind);
server::Status AddDocument(server::Connection& db, const TestDocument& document);

}  // namespace ledgertest

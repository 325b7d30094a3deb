#pragma once
// The cash side of the payment run's books, written over the ledger's small books
// (LedgerBooks) for the routines' tests and the creation-of-payments windows' tests alike:
// a rupiah cash account with its disbursement type CD1, a dollar bank account of bank
// BNK1 with its bank-disbursement type CHK's check book and types BD1 and CHK, the
// entity's rounding account (a system account of kind 9) with its difference list RND,
// the entity's system payment type SPY, the clerk a user of every type, and three
// suppliers of group G1 (PS1 in rupiah, PS2 in rupiah and dollars, PS3 in dollars). And
// the call of AP_PaidCollRun as the creation of payments sends it. Uses the given
// connection; not thread-safe.

#include <string>

#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"

namespace ledgertest {

namespace account {
inline constexpr long long kCash = 9018;      // rupiah cash account of CD1
inline constexpr long long kBank = 9019;      // dollar bank account of BD1 and CHK
inline constexpr long long kRounding = 9020;  // the entity's rounding account
}  // namespace account

server::Status WritePaymentRunBooks(server::Connection& db);

// A payment of run `run` of site S1 and entity E1 in period 2, the twenty values of
// AP_PaidCollRun.
struct RunPayment {
  long long run = 1;
  std::string cashType = "CD1";
  int kind = 1;
  std::string rounding = "0";
  std::string roundingList = "";
  std::string supplier = "";
  std::string checkNo = "";
  std::string bank = "";
  long long bankAccount = 0;
  std::string effective = "null";  // an SQL value
  std::string amount = "0";
  std::string currency = "";
  std::string returnNo = "";
  std::string batch = "";
  long long ratePeriod = 2;
  std::string date = "2026-02-20";
};
// The query text, with the login as the module sends it (twelve characters).
std::string PaidCollRunCall(const RunPayment& pay, const std::string& login);

}  // namespace ledgertest

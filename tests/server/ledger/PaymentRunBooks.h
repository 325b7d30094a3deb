#pragma once
// The cash side of the payment-run tests' books, written on top of the ledger's books
// (LedgerBooks): a rupiah cash account with its disbursement type CD1, a dollar bank
// account of bank BNK1 with its bank-disbursement type BD1 and check type CHK (a check
// book holding CHQ001 unused, the check USED1 issued already), the entity's rounding
// account with its list RND, the entity's system payment type SPY, and three suppliers
// of group G1: PS1 in rupiah, PS2 in rupiah and dollars, PS3 in dollars. The routines'
// tests and the windows' tests of the payment run share it.

#include "server/drivers/Connection.h"
#include "tests/server/ledger/LedgerBooks.h"

namespace ledgertest {

namespace account {
inline constexpr long long kCash = 9018;      // rupiah cash account of CD1
inline constexpr long long kBank = 9019;      // dollar bank account of BD1 and CHK
inline constexpr long long kRounding = 9020;  // the entity's rounding account
}  // namespace account

server::Status WritePaymentRunBooks(server::Connection& db);

}  // namespace ledgertest

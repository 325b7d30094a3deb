#pragma once
// The fixture of the payment run's routines: the allocation tests' books with the cash
// module's side (PaymentRunBooks) and helpers that add posted invoices with one
// instalment, runs, fill and change their sheets, and call the routines as the module
// sends them. Use on the test's thread.

#include <string>
#include <vector>

#include "server/PassThrough.h"
#include "tests/server/ledger/AllocationTest.h"
#include "tests/server/ledger/PaymentRunBooks.h"

namespace ledgertest {

class PaymentRunTest : public AllocationTest {
 protected:
  void SetUp() override;

  static Decimal D(const char* text) { return *Decimal::Parse(text); }

  // A posted invoice of one line with one instalment due on `due`; `approved` false keeps
  // it under a temporary number, unposted and unapproved.
  void DueInvoice(long long sys, const std::string& trNo, const std::string& supplier,
                  const std::string& currency, const Decimal& net, const std::string& due,
                  bool approved = true);
  // A run of site S1 and entity E1 on the date, through the table as the header form
  // stores it; gives its Sys.
  long long NewRun(const std::string& date, long long daysAhead = 0);
  static server::Status Fill(long long run, const std::string& date = "2026-02-20");
  // Sets the line's payment: selected, the type, the cash type and the amount.
  void Plan(long long run, const std::string& invoice, int type, const std::string& cashType,
            const std::string& amount);
  server::Status Confirm(long long run, int confirm = 1);

  using Pay = RunPayment;
  // AP_PaidCollRun as the creation of payments sends it; its answer.
  static core::Result<long long> PayRun(const Pay& pay);

  // The rows of a query written with names in braces, values joined by '|' and rows by
  // ';', the columns `amounts` (by index) with four places.
  std::string Rows(const std::string& sql, std::initializer_list<size_t> amounts);
  // The run's lines, "invoice/schNo amount selected" each, in key order.
  std::string Lines(long long run);
  long long Count(const std::string& sql) { return Value(*db_, sql).AsInteger(); }
  // The journals balance in both home currencies, document journals in their own
  // currency too; each AP payment is posted exactly when its journal exists; each
  // supplier's balance is what the payables lines of its journals say.
  void ExpectLedgerInvariants() { EXPECT_EQ(BrokenLedgerInvariants(), ""); }
  // The invariants above that do not hold, one line each; empty when all hold.
  std::string BrokenLedgerInvariants();
};

}  // namespace ledgertest

// A payment run's payments on random books, on each engine: random posted invoices of
// PS1 (rupiah), PS2 (rupiah and dollars) and PS3 (dollars), sometimes a posted return of
// PS1, fill a run; each line is left out or paid in full or in part by Cash, Bank, an AP
// Check of PS3 or (PS1's rupiah lines, when there is a return) the Return; the run is
// confirmed and paid type by type, each twice. Afterwards the journals balance in both
// home currencies, each payment is posted exactly when its journal exists, the
// suppliers' balances are what their journals say, no instalment or return is allocated
// above its amount, each line paid by Cash, Bank or Check has one history row of what it
// was planned to pay, and no line has two. Each case is rolled back afterwards.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <map>
#include <string>
#include <vector>

#include "server/drivers/Transaction.h"
#include "tests/server/ledger/PaymentRunTest.h"
#include "tests/support/Property.h"

namespace ledgertest {
namespace {

struct RandomInvoice {
  std::string supplier;
  std::string currency;
  long long net = 0;
  int type = 0;          // 0 left out, 1 Cash, 2 Bank, 3 Check, 4 Return
  long long amount = 0;  // what the line pays
};

class PaymentRunPropertyTest : public PaymentRunTest {
 protected:
  // A random invoice: its supplier and currency, amount and the payment planned for it.
  static RandomInvoice AnInvoice(bool withReturn) {
    static const std::vector<std::pair<std::string, std::string>> kSuppliers = {
        {"PS1", "IDR"}, {"PS2", "IDR"}, {"PS2", "USD"}, {"PS3", "USD"}};
    auto [supplier, currency] = *rc::gen::elementOf(kSuppliers);
    RandomInvoice invoice{.supplier = supplier, .currency = currency};
    invoice.net = currency == "IDR" ? *rc::gen::inRange<long long>(1, 2000000)
                                    : *rc::gen::inRange<long long>(1, 5000);
    std::vector<int> types{0, 1, 2};
    if (supplier == "PS3") types.push_back(3);
    if (withReturn && supplier == "PS1") types.push_back(4);
    invoice.type = *rc::gen::elementOf(types);
    invoice.amount = *rc::gen::oneOf(rc::gen::just(invoice.net),
                                     rc::gen::inRange<long long>(1, invoice.net + 1));
    return invoice;
  }

  // Pays each of the run's types twice (the second finds its lines paid).
  void PayEachType(const std::vector<RandomInvoice>& invoices, long long returned) {
    long long checked = 0;
    bool byReturn = false;
    for (const RandomInvoice& i : invoices) {
      checked += i.type == 3 ? i.amount : 0;
      byReturn = byReturn || i.type == 4;
    }
    for (int again = 0; again < 2; ++again) {
      auto cash = PayRun(Pay{.amount = "1"});
      if (!cash) RC_FAIL(cash.Error());
      auto bank = PayRun(Pay{.cashType = "BD1", .kind = 2, .amount = "1"});
      if (!bank) RC_FAIL(bank.Error());
      if (checked > 0 && again == 0) {
        auto check = PayRun(Pay{.cashType = "CHK", .kind = 3, .supplier = "PS3",
                                .checkNo = "CHQ001", .bank = "BNK1",
                                .bankAccount = account::kBank, .effective = "'2026-02-25'",
                                .amount = std::to_string(checked), .currency = "USD"});
        if (!check) RC_FAIL(check.Error());
        RC_ASSERT(*check == 1);
      }
      if (byReturn) {
        auto allocated = PayRun(Pay{.cashType = "", .kind = 4, .supplier = "PS1",
                                    .amount = std::to_string(returned), .currency = "IDR",
                                    .returnNo = "RET1", .batch = kBatch, .ratePeriod = 0});
        if (again == 0 && !allocated) RC_FAIL(allocated.Error());
      }
    }
  }

  void CheckThePayments(const std::vector<RandomInvoice>& invoices) {
    RC_ASSERT(BrokenLedgerInvariants() == "");
    RC_ASSERT(Count("SELECT count(*) FROM {RPPmtSch} s WHERE s.{Amount} < (SELECT "
                      "coalesce(sum(a.{Amount}), 0) FROM {RPPmtAllocation} a WHERE a.{SchSiteID} = "
                      "s.{SiteID} AND a.{SchSys} = s.{Sys} AND a.{SchNo_} = s.{No_})") == 0);
    RC_ASSERT(Count("SELECT count(*) FROM {VPaymentAllocated} WHERE {Discrepancy} < 0") == 0);
    RC_ASSERT(Count("SELECT count(*) FROM {vInvoiceToPay} WHERE {Discrepancy} < 0") == 0);
    RC_ASSERT(Count("SELECT count(*) FROM (SELECT {InvoiceNo} FROM {APCollectionDtlHistory} "
                      "WHERE {Status} = 0 GROUP BY {Sys}, {InvoiceNo}, {SchNo} HAVING count(*) > "
                      "1) twice") == 0);
    for (size_t n = 0; n < invoices.size(); ++n) {
      const RandomInvoice& i = invoices[n];
      std::string history = Rows("SELECT {Type_}, {Amount} FROM {APCollectionDtlHistory} WHERE "
                                 "{InvoiceNo} = 'INV" + std::to_string(n + 1) + "'",
                                 {1});
      if (i.type == 0) RC_ASSERT(history == "");
      if (i.type >= 1 && i.type <= 3)
        RC_ASSERT(history == std::to_string(i.type) + "|" + std::to_string(i.amount) + ".0000");
    }
  }
};

TEST_P(PaymentRunPropertyTest, PaymentsKeepTheBooksAndPayEachInstalmentOnceWithinWhatItOwes) {
  if (!Ready()) return;
  testsupport::CheckProperty([this] {
    bool withReturn = *rc::gen::arbitrary<bool>();
    long long returnedTotal = withReturn ? *rc::gen::inRange<long long>(1, 3000000) : 0;
    int count = *rc::gen::inRange(1, 7);
    std::vector<RandomInvoice> invoices;
    for (int n = 0; n < count; ++n) invoices.push_back(AnInvoice(withReturn));
    long long returned = withReturn ? *rc::gen::inRange<long long>(1, returnedTotal + 1) : 0;
    RC_TAG(withReturn ? "with a return" : "no return");

    server::Transaction undone(*db_);
    RC_ASSERT(undone.Started().IsOk());
    for (size_t n = 0; n < invoices.size(); ++n) {
      const RandomInvoice& i = invoices[n];
      DueInvoice(static_cast<long long>(n + 1), "INV" + std::to_string(n + 1), i.supplier,
                 i.currency, Decimal(i.net), "2026-02-15");
    }
    if (withReturn) {
      Payer(100, ":RET", Decimal(returnedTotal), "IDR", 2, 2, 2);
      RC_ASSERT(Execute(*db_, "UPDATE {RPTransHdr} SET {SuppID} = 'PS1' WHERE {Sys} = 100").IsOk());
      Number(100, "RET1");
      RC_ASSERT(Post(100).IsOk());
    }
    RC_ASSERT(!::testing::Test::HasFatalFailure());
    long long run = NewRun("2026-02-20");
    RC_ASSERT(Fill(run).IsOk());
    static const char* const kCashTypes[] = {"", "CD1", "BD1", "CHK", ""};
    for (size_t n = 0; n < invoices.size(); ++n) {
      const RandomInvoice& i = invoices[n];
      if (i.type == 0) continue;
      Plan(run, "INV" + std::to_string(n + 1), i.type, kCashTypes[i.type],
           std::to_string(i.amount));
    }
    RC_ASSERT(Confirm(run).IsOk());
    PayEachType(invoices, returned);
    CheckThePayments(invoices);
  });
}

TORVA_FOR_EACH_ENGINE(PaymentRunPropertyTest);

}  // namespace
}  // namespace ledgertest

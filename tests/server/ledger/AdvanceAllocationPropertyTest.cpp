// Property of the advance allocations on random books, on both engines: an advance in the
// home, second or a third currency at one random rate, used on an invoice of a random
// later period at another by random allocations of the invoice itself (FromMovt 0) and
// from the advance list (FromMovt 1). Whatever is allocated, no advance line is used for
// more than its amount and no invoice line gets more than it takes (a write beyond either
// is refused and changes nothing); every journal
// balances in both home currencies; the advance account's residue is cleared exactly
// (its lines net to conv_b(A) at the invoice's rate less at the advance's) and there is
// none in a document's own home currency; the supplier's advance balance follows the
// advance lines; and booking then deleting an allocation from the advance list, and
// posting then unposting the invoice, restore every table.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <string>
#include <vector>

#include "server/drivers/Transaction.h"
#include "tests/server/ledger/AdvanceTest.h"
#include "tests/support/Property.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class AdvanceAllocationPropertyTest : public AdvanceTest {
 protected:
  std::vector<server::SqlRow> Rows(const std::string& sql) {
    auto rows = db_->QueryOnce(server::SqlText::Spell(*db_, sql));
    RC_ASSERT(rows.Ok());
    return rows->rows;
  }

  void CheckBooks(const std::string& currency) {
    for (const server::SqlRow& r :
         Rows("SELECT sum({Amount1}), sum({Amount2}) FROM {GLTRDtl} GROUP BY {JournalNo}")) {
      RC_ASSERT(r[0].AsDecimal().IsZero());
      RC_ASSERT(r[1].AsDecimal().IsZero());
    }
    // The advance lines against the booked rows, in each home currency.
    Decimal lines1, lines2, residue1, residue2;
    for (const server::SqlRow& r :
         Rows("SELECT {Amount1}, {Amount2} FROM {GLTRDtl} WHERE {Role} = 'ADV'")) {
      lines1 += r[0].AsDecimal();
      lines2 += r[1].AsDecimal();
    }
    for (const server::SqlRow& r :
         Rows("SELECT {AdvHome1}, {InvHome1}, {AdvHome2}, {InvHome2} FROM {RPAdvAllocation} "
              "WHERE {Booked} = 1")) {
      residue1 += r[0].AsDecimal() - r[1].AsDecimal();
      residue2 += r[2].AsDecimal() - r[3].AsDecimal();
    }
    RC_ASSERT(lines1 == -residue1);
    RC_ASSERT(lines2 == -residue2);
    if (currency == "IDR") RC_ASSERT(lines1.IsZero());
    if (currency == "USD") RC_ASSERT(lines2.IsZero());
    Decimal balance;
    for (const server::SqlRow& r : Rows("SELECT {Adv_DB}, {Adv_CR} FROM {APBalance}"))
      balance += r[0].AsDecimal() - r[1].AsDecimal();
    RC_ASSERT(balance == lines1);
    for (const server::SqlRow& r :
         Rows("SELECT {Discrepancy} FROM {vAPAdvance} WHERE {NetAmt} > 0"))
      RC_ASSERT(!(r[0].AsDecimal() < Decimal()));
  }
};

TEST_P(AdvanceAllocationPropertyTest, AdvancesAreUsedWithinTheirAmountAndTheirResidueCleared) {
  if (!Ready()) return;
  EuroSupplier();
  testsupport::CheckProperty([this] {
    server::Transaction undone(*db_);
    RC_ASSERT(undone.Started().IsOk());
    std::string currency = *rc::gen::element<std::string>("IDR", "USD", "EUR");
    std::string supplier = currency == "IDR" ? "SUP1" : currency == "USD" ? "SUP2" : "SUP3";
    for (long long ratePeriod : {2, 3, 4}) {
      for (const char* foreign : {"USD", "EUR"}) {
        double rate = *rc::gen::inRange(1400000, 1800000) / 100.0;
        RC_ASSERT(
            Execute(*db_, "UPDATE {PXXRate} SET {Rate} = ? WHERE {XRPeriod} = ? AND {Ccy2} = ?",
                    {SqlValue::Real(rate), SqlValue::Integer(ratePeriod), SqlValue::Text(foreign)})
                .IsOk());
      }
    }
    Decimal advance = Decimal(*rc::gen::inRange<long long>(100, 100000000)) / Decimal(100);
    RC_ASSERT(AddDocument(*db_, {.sys = 1,
                                 .trNo = "PA-1",
                                 .kind = 1,
                                 .supplier = supplier,
                                 .currency = currency,
                                 .net = advance,
                                 .lines = {TestLine{"ADV1", advance}}})
                  .IsOk());
    RC_ASSERT(Post(1).IsOk());
    // Invoices 2 (its own allocations) and 3 (allocated from the advance list) each take
    // a random part of the advance.
    int period = *rc::gen::inRange(2, 5);
    std::vector<Decimal> takes;
    for (long long sys : {2, 3}) {
      Decimal take = (advance * Decimal(*rc::gen::inRange(1, 101)) / Decimal(100)).Round(2);
      takes.push_back(take);
      Decimal goods = take + Decimal(*rc::gen::inRange(1, 1000));
      RC_ASSERT(AddDocument(*db_, {.sys = sys,
                                   .trNo = ":PI" + std::to_string(sys),
                                   .kind = 1,
                                   .supplier = supplier,
                                   .period = period,
                                   .ratePeriod = period,
                                   .currency = currency,
                                   .net = goods - take,
                                   .lines = {TestLine{"ITEM1", goods}, TestLine{"ADV1", -take}}})
                    .IsOk());
    }
    // The invoice's own allocation, booked with its journal.
    RC_ASSERT(Use(2, takes[0].ToString(2), 0).IsOk());
    RC_ASSERT(Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = 'PI-2' WHERE {Sys} = 2").IsOk());
    RC_ASSERT(Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = 'PI-3' WHERE {Sys} = 3").IsOk());
    std::string unposted = Tables();
    RC_ASSERT(Post(2).IsOk());
    RC_ASSERT(Post(3).IsOk());
    CheckBooks(currency);

    // One from the advance list, refused when the two together would use more than the
    // advance line holds, or when it brings invoice 3's line more than it takes.
    std::string posted = Tables();
    Decimal more = (advance * Decimal(*rc::gen::inRange(1, 101)) / Decimal(100)).Round(2);
    bool withinAdvance = takes[0] + more <= advance;
    bool fits = withinAdvance && more <= takes[1];
    {
      server::Transaction attempt(*db_);
      RC_ASSERT(attempt.Started().IsOk());
      server::Status second = Use(3, more.ToString(2), 1);
      RC_ASSERT(second.IsOk() == fits);
      if (fits) RC_ASSERT(attempt.Commit().IsOk());
      if (!withinAdvance)
        RC_ASSERT(second.Message().find("exceed its amount") != std::string::npos);
      else if (!fits)
        RC_ASSERT(second.Message().find("exceed what the line takes") != std::string::npos);
    }
    if (fits) {
      RC_TAG("advance line used twice");
      RC_ASSERT(Book(3, kBatch, 2, *rc::gen::inRange(2, 5)).IsOk());
      CheckBooks(currency);
      RC_ASSERT(
          server::PassThrough::Execute("delete from DBA.RPAdvAllocation where Sys = 3").IsOk());
      RC_ASSERT(db_->RunFollowUps().IsOk());
    }
    RC_ASSERT(Tables() == posted);
    RC_ASSERT(Unpost(3).IsOk());
    RC_ASSERT(Unpost(2).IsOk());
    RC_ASSERT(Tables() == unposted);
  });
}

TORVA_FOR_EACH_ENGINE(AdvanceAllocationPropertyTest);

}  // namespace
}  // namespace ledgertest

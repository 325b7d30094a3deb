// The allocation rules on random books, on each engine: invoices and credit adjustments
// with one or two instalments, and returns, payments and debit adjustments, all in the
// home, the second or a third currency at random rates and closing rates, allocated at
// random through the module's quick allocation, numbered, posted in random order, and
// allocated once more from the statement screens. Then:
// - every journal balances in both home currencies (and document journals in their own);
// - no instalment has more allocated than its amount;
// - no allocation has an exchange difference in its documents' own home currency;
// - per supplier and period, the payables lines of the journals are the statement's
//   beginning balance of the next period (APBeginning) and the supplier's balance rows;
// - with everything posted, the statement's open rests are its credits less debits and
//   realised differences, and the outstanding list by instalment adds up to the same; each
//   history line nets to its outstanding line;
// - booking then deleting a statement allocation, and unposting everything, restore every
//   table.
// Each case works in a transaction of its own that is rolled back afterwards.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/server/ledger/AllocationTest.h"
#include "tests/support/Property.h"

namespace ledgertest {
namespace {

using server::SqlValue;

rc::Gen<Decimal> Money(bool home) {
  return rc::gen::exec([home] {
    long long cents = *rc::gen::inRange<long long>(1, home ? 900000000LL : 9000000LL);
    return Decimal(cents) / Decimal(100);
  });
}

rc::Gen<std::string> Rates() {
  return rc::gen::exec([] {
    return std::to_string(*rc::gen::inRange(14000, 17000)) + "." +
           std::to_string(*rc::gen::inRange(1000, 9999));
  });
}

struct Doc {
  long long sys;
  int kind;
  std::string trNo;
  int period;
  Decimal net;
  std::vector<Decimal> instalments;
};

// The rows of the tables the ledger and the allocations keep, without audit columns.
std::string Tables(server::Connection& db) {
  std::string text;
  for (const char* table : {"RPPmtAllocation", "GLTRHdr", "GLTRDtl", "APBalance"}) {
    auto columns = db.QueryOnce("SELECT * FROM " + db.QuoteIdentifier(table) + " WHERE 1 = 0");
    if (!columns) return "error: " + columns.Error();
    std::string list;
    size_t count = 0;
    for (const std::string& column : columns->columns) {
      std::string lower = core::Lower(column);
      if (lower == "createdat" || lower == "createdby") continue;
      list += (list.empty() ? "" : ", ") + db.QuoteIdentifier(column);
      ++count;
    }
    std::string order;
    for (size_t i = 1; i <= count; ++i) order += (order.empty() ? "" : ", ") + std::to_string(i);
    text += std::string(table) + ":" +
            testsupport::RowsText(db.QueryOnce("SELECT " + list + " FROM " +
                                               db.QuoteIdentifier(table) + " ORDER BY " + order)) +
            "\n";
  }
  return text;
}

class AllocationPropertyTest : public AllocationTest {
 protected:
  std::vector<server::SqlRow> Rows(const std::string& sql) {
    auto rows = db_->QueryOnce(server::SqlText::Spell(*db_, sql));
    RC_ASSERT(rows.Ok());
    return rows->rows;
  }

  void CheckJournals() {
    for (const server::SqlRow& r :
         Rows("SELECT l.{JournalNo}, sum(l.{Amount}), sum(l.{Amount1}), sum(l.{Amount2}), "
              "max(h.{SourceKind}) FROM {GLTRDtl} l JOIN {GLTRHdr} h ON h.{JournalNo} = "
              "l.{JournalNo} GROUP BY l.{JournalNo}")) {
      RC_ASSERT(r[2].AsDecimal().IsZero());
      RC_ASSERT(r[3].AsDecimal().IsZero());
      if (r[4].AsInteger() < 90) RC_ASSERT(r[1].AsDecimal().IsZero());
    }
  }

  void CheckInstalments() {
    for (const server::SqlRow& r : Rows("SELECT {Discrepancy} FROM {vInvoiceToPay}"))
      RC_ASSERT(!(r[0].AsDecimal() < Decimal()));
  }

  void CheckOwnCurrency(const std::string& currency) {
    for (const server::SqlRow& r :
         Rows("SELECT {PayHome1} - {InvHome1}, {PayCarry1} - {InvCarry1}, {PayHome2} - "
              "{InvHome2}, {PayCarry2} - {InvCarry2} FROM {RPPmtAllocation} WHERE {Booked} = 1")) {
      if (currency == "IDR") {
        RC_ASSERT(r[0].AsDecimal().Round(4).IsZero());
        RC_ASSERT(r[1].AsDecimal().Round(4).IsZero());
      }
      if (currency == "USD") {
        RC_ASSERT(r[2].AsDecimal().Round(4).IsZero());
        RC_ASSERT(r[3].AsDecimal().Round(4).IsZero());
      }
    }
  }

  // The payables lines against the statement's beginning balances and the balance rows.
  void CheckSubLedger() {
    std::map<long long, Decimal> lines, balances;
    for (const server::SqlRow& r :
         Rows("SELECT h.{PeriodID}, l.{Amount1} FROM {GLTRDtl} l JOIN {GLTRHdr} h ON "
              "h.{JournalNo} = l.{JournalNo} WHERE l.{Role} = 'AP' AND l.{SuppID} = 'SUP2'"))
      lines[r[0].AsInteger()] -= r[1].AsDecimal();
    for (const server::SqlRow& r :
         Rows("SELECT {PeriodID}, {Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, "
              "{CR_Adjust} FROM {APBalance} WHERE {SuppID} = 'SUP2'"))
      balances[r[0].AsInteger()] = r[1].AsDecimal() - r[2].AsDecimal() - r[3].AsDecimal() -
                                   r[4].AsDecimal() + r[5].AsDecimal();
    Decimal upTo, balanceUpTo;
    for (int p = 1; p <= 4; ++p) {
      upTo += lines[p];
      balanceUpTo += balances[p];
      RC_ASSERT(balanceUpTo == upTo);
      std::string beginning = testsupport::PassThroughRows(
          "select DBA.APBeginning(" + std::to_string(p + 1) + ",'E1',1,'SUP2')");
      RC_ASSERT(*Decimal::Parse(beginning) == upTo);
    }
  }

  // With everything posted: the statement's open rests against its amounts and
  // differences and against the outstanding list; each history line against its line.
  void CheckStatementAgainstOutstanding() {
    for (int b : {1, 2}) {
      std::string s = std::to_string(b);
      Decimal open, moved, outstanding;
      for (const server::SqlRow& r :
           Rows("SELECT {Discrepancy" + s + "}, {Kredit" + s + "}, {Debet" + s + "}, {Credit_FXGL" +
                s + "}, {debet_FXGL" + s + "} FROM {vAPMov} WHERE {suppid} = 'SUP2'")) {
        open += r[0].AsDecimal().Round(4);
        moved += r[1].AsDecimal().Round(4) - r[2].AsDecimal().Round(4) +
                 r[3].AsDecimal().Round(4) - r[4].AsDecimal().Round(4);
      }
      for (const server::SqlRow& r :
           Rows("SELECT {Discrepancy" + s + "_} FROM {VAP_OUTSTANDINGBYSCHEDULE} WHERE {SuppID} = 'SUP2'"))
        outstanding += r[0].AsDecimal().Round(4);
      RC_ASSERT(open == moved);
      RC_ASSERT(outstanding == open);
    }
    std::map<std::string, Decimal> history;
    for (const server::SqlRow& r :
         Rows("SELECT {SiteID}, {Sys}, {No_}, {Debit}, {Credit} FROM {vRPOutstandingHistory}"))
      history[r[0].AsText() + "/" + r[1].AsText() + "/" + r[2].AsText()] +=
          r[3].AsDecimal().Round(4) - r[4].AsDecimal().Round(4);
    size_t lines = 0;
    for (const server::SqlRow& r :
         Rows("SELECT {SiteID}, {Sys}, {No_}, {Discrepancy_} FROM {VAP_OUTSTANDINGBYSCHEDULE}")) {
      RC_ASSERT(history[r[0].AsText() + "/" + r[1].AsText() + "/" + r[2].AsText()] ==
                r[3].AsDecimal().Round(4));
      ++lines;
    }
    RC_ASSERT(lines == history.size());
  }
};

TEST_P(AllocationPropertyTest, BooksStayBalancedWithinTheInstalmentsAndAgreeWithTheStatement) {
  if (!Ready()) return;
  testsupport::CheckProperty([this] {
    server::Transaction undone(*db_);
    RC_ASSERT(undone.Started().IsOk());
    std::string currency = *rc::gen::element<std::string>("IDR", "USD", "EUR");
    bool home = currency == "IDR";
    for (long long ratePeriod : {2, 3, 4, 102, 103}) {
      for (const char* foreign : {"USD", "EUR"}) {
        RC_ASSERT(Execute(*db_, "UPDATE {PXXRate} SET {Rate} = ? WHERE {XRPeriod} = ? AND {Ccy2} = ?",
                          {SqlValue::Real(Decimal::Parse(*Rates())->ToDouble()),
                           SqlValue::Integer(ratePeriod), SqlValue::Text(foreign)})
                      .IsOk());
      }
    }
    std::vector<Doc> invoices, payers;
    long long sys = 0;
    int invoiceCount = *rc::gen::inRange(1, 4), payerCount = *rc::gen::inRange(1, 4);
    for (int i = 0; i < invoiceCount; ++i) {
      Doc d{++sys, *rc::gen::element(1, 11), "INV-" + std::to_string(sys),
            *rc::gen::inRange(2, 5), *Money(home), {}};
      RC_ASSERT(AddDocument(*db_, {.sys = d.sys, .trNo = d.trNo, .kind = d.kind, .supplier = "SUP2",
                                   .period = d.period, .ratePeriod = d.period, .currency = currency,
                                   .net = d.net,
                                   .coaid = d.kind == 11 ? account::kContra : 0,
                                   .lines = d.kind == 1 ? std::vector<TestLine>{TestLine{"ITEM1", d.net}}
                                                        : std::vector<TestLine>{}})
                    .IsOk());
      Decimal first = *rc::gen::arbitrary<bool>() ? (d.net / Decimal(3)).Round(2) : d.net;
      d.instalments = {first};
      if (first != d.net) d.instalments.push_back(d.net - first);
      for (size_t n = 0; n < d.instalments.size(); ++n) {
        RC_ASSERT(Insert(*db_, "RPPmtSch",
                         {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(d.sys)},
                          {"No_", SqlValue::Integer(static_cast<long long>(n) + 1)},
                          {"Amount", SqlValue::Number(d.instalments[n])}})
                      .IsOk());
      }
      invoices.push_back(d);
    }
    for (int i = 0; i < payerCount; ++i) {
      Doc d{++sys, *rc::gen::element(2, 12, 12, 32), ":PAY-" + std::to_string(sys),
            *rc::gen::inRange(2, 5), *Money(home), {}};
      RC_ASSERT(AddDocument(*db_, {.sys = d.sys, .trNo = d.trNo, .kind = d.kind, .supplier = "SUP2",
                                   .period = d.period, .ratePeriod = d.period, .currency = currency,
                                   .net = d.net,
                                   .coaid = d.kind == 32 ? account::kContra : 0,
                                   .lines = d.kind == 2 ? std::vector<TestLine>{TestLine{"ITEM1", d.net}}
                                                        : std::vector<TestLine>{}})
                    .IsOk());
      payers.push_back(d);
    }
    int allocations = *rc::gen::inRange(0, 6);
    for (int i = 0; i < allocations; ++i) {
      const Doc& payer = *rc::gen::elementOf(payers);
      const Doc& invoice = *rc::gen::elementOf(invoices);
      long long schNo = *rc::gen::inRange<long long>(1, static_cast<long long>(invoice.instalments.size()) + 1);
      Decimal amount = (invoice.instalments[schNo - 1] * Decimal(*rc::gen::inRange(1, 101)) / Decimal(100)).Round(2);
      // Refused when it would exceed the instalment: nothing to check here.
      (void)Allocate(payer.trNo, invoice.sys, amount.ToString(2), schNo);
    }
    for (Doc& payer : payers) {
      std::string final = payer.trNo.substr(1);
      RC_ASSERT(Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {Sys} = ?",
                        {SqlValue::Text(final), SqlValue::Integer(payer.sys)})
                    .IsOk());
      payer.trNo = final;
    }
    std::string unposted = Tables(*db_);
    std::vector<const Doc*> order;
    for (const Doc& d : invoices) order.push_back(&d);
    for (const Doc& d : payers) order.push_back(&d);
    for (size_t i = order.size(); i > 1; --i)
      std::swap(order[i - 1], order[*rc::gen::inRange<size_t>(0, i)]);
    bool everything = *rc::gen::arbitrary<bool>();
    std::vector<const Doc*> posted;
    for (const Doc* d : order) {
      if (!everything && *rc::gen::arbitrary<bool>()) continue;
      server::Status s = Post(d->sys);
      RC_ASSERT(s.IsOk());
      posted.push_back(d);
    }
    CheckJournals();
    CheckInstalments();
    CheckOwnCurrency(currency);
    CheckSubLedger();
    if (everything) CheckStatementAgainstOutstanding();

    // A statement allocation between a posted payer and a posted invoice, booked then
    // deleted.
    if (everything) {
      const Doc& payer = *rc::gen::elementOf(payers);
      const Doc& invoice = *rc::gen::elementOf(invoices);
      std::string before = Tables(*db_);
      Decimal amount = (invoice.instalments[0] * Decimal(*rc::gen::inRange(1, 101)) / Decimal(100)).Round(2);
      // Refused when it would exceed the instalment; a savepoint keeps the case's
      // transaction usable then.
      server::Transaction attempt(*db_);
      RC_ASSERT(attempt.Started().IsOk());
      server::Status added = Insert(*db_, "RPPmtAllocation",
                                    {{"SiteID", SqlValue::Text("S1")}, {"No_", SqlValue::Integer(900)},
                                     {"TrNo", SqlValue::Text(payer.trNo)},
                                     {"SchSiteID", SqlValue::Text("S1")},
                                     {"SchSys", SqlValue::Integer(invoice.sys)},
                                     {"SchNo_", SqlValue::Integer(1)},
                                     {"Amount", SqlValue::Number(amount)},
                                     {"FromMovt", SqlValue::Integer(1)}});
      if (added.IsOk()) RC_ASSERT(attempt.Commit().IsOk());
      if (added.IsOk()) {
        int period = *rc::gen::inRange(2, 5);
        RC_ASSERT(server::PassThrough::Execute("NoResultCall DBA.APFXGLMovement('S1'," +
                                               std::to_string(invoice.sys) + ",1,900,'E1'," +
                                               std::to_string(period) + ",'" + Login() + "','B1')")
                      .IsOk());
        RC_TAG("statement allocation");
        CheckJournals();
        CheckInstalments();
        CheckOwnCurrency(currency);
        CheckSubLedger();
        CheckStatementAgainstOutstanding();
        RC_ASSERT(server::PassThrough::Execute(
                      "delete from DBA.RPPmtAllocation where No_ = 900").IsOk());
        // The journal goes with the work the guard leaves for the end of the transaction.
        RC_ASSERT(db_->RunFollowUps().IsOk());
        RC_ASSERT(Tables(*db_) == before);
      }
    }
    std::reverse(posted.begin(), posted.end());
    for (const Doc* d : posted) {
      server::Status unposted = Unpost(d->sys);
      if (!unposted) RC_FAIL("unposting " + d->trNo + ": " + unposted.Message());
    }
    RC_ASSERT(Tables(*db_) == unposted);
  });
}

TORVA_FOR_EACH_ENGINE(AllocationPropertyTest);

}  // namespace
}  // namespace ledgertest

// The supplier statement's figures on random books, on each engine, for both suppliers
// and all three tabs, with the queries the statement sends (its figure routine):
// - the beginning balance and the listed movements, each row's credit less its debit and
//   its differences, give the ending balance less the unrealised amount;
// - in each home currency the ending of a period is what the supplier's payables lines of
//   the journals up to that period say, once the period's unrealised run has booked;
// - the ending of a period is the beginning of the next, after the period's unrealised
//   run (where the statement shows the period's differences).
// Random documents (the ledger's generators) are posted period by period, payers paying
// earlier invoices of their supplier and currency where they can, and each period's
// unrealised run follows its documents. Each case works in a transaction of its own that
// is rolled back afterwards.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "InquiryBookTest.h"
#include "platform/core/Date.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/RandomBooks.h"
#include "tests/support/Property.h"
#include "torva/inquiry/StatementFigures.h"

namespace {

using core::Decimal;
using ledgertest::TestDocument;

constexpr int kLastPeriod = 4;

struct Supplier {
  const char* id;
  const char* currency;
};
constexpr Supplier kSuppliers[] = {{"SUP1", "IDR"}, {"SUP2", "USD"}};

class StatementPropertyTest : public inquirytest::InquiryBookTest {
 protected:
  // The first value of a query sent as the module sends it, held as the pass-through
  // table's number field holds it (four places); 0 for null.
  static Decimal Number(const std::string& sql) {
    auto result = server::PassThrough::Query(sql);
    RC_ASSERT(result.Ok());
    if (result->rows.empty() || result->rows[0].empty()) return Decimal();
    core::DECIMAL<19, 4> held = result->rows[0][0].AsDecimal();
    return held;
  }

  // The statement's request for the tab, as the window makes it from the periods' rows.
  torva::StatementRequest Request(const Supplier& s, int tab, int period) {
    torva::StatementRequest request{.tab = tab,
                                    .supplier = s.id,
                                    .supplierCurrency = s.currency,
                                    .ccy1 = "IDR",
                                    .ccy2 = "USD",
                                    .period = period,
                                    .entity = ledgertest::kEntity,
                                    .previousClosingRateID = 0,
                                    .endDate = std::nullopt};
    request.previousClosingRateID = static_cast<core::LONG>(
        Number("select ClosingRateID from DBA.PXPeriod where PeriodID = " +
               std::to_string(period - 1))
            .ToInteger());
    auto end = server::PassThrough::Query("select EndDate from DBA.PXPeriod where PeriodID = " +
                                          std::to_string(period));
    RC_ASSERT(end.Ok());
    if (!end->rows.empty() && !end->rows[0][0].IsNull())
      request.endDate = core::Date::FromIso(end->rows[0][0].AsText().substr(0, 10));
    return request;
  }

  torva::StatementFigures Figures(const torva::StatementRequest& request) {
    torva::StatementPlan plan = torva::PlanStatement(request);
    RC_ASSERT(plan.valid);
    std::vector<Decimal> answers;
    for (const torva::StatementQuery& query : plan.queries) answers.push_back(Number(query.sql));
    return torva::FiguresOf(plan, answers);
  }

  // The listed movements of the period, row by row: credit less debit, with the realised
  // differences and the reversals of the tab's basis where the statement shows them.
  static Decimal Movements(const torva::StatementRequest& request, bool differences) {
    std::string s = request.tab == 2 ? "1" : request.tab == 3 ? "2" : "";
    auto rows = server::PassThrough::Query(
        "select Kredit" + s + ", Debet" + s + ", Credit_FXGL" + s + ", Debet_FXGL" + s +
        ", Credit_UFXGL" + s + ", Debit_UFXGL" + s + torva::StatementMovementFilter(request));
    RC_ASSERT(rows.Ok());
    Decimal sum;
    for (const server::SqlRow& row : rows->rows) {
      sum += row[0].AsDecimal() - row[1].AsDecimal();
      if (differences)
        sum += row[2].AsDecimal() - row[3].AsDecimal() + row[4].AsDecimal() - row[5].AsDecimal();
    }
    return sum.Round(4);
  }

  // What the supplier's payables lines of the journals of periods up to p say in the home
  // currency (1 or 2).
  static Decimal Payable(const Supplier& s, int basis, int period) {
    return -Number("select sum(l.Amount" + std::to_string(basis) +
                   ") from DBA.GLTRDtl l join DBA.GLTRHdr h on h.JournalNo = l.JournalNo where "
                   "l.Role = 'AP' and l.SuppID = '" +
                   s.id + "' and h.EntityID = 'E1' and h.PeriodID <= " + std::to_string(period));
  }

  // Posts the document; a payer first pays what it can of an earlier invoice of its
  // supplier and currency still open.
  void Book(TestDocument d, std::vector<TestDocument>& invoices,
            std::map<long long, Decimal>& open) {
    bool payer = d.kind == 2 || d.kind == 12 || d.kind == 32;
    std::string number = d.trNo;
    if (payer) d.trNo = ":" + number;
    RC_ASSERT(ledgertest::AddDocument(*db_, d).IsOk());
    std::string sys = std::to_string(d.sys);
    if (!payer) {
      RC_ASSERT(server::PassThrough::Execute(
                    "insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
                    sys + ", 1, '2026-12-31', " + d.net.ToString() + ")")
                    .IsOk());
    } else {
      for (const TestDocument& invoice : invoices) {
        Decimal amount = std::min(open[invoice.sys], d.net);
        if (invoice.supplier != d.supplier || invoice.currency != d.currency ||
            amount <= Decimal() || !*rc::gen::arbitrary<bool>())
          continue;
        std::string date = core::Date::LastDayOfMonth(2026, d.period).ToIso();
        if (server::PassThrough::Execute("NoResultCall DBA.RP_QuickAllocation(0,0,'" + d.trNo +
                                         "','S1'," + std::to_string(invoice.sys) + ",1,'" + date +
                                         "','" + date + "'," + amount.ToString() + ")")
                .IsOk())
          open[invoice.sys] -= amount;
        break;
      }
      RC_ASSERT(server::PassThrough::Execute("update DBA.RPTransHdr set TrNo = '" + number +
                                             "' where SiteID = 'S1' and Sys = " + sys)
                    .IsOk());
    }
    server::Status posted = server::PassThrough::Execute(
        "NoResultCall DBA.RP_CreateGL_No('S1'," + sys + ",'" + inquirytest::kLogin + "','B1')");
    if (!payer && posted.IsOk() &&
        Number("select Posted from DBA.RPTransHdr where SiteID = 'S1' and Sys = " + sys) == Decimal(1)) {
      invoices.push_back(d);
      open[d.sys] = d.net;
    }
  }
};

TEST_P(StatementPropertyTest, EachEndingIsTheBooksAndTheNextPeriodsBeginning) {
  if (!Ready()) return;
  testsupport::CheckProperty([this] {
    int count = *rc::gen::inRange(1, 6);
    std::vector<TestDocument> documents;
    for (int i = 0; i < count; ++i) documents.push_back(*ledgertest::Documents(i + 1));
    std::stable_sort(documents.begin(), documents.end(),
                     [](const TestDocument& a, const TestDocument& b) { return a.period < b.period; });
    server::Transaction undone(*db_);
    RC_ASSERT(undone.Started().IsOk());
    std::vector<TestDocument> invoices;
    std::map<long long, Decimal> open;
    size_t next = 0;
    for (int period = 1; period < kLastPeriod; ++period) {
      for (; next < documents.size() && documents[next].period == period; ++next)
        Book(documents[next], invoices, open);
      RC_ASSERT(server::PassThrough::Execute(
                    "select DBA.Create_UFXAllEntity('S1'," + std::to_string(period) + ",'" +
                    core::Date::LastDayOfMonth(2026, period).ToIso() + "','AP','" +
                    inquirytest::kLogin + "')")
                    .IsOk());
    }
    // A period's figures depend on nothing of later periods, so each is read once.
    for (const Supplier& supplier : kSuppliers) {
      for (int tab = 1; tab <= 3; ++tab) {
        std::optional<Decimal> ending;  // of the period before, where it carries
        for (int period = 1; period <= kLastPeriod; ++period) {
          torva::StatementRequest request = Request(supplier, tab, period);
          torva::StatementFigures f = Figures(request);
          RC_LOG() << supplier.id << " tab " << tab << " period " << period << "\n";
          if (ending) RC_ASSERT(f.beginning == *ending);
          if (period == kLastPeriod) break;
          bool differences = torva::PlanStatement(request).queries.size() > 3;
          RC_ASSERT(f.beginning + Movements(request, differences) + f.unrealised == f.ending);
          if (tab > 1) RC_ASSERT(f.ending == Payable(supplier, tab - 1, period));
          // The supplier's own basis in the second currency shows no differences while the
          // period before has no closing rate (the first period), so its ending leaves out
          // the unrealised amount that the next period's beginning holds.
          ending.reset();
          if (differences) ending = f.ending;
        }
      }
    }
    bool paid = std::any_of(invoices.begin(), invoices.end(), [&](const TestDocument& invoice) {
      return open[invoice.sys] != invoice.net;
    });
    RC_TAG(invoices.empty() ? "no invoice posted" : paid ? "invoices paid" : "invoices open");
  });
}

TORVA_FOR_EACH_ENGINE(StatementPropertyTest);

}  // namespace

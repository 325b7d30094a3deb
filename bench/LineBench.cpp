// Entering a long invoice: 2,750 lines of two tax types with cascaded discounts, each
// computed by the module's line arithmetic and stored line by line with its tax lines
// through the record layer (the header's totals kept by the database as each line is
// written), then the header's totals read back; against the same rows inserted through
// the driver's prepared statements. Both sides write in one transaction and both meet the
// same triggers. Prints each side's time, the ratio, and whether the record layer stayed
// well under 1.2 s. PostgreSQL is measured when TORVA_TEST_PG names a server.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "server/TemporaryDatabase.h"
#include "server/drivers/Transaction.h"
#include "server/lines/LineComputation.h"

namespace {

namespace lines = server::lines;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 2750;
// Each side runs this often per engine, and its fastest run counts.
constexpr int kRounds = 3;
// Decides only the wording of the printed result; a slower run does not change the exit code.
constexpr double kLimitSeconds = 1.2;

// The parse result is used unchecked, so pass only literals that are valid numbers.
core::Decimal D(const char* text) { return *core::Decimal::Parse(text); }

// Two tax types, each rounded to the cent.
lines::LineTaxContext Context() {
  // Both tax types share these rules. Both sides build their context here, so they arrive at the
  // same tax lines.
  lines::TaxTypeRules cents{.roundTo = D("0.01"), .useMinimum = false, .minimum = {}};
  return {.calculation = lines::TaxCalculation::Exclusive,
          .itemFound = true,
          .group = lines::TaxGroup{{"LUX", D("1"), cents}, {"VAT", D("11"), cents}}};
}

// The amounts depend on n alone, so both sides and all rounds enter the same invoice. For n = 10
// the quantity is 1 + 3 = 4, the price 1370 / 100 = 13.70, and the discounts are 10, 1 and 5
// percent in the first, third and fifth place.
lines::LineAmounts Amounts(int n) {
  lines::LineAmounts amounts;
  amounts.qt = core::Decimal(1 + n % 7);
  amounts.qty = amounts.qt;
  // The price is made in whole cents, 1000 to 9999, and then divided, which gives 10.00 to 99.99
  // without passing through a binary fraction.
  amounts.unitPrice = core::Decimal(1000 + (n * 37) % 9000) / core::Decimal(100);
  amounts.discountByPercent = true;
  // The second and fourth places keep their default value, and neither side stores them.
  amounts.discountPercents = {core::Decimal(10), core::Decimal(), core::Decimal(n % 3),
                              core::Decimal(), core::Decimal(5)};
  return amounts;
}

// The header has to exist before its lines, because the database adds their totals to it. Measure
// calls this outside both timed stretches.
void AddHeader(long long sys) {
  server::Status added = server::PassThrough::Execute(
      "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TaxCalc, CurrencyID) values "
      "('HQ', " + std::to_string(sys) + ", 'PI" + std::to_string(sys) + "', 1, 'E', 'IDR')");
  if (!added) {
    std::fprintf(stderr, "cannot add the header: %s\n", added.Message().c_str());
    std::exit(1);
  }
}

// A failed or empty read gives "?" and does not stop the run.
std::string Totals(long long sys) {
  auto found = server::PassThrough::Query(
      "select Taxable, Tax, NetAmt from DBA.RPTransHdr where SiteID = 'HQ' and Sys = " +
      std::to_string(sys));
  if (!found || found->rows.empty()) return "?";
  const server::SqlRow& row = found->rows[0];
  return row[0].AsText() + " / " + row[1].AsText() + " / " + row[2].AsText();
}

// Through the line arithmetic and the record layer, as the line form stores its lines.
double ThroughRecordLayer(long long sys) {
  server::Connection& db = **server::Database::Open();
  // These managers insert whatever the shared record buffers hold at that moment, RPT4 for a line
  // and RPT6 for a tax line, so the buffers must be filled before each Insert.
  classlib::FileManager& details = classlib::FileManager::ForFile("RPTRANSDTL");
  classlib::FileManager& taxes = classlib::FileManager::ForFile("RPTRANSTAXDTL");
  lines::LineTaxContext context = Context();
  // The clock starts before the arithmetic, so this side's time includes computing the lines,
  // while ThroughDriver computes them beforehand.
  auto start = Clock::now();
  server::Transaction transaction(db);
  for (int n = 0; n < kLines; ++n) {
    lines::LineAmounts amounts = Amounts(n);
    // Fills in gross, discount, taxable, tax and net in amounts, and returns the tax lines to
    // store as the outcome's plan.
    lines::LineOutcome outcome = lines::ComputeByPercent(amounts, {}, context);
    quarn::RPTransDtl& line = quarn::RPT4();
    // The buffer is shared and still holds the previous line, so it is cleared before the new
    // values go in.
    records::ClearRecord(line);
    line.SiteID = "HQ";
    line.Sys = static_cast<core::LONG>(sys);
    line.LineType = "N";
    line.QT = amounts.qt;
    line.Qty = amounts.qty;
    line.UnitPrice = amounts.unitPrice;
    line.DISCPCT_ = 1;
    line.DiscPct = amounts.discountPercents[0];
    line.DISCPCT3 = amounts.discountPercents[2];
    line.DISCPCT5 = amounts.discountPercents[4];
    line.GrossAmt = amounts.gross;
    line.DiscAmt = amounts.discountAmount;
    line.Taxable = amounts.taxable;
    line.TaxAmt = amounts.tax;
    line.NetAmt = amounts.net;
    // LineNo is not set above, yet the tax lines below copy it from this buffer. The line must
    // therefore be inserted first, so that its number is there to copy.
    if (details.Insert() != classlib::kNoError) std::exit(1);
    for (const lines::TaxLinePlan& tax : outcome.plan) {
      quarn::RPTransTaxDtl& row = quarn::RPT6();
      // Resets the whole buffer, so nothing from the previous tax line is carried over.
      row = {};
      row.SiteID = "HQ";
      row.Sys = line.Sys;
      row.LineNo = line.LineNo;
      row.TypeID = tax.typeID;
      row.TaxAmt = tax.amount;
      if (taxes.Insert() != classlib::kNoError) std::exit(1);
    }
  }
  if (!transaction.Commit()) std::exit(1);
  // The totals are read after the commit and inside the timed stretch, as on the driver's side.
  std::string totals = Totals(sys);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Invoice 1 is the first one entered on each engine, so the totals appear once per engine; the
  // later invoices have the same lines. Printing comes after the time is taken.
  if (sys == 1) std::printf("  totals of the entered invoice: %s\n", totals.c_str());
  return seconds;
}

// The same rows, computed beforehand, through the driver's prepared statements.
double ThroughDriver(long long sys) {
  server::Connection& db = **server::Database::Open();
  lines::LineTaxContext context = Context();
  std::vector<std::pair<lines::LineAmounts, std::vector<lines::TaxLinePlan>>> rows;
  rows.reserve(kLines);
  // This loop runs before the clock starts, so only storing the rows and reading the totals is
  // timed.
  for (int n = 0; n < kLines; ++n) {
    lines::LineAmounts amounts = Amounts(n);
    lines::LineOutcome outcome = lines::ComputeByPercent(amounts, {}, context);
    rows.emplace_back(amounts, outcome.plan);
  }
  // LineType and DISCPCT_ are written into the text with the values the record layer stores. The
  // other 14 columns are placeholders, and the values below must follow their order.
  std::string line = "INSERT INTO " + db.QuoteIdentifier("RPTransDtl") +
                     " (SiteID, Sys, LineNo, LineType, QT, Qty, UnitPrice, DISCPCT_, DiscPct, "
                     "DISCPCT3, DISCPCT5, GrossAmt, DiscAmt, Taxable, TaxAmt, NetAmt) VALUES "
                     "(?, ?, ?, 'N', ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)";
  std::string tax = "INSERT INTO " + db.QuoteIdentifier("RPTransTaxDtl") +
                    " (SiteID, Sys, LineNo, TypeID, TaxAmt) VALUES (?, ?, ?, ?, ?)";
  auto start = Clock::now();
  server::Transaction transaction(db);
  for (int n = 0; n < kLines; ++n) {
    const lines::LineAmounts& a = rows[static_cast<size_t>(n)].first;
    std::vector<server::SqlValue> values{
        server::SqlValue::Text("HQ"), server::SqlValue::Integer(sys),
        server::SqlValue::Integer(n + 1), server::SqlValue::Number(a.qt),
        server::SqlValue::Number(a.qty), server::SqlValue::Number(a.unitPrice),
        server::SqlValue::Number(a.discountPercents[0]),
        server::SqlValue::Number(a.discountPercents[2]),
        server::SqlValue::Number(a.discountPercents[4]), server::SqlValue::Number(a.gross),
        server::SqlValue::Number(a.discountAmount), server::SqlValue::Number(a.taxable),
        server::SqlValue::Number(a.tax), server::SqlValue::Number(a.net)};
    if (!db.Execute(line, values)) std::exit(1);
    for (const lines::TaxLinePlan& plan : rows[static_cast<size_t>(n)].second) {
      std::vector<server::SqlValue> taxValues{
          server::SqlValue::Text("HQ"), server::SqlValue::Integer(sys),
          server::SqlValue::Integer(n + 1), server::SqlValue::Text(plan.typeID),
          server::SqlValue::Number(plan.amount)};
      if (!db.Execute(tax, taxValues)) std::exit(1);
    }
  }
  if (!transaction.Commit()) std::exit(1);
  // The result is dropped; the read is made so that both sides pay for it.
  Totals(sys);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Measure(server::Engine engine) {
  server::TemporaryDatabase database(engine, &records::CreateSchema);
  std::printf("%s:\n", std::string(server::EngineName(engine)).c_str());
  // Start values far above any real time, so that the first round replaces them.
  double layered = 1e9, raw = 1e9;
  long long sys = 0;
  for (int round = 0; round < kRounds; ++round) {
    // The number rises before each run, so every run fills an invoice of its own: the first round
    // uses 1 and 2, the third 5 and 6. The sides take turns, so both meet tables that grow from
    // round to round.
    AddHeader(++sys);
    layered = std::min(layered, ThroughRecordLayer(sys));
    AddHeader(++sys);
    raw = std::min(raw, ThroughDriver(sys));
  }
  std::printf("  record layer with the line arithmetic: %.3f s for %d lines (%s %.1f s)\n",
              layered, kLines, layered < kLimitSeconds ? "under" : "NOT under", kLimitSeconds);
  std::printf("  driver's prepared statements:          %.3f s\n", raw);
  // Above 1 the record layer is the slower side: 0.9 s against 0.6 s prints 1.50x.
  std::printf("  ratio: %.2fx\n", layered / raw);
}

}  // namespace

int main() {
  for (server::Engine engine : {server::Engine::SQLite, server::Engine::PostgreSQL}) {
    if (!server::TemporaryDatabase::Available(engine)) {
      std::printf("PostgreSQL: not measured (%s is not set)\n",
                  server::TemporaryDatabase::kPostgresVariable);
      continue;
    }
    Measure(engine);
  }
  return 0;
}

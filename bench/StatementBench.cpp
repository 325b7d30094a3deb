// The supplier statement and the outstanding list of one supplier among a large book:
// 1,000,000 posted documents of 1,000 suppliers (TORVA_BENCH_DOCUMENTS asks for another
// number), two invoices with one instalment each for every payment, which is allocated to
// the one before it and booked. Measured: the statement (vAPMov rows of the supplier in
// one period with APBeginning) and the outstanding list (VAP_OUTSTANDINGBYSCHEDULE rows of
// the supplier) through the database layer, against the raw engine (the SQLite C API or
// libpq) reading the same rows by index (SupplierBooks): the supplier's documents, their
// instalments and their allocations. Prints both times and their ratio (goal: at most 2). PostgreSQL is
// measured when TORVA_TEST_PG names a server. The books are written in bulk with the
// tables' guards set aside, since they are what is read here, not what is written.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SupplierBooks.h"
#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace {

using Clock = std::chrono::steady_clock;
using server::SqlValue;

constexpr int kRounds = 20;
constexpr int kPeriod = 6;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "statement bench: %s\n", what.c_str());
  std::exit(1);
}

// Our side: the statement with its beginning balance, then the outstanding list.
size_t Ours(server::Connection& db, const std::string& supplier) {
  static const server::SqlText kStatement(
      "SELECT * FROM {vAPMov} WHERE {suppid} = ? AND {PeriodID} = ? AND {entityid} = 'E1'");
  static const server::SqlText kOutstanding(
      "SELECT * FROM {VAP_OUTSTANDINGBYSCHEDULE} WHERE {SuppID} = ?");
  std::vector<SqlValue> statement{SqlValue::Text(supplier), SqlValue::Integer(kPeriod)};
  auto rows = db.Query(kStatement.For(db), statement);
  if (!rows) Fail(rows.Error());
  std::vector<SqlValue> beginning{SqlValue::Integer(kPeriod), SqlValue::Text("E1"),
                                  SqlValue::Integer(1), SqlValue::Text(supplier)};
  auto begin = server::RoutineRegistry::Call(db, "APBeginning", beginning);
  if (!begin) Fail(begin.Error());
  auto open = db.Query(kOutstanding.For(db), std::vector<SqlValue>{SqlValue::Text(supplier)});
  if (!open) Fail(open.Error());
  return rows->rows.size() + open->rows.size();
}

void Measure(server::Engine engine, int documents) {
  std::string name(server::EngineName(engine));
  server::TemporaryDatabase database(engine, &records::CreateSchema);
  {
    auto opened = server::Database::Open();
    if (!opened) Fail(opened.Error());
    server::Connection& db = **opened;
    std::printf("%s: writing %d documents ...\n", name.c_str(), documents);
    std::fflush(stdout);
    bench::SetGuardsAside(db);
    bench::WriteSupplierBooks(db, documents);
    if (engine == server::Engine::PostgreSQL) {
      if (server::Status s = db.ExecuteOnce("ANALYZE"); !s) Fail(s.Message());
    }
  }
  std::vector<std::string> suppliers;
  for (int r = 0; r < kRounds; ++r)
    suppliers.push_back("SUP" + std::to_string((r * 37) % bench::kSuppliers));

  auto opened = server::Database::Open();
  if (!opened) Fail(opened.Error());
  server::Connection& db = **opened;
  Ours(db, suppliers[0]);  // warm
  auto start = Clock::now();
  size_t rows = 0;
  for (const std::string& supplier : suppliers) rows += Ours(db, supplier);
  double ours = std::chrono::duration<double>(Clock::now() - start).count();
  server::Database::CloseThisThread();
  // Twice, as the statement and the outstanding list each read the supplier's rows.
  double raw = engine == server::Engine::SQLite
                   ? bench::RawSqliteReads(database.Target().location, suppliers, 2)
                   : bench::RawPostgresReads(database.Target().location,
                                             database.Target().schema, suppliers, 2);
  std::printf(
      "%s: statement and outstanding list of %d suppliers (%zu rows) in %.3f s; raw reads "
      "by index %.3f s; ratio %.2f (goal: at most 2)\n",
      name.c_str(), kRounds, rows, ours, raw, ours / raw);
}

}  // namespace

int main() {
  int documents = bench::SupplierBookDocuments();
  Measure(server::Engine::SQLite, documents);
  if (server::TemporaryDatabase::Available(server::Engine::PostgreSQL))
    Measure(server::Engine::PostgreSQL, documents);
  return 0;
}

/*
 * Times reads of one table against the same reads through a raw driver, on each engine at hand.
 * RunOnEachEngine leads: for an engine it makes a temporary database, has the rows written, lets
 * the caller register its pairs and runs them. RegisterPair wraps two operations for Paired, which
 * leaves their times and ratio in the benchmark's counters. A single RatioReporter picks the
 * ratios up across the engines and prints them last. The raw connections and ReadRow serve the
 * callers' raw side.
 */
#include "BenchSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/records/Schema.h"
#include "platform/runtime/MessageBox.h"
#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "server/drivers/SqliteDecimalCollation.h"

namespace bench {

int Rows() {
  // Worked out once and kept, so the fill and the callers that choose keys below this number agree
  // for the whole run.
  static const int rows = [] {
    const char* reduced = std::getenv("TORVA_BENCH_ROWS");
    // Unset or non-numeric text counts as 0 and gives the full run, as does too small a number:
    // "5000" yields kRows, "20000" yields 20000.
    int n = reduced != nullptr ? std::atoi(reduced) : 0;
    // The locator texts and the random keys need some thousands of rows to spread over.
    return n >= 10'000 ? n : kRows;
  }();
  return rows;
}

void FillDocumentHeaders(server::Engine engine) {
  auto start = std::chrono::steady_clock::now();
  // One select list serves both engines, with i as the row number. Row 1234 gets site S4, number
  // PI100001234, supplier SUP234, Taxable 1542.5, Tax 123.4 and NetAmt 1419.1. The raw queries and
  // locator texts of the benchmarks count on these formulas.
  std::string values =
      "'S' || (i % 10), i, 112, 'E1', 'PI' || (100000000 + i), '2024-03-01', 'PI', 1, 'SUP' || (i "
      "% 500), "
      "'IDR', i * 1.25, i * 0.1, i * 1.15, 'invoice of supplier ' || (i % 500), 'clerk', "
      "'2024-03-01 10:20:30'";
  // Matched to the values by position, so a change here needs the same change there.
  std::string columns =
      "SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, TransCode, SuppID, CurrencyID, "
      "Taxable, Tax, "
      "NetAmt, Note, Added_by, EntryTime";
  // Both forms count i from 1 to Rows(): SQLite through a recursive query, PostgreSQL through
  // generate_series.
  std::string sql = engine == server::Engine::SQLite
                        ? "INSERT INTO RPTransHdr (" + columns +
                              ") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(Rows()) + ") SELECT " + values + " FROM n"
                        : "INSERT INTO RPTransHdr (" + columns + ") SELECT " + values +
                              " FROM generate_series(1, " + std::to_string(Rows()) + ") AS i";
  auto connection = server::Database::Open();
  if (!connection) {
    std::fprintf(stderr, "%s\n", connection.Error().c_str());
    std::exit(1);
  }
  server::Connection& db = **connection;
  server::Status status;
  if (engine == server::Engine::SQLite) {
    // A large page cache while the indexes are built; the measured reads then run with the
    // default cache, as the raw connection does.
    status = db.ExecuteOnce("PRAGMA cache_size = -262144");
    // Each step runs only if the one before succeeded, so the first failure is the status reported
    // below.
    if (status) status = db.ExecuteOnce(sql);
    if (status) status = db.ExecuteOnce("PRAGMA cache_size = -2000");
    // The rows go from the write-ahead log into the database file, as they would by the
    // next checkpoint.
    if (status) status = db.ExecuteOnce("PRAGMA wal_checkpoint(TRUNCATE)");
    // The mapping belongs to a connection, not to the file; OpenRawSqlite sets it again for its
    // own.
    if (status) status = db.ExecuteOnce(kSqliteMapping);
  } else {
    status = db.ExecuteOnce(sql);
    // Gives the planner statistics on the new rows before any query is planned.
    if (status) status = db.ExecuteOnce("ANALYZE RPTransHdr");
  }
  if (!status) {
    std::fprintf(stderr, "filling the table: %s\n", status.Message().c_str());
    std::exit(1);
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%s: %d rows written in %.1f s\n", std::string(server::EngineName(engine)).c_str(),
              Rows(), took.count());
}

// The caller owns the handle and closes it after finalizing its statements.
sqlite3* OpenRawSqlite(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(db, kSqliteMapping, nullptr, nullptr, nullptr);
  // Amounts sort under the driver's DECIMAL collation, which every reader of the file needs.
  server::SqliteDecimalCollation::Install(db);
  return db;
}

PGconn* ConnectRawPostgres(const std::string& conninfo, const std::string& schema) {
  PGconn* pg = PQconnectdb(conninfo.c_str());
  // Lets the callers name the table without its schema. The caller ends the connection with
  // PQfinish.
  PQclear(PQexec(pg, ("SET search_path TO " + schema).c_str()));
  return pg;
}

// Goes by the type of each value, not of the column, and puts it at the column's index in the
// matching vector. The row needs at least as many slots as the statement has columns; a NULL
// leaves its slot untouched.
void ReadRow(sqlite3_stmt* s, RawRow& row) {
  int columns = sqlite3_column_count(s);
  for (int c = 0; c < columns; ++c) {
    switch (sqlite3_column_type(s, c)) {
      case SQLITE_INTEGER:
        row.integers[static_cast<size_t>(c)] = sqlite3_column_int64(s, c);
        break;
      case SQLITE_FLOAT:
        row.reals[static_cast<size_t>(c)] = sqlite3_column_double(s, c);
        break;
      case SQLITE_TEXT:
        // Copied because SQLite's pointer lasts only until the next step or reset.
        row.texts[static_cast<size_t>(c)].assign(
            reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
            static_cast<size_t>(sqlite3_column_bytes(s, c)));
        break;
      default:
        break;
    }
  }
}

void ReadRow(PGresult* result, int r, RawRow& row) {
  int columns = PQnfields(result);
  for (int c = 0; c < columns; ++c) {
    if (PQgetisnull(result, r, c)) continue;
    const char* text = PQgetvalue(result, r, c);
    // Values arrive as text, so the column's type picks the conversion: whole number, double, or a
    // plain copy for the types not listed.
    switch (PQftype(result, c)) {
      case 20:
      case 21:
      case 23:
        row.integers[static_cast<size_t>(c)] = std::strtoll(text, nullptr, 10);
        break;
      case 700:
      case 701:
      case 1700:
        row.reals[static_cast<size_t>(c)] = std::strtod(text, nullptr);
        break;
      default:
        row.texts[static_cast<size_t>(c)].assign(text,
                                                 static_cast<size_t>(PQgetlength(result, r, c)));
    }
  }
}

// Each pass of the state loop runs 200 operations on both sides. The clock is read once around a
// turn, which keeps its cost out of the single operation.
void Paired(benchmark::State& state, const Operation& measured, const Operation& raw) {
  constexpr size_t kTurn = 200;
  using Clock = std::chrono::steady_clock;
  Clock::duration measuredTime{}, rawTime{};
  size_t at = 0, turns = 0;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      // Turn 0 runs measured then raw, turn 1 raw then measured, and so on, so neither side always
      // profits from pages the other has just loaded.
      bool measuredNow = (side == 0) == (turns % 2 == 0);
      const Operation& operation = measuredNow ? measured : raw;
      auto start = Clock::now();
      for (size_t k = 0; k < kTurn; ++k) {
        // Both sides get the same numbers, hence the same keys: 0 to 199 in the first turn, 200 to
        // 399 in the next.
        if (!operation(at + k)) {
          // Leaves before the counters are set, so a failed pair adds no ratio to the closing
          // list.
          state.SkipWithError(measuredNow ? "the measured side failed"
                                          : "the raw driver found other rows");
          return;
        }
      }
      (measuredNow ? measuredTime : rawTime) += Clock::now() - start;
    }
    at += kTurn;
    ++turns;
  }
  // Operations per side: 10 turns make 2000.
  double operations = static_cast<double>(turns * kTurn);
  state.counters["layer_us"] =
      std::chrono::duration<double, std::micro>(measuredTime).count() / operations;
  state.counters["raw_us"] =
      std::chrono::duration<double, std::micro>(rawTime).count() / operations;
  state.counters["ratio"] =
      std::chrono::duration<double>(measuredTime) / std::chrono::duration<double>(rawTime);
}

void RegisterPair(const std::string& name, Operation measured, Operation raw) {
  // The operations are captured by value since the benchmark runs after the caller has returned;
  // the copies keep alive what they hold until the registration is cleared.
  benchmark::RegisterBenchmark(
      name.c_str(), [measured, raw](benchmark::State& state) { Paired(state, measured, raw); })
      ->MinTime(2.0)
      ->Unit(benchmark::kMillisecond);
}

void RunOnEachEngine(const std::string& title, const RegisterPairs& registerPairs) {
  RatioReporter reporter(title);
  for (server::Engine engine : {server::Engine::SQLite, server::Engine::PostgreSQL}) {
    if (!server::TemporaryDatabase::Available(engine)) {
      std::printf("PostgreSQL: not measured (%s is not set)\n",
                  server::TemporaryDatabase::kPostgresVariable);
      continue;
    }
    // Lives for one pass of the loop, so an engine's database is gone before the next engine
    // starts.
    server::TemporaryDatabase database(engine, &records::CreateSchema);
    FillDocumentHeaders(engine);
    benchmark::ClearRegisteredBenchmarks();
    registerPairs(engine, std::string(server::EngineName(engine)), database.Target().location,
                  database.Target().schema);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // What the pairs hold of this database goes before the database does.
    benchmark::ClearRegisteredBenchmarks();
  }
  reporter.PrintRatios();
}

int RunQuietlyOnEachEngine(int argc, char** argv, const std::string& title,
                           const RegisterPairs& registerPairs) {
  benchmark::Initialize(&argc, argv);
  // Declared before the scope that refers to it, so it is destroyed after it.
  QuietDriver driver;
  runtime::DriverScope scope(driver);
  RunOnEachEngine(title, registerPairs);
  benchmark::Shutdown();
  return 0;
}

runtime::WindowDefinition ListWindowDefinition(std::string resource, std::string caption,
                                               std::string format) {
  runtime::WindowDefinition window;
  window.resource = std::move(resource);
  window.label = "P1$BROWSEWINDOW";
  window.caption = std::move(caption);
  runtime::ControlDefinition list;
  list.kind = runtime::ControlKind::List;
  list.equate = "?List";
  list.format = std::move(format);
  window.controls.push_back(std::move(list));
  return window;
}

runtime::UserAction QuietDriver::NextAction(runtime::Window&) {
  return runtime::UserAction::Woken();
}

// Answers at once with the default button, so a run never waits for a user.
int QuietDriver::Message(const runtime::MessageBox& box) {
  std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
  return box.defaultButton;
}

bool QuietDriver::Stop(const std::string& text, runtime::Window*) {
  std::fprintf(stderr, "stop: %s\n", text.c_str());
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Only runs that Paired finished carry this counter.
    auto ratio = run.counters.find("ratio");
    if (ratio != run.counters.end())
      ratios_.emplace_back(run.benchmark_name(), ratio->second.value);
  }
}

void RatioReporter::PrintRatios() const {
  std::printf("\n%s (target: at most 1.5):\n", title_.c_str());
  for (const auto& [name, ratio] : ratios_) {
    // Cuts the suffix that MinTime adds to the name; without one, find gives npos and the whole
    // name stays.
    std::printf("  %-40s %5.2fx\n", name.substr(0, name.find("/min_time")).c_str(), ratio);
  }
}

}  // namespace bench

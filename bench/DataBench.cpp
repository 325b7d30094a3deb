// Reading rows through the data layer against the raw drivers doing the same work, on a
// table of a million document headers: a fetch by primary key and a page of 50 rows in
// key order through the file manager, and the same two as the module's SQL text through
// the pass-through (the dialect layer), against the SQLite C API and libpq. Prints the
// ratios at the end (target: at most 1.5). PostgreSQL is measured when TORVA_TEST_PG
// names a server (scripts/lib/postgres.sh starts one).

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Schema.h"
#include "platform/quarn/records/RP.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "server/TemporaryDatabase.h"

namespace {

constexpr int kRows = 1'000'000;
constexpr int kSites = 10;
constexpr int kPage = 50;

// Both SQLite connections map the database file into memory, so that the reads measure
// the work of the layers rather than the system calls that copy pages.
constexpr const char* kSqliteMapping = "PRAGMA mmap_size = 2147483648";

// The row keys the benchmarks visit, in a fixed random order.
struct Key {
  std::string site;
  int sys;
};

std::vector<Key> RandomKeys() {
  std::mt19937 random(20240301);
  std::vector<Key> keys;
  for (int i = 0; i < 4096; ++i) {
    int n = static_cast<int>(random() % (kRows - kPage)) + 1;
    keys.push_back({"S" + std::to_string(n % kSites), n});
  }
  return keys;
}

const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = RandomKeys();
  return keys;
}

// What a hand-written reader keeps of a row: every column converted to a C++ value.
struct RawRow {
  std::vector<long long> integers;
  std::vector<double> reals;
  std::vector<std::string> texts;
  explicit RawRow(size_t columns) : integers(columns), reals(columns), texts(columns) {}
};

std::string ColumnList(bool lowerCase) {
  std::string list;
  for (const quarn::ColumnInfo& c : quarn::LayoutOf<quarn::RPTransHdr>().Columns()) {
    std::string name = lowerCase ? core::Lower(c.name) : c.name;
    list += (list.empty() ? "\"" : ", \"") + name + "\"";
  }
  return list;
}

// Fills the table on the server side in one statement.
void FillTable(server::Engine engine) {
  auto start = std::chrono::steady_clock::now();
  std::string values =
      "'S' || (i % 10), i, 112, 'E1', 'PI' || (100000000 + i), '2024-03-01', 'PI', 1, 'SUP' || (i "
      "% 500), "
      "'IDR', i * 1.25, i * 0.1, i * 1.15, 'invoice of supplier ' || (i % 500), 'clerk', "
      "'2024-03-01 10:20:30'";
  std::string columns =
      "SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, TransCode, SuppID, CurrencyID, "
      "Taxable, Tax, "
      "NetAmt, Note, Added_by, EntryTime";
  std::string sql = engine == server::Engine::SQLite
                        ? "INSERT INTO RPTransHdr (" + columns +
                              ") WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(kRows) + ") SELECT " + values + " FROM n"
                        : "INSERT INTO RPTransHdr (" + columns + ") SELECT " + values +
                              " FROM generate_series(1, " + std::to_string(kRows) + ") AS i";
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
    if (status) status = db.ExecuteOnce(sql);
    if (status) status = db.ExecuteOnce("PRAGMA cache_size = -2000");
    // The rows go from the write-ahead log into the database file, as they would by the
    // next checkpoint.
    if (status) status = db.ExecuteOnce("PRAGMA wal_checkpoint(TRUNCATE)");
    if (status) status = db.ExecuteOnce(kSqliteMapping);
  } else {
    status = db.ExecuteOnce(sql);
    if (status) status = db.ExecuteOnce("ANALYZE RPTransHdr");
  }
  if (!status) {
    std::fprintf(stderr, "filling the table: %s\n", status.Message().c_str());
    std::exit(1);
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%s: %d rows written in %.1f s\n", std::string(server::EngineName(engine)).c_str(),
              kRows, took.count());
}

// The same reads written straight against a driver's C API: each gives the rows found.
class RawDriver {
 public:
  virtual ~RawDriver() = default;
  virtual int Fetch(const Key& key, std::vector<RawRow>& rows) = 0;
  virtual int Page(const Key& key, std::vector<RawRow>& rows) = 0;
  virtual int FetchText(const Key& key, std::vector<RawRow>& rows) = 0;
  virtual int PageText(const Key& key, std::vector<RawRow>& rows) = 0;
};

// The text the module would send (owner DBA), or the same for the engine itself.
std::string QueryText(const Key& key, bool owner, bool lowerCase = false) {
  return "select " + ColumnList(lowerCase) + " from " + (owner ? "DBA." : "") +
         "RPTransHdr where SiteID = '" + key.site + "' and Sys = " + std::to_string(key.sys);
}

// The module's text for a page of one site's documents from a number on ("top 50"), or
// the same for the engine itself (LIMIT).
std::string PageText(const Key& key, bool owner, bool lowerCase = false) {
  return "select " + std::string(owner ? "top 50 " : "") + ColumnList(lowerCase) + " from " +
         (owner ? "DBA." : "") + "RPTransHdr where SiteID = '" + key.site +
         "' and Sys >= " + std::to_string(key.sys) + " order by SiteID, Sys" +
         (owner ? "" : " limit 50");
}

// The raw SQLite side: its own connection to the same file.
class RawSqlite : public RawDriver {
 public:
  explicit RawSqlite(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db_, kSqliteMapping, nullptr, nullptr, nullptr);
    std::string select = "SELECT " + ColumnList(false) + " FROM RPTransHdr";
    sqlite3_prepare_v2(db_, (select + " WHERE SiteID = ? AND Sys = ?").c_str(), -1, &fetch_,
                       nullptr);
    sqlite3_prepare_v2(
        db_, (select + " WHERE (SiteID, Sys) >= (?, ?) ORDER BY SiteID, Sys LIMIT ?").c_str(), -1,
        &page_, nullptr);
  }
  ~RawSqlite() override {
    sqlite3_finalize(fetch_);
    sqlite3_finalize(page_);
    sqlite3_close(db_);
  }

  static void Read(sqlite3_stmt* s, RawRow& row) {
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
          row.texts[static_cast<size_t>(c)].assign(
              reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
              static_cast<size_t>(sqlite3_column_bytes(s, c)));
          break;
        default:
          break;
      }
    }
  }

  int Fetch(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_bind_text(fetch_, 1, key.site.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(fetch_, 2, key.sys);
    int found = 0;
    if (sqlite3_step(fetch_) == SQLITE_ROW) Read(fetch_, rows[static_cast<size_t>(found++)]);
    sqlite3_reset(fetch_);
    return found;
  }

  int Page(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_bind_text(page_, 1, key.site.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(page_, 2, key.sys);
    sqlite3_bind_int(page_, 3, kPage);
    int n = 0;
    while (sqlite3_step(page_) == SQLITE_ROW) Read(page_, rows[static_cast<size_t>(n++)]);
    sqlite3_reset(page_);
    return n;
  }

  int FetchText(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, QueryText(key, false).c_str(), -1, &s, nullptr);
    int found = 0;
    if (sqlite3_step(s) == SQLITE_ROW) Read(s, rows[static_cast<size_t>(found++)]);
    sqlite3_finalize(s);
    return found;
  }

  int PageText(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, ::PageText(key, false).c_str(), -1, &s, nullptr);
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) Read(s, rows[static_cast<size_t>(n++)]);
    sqlite3_finalize(s);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* fetch_ = nullptr;
  sqlite3_stmt* page_ = nullptr;
};

// The raw libpq side: its own connection to the same schema.
class RawPostgres : public RawDriver {
 public:
  RawPostgres(const std::string& conninfo, const std::string& schema) {
    pg_ = PQconnectdb(conninfo.c_str());
    PQclear(PQexec(pg_, ("SET search_path TO " + schema).c_str()));
    std::string select = "SELECT " + ColumnList(true) + " FROM rptranshdr";
    PQclear(
        PQprepare(pg_, "fetch", (select + " WHERE siteid = $1 AND sys = $2").c_str(), 0, nullptr));
    PQclear(PQprepare(
        pg_, "page",
        (select + " WHERE (siteid, sys) >= ($1, $2) ORDER BY siteid, sys LIMIT $3").c_str(), 0,
        nullptr));
  }
  ~RawPostgres() override { PQfinish(pg_); }

  static void Read(PGresult* result, int r, RawRow& row) {
    int columns = PQnfields(result);
    for (int c = 0; c < columns; ++c) {
      if (PQgetisnull(result, r, c)) continue;
      const char* text = PQgetvalue(result, r, c);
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

  int Run(PGresult* result, std::vector<RawRow>& rows) {
    int n = PQntuples(result);
    for (int r = 0; r < n; ++r) Read(result, r, rows[static_cast<size_t>(r)]);
    PQclear(result);
    return n;
  }

  int Fetch(const Key& key, std::vector<RawRow>& rows) override {
    std::string sys = std::to_string(key.sys);
    const char* values[] = {key.site.c_str(), sys.c_str()};
    return Run(PQexecPrepared(pg_, "fetch", 2, values, nullptr, nullptr, 0), rows);
  }

  int Page(const Key& key, std::vector<RawRow>& rows) override {
    std::string sys = std::to_string(key.sys), limit = std::to_string(kPage);
    const char* values[] = {key.site.c_str(), sys.c_str(), limit.c_str()};
    return Run(PQexecPrepared(pg_, "page", 3, values, nullptr, nullptr, 0), rows);
  }

  int FetchText(const Key& key, std::vector<RawRow>& rows) override {
    return Run(PQexec(pg_, QueryText(key, false, true).c_str()), rows);
  }

  int PageText(const Key& key, std::vector<RawRow>& rows) override {
    return Run(PQexec(pg_, ::PageText(key, false, true).c_str()), rows);
  }

 private:
  PGconn* pg_ = nullptr;
};

// One operation at a key, through the data layer or raw; false when it found other rows
// than it should.
using Operation = std::function<bool(const Key& key)>;

// Runs the data layer's operation and the raw one in turns of a few hundred, each turn
// over the same keys and the two in alternating order, so that both meet the same cache
// and the same load of the machine. Reports both times per operation and their ratio.
void Paired(benchmark::State& state, const Operation& layer, const Operation& raw) {
  constexpr size_t kTurn = 200;
  using Clock = std::chrono::steady_clock;
  Clock::duration layerTime{}, rawTime{};
  size_t at = 0, turns = 0;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      bool layerNow = (side == 0) == (turns % 2 == 0);
      const Operation& operation = layerNow ? layer : raw;
      auto start = Clock::now();
      for (size_t k = 0; k < kTurn; ++k) {
        if (!operation(Keys()[(at + k) % Keys().size()])) {
          state.SkipWithError(layerNow ? "the data layer failed"
                                       : "the raw driver found other rows");
          return;
        }
      }
      (layerNow ? layerTime : rawTime) += Clock::now() - start;
    }
    at += kTurn;
    ++turns;
  }
  double operations = static_cast<double>(turns * kTurn);
  state.counters["layer_us"] =
      std::chrono::duration<double, std::micro>(layerTime).count() / operations;
  state.counters["raw_us"] =
      std::chrono::duration<double, std::micro>(rawTime).count() / operations;
  state.counters["ratio"] =
      std::chrono::duration<double>(layerTime) / std::chrono::duration<double>(rawTime);
}

bool FetchThroughFileManager(const Key& key) {
  classlib::FileManager& file = classlib::FileManager::ForFile("RPTRANSHDR");
  quarn::RPT().SiteID = key.site;
  quarn::RPT().Sys = key.sys;
  return file.TryFetch("PK") == 0;
}

bool PageThroughFileManager(const Key& key) {
  classlib::FileManager& file = classlib::FileManager::ForFile("RPTRANSHDR");
  file.SetReadAhead(kPage);  // as a list asks for the rows it shows
  quarn::RPT().SiteID = key.site;
  quarn::RPT().Sys = key.sys;
  file.SetFromBuffer("PK");
  for (int n = 0; n < kPage; ++n) {
    if (file.TryNext() != 0) return false;
  }
  return true;
}

bool FetchThroughPassThrough(const Key& key) {
  auto rows = server::PassThrough::Query(QueryText(key, true));
  return rows && rows->rows.size() == 1;
}

bool PageThroughPassThrough(const Key& key) {
  auto rows = server::PassThrough::Query(PageText(key, true));
  return rows && !rows->rows.empty();
}

// Keeps the ratio of each pair.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto ratio = run.counters.find("ratio");
      if (ratio != run.counters.end())
        ratios_.emplace_back(run.benchmark_name(), ratio->second.value);
    }
  }

  void PrintRatios() const {
    std::printf("\nThrough the data layer / raw driver doing the same (target: at most 1.5):\n");
    for (const auto& [name, ratio] : ratios_) {
      std::printf("  %-40s %5.2fx\n", name.substr(0, name.find("/min_time")).c_str(), ratio);
    }
  }

 private:
  std::vector<std::pair<std::string, double>> ratios_;
};

void Register(const std::string& name, Operation layer, Operation raw) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [layer, raw](benchmark::State& state) { Paired(state, layer, raw); })
      ->MinTime(2.0)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  for (server::Engine engine : {server::Engine::SQLite, server::Engine::PostgreSQL}) {
    if (!server::TemporaryDatabase::Available(engine)) {
      std::printf("PostgreSQL: not measured (%s is not set)\n",
                  server::TemporaryDatabase::kPostgresVariable);
      continue;
    }
    std::string name(server::EngineName(engine));
    server::TemporaryDatabase database(engine, &quarn::CreateSchema);
    FillTable(engine);
    benchmark::ClearRegisteredBenchmarks();
    auto rows = std::make_shared<std::vector<RawRow>>(
        kPage, RawRow(quarn::LayoutOf<quarn::RPTransHdr>().Columns().size()));
    std::shared_ptr<RawDriver> raw;
    if (engine == server::Engine::SQLite) {
      raw = std::make_shared<RawSqlite>(database.Target().location);
    } else {
      raw = std::make_shared<RawPostgres>(database.Target().location, database.Target().schema);
    }
    Register(name + "/FetchByKey", &FetchThroughFileManager,
             [raw, rows](const Key& key) { return raw->Fetch(key, *rows) == 1; });
    Register(name + "/PageOf50", &PageThroughFileManager,
             [raw, rows](const Key& key) { return raw->Page(key, *rows) == kPage; });
    Register(name + "/FetchByKeyAsText", &FetchThroughPassThrough,
             [raw, rows](const Key& key) { return raw->FetchText(key, *rows) == 1; });
    Register(name + "/PageOf50AsText", &PageThroughPassThrough,
             [raw, rows](const Key& key) { return raw->PageText(key, *rows) > 0; });
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

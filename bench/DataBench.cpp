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

#include "BenchSupport.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "server/TemporaryDatabase.h"

namespace {

using bench::RawRow;
using bench::ReadRow;

constexpr int kSites = 10;
constexpr int kPage = 50;

// The row keys the benchmarks visit, in a fixed random order.
struct Key {
  std::string site;
  int sys;
};

std::vector<Key> RandomKeys() {
  std::mt19937 random(20240301);
  std::vector<Key> keys;
  for (int i = 0; i < 4096; ++i) {
    int n = static_cast<int>(random() % (bench::Rows() - kPage)) + 1;
    keys.push_back({"S" + std::to_string(n % kSites), n});
  }
  return keys;
}

const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = RandomKeys();
  return keys;
}

std::string ColumnList(bool lowerCase) {
  std::string list;
  for (const records::ColumnInfo& c : records::LayoutOf<quarn::RPTransHdr>().Columns()) {
    std::string name = lowerCase ? core::Lower(c.name) : c.name;
    list += (list.empty() ? "\"" : ", \"") + name + "\"";
  }
  return list;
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
    db_ = bench::OpenRawSqlite(path);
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

  int Fetch(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_bind_text(fetch_, 1, key.site.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(fetch_, 2, key.sys);
    int found = 0;
    if (sqlite3_step(fetch_) == SQLITE_ROW) ReadRow(fetch_, rows[static_cast<size_t>(found++)]);
    sqlite3_reset(fetch_);
    return found;
  }

  int Page(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_bind_text(page_, 1, key.site.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(page_, 2, key.sys);
    sqlite3_bind_int(page_, 3, kPage);
    int n = 0;
    while (sqlite3_step(page_) == SQLITE_ROW) ReadRow(page_, rows[static_cast<size_t>(n++)]);
    sqlite3_reset(page_);
    return n;
  }

  int FetchText(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, QueryText(key, false).c_str(), -1, &s, nullptr);
    int found = 0;
    if (sqlite3_step(s) == SQLITE_ROW) ReadRow(s, rows[static_cast<size_t>(found++)]);
    sqlite3_finalize(s);
    return found;
  }

  int PageText(const Key& key, std::vector<RawRow>& rows) override {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, ::PageText(key, false).c_str(), -1, &s, nullptr);
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) ReadRow(s, rows[static_cast<size_t>(n++)]);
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
    pg_ = bench::ConnectRawPostgres(conninfo, schema);
    std::string select = "SELECT " + ColumnList(true) + " FROM rptranshdr";
    PQclear(
        PQprepare(pg_, "fetch", (select + " WHERE siteid = $1 AND sys = $2").c_str(), 0, nullptr));
    PQclear(PQprepare(
        pg_, "page",
        (select + " WHERE (siteid, sys) >= ($1, $2) ORDER BY siteid, sys LIMIT $3").c_str(), 0,
        nullptr));
  }
  ~RawPostgres() override { PQfinish(pg_); }

  int Run(PGresult* result, std::vector<RawRow>& rows) {
    int n = PQntuples(result);
    for (int r = 0; r < n; ++r) ReadRow(result, r, rows[static_cast<size_t>(r)]);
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

// The n-th operation of a run works at the n-th key of the fixed random order.
bench::Operation AtKeys(std::function<bool(const Key&)> operation) {
  return [operation](size_t n) { return operation(Keys()[n % Keys().size()]); };
}

void Register(const std::string& name, std::function<bool(const Key&)> layer,
              std::function<bool(const Key&)> raw) {
  bench::RegisterPair(name, AtKeys(std::move(layer)), AtKeys(std::move(raw)));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RunOnEachEngine(
      "Through the data layer / raw driver doing the same",
      [](server::Engine engine, const std::string& name, const std::string& target,
         const std::string& schema) {
        auto rows = std::make_shared<std::vector<RawRow>>(
            kPage, RawRow(records::LayoutOf<quarn::RPTransHdr>().Columns().size()));
        std::shared_ptr<RawDriver> raw;
        if (engine == server::Engine::SQLite) {
          raw = std::make_shared<RawSqlite>(target);
        } else {
          raw = std::make_shared<RawPostgres>(target, schema);
        }
        Register(name + "/FetchByKey", &FetchThroughFileManager,
                 [raw, rows](const Key& key) { return raw->Fetch(key, *rows) == 1; });
        Register(name + "/PageOf50", &PageThroughFileManager,
                 [raw, rows](const Key& key) { return raw->Page(key, *rows) == kPage; });
        Register(name + "/FetchByKeyAsText", &FetchThroughPassThrough,
                 [raw, rows](const Key& key) { return raw->FetchText(key, *rows) == 1; });
        Register(name + "/PageOf50AsText", &PageThroughPassThrough,
                 [raw, rows](const Key& key) { return raw->PageText(key, *rows) > 0; });
      });
  benchmark::Shutdown();
  return 0;
}

// The SQL browse against the raw drivers on a table of a million document headers: the
// first page of a list sorted on the document number (a keyed column), and the page the
// locator jumps to for a typed number; then one supplier's documents sorted on the net
// amount (a decimal column without an index, so that the engine sorts the supplier's
// rows by their amounts), first page and the page for a typed amount. Each page is read
// into the list's queue and the record buffers, against the same rows read by the
// engine's query through the SQLite C API and libpq. Prints the ratios at the end
// (target: at most 1.5). PostgreSQL is measured when TORVA_TEST_PG names a server
// (scripts/lib/postgres.sh starts one).

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/WindowManager.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Schema.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Window.h"
#include "server/TemporaryDatabase.h"

namespace {

constexpr size_t kPage = 20;

// The columns the list shows, in its order; the page is ordered by the number and then
// the primary key, which the number's index ends in.
const char* kColumns = "SiteID, Sys, TrNo, TrDate, SuppID, CurrencyID, NetAmt";
const char* kOrder = " ORDER BY TrNo, SiteID, Sys LIMIT ?";

// The supplier whose documents the amount list shows (one in 500 of the headers), and
// its order: the amount, then the primary key.
const char* kSupplierFilter = "SuppID = 'SUP7'";
const char* kAmountOrder = " ORDER BY NetAmt, SiteID, Sys LIMIT ?";

// The numbers the locator is given, in a fixed random order: "PI100" and the first
// digits of a document's number, as a user types the start of it.
const std::vector<std::string>& LocatorTexts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937 random(20240305);
    std::vector<std::string> made;
    for (int i = 0; i < 4096; ++i) {
      int n = static_cast<int>(random() % (bench::Rows() - 1000)) + 1;
      made.push_back(("PI" + std::to_string(100000000 + n)).substr(0, 9));
    }
    return made;
  }();
  return texts;
}

// The amounts the locator of the amount list is given: below the supplier's largest
// amounts, so that a full page follows each.
const std::vector<std::string>& AmountTexts() {
  static const std::vector<std::string> texts = [] {
    std::mt19937 random(20240306);
    std::vector<std::string> made;
    for (int i = 0; i < 4096; ++i) {
      int n = static_cast<int>(random() % (bench::Rows() - bench::Rows() / 10));
      made.push_back(std::to_string(n) + ".25");
    }
    return made;
  }();
  return texts;
}

struct DocumentRow {
  core::CSTRING<11> site;
  core::LONG sys = 0;
  core::CSTRING<16> number;
  core::DATE date;
  core::CSTRING<11> supplier;
  core::CSTRING<4> currency;
  core::PDECIMAL<19, 4> net;
};

runtime::WindowDefinition ListWindow() {
  return bench::ListWindowDefinition(
      "bench$browse", "AP Purchase Invoice",
      "30L(2)|M~Site ID~@s10@56R(2)|M~Sys~@n-14@70L(2)|M~No~@s15@45L(2)|M~Date~@d6-@"
      "50L(2)|M~Supplier~@s10@20L(2)|M~Ccy~@s3@70R(2)|M~Net Amount~@n-25.2@");
}

// A document list as the module declares it: the set-up routine's calls on QRBSQL1,
// sorted on the given column (3 the number, 7 the net amount) under the filter.
class DocumentList {
 public:
  DocumentList(int sortColumn, const std::vector<std::string>& locatorTexts,
               const char* whereClause = "")
      : window_(ListWindow()), queue_(Fields()), locatorTexts_(locatorTexts) {
    manager_.Open(window_);
    browse_.SetManager(manager_);
    browse_.Init("SQL1", "BrowseBench");
    browse_.SetUpView(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT", queue_, 0, 0, 1);
    browse_.pageRows = kPage;
    const char* fields[] = {"RPT:SiteID", "RPT:Sys",        "RPT:TrNo",  "RPT:TrDate",
                            "RPT:SuppID", "RPT:CurrencyID", "RPT:NetAmt"};
    const char* keys[] = {"RPT:PK", "", "RPT:No_", "", "RPT:Supplier_", "", ""};
    for (int i = 0; i < 7; ++i) browse_.AddSelectField(i + 1, fields[i], keys[i], "RPT");
    for (int i = 0; i < 7; ++i)
      browse_.AddQueueField(i + 1, fields[i], static_cast<size_t>(i) + 1, 0);
    browse_.SetUpFilters(" ", whereClause);
    browse_.SetSortColumn(sortColumn);
    browse_.ApplyOrder(1);
  }

  bool FirstPage() {
    browse_.ResetQueue();
    return browse_.Records() == kPage && browse_.Selected() == 1;
  }
  bool Locate(size_t n) {
    browse_.Locate(locatorTexts_[n % locatorTexts_.size()]);
    return browse_.Records() == kPage;
  }

 private:
  static std::vector<runtime::QueueField<DocumentRow>> Fields() {
    return {{"RPT:SiteID", &DocumentRow::site},     {"RPT:Sys", &DocumentRow::sys},
            {"RPT:TrNo", &DocumentRow::number},     {"RPT:TrDate", &DocumentRow::date},
            {"RPT:SuppID", &DocumentRow::supplier}, {"RPT:CurrencyID", &DocumentRow::currency},
            {"RPT:NetAmt", &DocumentRow::net}};
  }

  runtime::Window window_;
  runtime::Queue<DocumentRow> queue_;
  classlib::WindowManager manager_;
  quarn::QRBSQL1 browse_;
  const std::vector<std::string>& locatorTexts_;
};

// The same two pages read straight from a driver: the rows converted to C++ values.
// The query of a list: its filter (none when empty), the column its locator compares and
// its order.
struct RawQuery {
  const char* filter;
  const char* locatedColumn;
  const char* order;

  std::string First(const std::string& select) const {
    return select + (*filter ? std::string(" WHERE ") + filter : "") + order;
  }
  std::string Located(const std::string& select, const std::string& parameter) const {
    return select + " WHERE " + (*filter ? std::string(filter) + " AND " : "") + locatedColumn +
           " >= " + parameter + order;
  }
};

const RawQuery kByNumber{"", "TrNo", kOrder};
const RawQuery kByAmount{kSupplierFilter, "NetAmt", kAmountOrder};

class RawPages {
 public:
  virtual ~RawPages() = default;
  virtual size_t FirstPage() = 0;
  virtual size_t Located(const std::string& text) = 0;

 protected:
  std::vector<bench::RawRow> rows_ = std::vector<bench::RawRow>(kPage, bench::RawRow(7));
};

class RawSqlitePages : public RawPages {
 public:
  RawSqlitePages(const std::string& path, const RawQuery& query) {
    db_ = bench::OpenRawSqlite(path);
    std::string select = std::string("SELECT ") + kColumns + " FROM RPTransHdr";
    sqlite3_prepare_v2(db_, query.First(select).c_str(), -1, &first_, nullptr);
    sqlite3_prepare_v2(db_, query.Located(select, "?").c_str(), -1, &located_, nullptr);
  }
  ~RawSqlitePages() override {
    sqlite3_finalize(first_);
    sqlite3_finalize(located_);
    sqlite3_close(db_);
  }
  size_t FirstPage() override {
    sqlite3_bind_int(first_, 1, kPage);
    return Run(first_);
  }
  size_t Located(const std::string& text) override {
    sqlite3_bind_text(located_, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(located_, 2, kPage);
    return Run(located_);
  }

 private:
  size_t Run(sqlite3_stmt* s) {
    size_t n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) bench::ReadRow(s, rows_[n++]);
    sqlite3_reset(s);
    return n;
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* first_ = nullptr;
  sqlite3_stmt* located_ = nullptr;
};

class RawPostgresPages : public RawPages {
 public:
  RawPostgresPages(const std::string& conninfo, const std::string& schema, const RawQuery& query) {
    pg_ = bench::ConnectRawPostgres(conninfo, schema);
    std::string select = std::string("SELECT ") + kColumns + " FROM rptranshdr";
    PQclear(PQprepare(pg_, "first", Numbered(query.First(select)).c_str(), 0, nullptr));
    PQclear(PQprepare(pg_, "located", Numbered(query.Located(select, "?")).c_str(), 0, nullptr));
  }
  ~RawPostgresPages() override { PQfinish(pg_); }
  size_t FirstPage() override {
    std::string limit = std::to_string(kPage);
    const char* values[] = {limit.c_str()};
    return Run(PQexecPrepared(pg_, "first", 1, values, nullptr, nullptr, 0));
  }
  size_t Located(const std::string& text) override {
    std::string limit = std::to_string(kPage);
    const char* values[] = {text.c_str(), limit.c_str()};
    return Run(PQexecPrepared(pg_, "located", 2, values, nullptr, nullptr, 0));
  }

 private:
  // The '?' marks of the text as libpq numbers its parameters; the texts here hold no
  // other question mark.
  static std::string Numbered(const std::string& sql) {
    std::string numbered;
    int n = 0;
    for (char c : sql) numbered += c == '?' ? "$" + std::to_string(++n) : std::string(1, c);
    return numbered;
  }
  size_t Run(PGresult* result) {
    int n = PQntuples(result);
    for (int r = 0; r < n; ++r) bench::ReadRow(result, r, rows_[static_cast<size_t>(r)]);
    PQclear(result);
    return static_cast<size_t>(n);
  }
  PGconn* pg_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietlyOnEachEngine(
      argc, argv, "Through QRBSQL1 / the raw driver's query",
      [](server::Engine engine, const std::string& name, const std::string& target,
         const std::string& schema) {
        struct ListCase {
          const char* name;
          int sortColumn;
          const std::vector<std::string>& locatorTexts;
          const char* whereClause;
          const RawQuery& raw;
        } const lists[] = {
            {"", 3, LocatorTexts(), "", kByNumber},
            {"/SupplierByAmount", 7, AmountTexts(), "RPT.SuppID = 'SUP7'", kByAmount},
        };
        for (const ListCase& c : lists) {
          auto list = std::make_shared<DocumentList>(c.sortColumn, c.locatorTexts, c.whereClause);
          auto raw = bench::RawReader<RawPages, RawSqlitePages, RawPostgresPages>(
              engine, target, schema, c.raw);
          const std::vector<std::string>& texts = c.locatorTexts;
          bench::RegisterPair(
              name + c.name + "/FirstPage", [list](size_t) { return list->FirstPage(); },
              [raw](size_t) { return raw->FirstPage() == kPage; });
          bench::RegisterPair(
              name + c.name + "/PageAfterLocator", [list](size_t n) { return list->Locate(n); },
              [raw, &texts](size_t n) { return raw->Located(texts[n % texts.size()]) == kPage; });
        }
      });
}

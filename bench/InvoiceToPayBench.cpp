// The invoice-to-pay lookup against the raw drivers on a book of a million invoice
// instalments (one per invoice of the million headers, every fourth partly paid): the
// first page of the lookup's list for one supplier's open instalments (2,000 of them) in
// invoice-number order, read through the lookup's own browse of vInvoiceToPay into its
// queue and the record buffers, against the raw engine reading the same page by index
// from the supplier's invoices, their instalments and what is allocated to each. Prints
// the ratios at the end (goal: at most 2). PostgreSQL is measured when TORVA_TEST_PG names
// a server. The instalments and allocations are written in one statement each, with the
// allocations' guards set aside, since they are read here, not written.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/WindowManager.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Window.h"
#include "server/Database.h"
#include "torva/payment/InvoiceToPayLookup.h"

namespace {

constexpr size_t kPage = 20;
// One supplier in 500 of the headers (bench::FillDocumentHeaders).
constexpr const char* kSupplier = "SUP7";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "invoice-to-pay bench: %s\n", what.c_str());
  std::exit(1);
}

void Run(server::Connection& db, const std::string& sql) {
  if (server::Status s = db.ExecuteOnce(sql); !s) Fail(sql + ": " + s.Message());
}

// One instalment per invoice, its whole amount, and an allocation of 1 on every fourth.
void WriteInstalments(server::Engine engine) {
  auto connection = server::Database::Open();
  if (!connection) Fail(connection.Error());
  server::Connection& db = **connection;
  Run(db,
      "INSERT INTO RPPmtSch (SiteID, Sys, No_, DueDate, Amount, PaymentCloseFlag) SELECT SiteID, "
      "Sys, 1, '2024-04-30', NetAmt, 0 FROM RPTransHdr");
  if (engine == server::Engine::PostgreSQL) {
    Run(db, "ALTER TABLE RPPmtAllocation DISABLE TRIGGER USER");
  } else {
    auto triggers = db.QueryOnce(
        "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'RPPmtAllocation'");
    if (!triggers) Fail(triggers.Error());
    for (const server::SqlRow& row : triggers->rows)
      Run(db, "DROP TRIGGER " + db.QuoteIdentifier(row[0].AsText()));
  }
  Run(db,
      "INSERT INTO RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, SchSys, "
      "SchNo_, Amount, FromMovt) SELECT SiteID, 0, 0, Sys, 'PY' || Sys, SiteID, Sys, 1, 1, 0 FROM "
      "RPTransHdr WHERE Sys % 4 = 0");
  if (engine == server::Engine::PostgreSQL) {
    Run(db, "ANALYZE RPPmtSch");
    Run(db, "ANALYZE RPPmtAllocation");
  } else {
    Run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
  }
}

runtime::WindowDefinition LookupWindow() {
  return bench::ListWindowDefinition(
      "bench$invoicetopay", "Browse Invoice to Pay Records...",
      "40L(2)|M~Entity ID~@s10@44L(2)|M~Date~@d6-@64L(2)|M~Invoice No~@s15@44L(2)|M~Duedate~"
      "@d6-@100L(2)|M~Manual Ref.~@s25@20L(2)|M~Ccy~C@s3@80R(2)|M~Invoice Amount~L@n-25.2@"
      "80R(2)|M~Schedule Amount~L@n-25.2@80R(2)|M~Paid~L@n-25.2@80R(2)|M~Discrepancy~L@n-25.2@"
      "200L(2)|M~Order No~@s255@200L(2)|M~Receipt No~@s255@100L(2)|M~Other Ref.~@s25@");
}

// The lookup's list as its window sets it up: its profile's columns and where clause.
class InvoiceToPayList {
 public:
  InvoiceToPayList()
      : profile_(torva::InvoiceToPayLookupProfile("InvoiceToPayBench", "bench$invoicetopay")),
        window_(LookupWindow()) {
    manager_.Open(window_);
    browses_.Attach(manager_, window_, "InvoiceToPayBench", "");
    browses_.Add(profile_.browses.front());
    browses_.Main().pageRows = kPage;
    browses_.SetUp(0, {" ", torva::InvoiceToPayWhereClause(kSupplier, "IDR", "E1", 2), {}});
    browses_.Main().ApplyOrder(1);
  }

  bool FirstPage() {
    browses_.Main().ResetQueue();
    return browses_.Main().Records() == kPage && browses_.Main().Selected() == 1;
  }

 private:
  torva::ListProfile profile_;
  runtime::Window window_;
  classlib::WindowManager manager_;
  quarn::BrowseSet browses_;
};

// The same page read by index: the supplier's invoices in number order, each with its
// instalments and what payers that are not void have allocated to them, the paid ones
// left out.
const std::string kPaid =
    "(SELECT coalesce(sum(A.Amount), 0) FROM RPPmtAllocation A WHERE A.SchSiteID = S.SiteID AND "
    "A.SchSys = S.Sys AND A.SchNo_ = S.No_ AND NOT EXISTS (SELECT 1 FROM RPTransHdr V WHERE "
    "V.TrNo = A.TrNo AND V.Void_ = 1))";
const std::string kRawPage =
    "SELECT H.EntityID, H.TrDate, H.TrNo, S.DueDate, H.TrManualRef, H.CurrencyID, H.NetAmt, "
    "S.Amount, " + kPaid + ", H.TrManualRef2, S.SiteID, S.Sys, S.No_, H.PeriodID FROM RPTransHdr H "
    "JOIN RPPmtSch S ON S.SiteID = H.SiteID AND S.Sys = H.Sys WHERE H.SuppID = 'SUP7' AND "
    "H.CurrencyID = 'IDR' AND H.EntityID = 'E1' AND H.TransCode = 1 AND H.Void_ = 0 AND "
    "H.Approved = 1 AND S.PaymentCloseFlag = 0 AND round(S.Amount - " + kPaid +
    ", 2) <> 0 ORDER BY H.TrNo, S.SiteID, S.Sys, S.No_ LIMIT 20";

class RawPage {
 public:
  virtual ~RawPage() = default;
  virtual size_t Read() = 0;

 protected:
  std::vector<bench::RawRow> rows_ = std::vector<bench::RawRow>(kPage, bench::RawRow(14));
};

class RawSqlitePage : public RawPage {
 public:
  explicit RawSqlitePage(const std::string& path) : db_(bench::OpenRawSqlite(path)) {
    if (sqlite3_prepare_v2(db_, kRawPage.c_str(), -1, &page_, nullptr) != SQLITE_OK)
      Fail(sqlite3_errmsg(db_));
  }
  ~RawSqlitePage() override {
    sqlite3_finalize(page_);
    sqlite3_close(db_);
  }
  size_t Read() override {
    size_t n = 0;
    while (sqlite3_step(page_) == SQLITE_ROW) bench::ReadRow(page_, rows_[n++]);
    sqlite3_reset(page_);
    return n;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* page_ = nullptr;
};

class RawPostgresPage : public RawPage {
 public:
  RawPostgresPage(const std::string& conninfo, const std::string& schema)
      : pg_(bench::ConnectRawPostgres(conninfo, schema)) {
    PGresult* prepared = PQprepare(pg_, "page", kRawPage.c_str(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg_));
    PQclear(prepared);
  }
  ~RawPostgresPage() override { PQfinish(pg_); }
  size_t Read() override {
    PGresult* result = PQexecPrepared(pg_, "page", 0, nullptr, nullptr, nullptr, 0);
    int n = PQntuples(result);
    for (int r = 0; r < n; ++r) bench::ReadRow(result, r, rows_[static_cast<size_t>(r)]);
    PQclear(result);
    return static_cast<size_t>(n);
  }

 private:
  PGconn* pg_;
};

}  // namespace

int main(int argc, char** argv) {
  return bench::RunQuietlyOnEachEngine(
      argc, argv, "The invoice-to-pay lookup's first page / the raw driver's indexed read",
      [](server::Engine engine, const std::string& name, const std::string& target,
         const std::string& schema) {
        WriteInstalments(engine);
        auto list = std::make_shared<InvoiceToPayList>();
        auto raw = bench::RawReader<RawPage, RawSqlitePage, RawPostgresPage>(engine, target,
                                                                            schema);
        bench::RegisterPair(
            name + "/InvoiceToPay/FirstPage", [list](size_t) { return list->FirstPage(); },
            [raw](size_t) { return raw->Read() == kPage; });
      });
}

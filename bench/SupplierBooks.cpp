/*
 * Fills a database with a large book of supplier documents and times how fast the bare engines
 * read part of it back. Every row is computed from a counter inside the database, so the same
 * number of documents gives the same book on both engines. SetGuardsAside has to run before
 * WriteSupplierBooks, and only on a database made for the purpose, as nothing here puts the guards
 * back. The raw readers open connections of their own and so see only committed books. They share
 * two SQL texts and the same nested loops, which keeps their times comparable.
 */
#include "SupplierBooks.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "server/drivers/SqliteDecimalCollation.h"
#include "server/routines/SqlText.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "supplier books: %s\n", what.c_str());
  std::exit(1);
}

void Run(server::Connection& db, const std::string& sql) {
  if (server::Status s = db.ExecuteOnce(server::SqlText::Spell(db, sql)); !s) Fail(s.Message());
}

// The raw side reads the same rows by index: the supplier's documents, and for each its
// instalment and the allocations made to it and by it.
const char* kRawDocuments =
    "SELECT SiteID, Sys, TrNo, TransCode, PeriodID, NetAmt, CurrencyID, XRPeriod FROM RPTransHdr "
    "WHERE SuppID = ?1";
// Without a FROM clause this gives exactly one row per document, with nulls where nothing matches.
// An invoice is found through its site and Sys, a payment through its TrNo.
const char* kRawDetails =
    "SELECT (SELECT Amount FROM RPPmtSch WHERE SiteID = ?1 AND Sys = ?2 AND No_ = 1), "
    "(SELECT sum(Amount) FROM RPPmtAllocation WHERE SchSiteID = ?1 AND SchSys = ?2 AND SchNo_ = "
    "1), "
    "(SELECT sum(InvHome1) FROM RPPmtAllocation WHERE SchSiteID = ?1 AND SchSys = ?2), "
    "(SELECT sum(PayHome1) FROM RPPmtAllocation WHERE TrNo = ?3)";

}  // namespace

int SupplierBookDocuments() {
  const char* asked = std::getenv("TORVA_BENCH_DOCUMENTS");
  // atoi gives 0 for text that does not start with a number, so such a value falls back to the
  // default just as zero and negative numbers do.
  int documents = asked ? std::atoi(asked) : 1'000'000;
  return documents > 0 ? documents : 1'000'000;
}

void WriteSupplierBooks(server::Connection& db, int documents) {
  // Counts from 1 to documents and is put in front of each INSERT that needs it.
  std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(documents) + ") ";
  // The integer division keeps two invoices and their payment with one supplier: rows 1 to 3 go to
  // SUP0, 4 to 6 to SUP1, and row 3001 starts again at SUP0.
  std::string supplier =
      "'SUP' || CAST(((i - 1) / 3) % " + std::to_string(kSuppliers) + " AS TEXT)";
  Run(db,
      "INSERT INTO {PXConfig} ({Name}, {Scope1}, {Scope2}, {Value}) VALUES "
      "('HomeCurrency', 'G', 'G', 'IDR'), ('SecondCurrency', 'G', 'G', 'USD')");
  // Rates for periods 1 to 12, from 15010 to 15120, cover every XRPeriod that the documents below
  // can take.
  Run(db,
      "WITH RECURSIVE p(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM p WHERE i < 12) "
      "INSERT INTO {PXXRate} ({XRPeriod}, {Ccy1}, {Ccy2}, {Rate}) SELECT i, 'IDR', 'USD', "
      "15000 + 10 * i FROM p");
  // Row 6, for example, becomes payment D6 of SUP1 in period 7 with the amount 1006.
  Run(db,
      n +
          "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, {TrNo}, "
          "{TrDate}, {TrType}, {TransCode}, {SuppID}, {CurrencyID}, {Taxable}, {Tax}, {NetAmt}, "
          "{Posted}, {Approved}, {Void_}) SELECT 'S1', i, 1 + i % 12, 'E1', 1 + i % 12, "
          "'D' || CAST(i AS TEXT), '2026-01-15', CASE WHEN i % 3 = 0 THEN 'PY' ELSE 'PI' END, "
          "CASE WHEN i % 3 = 0 THEN 12 ELSE 1 END, " +
          supplier +
          ", 'IDR', 1000 + i % 97, 0, "
          "1000 + i % 97, 1, 1, 0 FROM n");
  // Only invoices get an instalment, and its amount repeats the formula of the header's NetAmt, so
  // the two must change together.
  Run(db,
      n + "INSERT INTO {RPPmtSch} ({SiteID}, {Sys}, {No_}, {DueDate}, {Amount}) SELECT 'S1', i, "
          "1, '2026-02-15', 1000 + i % 97 FROM n WHERE i % 3 <> 0");
  // Payment 3 settles invoice 2: SchSys is 3 - 1 = 2 and the amount 1002 is that invoice's own,
  // which pays it in full. Invoice 1 gets no allocation and stays outstanding.
  Run(db,
      n + "INSERT INTO {RPPmtAllocation} ({SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, "
          "{SchSiteID}, {SchSys}, {SchNo_}, {Amount}, {FromMovt}, {Booked}, {BookedPeriodID}, "
          "{BookedSiteID}, {BookedSys}, {InvHome1}, {PayHome1}, {InvCarry1}, {PayCarry1}, "
          "{InvHome2}, {PayHome2}, {InvCarry2}, {PayCarry2}) SELECT 'S1', 0, 0, i, "
          "'D' || CAST(i AS TEXT), 'S1', i - 1, 1, 1000 + (i - 1) % 97, 0, 1, 1 + i % 12, 'S1', i, "
          "1000 + (i - 1) % 97, 1000 + (i - 1) % 97, 1000 + (i - 1) % 97, 1000 + (i - 1) % 97, "
          "0.0667, 0.0666, 0.0667, 0.0666 FROM n WHERE i % 3 = 0");
}

void SetGuardsAside(server::Connection& db) {
  if (db.GetEngine() == server::Engine::PostgreSQL) {
    // USER leaves out the internal triggers that enforce foreign keys, so those checks stay on.
    for (const char* table : {"RPTransHdr", "RPPmtSch", "RPPmtAllocation"})
      Run(db, "ALTER TABLE {" + std::string(table) + "} DISABLE TRIGGER USER");
    return;
  }
  // This takes in the triggers of the whole database, not only those of the three tables above.
  auto triggers = db.QueryOnce("SELECT name FROM sqlite_master WHERE type = 'trigger'");
  if (!triggers) Fail(triggers.Error());
  for (const server::SqlRow& row : triggers->rows)
    Run(db, "DROP TRIGGER " + db.QuoteIdentifier(row[0].AsText()));
}

double RawSqliteReads(const std::string& path, const std::vector<std::string>& suppliers,
                      int passes) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    Fail("cannot open " + path);
  // SQLite registers collations per connection, so this has to come before the statements are
  // prepared.
  server::SqliteDecimalCollation::Install(db);
  sqlite3_stmt* documents = nullptr;
  sqlite3_stmt* details = nullptr;
  if (sqlite3_prepare_v2(db, kRawDocuments, -1, &documents, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, kRawDetails, -1, &details, nullptr) != SQLITE_OK)
    Fail(sqlite3_errmsg(db));
  auto start = Clock::now();
  size_t read = 0;
  for (const std::string& supplier : suppliers) {
    for (int pass = 0; pass < passes; ++pass) {
      sqlite3_reset(documents);
      sqlite3_bind_text(documents, 1, supplier.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(documents) == SQLITE_ROW) {
        sqlite3_reset(details);
        // The text belongs to the documents statement and lasts only until its next step, so
        // SQLite is told to keep its own copy.
        sqlite3_bind_text(details, 1,
                          reinterpret_cast<const char*>(sqlite3_column_text(documents, 0)), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(details, 2, sqlite3_column_int64(documents, 1));
        sqlite3_bind_text(details, 3,
                          reinterpret_cast<const char*>(sqlite3_column_text(documents, 2)), -1,
                          SQLITE_TRANSIENT);
        if (sqlite3_step(details) == SQLITE_ROW) ++read;
      }
    }
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  sqlite3_finalize(documents);
  sqlite3_finalize(details);
  sqlite3_close(db);
  // A time for reading no rows would make the caller's ratio meaningless.
  if (read == 0) Fail("the raw side read nothing");
  return seconds;
}

double RawPostgresReads(const std::string& conninfo, const std::string& schema,
                        const std::vector<std::string>& suppliers, int passes) {
  PGconn* pg = PQconnectdb(conninfo.c_str());
  if (PQstatus(pg) != CONNECTION_OK) Fail(PQerrorMessage(pg));
  auto prepare = [&](const char* name, std::string sql) {
    // Turns ?1 into $1, the PostgreSQL form. It replaces every question mark, so the shared SQL
    // must not hold one for any other purpose.
    for (size_t at = sql.find('?'); at != std::string::npos; at = sql.find('?', at)) sql[at] = '$';
    PGresult* prepared = PQprepare(pg, name, sql.c_str(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg));
    PQclear(prepared);
  };
  // The SQL names its tables without a schema, so the path must be set before the statements are
  // prepared.
  PGresult* path = PQexec(pg, ("SET search_path TO " + schema).c_str());
  PQclear(path);
  prepare("documents", kRawDocuments);
  prepare("details", kRawDetails);
  auto start = Clock::now();
  size_t read = 0;
  for (const std::string& supplier : suppliers) {
    for (int pass = 0; pass < passes; ++pass) {
      const char* one[] = {supplier.c_str()};
      PGresult* docs = PQexecPrepared(pg, "documents", 1, one, nullptr, nullptr, 0);
      if (PQresultStatus(docs) != PGRES_TUPLES_OK) Fail(PQerrorMessage(pg));
      for (int r = 0; r < PQntuples(docs); ++r) {
        // These pointers lead into docs, which is therefore cleared only after the loop over its
        // rows.
        const char* three[] = {PQgetvalue(docs, r, 0), PQgetvalue(docs, r, 1),
                               PQgetvalue(docs, r, 2)};
        PGresult* detail = PQexecPrepared(pg, "details", 3, three, nullptr, nullptr, 0);
        if (PQresultStatus(detail) != PGRES_TUPLES_OK) Fail(PQerrorMessage(pg));
        read += static_cast<size_t>(PQntuples(detail));
        PQclear(detail);
      }
      PQclear(docs);
    }
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  PQfinish(pg);
  if (read == 0) Fail("the raw side read nothing");
  return seconds;
}

}  // namespace bench

// Posting a large batch: RP_CreateGL over the demo company's books grown to 100,000
// approved purchase invoices of five lines each (TORVA_BENCH_DOCUMENTS asks for another
// number), against the raw engine inserting the same journal rows (headers and lines) in
// one transaction, through the SQLite C API or libpq, in the same run. Prints journal
// rows written per second on both sides and their ratio (goal: at least 0.50).
// PostgreSQL is measured when TORVA_TEST_PG names a server.

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "demo/DemoCompany.h"
#include "demo/DemoLedger.h"
#include "server/drivers/SqliteDecimalCollation.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace {

using Clock = std::chrono::steady_clock;
using server::SqlValue;

// Marking this as never returning lets callers use a result straight after their check, with no
// else branch.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "ledger bench: %s\n", what.c_str());
  std::exit(1);
}

// Text that does not begin with a number reads as 0, so "abc", "0" and "-5" all fall back to
// 100,000, while "5000" gives 5,000.
int Documents() {
  const char* asked = std::getenv("TORVA_BENCH_DOCUMENTS");
  int documents = asked ? std::atoi(asked) : 100'000;
  return documents > 0 ? documents : 100'000;
}

// One table's rows as texts (a null as no value), with its name and column names as the
// engine spells them.
struct TableRows {
  std::string table;
  std::vector<std::string> columns;
  std::vector<std::vector<std::optional<std::string>>> rows;
};

// Holds the whole table in memory. Columns and values keep the order of the SELECT, so value c of
// a row belongs to placeholder c of InsertText. Names are quoted once here, and the statements
// built later paste them in as they are.
TableRows ReadTable(server::Connection& db, const std::string& table) {
  auto read = db.QueryOnce("SELECT * FROM " + db.QuoteIdentifier(table), {});
  if (!read) Fail(read.Error());
  TableRows rows{db.QuoteIdentifier(table), {}, {}};
  for (const std::string& column : read->columns) rows.columns.push_back(db.QuoteIdentifier(column));
  for (const server::SqlRow& row : read->rows) {
    std::vector<std::optional<std::string>> texts;
    for (const SqlValue& value : row) {
      // A null stays distinct from an empty text, so that the raw side can bind it as a null
      // again.
      texts.push_back(value.IsNull() ? std::nullopt : std::optional<std::string>(value.AsText()));
    }
    rows.rows.push_back(std::move(texts));
  }
  return rows;
}

// Builds one statement for all rows of a table. With columns a and b the marks are "$1, $2" when
// numbered, as libpq wants them, and "?, ?" for SQLite.
std::string InsertText(const TableRows& rows, bool numbered) {
  std::string names, marks;
  for (size_t c = 0; c < rows.columns.size(); ++c) {
    names += (c ? ", " : "") + rows.columns[c];
    marks += (c ? ", " : "") + (numbered ? "$" + std::to_string(c + 1) : std::string("?"));
  }
  return "INSERT INTO " + rows.table + " (" + names + ") VALUES (" + marks + ")";
}

// The raw SQLite side: the same rows back into the emptied tables, one transaction.
double RawSqlite(const std::string& path, const std::vector<TableRows>& tables) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    Fail("cannot open " + path);
  // SQLite registers collations per connection, so this one, opened by hand, needs its own
  // registration before it runs statements that depend on the collation.
  server::SqliteDecimalCollation::Install(db);
  auto exec = [&](const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      Fail(sqlite3_errmsg(db));
  };
  // Emptying the tables keeps the returning rows from clashing with themselves, and it happens
  // before the clock starts.
  for (const TableRows& t : tables) exec("DELETE FROM " + t.table);
  auto start = Clock::now();
  // Without an explicit transaction SQLite would commit after each insert, and the time would be
  // mostly commits.
  exec("BEGIN");
  for (const TableRows& t : tables) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, InsertText(t, false).c_str(), -1, &insert, nullptr) != SQLITE_OK)
      Fail(sqlite3_errmsg(db));
    for (const auto& row : t.rows) {
      // A statement that has been stepped must be reset before it takes new values; on the first
      // row this changes nothing. Old bindings survive a reset, which is why nulls are bound
      // explicitly below.
      sqlite3_reset(insert);
      for (size_t c = 0; c < row.size(); ++c) {
        int at = static_cast<int>(c + 1);
        if (row[c]) {
          // SQLITE_STATIC makes SQLite use the text without copying it. That holds because the
          // rows belong to the caller and stay unchanged until the step is done.
          sqlite3_bind_text(insert, at, row[c]->c_str(), static_cast<int>(row[c]->size()),
                            SQLITE_STATIC);
        } else {
          sqlite3_bind_null(insert, at);
        }
      }
      if (sqlite3_step(insert) != SQLITE_DONE) Fail(sqlite3_errmsg(db));
    }
    // Each statement is finalized before the connection closes, since sqlite3_close refuses while
    // one is still open.
    sqlite3_finalize(insert);
  }
  exec("COMMIT");
  // The time is taken after the commit, so the cost of committing counts.
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  sqlite3_close(db);
  return seconds;
}

// The raw PostgreSQL side: the same, through libpq's prepared statements.
double RawPostgres(const std::string& conninfo, const std::string& schema,
                   const std::vector<TableRows>& tables) {
  PGconn* pg = PQconnectdb(conninfo.c_str());
  if (PQstatus(pg) != CONNECTION_OK) Fail(PQerrorMessage(pg));
  auto exec = [&](const std::string& sql) {
    // Accepts only statements that return no rows; a SELECT would end in Fail, as its status is a
    // different one.
    PGresult* result = PQexec(pg, sql.c_str());
    if (PQresultStatus(result) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg));
    PQclear(result);
  };
  // The table names carry no schema, so the search path has to lead them to the temporary one.
  exec("SET search_path TO " + schema);
  for (const TableRows& t : tables) exec("DELETE FROM " + t.table);
  auto start = Clock::now();
  exec("BEGIN");
  for (const TableRows& t : tables) {
    // A statement name can be prepared once per session, so the table's position makes it unique:
    // raw_insert_0, then raw_insert_1. The subtraction needs t to be a reference into the vector,
    // not a copy.
    std::string name = "raw_insert_" + std::to_string(&t - tables.data());
    // With no parameter types given, the server infers them from the target columns, and the texts
    // are converted there.
    PGresult* prepared = PQprepare(pg, name.c_str(), InsertText(t, true).c_str(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg));
    PQclear(prepared);
    std::vector<const char*> values(t.columns.size());
    for (const auto& row : t.rows) {
      // libpq takes a null pointer as a null. The array is reused for each row and only points
      // into the rows' own texts.
      for (size_t c = 0; c < row.size(); ++c) values[c] = row[c] ? row[c]->c_str() : nullptr;
      PGresult* inserted = PQexecPrepared(pg, name.c_str(), static_cast<int>(values.size()),
                                          values.data(), nullptr, nullptr, 0);
      if (PQresultStatus(inserted) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg));
      PQclear(inserted);
    }
  }
  exec("COMMIT");
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  PQfinish(pg);
  return seconds;
}

// The temporary books' administrator gets a password of its own that nobody learns.
std::string RandomPassword() {
  // Leaves out characters that are easily confused, such as l, I, O, 0 and 1. The array also holds
  // the closing zero byte, hence the minus 1 when a letter is picked.
  static constexpr char kLetters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::random_device random;
  std::string password;
  for (int i = 0; i < 24; ++i) password += kLetters[random() % (sizeof(kLetters) - 1)];
  return password;
}

// Posting comes first because the raw side has no rows of its own: it replays the journal that
// RP_CreateGL wrote, after deleting it from the same database.
void Measure(server::Engine engine, int documents) {
  server::TemporaryDatabase database(engine, &records::CreateSchema);
  demo::DemoCompanyOptions options;
  options.administratorPassword = RandomPassword();
  options.books = demo::BookSizes::Large(documents);
  std::printf("%s: writing %d invoices ...\n", std::string(server::EngineName(engine)).c_str(),
              documents);
  std::fflush(stdout);
  if (server::Status s = demo::WriteDemoCompany(options); !s) Fail(s.Message());
  auto opened = server::Database::Open();
  if (!opened) Fail(opened.Error());
  server::Connection& db = **opened;
  // Every approver has approved, so that the run finds every invoice ready.
  if (server::Status s = db.Execute(
          server::SqlText::Spell(db, "UPDATE {RPTrHdrApproval} SET {Approved} = 1"), {});
      !s)
    Fail(s.Message());

  std::string login(demo::kAdministrator);
  // The routine takes its arguments by position. The dates run from 1900 to 9999 so that no
  // invoice falls outside them.
  std::vector<SqlValue> arguments{
      SqlValue::Text(login),      SqlValue::Text("1900-01-01"), SqlValue::Text("9999-12-31"),
      SqlValue::Text(std::string(demo::kPostingBatch)),
      SqlValue::Text(""),         SqlValue::Text("~"),          SqlValue::Text(""),
      SqlValue::Text("~"),        SqlValue::Integer(0),         SqlValue::Text(""),
      SqlValue::Text("~")};
  // Only the routine call is timed; writing the books before it and reading the journal after it
  // are not.
  auto start = Clock::now();
  auto posted = server::RoutineRegistry::Call(db, "RP_CreateGL", arguments);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!posted) Fail(posted.Error());
  // An empty result counts as 0 documents and so fails the check below.
  long long count = posted->rows.empty() ? 0 : posted->rows[0][0].AsInteger();
  // The demo's few payments and adjustments are posted with the invoices.
  if (count < documents) {
    Fail("RP_CreateGL posted " + std::to_string(count) + " documents, fewer than the " +
         std::to_string(documents) + " invoices");
  }

  // The journal has to be in memory before the raw side empties these tables. Headers come first,
  // and the raw side inserts in this order.
  std::vector<TableRows> tables{ReadTable(db, "GLTRHdr"), ReadTable(db, "GLTRDtl")};
  size_t rows = tables[0].rows.size() + tables[1].rows.size();
  // Closes this thread's connection before the raw driver opens the same database; db must not be
  // used from here on.
  server::Database::CloseThisThread();
  double raw = engine == server::Engine::SQLite
                   ? RawSqlite(database.Target().location, tables)
                   : RawPostgres(database.Target().location, database.Target().schema, tables);
  // Both rates share one row count, so the ratio equals raw seconds over posting seconds. For
  // 600,000 rows, 30 s of posting gives 20,000 rows/s and 12 s raw gives 50,000, a ratio of 0.40,
  // which misses the goal.
  double measured = static_cast<double>(rows) / seconds, baseline = static_cast<double>(rows) / raw;
  std::printf("%s: RP_CreateGL posted %lld documents, %zu journal rows in %.2f s: %.0f rows/s; "
              "raw inserts %.0f rows/s; ratio %.2f (goal: at least 0.50)\n",
              std::string(server::EngineName(engine)).c_str(), count, rows, seconds, measured,
              baseline, measured / baseline);
}

}  // namespace

int main() {
  int documents = Documents();
  for (server::Engine engine : {server::Engine::SQLite, server::Engine::PostgreSQL}) {
    // A missing server skips the engine and is no failure: the program still returns 0.
    if (!server::TemporaryDatabase::Available(engine)) {
      std::printf("PostgreSQL: not measured (%s is not set)\n",
                  server::TemporaryDatabase::kPostgresVariable);
      continue;
    }
    Measure(engine, documents);
  }
  return 0;
}

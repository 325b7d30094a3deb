// A payment run paid by Cash against the raw drivers: 10,000 instalments due of 1,000
// suppliers (ten approved rupiah invoices each), filled into one run's sheet
// (APCollectionSheet), all selected for one cash-disbursement type, confirmed and paid in
// one call of AP_PaidCollRun, which writes per supplier a cash document, an AP payment
// posted by the database with its journal and the allocations and history rows of its
// lines. Against it, the raw engine inserts the same rows (read back from what the run
// wrote) into tables of the same columns, with one prepared statement per table in one
// transaction. Prints the payments written per second of both and their ratio (goal: at
// least 0.3). PostgreSQL is measured when TORVA_TEST_PG names a server.

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/core/Text.h"
#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "server/TemporaryDatabase.h"
#include "server/drivers/Transaction.h"
#include "server/routines/SqlText.h"

namespace {

// main expects one posted payment for each supplier, so this is also the count the finished run is
// checked against.
constexpr int kSuppliers = 1000;
constexpr int kInvoicesEach = 10;
// What the run writes, in the order the raw side inserts it.
const char* const kWritten[] = {"CATRHdr",  "RPTransHdr", "RPPmtAllocation",
                                "APCollectionDtlHistory", "GLTRHdr", "GLTRDtl"};

// Ends the process with status 1, so code after a failed check can count on the success of what
// came before it.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "payment run bench: %s\n", what.c_str());
  std::exit(1);
}

// Spells the {Name} marks for the engine of db and binds the values to the question marks in
// order. The failure message shows the statement as written here, before spelling.
void Run(server::Connection& db, const std::string& sql,
         const std::vector<server::SqlValue>& values = {}) {
  if (server::Status s = db.ExecuteOnce(server::SqlText::Spell(db, sql), values); !s)
    Fail(sql + ": " + s.Message());
}

using server::SqlValue;

// The company, its cash type and system payment type, the suppliers and their invoices
// due, each with one instalment.
void WriteBooks(server::Connection& db) {
  // One transaction holds all the books, and since Fail ends the process, Commit is reached only
  // when every insert has succeeded.
  server::Transaction books(db);
  if (!books.Started()) Fail(books.Started().Message());
  // The rows refer to each other by literal keys. Accounts 9001, 9002, 9003, 9009 and 9018 are
  // inserted by the loop further down, and rate period 2 is the one the invoices carry. A changed
  // key has to change in each place.
  const char* statements[] = {
      "INSERT INTO {PXConfig} ({Name}, {Scope1}, {Scope2}, {Value}) VALUES ('HomeCurrency', 'G', "
      "'G', 'IDR'), ('SecondCurrency', 'G', 'G', 'USD')",
      "INSERT INTO {PXEntity} ({EntityID}, {Description}, {SystemErrorAcc}, {BatchID}, "
      "{AP_JournalType}) VALUES ('E1', 'Entity', 9001, 'SYS1', 'APJ')",
      "INSERT INTO {GLJournalType} ({JournalType}, {Description}, {System_}, {SystemType}, "
      "{UFX_}) VALUES ('APJ', 'AP journals', 1, 'AP', 0)",
      "INSERT INTO {GLBatch} ({BatchID}, {Description}) VALUES ('SYS1', 'System journals')",
      "INSERT INTO {APGLGroupDtl} ({ID}, {EntityID}, {AP_Acc}, {AP_TempAcc}, {VAT}) VALUES ('G1', "
      "'E1', 9002, 9003, 9009)",
      "INSERT INTO {PXPeriod} ({PeriodID}, {Description}, {StartDate}, {EndDate}, {Year}, "
      "{Month}, {ClosingRateID}) VALUES (1, 'Jan', '2026-01-01', '2026-01-31', 2026, 1, 101), (2, "
      "'Feb', '2026-02-01', '2026-02-28', 2026, 2, 102)",
      "INSERT INTO {PXXRate} ({XRPeriod}, {Ccy1}, {Ccy2}, {Rate}) VALUES (2, 'IDR', 'USD', 16000), "
      "(101, 'IDR', 'USD', 16000)",
      "INSERT INTO {RPTRType} ({TrType}, {Description}, {Numbering}, {CL}, {TransCode}, {RP_}, "
      "{System_}, {EntityID}) VALUES ('PI', 'Invoices', '1', 0, 1, 0, 0, 'E1'), ('SPY', 'Run "
      "payments', '2', 6, 12, 0, 1, 'E1')",
      "INSERT INTO {CATrType} ({TrType}, {Description}, {DocType}, {system_}, {Numbering}, {CL}, "
      "{COAID}) VALUES ('CD1', 'Cash out', '2', 0, '2', 6, 9018)",
      "INSERT INTO {CATRTypeUsers} ({TrType}, {LoginID}) VALUES ('CD1', 'BENCH')",
  };
  for (const char* sql : statements) Run(db, sql);
  for (int coaid : {9001, 9002, 9003, 9009, 9018})
    Run(db, "INSERT INTO {GLCOA} ({COAID}, {Code}, {EntityID}, {LongDesc}, {CurrencyID}) VALUES "
            "(?, ?, 'E1', 'Account', 'IDR')",
        {SqlValue::Integer(coaid), SqlValue::Text("A" + std::to_string(coaid))});
  for (int s = 1; s <= kSuppliers; ++s) {
    // Starting at 10000 keeps the codes equally long, S10001 to S11000, so their text order is
    // also their number order.
    std::string supplier = "S" + std::to_string(10000 + s);
    Run(db, "INSERT INTO {APSupplier} ({SuppID}, {SuppName}, {CurrencyID}, {GL_GroupID}) VALUES "
            "(?, ?, 'IDR', 'G1')",
        {SqlValue::Text(supplier), SqlValue::Text(supplier)});
    for (int i = 1; i <= kInvoicesEach; ++i) {
      // Numbers the invoices 1 to 10,000 without gaps or repeats: invoice 3 of supplier 2 gets (2
      // - 1) * 10 + 3 = 13, hence the number PI100013 and the amount 1013. All the amounts
      // together come to 60,005,000.
      long long sys = (s - 1) * kInvoicesEach + i;
      core::Decimal amount(1000 + sys);
      // TransCode 1 marks an invoice. The payments of the run carry 12 in the same table, and
      // Written and main tell the two apart by it.
      Run(db, "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, "
              "{TrNo}, {TrDate}, {TrType}, {TransCode}, {SuppID}, {CurrencyID}, {Taxable}, {Tax}, "
              "{NetAmt}, {TaxCalc}) VALUES ('S1', ?, 2, 'E1', 2, ?, '2026-02-02', 'PI', 1, ?, "
              "'IDR', ?, 0, ?, 'N')",
          {SqlValue::Integer(sys), SqlValue::Text("PI" + std::to_string(100000 + sys)),
           SqlValue::Text(supplier), SqlValue::Number(amount), SqlValue::Number(amount)});
      // The single instalment carries the whole invoice amount and falls due on 20 February, five
      // days before the collection date of the run.
      Run(db, "INSERT INTO {RPPmtSch} ({SiteID}, {Sys}, {No_}, {DueDate}, {Amount}) VALUES ('S1', "
              "?, 1, '2026-02-20', ?)",
          {SqlValue::Integer(sys), SqlValue::Number(amount)});
    }
  }
  // The head of the run, keyed S1 and 1. PlanRun fills its lines and main pays it under the same
  // key.
  Run(db, "INSERT INTO {APCollection} ({SiteID}, {Sys}, {CollectionDate}, {EntityID}, "
          "{DaysAhead}) VALUES ('S1', 1, '2026-02-25', 'E1', 0)");
  if (server::Status s = books.Commit(); !s) Fail(s.Message());
}

// The run filled, every line paid by Cash, confirmed; gives the payment's amount.
std::string PlanRun() {
  // The lines have to be filled first, because the updates below act on rows that this call
  // creates.
  if (server::Status s = server::PassThrough::Execute(
          "NoResultCall DBA.APCollectionSheet('2026-02-25','S1',1,'E1')");
      !s)
    Fail(s.Message());
  // Neither update has a WHERE clause, which is right only because the temporary database holds
  // this one run. The lines get their selection and cash type before the run is confirmed.
  for (const char* sql : {"Update DBA.APCollectionDtl set Selected = 1, Type_ = 1, TRType = 'CD1'",
                          "Update DBA.APCollection set Confirm = 1"}) {
    if (server::Status s = server::PassThrough::Execute(sql); !s) Fail(s.Message());
  }
  auto total = server::PassThrough::Query("select sum(Amount) from DBA.APCollectionDtl");
  if (!total) Fail(total.Error());
  // Given as text because main splices it into the SQL of the payment call. Coming from a decimal,
  // it picks up no binary rounding on the way.
  return total->rows[0][0].AsDecimal().ToString(4);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The rows the run wrote to one table, as texts (null as a null pointer), and its columns.
struct Rows {
  // Both this list and the values follow the column order of SELECT *. RawInsert creates its
  // tables from SELECT * too and inserts by position, so the order must not be changed.
  std::vector<std::string> columns;
  std::vector<std::vector<std::optional<std::string>>> values;
};

Rows Written(server::Connection& db, const std::string& table) {
  // RPTransHdr also holds the 10,000 invoices of WriteBooks, which the raw side must not insert.
  // WriteBooks itself puts no rows into the other tables of kWritten, so those are read whole.
  std::string where = table == "RPTransHdr" ? " WHERE {TransCode} = 12" : "";
  auto read = db.QueryOnce(server::SqlText::Spell(db, "SELECT * FROM {" + table + "}" + where));
  if (!read) Fail(read.Error());
  Rows rows;
  rows.columns = read->columns;
  for (const server::SqlRow& row : read->rows) {
    std::vector<std::optional<std::string>> texts;
    for (const SqlValue& v : row) {
      // A null stays apart from an empty text, so that RawInsert can bind it as a real SQL NULL.
      if (v.IsNull()) texts.push_back(std::nullopt);
      else texts.push_back(v.AsText());
    }
    rows.values.push_back(std::move(texts));
  }
  return rows;
}

// Inserts the rows into raw_<table> (its columns, no keys or guards) with one prepared
// statement per table, in one transaction; gives the seconds it took.
double RawInsert(server::Engine engine, const server::DatabaseTarget& target,
                 const std::vector<std::pair<std::string, Rows>>& written) {
  auto connection = server::Database::Open();
  if (!connection) Fail(connection.Error());
  server::Connection& db = **connection;
  for (const auto& [table, rows] : written) {
    // The condition is never true, so the new table takes the columns and no rows. This happens
    // before either clock starts and is not part of the raw time.
    Run(db, "CREATE TABLE {raw_" + table + "} AS SELECT * FROM {" + table + "} WHERE 1 = 0");
  }
  // Builds the parameter list of an insert: for three columns "?, ?, ?" for SQLite or "$1, $2, $3"
  // for PostgreSQL.
  auto marks = [](size_t n, bool postgres) {
    std::string text;
    for (size_t i = 1; i <= n; ++i) text += (i > 1 ? ", " : "") + (postgres ? "$" + std::to_string(i) : std::string("?"));
    return text;
  };
  if (engine == server::Engine::SQLite) {
    sqlite3* raw = nullptr;
    // Without the create flag a wrong path fails here instead of giving a new, empty database.
    if (sqlite3_open_v2(target.location.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      Fail("cannot open the database file");
    // Opening the file is left out of the time, while preparing the statements and the commit are
    // counted.
    auto start = std::chrono::steady_clock::now();
    // Takes the write lock at once. Outside a transaction SQLite would commit each row by itself,
    // and the time would be mostly that of commits.
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [table, rows] : written) {
      std::string sql = "INSERT INTO \"raw_" + table + "\" VALUES (" + marks(rows.columns.size(), false) + ")";
      sqlite3_stmt* insert = nullptr;
      if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(raw));
      for (const auto& row : rows.values) {
        for (size_t c = 0; c < row.size(); ++c) {
          int at = static_cast<int>(c) + 1;
          // SQLITE_STATIC lets SQLite read the text in place without a copy. That holds because
          // the rows belong to the caller and stay unchanged until the step is done.
          if (row[c]) sqlite3_bind_text(insert, at, row[c]->c_str(), -1, SQLITE_STATIC);
          else sqlite3_bind_null(insert, at);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) Fail(sqlite3_errmsg(raw));
        // A stepped statement has to be reset before it takes new values. Old bindings survive the
        // reset, which is why nulls are bound explicitly above.
        sqlite3_reset(insert);
      }
      sqlite3_finalize(insert);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    // Read after COMMIT, so that the cost of writing the transaction out is in the raw time.
    double seconds = Seconds(start);
    sqlite3_close(raw);
    return seconds;
  }
  PGconn* pg = bench::ConnectRawPostgres(target.location, target.schema);
  auto start = std::chrono::steady_clock::now();
  PQclear(PQexec(pg, "BEGIN"));
  int statement = 0;
  for (const auto& [table, rows] : written) {
    // Prepared statements share one namespace per session, so each table gets its own name, raw1
    // to raw6.
    std::string name = "raw" + std::to_string(++statement);
    std::string sql = "INSERT INTO raw_" + core::Lower(table) + " VALUES (" + marks(rows.columns.size(), true) + ")";
    // No parameter types are given, so the server infers them from the target columns and converts
    // the texts itself.
    PGresult* prepared = PQprepare(pg, name.c_str(), sql.c_str(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg));
    PQclear(prepared);
    std::vector<const char*> values(rows.columns.size());
    for (const auto& row : rows.values) {
      // libpq takes a null pointer as SQL NULL. The array only borrows the texts of the rows and
      // is refilled for each one.
      for (size_t c = 0; c < row.size(); ++c) values[c] = row[c] ? row[c]->c_str() : nullptr;
      PGresult* done = PQexecPrepared(pg, name.c_str(), static_cast<int>(values.size()),
                                      values.data(), nullptr, nullptr, 0);
      if (PQresultStatus(done) != PGRES_COMMAND_OK) Fail(PQerrorMessage(pg));
      PQclear(done);
    }
  }
  PQclear(PQexec(pg, "COMMIT"));
  double seconds = Seconds(start);
  PQfinish(pg);
  return seconds;
}

}  // namespace

int main() {
  std::printf("A payment run paid by Cash: %d instalments of %d suppliers\n",
              kSuppliers * kInvoicesEach, kSuppliers);
  for (server::Engine engine : {server::Engine::SQLite, server::Engine::PostgreSQL}) {
    std::string name(server::EngineName(engine));
    if (!server::TemporaryDatabase::Available(engine)) {
      std::printf("%s: not measured (%s is not set)\n", name.c_str(),
                  server::TemporaryDatabase::kPostgresVariable);
      continue;
    }
    // Declared before the connections of this round, so it is destroyed after them.
    server::TemporaryDatabase database(engine, &records::CreateSchema);
    {
      auto connection = server::Database::Open();
      if (!connection) Fail(connection.Error());
      WriteBooks(**connection);
    }
    std::string amount = PlanRun();
    // Only the paying call is timed. Writing the books, filling the run and confirming it are over
    // by now.
    auto start = std::chrono::steady_clock::now();
    auto paid = server::PassThrough::Query(
        "Select DBA.AP_PaidCollRun('S1',1,'E1',2,'BENCH       ','CD1','2026-02-25',2,1,0,'','','','',"
        "0,null," + amount + ",'','','')");
    double runSeconds = Seconds(start);
    if (!paid) Fail(paid.Error());
    auto connection = server::Database::Open();
    if (!connection) Fail(connection.Error());
    long long payments = (*connection)
                             ->QueryOnce(server::SqlText::Spell(
                                 **connection, "SELECT count(*) FROM {RPTransHdr} WHERE {TransCode} = "
                                               "12 AND {Posted} = 1"))
                             ->rows[0][0]
                             .AsInteger();
    // The value returned and the posted payments counted in the table must both be 1,000.
    // Otherwise the rate would describe a run that was only partly done.
    if (paid->rows[0][0].AsInteger() != kSuppliers || payments != kSuppliers)
      Fail("the run wrote " + std::to_string(payments) + " posted payments");
    std::vector<std::pair<std::string, Rows>> written;
    for (const char* table : kWritten) written.emplace_back(table, Written(**connection, table));
    double rawSeconds = RawInsert(engine, database.Target(), written);
    // Both rates divide the same number of payments, so the ratio is raw seconds over run seconds:
    // a run of 4 s against raw inserts of 1.5 s gives 0.375, which meets the goal.
    double measured = static_cast<double>(payments) / runSeconds;
    double raw = static_cast<double>(payments) / rawSeconds;
    std::printf("%s: AP_PaidCollRun %.0f payments/s (%.2f s); raw inserts %.0f payments/s (%.3f s)\n",
                name.c_str(), measured, runSeconds, raw, rawSeconds);
    std::printf("%s: ratio %.3f (goal: at least 0.3)\n", name.c_str(), measured / raw);
    // Closes what this thread holds open before the temporary database goes away at the end of the
    // round and the next engine's takes its place.
    server::Database::CloseThisThread();
  }
  return 0;
}

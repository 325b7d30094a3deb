// The supplier statement and the outstanding list as a clerk opens them, among a large
// book (SupplierBooks: 1,000,000 posted documents of 1,000 suppliers): for one supplier
// after another, TSuppStatement and TAP_OutStanding are opened through a front end that
// shows nothing and closed as soon as they show their first page and their figures,
// against the raw engine (the SQLite C API or libpq) reading the rows that page and those
// figures are made of by index: the supplier's documents, their instalments and their
// allocations. Prints both times per window and their ratio (goal: at most 2). PostgreSQL
// is measured when TORVA_TEST_PG names a server. The set-up (the books, the periods and
// suppliers the windows read, the login) is not measured.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SupplierBooks.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/core/Date.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/records/Record.h"
#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "server/routines/SqlText.h"
#include "torva/frame/ModuleFiles.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"
#include "torva/inquiry/InquiryWindows.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;
constexpr int kPeriod = 6;
constexpr const char* kLogin = "ANN";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "inquiry bench: %s\n", what.c_str());
  std::exit(1);
}

void Run(server::Connection& db, const std::string& sql) {
  if (server::Status s = db.ExecuteOnce(server::SqlText::Spell(db, sql)); !s) Fail(s.Message());
}

// What the windows read besides the books: the twelve periods with their ends and closing
// rates, the entity, the suppliers and the login's entity.
void WriteWindowRows(server::Connection& db) {
  std::string periods, rates;
  for (int month = 1; month <= 12; ++month) {
    std::string p = std::to_string(month);
    core::Date end = core::Date::LastDayOfMonth(2026, month);
    periods += std::string(month > 1 ? ", " : "") + "(" + p + ", '2026-" + p + "', 2026, " + p +
               ", '" + end.ToIso().substr(0, 8) + "01', '" + end.ToIso() + "', " +
               std::to_string(100 + month) + ", 0)";
    rates += std::string(month > 1 ? ", " : "") + "(" + std::to_string(100 + month) +
             ", 'IDR', 'USD', " + std::to_string(15005 + 10 * month) + ")";
  }
  Run(db, "INSERT INTO {PXPeriod} ({PeriodID}, {Description}, {Year}, {Month}, {StartDate}, "
          "{EndDate}, {ClosingRateID}, {AP_Status}) VALUES " + periods);
  Run(db, "INSERT INTO {PXXRate} ({XRPeriod}, {Ccy1}, {Ccy2}, {Rate}) VALUES " + rates);
  Run(db, "INSERT INTO {PXEntity} ({EntityID}, {Description}) VALUES ('E1', 'Head office')");
  Run(db, "INSERT INTO {LoginEntities} ({LoginID}, {EntityID}) VALUES ('" + std::string(kLogin) +
              "', 'E1')");
  Run(db, "WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < " +
              std::to_string(bench::kSuppliers - 1) +
              ") INSERT INTO {APSupplier} ({SuppID}, {SuppName}, {CurrencyID}) SELECT 'SUP' || "
              "CAST(i AS TEXT), 'Supplier ' || CAST(i AS TEXT), 'IDR' FROM s");
}

// Closes each window as soon as it waits for the user: it has shown its first page and
// its figures by then.
class ClosingDriver : public bench::QuietDriver {
 public:
  runtime::UserAction NextAction(runtime::Window&) override {
    return runtime::UserAction::CloseWindow();
  }
};

// The module started and the login at work, as the host leaves them for the windows.
void StartModule() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "torva-inquiry-bench";
  std::filesystem::create_directories(folder);
  classlib::INIClass::SetFolder(folder);
  torva::TORVA_INIT(nullptr, nullptr);
  for (std::string_view label : torva::ModuleFiles())
    classlib::FileManager::SetErrorsFor(label, torva::ErrorReference());
  if (server::Status saved = accesslib::SaveUser({kLogin, "", "", 3, false}); !saved)
    Fail(saved.Message());
  quarn::AppNumQueue() = accesslib::OpenSession(kLogin);
  quarn::GLO_CurrentLogin() = kLogin;
  quarn::GLO_CCY1() = "IDR";
  quarn::GLO_CCY2() = "USD";
  quarn::GLO_CurrentPeriod() = kPeriod;
  quarn::GLO_CurrentEntityID() = "E1";
  quarn::GLO_APPicturePrice() = 2;
}

void StopModule() {
  accesslib::CloseSession(quarn::AppNumQueue());
  quarn::AppNumQueue() = 0;
  accesslib::ds_CloseTables();
}

// The seconds the window takes to open on each supplier's rows and close again.
double Ours(void (*window)(), const std::vector<std::string>& suppliers) {
  ClosingDriver driver;
  runtime::DriverScope scope(driver);
  auto start = Clock::now();
  for (const std::string& supplier : suppliers) {
    records::ClearRecord(quarn::APS4());
    quarn::APS4().SuppID = supplier;
    quarn::APS4().CurrencyID = "IDR";
    window();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Raw(server::Engine engine, const server::TemporaryDatabase& database,
           const std::vector<std::string>& suppliers) {
  const server::DatabaseTarget& target = database.Target();
  return engine == server::Engine::SQLite
             ? bench::RawSqliteReads(target.location, suppliers, 1)
             : bench::RawPostgresReads(target.location, target.schema, suppliers, 1);
}

void Measure(server::Engine engine) {
  std::string name(server::EngineName(engine));
  server::TemporaryDatabase database(engine, &records::CreateSchema);
  {
    auto opened = server::Database::Open();
    if (!opened) Fail(opened.Error());
    server::Connection& db = **opened;
    int documents = bench::SupplierBookDocuments();
    std::printf("%s: writing %d documents ...\n", name.c_str(), documents);
    std::fflush(stdout);
    bench::SetGuardsAside(db);
    bench::WriteSupplierBooks(db, documents);
    WriteWindowRows(db);
    if (engine == server::Engine::PostgreSQL) {
      Run(db, "ANALYZE");
    } else {
      Run(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
  }
  std::vector<std::string> suppliers;
  for (int r = 0; r < kRounds; ++r)
    suppliers.push_back("SUP" + std::to_string((r * 37) % bench::kSuppliers));
  StartModule();
  struct Window {
    const char* name;
    void (*procedure)();
  } const windows[] = {{"TSuppStatement", &torva::TSUPPSTATEMENT},
                       {"TAP_OutStanding", &torva::TAP_OUTSTANDING}};
  for (const Window& w : windows) {
    Ours(w.procedure, {suppliers[0]});  // warm
    double ours = Ours(w.procedure, suppliers);
    double raw = Raw(engine, database, suppliers);
    std::printf("%s: %s opened on %d suppliers in %.3f s; raw reads by index %.3f s; ratio "
                "%.2f (goal: at most 2)\n",
                name.c_str(), w.name, kRounds, ours, raw, ours / raw);
    std::fflush(stdout);
  }
  StopModule();
  server::Database::CloseThisThread();
}

}  // namespace

int main() {
  Measure(server::Engine::SQLite);
  if (server::TemporaryDatabase::Available(server::Engine::PostgreSQL))
    Measure(server::Engine::PostgreSQL);
  return 0;
}

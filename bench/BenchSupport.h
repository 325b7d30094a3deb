#pragma once
// What the benchmarks against the raw drivers share: a table of a million document
// headers filled on the server, the rows as a hand-written reader keeps them, reading a
// row from the SQLite C API or libpq, and paired runs that time the measured side and
// the raw one in alternating turns and report their ratio.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/UiDriver.h"
#include "platform/runtime/WindowDefinition.h"
#include "server/drivers/Engine.h"

namespace bench {

// The documents in the table of a full run.
inline constexpr int kRows = 1'000'000;
// The documents in the table of this run: kRows, or TORVA_BENCH_ROWS (10,000 at least)
// for a reduced run under a profiler (valgrind --tool=callgrind), where writing a million
// rows would take most of the run.
int Rows();

// Both SQLite connections map the database file into memory, so that the reads measure
// the work of the layers rather than the system calls that copy pages.
inline constexpr const char* kSqliteMapping = "PRAGMA mmap_size = 2147483648";

// Fills RPTransHdr of this thread's database on the server side in one statement: rows
// 1 to Rows() in sites S0..S9, numbered "PI" + (100000000 + n). Ends the program when it
// fails.
void FillDocumentHeaders(server::Engine engine);

// What a hand-written reader keeps of a row: every column converted to a C++ value.
struct RawRow {
  std::vector<long long> integers;
  std::vector<double> reals;
  std::vector<std::string> texts;
  explicit RawRow(size_t columns) : integers(columns), reals(columns), texts(columns) {}
};

// The raw drivers' own connections to the measured database: SQLite read-only with the
// file mapped and the DECIMAL collation of its amounts, libpq on the schema.
sqlite3* OpenRawSqlite(const std::string& path);
PGconn* ConnectRawPostgres(const std::string& conninfo, const std::string& schema);

void ReadRow(sqlite3_stmt* statement, RawRow& row);
void ReadRow(PGresult* result, int r, RawRow& row);

// One operation of a run, the n-th of the run; false when it found other rows than it
// should.
using Operation = std::function<bool(size_t n)>;

// Runs the measured operation and the raw one in turns of a few hundred, the two in
// alternating order, so that both meet the same cache and the same load of the machine;
// reports both times per operation and their ratio.
void Paired(benchmark::State& state, const Operation& measured, const Operation& raw);
void RegisterPair(const std::string& name, Operation measured, Operation raw);

// For each engine that is at hand (PostgreSQL when TORVA_TEST_PG names a server): a
// temporary database with the schema and the million headers, the pairs the callback
// registers for it, run and reported; then the ratios of all of them.
using RegisterPairs = std::function<void(server::Engine engine, const std::string& name,
                                         const std::string& target, const std::string& schema)>;
void RunOnEachEngine(const std::string& title, const RegisterPairs& registerPairs);
// The whole of a program of pairs: the benchmark library's options from the command line,
// a front end that shows nothing (QuietDriver) and RunOnEachEngine. Returns main's result.
int RunQuietlyOnEachEngine(int argc, char** argv, const std::string& title,
                           const RegisterPairs& registerPairs);

// The raw reader of the engine at hand: the SQLite one on the database file, the libpq one
// on the server's schema, each given the further arguments.
template <typename Reader, typename SqliteReader, typename PostgresReader, typename... Arguments>
std::shared_ptr<Reader> RawReader(server::Engine engine, const std::string& target,
                                  const std::string& schema, const Arguments&... arguments) {
  if (engine == server::Engine::SQLite) return std::make_shared<SqliteReader>(target, arguments...);
  return std::make_shared<PostgresReader>(target, schema, arguments...);
}

// A browse window of one list control (?List) with the format, for a list the benchmark
// sets up itself.
runtime::WindowDefinition ListWindowDefinition(std::string resource, std::string caption,
                                               std::string format);

// A front end that shows nothing: a list is filled as the user would see it, without the
// time a screen takes; a message or stop prompt goes to the error output.
class QuietDriver : public runtime::UiDriver {
 public:
  runtime::UserAction NextAction(runtime::Window&) override;
  void Wake(runtime::Window&) override {}
  void ActionRefused(runtime::Window&, const runtime::UserAction&, const std::string&) override {}
  int Message(const runtime::MessageBox& box) override;
  bool Stop(const std::string& text, runtime::Window*) override;
  int Popup(const std::vector<std::string>&, runtime::Window*) override { return 0; }
};

// Keeps the ratio of each pair and prints them at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::string title) : title_(std::move(title)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void PrintRatios() const;

 private:
  std::string title_;
  std::vector<std::pair<std::string, double>> ratios_;
};

}  // namespace bench

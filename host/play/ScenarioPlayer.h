#pragma once
// Plays scenarios against a module: each on a fresh database made from the schema (or on
// the one the options name), printing each step as it goes, every line written out at
// once; a call's windows are played by the scripted driver, and every SQL text the calls
// send is kept for the checks. The globals a scenario sets get their earlier values back
// when it ends, the windows speak English again, and GlobalRequest, GlobalResponse and
// the record buffers start empty. One player on one thread.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/HostTranslator.h"
#include "host/play/Scenario.h"
#include "platform/core/Exports.h"
#include "server/drivers/Engine.h"

namespace host::play {

class ScenarioPlayer {
 public:
  // With a database named (an SQLite file or a PostgreSQL address) every scenario runs on
  // it; without one each runs on a fresh database of its own. The translator is the
  // module's as the host uses it; without one a language step fails.
  ScenarioPlayer(const core::ExportTable& module, std::ostream& out,
                 std::optional<std::string> database = std::nullopt,
                 HostTranslator* translator = nullptr);

  // The engine of the fresh databases of the scenarios when no database is named: SQLite
  // unless told otherwise; PostgreSQL on the test server that TORVA_TEST_PG names.
  void SetFreshEngine(server::Engine engine) { engine_ = engine; }

  // True when the scenario passed.
  bool Play(const Scenario& scenario);
  int Passed() const { return passed_; }
  int Failed() const { return failed_; }

 private:
  struct Run;
  void PlayStep(const ScenarioStep& step, Run& run);
  void PlayCall(const ScenarioStep& step, Run& run);
  void PlayLogin(const ScenarioStep& step, Run& run);
  void PlayLanguage(const ScenarioStep& step, Run& run);
  static void PlayLoad(const ScenarioStep& step, Run& run);
  static void EndSession(Run& run);
  void Check(const ScenarioStep& step, Run& run);
  // Writes the line and the end of line at once and flushes them, so that the report
  // holds every line printed before a crash.
  void Print(const std::string& line);

  const core::ExportTable& module_;
  std::ostream& out_;
  std::optional<std::string> database_;
  server::Engine engine_ = server::Engine::SQLite;
  HostTranslator* translator_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace host::play

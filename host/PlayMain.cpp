// torva-play: plays scenario files against the module (or a module named with --module)
// and ends with the line "N passed, N failed", also when the program dies while it plays.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostTranslator.h"
#include "host/ModuleLibrary.h"
#include "host/ModuleTranslator.h"
#include "host/play/CrashReport.h"
#include "host/play/ProcedureCall.h"
#include "host/play/Scenario.h"
#include "host/play/ScenarioPlayer.h"
#include "platform/records/Schema.h"
#include "server/TemporaryDatabase.h"

namespace {

// The exit status of a play that could not run where it was asked to, as CTest skips it.
constexpr int kSkipped = 77;

void PrintUsage() {
  std::cout
      << "usage: torva-play [--module PATH] [--db TARGET | --engine ENGINE] FILE...\n"
         "  --module PATH  the module library to load (default: libtorva.so beside torva-play)\n"
         "  --db TARGET    play on this database (an SQLite file or postgresql://...);\n"
         "                 without it each scenario gets a fresh database made from the schema\n"
         "  --engine ENGINE  the engine of those fresh databases: sqlite (the default) or\n"
         "                 postgresql, on the test server TORVA_TEST_PG names; without one\n"
         "                 nothing is played and the exit status is 77 (skipped)\n";
}

// Starts or stops the module as the host does, when it exports the procedure.
void CallIfExported(const core::ExportTable& module, const char* name) {
  if (module.Find(name) == nullptr) return;
  auto r = host::play::CallProcedure(module, name, {});
  if (!r) std::cerr << "torva-play: " << name << ": " << r.Error() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Every line of the report is out as soon as it is printed.
  std::cout << std::unitbuf;
  host::play::CrashReport::Install();
  std::string modulePath = host::ModuleLibrary::DefaultPath();
  std::optional<std::string> database;
  server::Engine engine = server::Engine::SQLite;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "--module" || arg == "--db") && i + 1 < argc) {
      (arg == "--module" ? modulePath : database.emplace()) = argv[++i];
    } else if (arg == "--engine" && i + 1 < argc) {
      std::string name = argv[++i];
      if (name != "sqlite" && name != "postgresql") {
        std::cerr << "torva-play: unknown engine " << name << " (sqlite or postgresql)\n";
        return 2;
      }
      engine = name == "sqlite" ? server::Engine::SQLite : server::Engine::PostgreSQL;
    } else if (arg == "--help") {
      PrintUsage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "torva-play: unknown option " << arg << "\n";
      PrintUsage();
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    PrintUsage();
    return 2;
  }

  if (!database && !server::TemporaryDatabase::Available(engine)) {
    std::cout << "torva-play: " << server::TemporaryDatabase::kPostgresVariable
              << " names no PostgreSQL test server; nothing is played\n";
    return kSkipped;
  }

  std::vector<host::play::Scenario> scenarios;
  int unreadable = 0;
  for (const std::string& file : files) {
    std::ifstream in(file);
    if (!in) {
      std::cout << file << ": cannot be read\n";
      ++unreadable;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = host::play::ParseScenarios(text.str(), file);
    if (!parsed) {
      std::cout << parsed.Error() << "\n";
      ++unreadable;
      continue;
    }
    for (auto& s : *parsed) scenarios.push_back(s);
  }

  auto module = host::ModuleLibrary::Load(modulePath);
  if (!module) {
    std::cerr << "torva-play: " << module.Error() << "\n";
    return 1;
  }
  const core::ExportTable& exports = (*module)->Exports();
  if (database) {
    if (auto used = records::UseDatabase(*database); !used) {
      std::cerr << "torva-play: " << used.Message() << "\n";
      return 1;
    }
  }
  CallIfExported(exports, "TORVA:INIT");
  // The windows speak the language a scenario chooses through the module's translator, as
  // the host's choice of language makes them.
  std::optional<host::HostTranslator> translator;
  if (classlib::TranslatorClass* own = host::StartModuleTranslator(exports))
    translator.emplace(own);
  host::play::ScenarioPlayer player(exports, std::cout, database,
                                    translator ? &*translator : nullptr);
  player.SetFreshEngine(engine);
  for (const auto& scenario : scenarios) {
    host::play::CrashReport::Playing("scenario \"" + scenario.name + "\" (" + scenario.file + ":" +
                                         std::to_string(scenario.line) + ")",
                                     player.Passed(), player.Failed() + unreadable);
    player.Play(scenario);
  }
  CallIfExported(exports, "TORVA:KILL");

  int failed = player.Failed() + unreadable;
  std::cout << player.Passed() << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

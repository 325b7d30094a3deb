#pragma once
// Scenarios as scenario files write them (docs/scenarios.md): set-up rows in SQL, globals,
// record buffers loaded by key, the language of the windows, calls of the module's
// exported procedures each with the user's actions in the windows it opens, and checks of
// the database, the globals, the result and the SQL sent afterwards. A plain value type.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Result.h"
#include "platform/runtime/Script.h"

namespace host::play {

struct ScenarioStep {
  enum class Kind {
    Sql,           // sql "statement": run through the pass-through, its failure fails the scenario
    SetGlobal,     // set GLO:CurrentLogin "ADMIN"
    Call,          // call TRPTRTYPE_MASTER "A" 3, then the windows it opens
    CheckSql,      // check sql "query" = "value" | check sql "query" rows 2
    CheckGlobal,   // check GLO:CurrentLogin = "ADMIN"
    CheckResult,   // check result = "PI-0001"
    CheckSent,     // check sent "SQL text"
    CheckNotSent,  // check not sent "SQL text"
    Login,         // login "ANN" [supervisor]: works as the login, in a session of its own
    Grant,         // grant "TAPTRType" 7: the login's rights mask for a window key
    Language,      // language id | language en: the language the windows speak
    Load,          // load "RPTRTYPE" key "RPT1:PK" set RPT1:TrType "PI": a row into the buffer
  };

  Kind kind = Kind::Sql;
  int line = 0;
  std::string source;  // the line as written
  std::string name;    // procedure, global, login, rights key or file
  std::string text;    // the SQL, the expected value, the language or the key
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> fields;  // load's fields and their values
  long long rows = -1;                                      // check sql ... rows N; grant's mask
  bool supervisor = false;                                  // login ... supervisor
  runtime::Script script;                                   // the windows of a call
};

struct Scenario {
  std::string file;
  std::string name;
  int line = 0;
  std::vector<ScenarioStep> steps;
};

// Reads every scenario of a file; a fault names the file and the line.
core::Result<std::vector<Scenario>> ParseScenarios(std::string_view text,
                                                   std::string_view fileName);

}  // namespace host::play

#include "host/play/ScenarioPlayer.h"

#include <algorithm>
#include <memory>

#include "host/play/ProcedureCall.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Schema.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/NamedGlobals.h"
#include "platform/runtime/ScriptedDriver.h"
#include "server/PassThrough.h"
#include "server/TemporaryDatabase.h"

namespace host::play {

namespace {

using Kind = ScenarioStep::Kind;

// What a check compares: the texts without surrounding blanks, or the numbers they spell.
bool Same(std::string_view actual, std::string_view expected) {
  actual = core::Trim(actual);
  expected = core::Trim(expected);
  if (actual == expected) return true;
  auto a = core::Decimal::Parse(actual), e = core::Decimal::Parse(expected);
  return a && e && *a == *e;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string At(const ScenarioStep& step) {
  return "line " + std::to_string(step.line) + ": ";
}

}  // namespace

// The state of one scenario's play.
struct ScenarioPlayer::Run {
  std::vector<std::string> failures;
  // The globals the scenario set, with the values they had before it, put back at its end.
  std::vector<std::pair<std::string, std::string>> setGlobals;
  std::vector<std::string> sent;
  core::ProcedureValue result;
  bool stopped = false;  // the user ended the program at a stop prompt
  // The session of the scenario's login step, and what it replaced.
  core::LONG session = 0, sessionBefore = 0;
  std::string loginBefore;
};

ScenarioPlayer::ScenarioPlayer(const core::ExportTable& module, std::ostream& out,
                               std::optional<std::string> database)
    : module_(module), out_(out), database_(std::move(database)) {}

bool ScenarioPlayer::Play(const Scenario& scenario) {
  out_ << "scenario " << Quoted(scenario.name) << " (" << scenario.file << ":" << scenario.line
       << ")\n";
  std::unique_ptr<server::TemporaryDatabase> fresh;
  if (!database_)
    fresh =
        std::make_unique<server::TemporaryDatabase>(server::Engine::SQLite, &quarn::CreateSchema);
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  Run run;
  for (const ScenarioStep& step : scenario.steps) {
    if (run.stopped) break;
    size_t before = run.failures.size();
    PlayStep(step, run);
    for (size_t i = before; i < run.failures.size(); ++i)
      out_ << "  FAILED " << run.failures[i] << "\n";
  }
  EndSession(run);
  for (auto it = run.setGlobals.rbegin(); it != run.setGlobals.rend(); ++it) {
    runtime::NamedGlobals::Instance().Set(it->first, it->second);
  }
  bool passed = run.failures.empty();
  out_ << (passed ? "passed" : "FAILED") << "\n\n";
  (passed ? passed_ : failed_)++;
  return passed;
}

void ScenarioPlayer::PlayStep(const ScenarioStep& step, Run& run) {
  switch (step.kind) {
    case Kind::Sql: {
      out_ << "  sql " << step.text << "\n";
      server::Status status = server::PassThrough::Execute(step.text);
      if (!status) run.failures.push_back(At(step) + "the statement failed: " + status.Message());
      return;
    }
    case Kind::SetGlobal: {
      out_ << "  set " << step.name << " " << Quoted(step.text) << "\n";
      auto& globals = runtime::NamedGlobals::Instance();
      if (auto old = globals.Get(step.name)) run.setGlobals.emplace_back(step.name, old->AsText());
      auto set = globals.Set(step.name, step.text);
      if (!set) run.failures.push_back(At(step) + set.Error());
      return;
    }
    case Kind::Call:
      PlayCall(step, run);
      return;
    case Kind::Login:
      PlayLogin(step, run);
      return;
    case Kind::Grant: {
      out_ << "  " << step.source << "\n";
      server::Status saved = accesslib::SetRights(
          step.name, quarn::GLO_CurrentLogin().Clipped(), static_cast<core::LONG>(step.rows));
      if (!saved) run.failures.push_back(At(step) + "the rights were not saved: " + saved.Message());
      return;
    }
    default:
      Check(step, run);
      return;
  }
}

// The login is made (a supervisor, or a clerk with only the rights granted to it) and
// works in a session of its own until the scenario ends.
void ScenarioPlayer::PlayLogin(const ScenarioStep& step, Run& run) {
  out_ << "  " << step.source << "\n";
  server::Status saved = accesslib::SaveUser({step.name, "", "", step.supervisor ? 3 : 0, false});
  if (!saved) {
    run.failures.push_back(At(step) + "the login was not saved: " + saved.Message());
    return;
  }
  EndSession(run);
  run.session = accesslib::OpenSession(step.name);
  run.sessionBefore = quarn::AppNumQueue();
  run.loginBefore = quarn::GLO_CurrentLogin().Clipped();
  quarn::AppNumQueue() = run.session;
  quarn::GLO_CurrentLogin() = step.name;
}

void ScenarioPlayer::EndSession(Run& run) {
  if (run.session == 0) return;
  accesslib::LogOut(run.session);
  accesslib::ds_CloseTables();
  quarn::AppNumQueue() = run.sessionBefore;
  quarn::GLO_CurrentLogin() = run.loginBefore;
  run.session = 0;
}

void ScenarioPlayer::PlayCall(const ScenarioStep& step, Run& run) {
  out_ << "  " << step.source << "\n";
  runtime::ScriptedDriver driver(step.script);
  driver.SetLog([this](const std::string& line) { out_ << "  " << line << "\n"; });
  {
    runtime::DriverScope scope(driver);
    classlib::PassThroughRecording recording(driver);
    try {
      auto result = CallProcedure(module_, step.name, step.arguments);
      if (result) {
        run.result = std::move(result).Value();
      } else {
        run.failures.push_back(At(step) + result.Error());
      }
    } catch (const runtime::ScriptAbort&) {
      // The driver holds the failure.
    } catch (const runtime::ProgramStop& stop) {
      out_ << "  the program stopped: " << stop.what() << "\n";
      run.stopped = true;
    } catch (const std::exception& e) {
      run.failures.push_back(At(step) + step.name + " raised: " + e.what());
    }
  }
  for (const std::string& failure : driver.Finish()) run.failures.push_back(failure);
  for (const std::string& sql : driver.Sql()) run.sent.push_back(sql);
}

void ScenarioPlayer::Check(const ScenarioStep& step, Run& run) {
  auto fail = [&](const std::string& why) { run.failures.push_back(At(step) + why); };
  out_ << "  " << step.source << "\n";
  switch (step.kind) {
    case Kind::CheckSql: {
      auto rows = server::PassThrough::Query(step.name);
      if (!rows) return fail("the query failed: " + rows.Error());
      if (step.rows >= 0) {
        if (static_cast<long long>(rows->rows.size()) != step.rows) {
          fail("the query gave " + std::to_string(rows->rows.size()) + " rows, not " +
               std::to_string(step.rows));
        }
        return;
      }
      std::string value =
          rows->rows.empty() || rows->rows[0].empty() ? "" : rows->rows[0][0].AsText();
      if (rows->rows.empty()) return fail("the query gave no row, not " + Quoted(step.text));
      if (!Same(value, step.text))
        fail("the query gave " + Quoted(value) + ", not " + Quoted(step.text));
      return;
    }
    case Kind::CheckGlobal: {
      auto value = runtime::NamedGlobals::Instance().Get(step.name);
      if (!value) return fail("no global is named " + step.name);
      if (!Same(value->AsText(), step.text)) {
        fail(step.name + " is " + Quoted(value->AsText()) + ", not " + Quoted(step.text));
      }
      return;
    }
    case Kind::CheckResult: {
      std::string value = core::ToText(run.result);
      if (!Same(value, step.text))
        fail("the result is " + Quoted(value) + ", not " + Quoted(step.text));
      return;
    }
    case Kind::CheckSent:
    case Kind::CheckNotSent: {
      bool sent = std::find(run.sent.begin(), run.sent.end(), step.text) != run.sent.end();
      if (step.kind == Kind::CheckSent && !sent) {
        std::string list;
        for (const std::string& s : run.sent) list += "\n    " + s;
        fail("the text was not sent; the calls sent:" +
             (list.empty() ? std::string(" nothing") : list));
      }
      if (step.kind == Kind::CheckNotSent && sent) fail("the text was sent");
      return;
    }
    default:
      return;
  }
}

}  // namespace host::play

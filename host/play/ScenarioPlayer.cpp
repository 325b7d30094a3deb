#include "host/play/ScenarioPlayer.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "host/play/ProcedureCall.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/records/FieldOps.h"
#include "platform/records/FieldRef.h"
#include "platform/records/FileDefinition.h"
#include "platform/records/Schema.h"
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

// The suite keeps the current login in a global of fixed width.
using LoginText = std::remove_reference_t<decltype(quarn::GLO_CurrentLogin())>;

// Every scenario starts with the record buffers of this thread empty, as a fresh database
// holds no rows: what one scenario read or loaded is not there for the next.
void ClearRecordBuffers() {
  for (const records::FileDefinition* file : records::AllFiles())
    file->layout->Clear(file->buffer());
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
  // The language of the windows before a language step switched it.
  std::optional<Language> languageBefore;
};

ScenarioPlayer::ScenarioPlayer(const core::ExportTable& module, std::ostream& out,
                               std::optional<std::string> database, HostTranslator* translator)
    : module_(module), out_(out), database_(std::move(database)), translator_(translator) {}

void ScenarioPlayer::Print(const std::string& line) {
  out_ << line << '\n' << std::flush;
}

bool ScenarioPlayer::Play(const Scenario& scenario) {
  Print("scenario " + Quoted(scenario.name) + " (" + scenario.file + ":" +
        std::to_string(scenario.line) + ")");
  std::unique_ptr<server::TemporaryDatabase> fresh;
  if (!database_)
    fresh = std::make_unique<server::TemporaryDatabase>(engine_, &records::CreateSchema);
  runtime::GlobalRequest() = 0;
  runtime::GlobalResponse() = 0;
  ClearRecordBuffers();
  Run run;
  for (const ScenarioStep& step : scenario.steps) {
    if (run.stopped) break;
    size_t before = run.failures.size();
    try {
      PlayStep(step, run);
    } catch (const std::exception& e) {
      run.failures.push_back(At(step) + "the step raised: " + e.what());
    }
    for (size_t i = before; i < run.failures.size(); ++i) Print("  FAILED " + run.failures[i]);
  }
  EndSession(run);
  for (auto it = run.setGlobals.rbegin(); it != run.setGlobals.rend(); ++it) {
    runtime::NamedGlobals::Instance().Set(it->first, it->second);
  }
  if (run.languageBefore) translator_->SetLanguage(*run.languageBefore);
  bool passed = run.failures.empty();
  Print(passed ? "passed\n" : "FAILED\n");
  (passed ? passed_ : failed_)++;
  return passed;
}

void ScenarioPlayer::PlayStep(const ScenarioStep& step, Run& run) {
  switch (step.kind) {
    case Kind::Sql: {
      Print("  sql " + step.text);
      server::Status status = server::PassThrough::Execute(step.text);
      if (!status) run.failures.push_back(At(step) + "the statement failed: " + status.Message());
      return;
    }
    case Kind::SetGlobal: {
      Print("  set " + step.name + " " + Quoted(step.text));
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
    case Kind::Language:
      PlayLanguage(step, run);
      return;
    case Kind::Load:
      Print("  " + step.source);
      PlayLoad(step, run);
      return;
    case Kind::Grant: {
      Print("  " + step.source);
      server::Status saved = accesslib::SetRights(step.name, quarn::GLO_CurrentLogin().Clipped(),
                                                  static_cast<core::LONG>(step.rows));
      if (!saved)
        run.failures.push_back(At(step) + "the rights were not saved: " + saved.Message());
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
  Print("  " + step.source);
  if (!LoginText::Fits(step.name)) {
    run.failures.push_back(At(step) + "the login " + Quoted(step.name) +
                           " is longer than a login holds (" + std::to_string(LoginText::kSize) +
                           " characters)");
    return;
  }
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

// The windows speak the language from now on, as the host's choice of language makes them.
void ScenarioPlayer::PlayLanguage(const ScenarioStep& step, Run& run) {
  Print("  " + step.source);
  if (translator_ == nullptr) {
    run.failures.push_back(At(step) + "the module offers no translator");
    return;
  }
  if (!run.languageBefore) run.languageBefore = translator_->GetLanguage();
  translator_->SetLanguage(step.text == "id" ? Language::Indonesian : Language::English);
}

// The fields are set in the file's record buffer, then the row with their key is read
// into it, as a list leaves the row it hands to the window it opens.
void ScenarioPlayer::PlayLoad(const ScenarioStep& step, Run& run) {
  auto fail = [&](const std::string& why) { run.failures.push_back(At(step) + why); };
  const records::FileDefinition* file = records::FindFile(step.name);
  if (file == nullptr) return fail("no file of the data module is labelled " + step.name);
  if (file->FindKey(step.text) == nullptr) return fail(file->label + " has no key " + step.text);
  file->layout->Clear(file->buffer());
  std::string keyValues;
  for (const auto& [name, value] : step.fields) {
    auto field = records::FieldRef::Find(name);
    if (!field || &field->File() != file) return fail(file->label + " has no field " + name);
    // A number field takes only a number, as a numeric global does.
    using FieldKind = records::FieldType::Kind;
    FieldKind kind = field->Info().ops->type.kind;
    if (kind != FieldKind::String && kind != FieldKind::CString &&
        !core::Value(value).LooksNumeric()) {
      return fail(field->QualifiedName() + ": " + Quoted(value) + " is not a number");
    }
    std::string why;
    if (!field->Set(core::Value(value), why)) return fail(why);
    keyValues += (keyValues.empty() ? "" : ", ") + field->QualifiedName() + " " + Quoted(value);
  }
  classlib::FileManager& manager = classlib::FileManager::ForFile(file->label);
  int code = manager.TryFetch(step.text);
  if (code == classlib::kRecordNotFound)
    return fail(file->label + " has no row with " + keyValues + " by " + step.text);
  if (code != classlib::kNoError)
    return fail(file->label + " could not be read: " + manager.ErrorMessage());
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
  Print("  " + step.source);
  // A call that ends without a result leaves none: a check of the result compares with
  // the empty text, never with an earlier call's.
  run.result = core::ProcedureValue();
  runtime::ScriptedDriver driver(step.script);
  driver.SetLog([this](const std::string& line) { Print("  " + line); });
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
      Print(std::string("  the program stopped: ") + stop.what());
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
  Print("  " + step.source);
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

#include "host/play/Scenario.h"

#include <charconv>

#include "platform/core/Text.h"
#include "platform/runtime/ScriptTokens.h"

namespace host::play {

namespace {

using runtime::ScriptToken;
using Tokens = std::vector<ScriptToken>;
using Kind = ScenarioStep::Kind;

bool Is(const ScriptToken& t, std::string_view word) {
  return !t.quoted && core::EqualsIgnoreCase(t.text, word);
}

// Lines that belong to the windows of the call above them.
// A whole number of zero or more, as a step writes it.
bool ReadNumber(std::string_view text, long long& n) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && n >= 0;
}

bool IsWindowLine(const Tokens& t) {
  static constexpr std::string_view kVerbs[] = {
      "window", "press",   "key",  "choose", "doubleclick", "tab",  "focus", "close",
      "resize", "toolbar", "wait", "expect", "message",     "stop", "popup"};
  for (std::string_view v : kVerbs) {
    if (Is(t[0], v)) return true;
  }
  // "set ?Control ..." is a user's action; "set NAME ..." sets a global.
  return Is(t[0], "set") && t.size() > 1 && !t[1].quoted && !t[1].text.empty() &&
         t[1].text[0] == '?';
}

class ScenarioReader {
 public:
  explicit ScenarioReader(std::string_view fileName) : file_(fileName) {}

  core::Result<std::vector<Scenario>> Read(std::string_view text) {
    int lines = 0;
    auto fault = runtime::ForEachScriptLine(text, [&](std::string_view line, int number) {
      lines = number;
      return ReadLine(line, number);
    });
    if (fault) return Fail(fault->line, fault->why);
    if (scenarios_.empty()) return Fail(lines, "the file holds no scenario");
    return scenarios_;
  }

 private:
  core::Result<std::vector<Scenario>> Fail(int line, const std::string& why) const {
    return core::Result<std::vector<Scenario>>::Failure(file_ + ":" + std::to_string(line) + ": " +
                                                        why);
  }

  std::optional<std::string> ReadLine(std::string_view line, int lineNumber) {
    auto tokens = runtime::TokenizeScriptLine(line);
    if (!tokens) return tokens.Error();
    const Tokens& t = *tokens;
    if (t.empty()) return std::nullopt;
    if (Is(t[0], "scenario")) {
      if (t.size() != 2 || !t[1].quoted) return std::string("scenario takes its name, quoted");
      scenarios_.push_back({file_, t[1].text, lineNumber, {}});
      call_ = nullptr;
      return std::nullopt;
    }
    if (scenarios_.empty()) return std::string("a step comes before the first scenario line");
    Scenario& scenario = scenarios_.back();
    if (IsWindowLine(t)) {
      if (call_ == nullptr) return std::string("a window step comes before any call");
      auto added = call_->script.AddLine(line, lineNumber);
      if (!added) return added.Error().substr(added.Error().find(": ") + 2);
      return std::nullopt;
    }
    ScenarioStep step;
    step.line = lineNumber;
    step.source = std::string(core::Trim(line));
    if (auto why = ReadStep(t, step)) return why;
    scenario.steps.push_back(std::move(step));
    call_ = scenario.steps.back().kind == Kind::Call ? &scenario.steps.back() : nullptr;
    return std::nullopt;
  }

  std::optional<std::string> ReadStep(const Tokens& t, ScenarioStep& step) {
    if (Is(t[0], "sql")) {
      if (t.size() != 2 || !t[1].quoted) return std::string("sql takes one statement, quoted");
      step.kind = Kind::Sql;
      step.text = t[1].text;
      return std::nullopt;
    }
    if (Is(t[0], "set")) {
      if (t.size() != 3 || t[1].quoted)
        return std::string("set takes a global's name and its value");
      step.kind = Kind::SetGlobal;
      step.name = t[1].text;
      step.text = t[2].text;
      return std::nullopt;
    }
    if (Is(t[0], "call")) {
      if (t.size() < 2 || t[1].quoted)
        return std::string("call takes a procedure's name and its arguments");
      step.kind = Kind::Call;
      step.name = t[1].text;
      for (size_t i = 2; i < t.size(); ++i) step.arguments.push_back(t[i].text);
      return std::nullopt;
    }
    if (Is(t[0], "login")) {
      if (t.size() < 2 || t.size() > 3 || (t.size() == 3 && !Is(t[2], "supervisor")))
        return std::string("login takes a login's name and, for a supervisor, supervisor");
      step.kind = Kind::Login;
      step.name = t[1].text;
      step.supervisor = t.size() == 3;
      return std::nullopt;
    }
    if (Is(t[0], "grant")) {
      long long mask = 0;
      if (t.size() != 3 || !ReadNumber(t[2].text, mask))
        return std::string("grant takes a window's rights key and the mask of its rights");
      step.kind = Kind::Grant;
      step.name = t[1].text;
      step.rows = mask;
      return std::nullopt;
    }
    if (Is(t[0], "language")) {
      if (t.size() != 2 || !(Is(t[1], "id") || Is(t[1], "en")))
        return std::string("language takes id (Indonesian) or en (English)");
      step.kind = Kind::Language;
      step.text = core::Lower(t[1].text);
      return std::nullopt;
    }
    if (Is(t[0], "load")) return ReadLoad(t, step);
    if (Is(t[0], "check")) return ReadCheck(t, step);
    return "unknown step \"" + t[0].text + "\"";
  }

  // load "FILE" key "KEY" set FIELD value [set FIELD value ...]
  std::optional<std::string> ReadLoad(const Tokens& t, ScenarioStep& step) {
    const std::string form =
        "load takes a file, key and its key, then set FIELD \"value\" for each field";
    if (t.size() < 7 || (t.size() - 4) % 3 != 0 || !Is(t[2], "key")) return form;
    step.kind = Kind::Load;
    step.name = t[1].text;
    step.text = t[3].text;
    for (size_t i = 4; i < t.size(); i += 3) {
      if (!Is(t[i], "set") || t[i + 1].quoted) return form;
      step.fields.emplace_back(t[i + 1].text, t[i + 2].text);
    }
    return std::nullopt;
  }

  std::optional<std::string> ReadCheck(const Tokens& t, ScenarioStep& step) {
    auto equals = [&](size_t at) -> std::optional<std::string> {
      if (t.size() != at + 2 || !Is(t[at], "="))
        return std::string("a check is written ... = \"value\"");
      step.text = t[at + 1].text;
      return std::nullopt;
    };
    if (t.size() >= 3 && Is(t[1], "sql") && t[2].quoted) {
      step.kind = Kind::CheckSql;
      step.name = t[2].text;
      if (t.size() == 5 && Is(t[3], "rows")) {
        long long n = 0;
        if (!ReadNumber(t[4].text, n)) return std::string("rows takes a number");
        step.rows = n;
        return std::nullopt;
      }
      return equals(3);
    }
    if (t.size() == 3 && Is(t[1], "sent") && t[2].quoted) {
      step.kind = Kind::CheckSent;
      step.text = t[2].text;
      return std::nullopt;
    }
    if (t.size() == 4 && Is(t[1], "not") && Is(t[2], "sent") && t[3].quoted) {
      step.kind = Kind::CheckNotSent;
      step.text = t[3].text;
      return std::nullopt;
    }
    if (t.size() >= 2 && Is(t[1], "result")) {
      step.kind = Kind::CheckResult;
      return equals(2);
    }
    if (t.size() >= 2 && !t[1].quoted) {
      step.kind = Kind::CheckGlobal;
      step.name = t[1].text;
      return equals(2);
    }
    return std::string("unknown check");
  }

  std::string file_;
  std::vector<Scenario> scenarios_;
  ScenarioStep* call_ = nullptr;
};

}  // namespace

core::Result<std::vector<Scenario>> ParseScenarios(std::string_view text,
                                                   std::string_view fileName) {
  return ScenarioReader(fileName).Read(text);
}

}  // namespace host::play

#include "platform/runtime/Script.h"

#include <charconv>

#include "platform/core/Text.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptTokens.h"
#include "platform/runtime/ToolbarButtons.h"

namespace runtime {

namespace {

using Tokens = std::vector<ScriptToken>;

std::optional<int> Number(const ScriptToken& t) {
  if (t.quoted) return std::nullopt;
  int n = 0;
  auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), n);
  if (ec != std::errc() || end != t.text.data() + t.text.size()) return std::nullopt;
  return n;
}

bool IsEquate(const ScriptToken& t) {
  return !t.quoted && !t.text.empty() && t.text[0] == '?';
}

bool Is(const ScriptToken& t, std::string_view word) {
  return !t.quoted && core::EqualsIgnoreCase(t.text, word);
}

constexpr const char* kStates[] = {"enabled",  "disabled", "hidden",   "visible",  "readonly",
                                   "editable", "required", "optional", "password", "focused"};

class LineReader {
 public:
  LineReader(const Tokens& tokens, ScriptStep& step) : t_(tokens), step_(step) {}

  std::optional<std::string> Read() {
    const std::string verb = core::Lower(t_[0].text);
    if (verb == "set") return ReadSet();
    if (verb == "press") return ReadControlOnly(ScriptStep::Kind::Press);
    if (verb == "focus") return ReadControlOnly(ScriptStep::Kind::Focus);
    if (verb == "key") return ReadKey();
    if (verb == "choose") return ReadRowChoice(ScriptStep::Kind::Choose);
    if (verb == "doubleclick") return ReadRowChoice(ScriptStep::Kind::DoubleClick);
    if (verb == "tab") return ReadTab();
    if (verb == "close") return ReadBare(ScriptStep::Kind::Close);
    if (verb == "wait") return ReadBare(ScriptStep::Kind::Wait);
    if (verb == "resize") return ReadResize();
    if (verb == "toolbar") return ReadToolbar();
    if (verb == "header") return ReadHeader();
    if (verb == "scroll") return ReadScroll();
    if (verb == "expect") return ReadExpect();
    if (verb == "message") return ReadMessage();
    if (verb == "stop") return ReadStop();
    if (verb == "popup") return ReadPopup();
    return "unknown step \"" + t_[0].text + "\"";
  }

 private:
  std::optional<std::string> Control(size_t at) {
    if (at >= t_.size() || !IsEquate(t_[at])) return "a control (?Equate) is expected";
    step_.control = t_[at].text;
    return std::nullopt;
  }
  std::optional<std::string> Count(size_t wanted) {
    if (t_.size() != wanted) return "\"" + t_[0].text + "\" has the wrong number of parts";
    return std::nullopt;
  }
  std::optional<std::string> ReadBare(ScriptStep::Kind kind) {
    step_.kind = kind;
    return Count(1);
  }
  std::optional<std::string> ReadControlOnly(ScriptStep::Kind kind) {
    step_.kind = kind;
    if (auto e = Control(1)) return e;
    return Count(2);
  }
  std::optional<std::string> ReadSet() {
    step_.kind = ScriptStep::Kind::Set;
    if (auto e = Control(1)) return e;
    if (auto e = Count(3)) return e;
    step_.value = t_[2].text;
    return std::nullopt;
  }
  std::optional<std::string> ReadKey() {
    step_.kind = ScriptStep::Kind::Key;
    if (t_.size() < 2 || t_.size() > 3) return std::string("key names a key and maybe a control");
    auto code = ParseKey(t_[1].text);
    if (!code) return "unknown key \"" + t_[1].text + "\"";
    step_.key = *code;
    if (t_.size() == 3) return Control(2);
    return std::nullopt;
  }
  std::optional<std::string> ReadRowChoice(ScriptStep::Kind kind) {
    step_.kind = kind;
    if (auto e = Control(1)) return e;
    if (auto e = Count(3)) return e;
    if (auto n = Number(t_[2]); n && *n > 0) {
      step_.row = static_cast<size_t>(*n);
    } else if (t_[2].quoted) {
      step_.value = t_[2].text;
    } else {
      return std::string("a row number or a quoted row text is expected");
    }
    return std::nullopt;
  }
  std::optional<std::string> ReadTab() {
    step_.kind = ScriptStep::Kind::Tab;
    if (auto e = Control(1)) return e;
    if (t_.size() == 3 && t_[2].quoted) {
      step_.value = t_[2].text;
      return std::nullopt;
    }
    return Count(2);
  }
  std::optional<std::string> ReadResize() {
    step_.kind = ScriptStep::Kind::Resize;
    if (auto e = Count(3)) return e;
    auto w = Number(t_[1]), h = Number(t_[2]);
    if (!w || !h) return std::string("resize takes a width and a height");
    step_.width = *w;
    step_.height = *h;
    return std::nullopt;
  }
  std::optional<std::string> ReadHeader() {
    step_.kind = ScriptStep::Kind::Header;
    if (auto e = Control(1)) return e;
    if (auto e = Count(3)) return e;
    auto n = Number(t_[2]);
    if (!n || *n < 1) return std::string("header takes a list and a column number from 1");
    step_.row = static_cast<size_t>(*n);
    return std::nullopt;
  }
  std::optional<std::string> ReadScroll() {
    step_.kind = ScriptStep::Kind::Scroll;
    if (auto e = Control(1)) return e;
    if (auto e = Count(3)) return e;
    static constexpr struct {
      const char* word;
      int event;
    } kScrolls[] = {{"up", event::kScrollUp},       {"down", event::kScrollDown},
                    {"pageup", event::kPageUp},     {"pagedown", event::kPageDown},
                    {"top", event::kScrollTop},     {"bottom", event::kScrollBottom}};
    for (const auto& s : kScrolls) {
      if (Is(t_[2], s.word)) {
        step_.key = s.event;
        return std::nullopt;
      }
    }
    return std::string("scroll takes up, down, pageup, pagedown, top or bottom");
  }
  std::optional<std::string> ReadToolbar() {
    step_.kind = ScriptStep::Kind::Toolbar;
    if (auto e = Count(2)) return e;
    step_.key = ParseToolbarButton(t_[1].text);
    if (step_.key == 0) return "unknown toolbar button \"" + t_[1].text + "\"";
    return std::nullopt;
  }
  std::optional<std::string> ReadExpect() {
    step_.kind = ScriptStep::Kind::Expect;
    if (t_.size() == 3 && Is(t_[1], "caption") && t_[2].quoted) {
      step_.expect = ScriptStep::ExpectKind::Caption;
      step_.value = t_[2].text;
      return std::nullopt;
    }
    if (auto e = Control(1)) return e;
    if (t_.size() == 3 && t_[2].quoted) {
      step_.expect = ScriptStep::ExpectKind::Value;
      step_.value = t_[2].text;
      return std::nullopt;
    }
    if (t_.size() < 3) return std::string("expect needs what to compare");
    const ScriptToken& what = t_[2];
    for (const char* s : kStates) {
      if (Is(what, s)) {
        step_.expect = ScriptStep::ExpectKind::State;
        step_.state = s;
        return Count(3);
      }
    }
    if (Is(what, "text") && t_.size() == 4 && t_[3].quoted) {
      step_.expect = ScriptStep::ExpectKind::Text;
      step_.value = t_[3].text;
      return std::nullopt;
    }
    if ((Is(what, "rows") || Is(what, "selected")) && t_.size() == 4 && Number(t_[3])) {
      step_.expect =
          Is(what, "rows") ? ScriptStep::ExpectKind::Rows : ScriptStep::ExpectKind::Selected;
      step_.row = static_cast<size_t>(*Number(t_[3]));
      return std::nullopt;
    }
    if (Is(what, "row") && t_.size() >= 5 && Number(t_[3])) {
      step_.expect = ScriptStep::ExpectKind::Row;
      step_.row = static_cast<size_t>(*Number(t_[3]));
      for (size_t i = 4; i < t_.size(); ++i) step_.cells.push_back(t_[i].text);
      return std::nullopt;
    }
    if (Is(what, "header") && t_.size() == 5 && Number(t_[3]) && t_[4].quoted) {
      step_.expect = ScriptStep::ExpectKind::Header;
      step_.row = static_cast<size_t>(*Number(t_[3]));
      step_.value = t_[4].text;
      return std::nullopt;
    }
    if (Is(what, "group") && t_.size() == 5 && Number(t_[3]) && t_[4].quoted) {
      step_.expect = ScriptStep::ExpectKind::Group;
      step_.row = static_cast<size_t>(*Number(t_[3]));
      step_.value = t_[4].text;
      return std::nullopt;
    }
    if (Is(what, "width") && t_.size() == 5 && Number(t_[3]) && Number(t_[4])) {
      step_.expect = ScriptStep::ExpectKind::Width;
      step_.row = static_cast<size_t>(*Number(t_[3]));
      step_.value = t_[4].text;
      return std::nullopt;
    }
    if (Is(what, "tab") && t_.size() == 4) {
      step_.expect = ScriptStep::ExpectKind::Tab;
      step_.value = t_[3].text;
      return std::nullopt;
    }
    return "cannot read what to expect of " + step_.control;
  }
  std::optional<std::string> Answer(size_t at, bool required) {
    if (at == t_.size()) {
      return required ? std::optional<std::string>("an answer (-> ...) is expected") : std::nullopt;
    }
    if (at + 2 != t_.size() || !Is(t_[at], "->"))
      return std::string("an answer is written -> Button");
    step_.answer = t_[at + 1].text;
    return std::nullopt;
  }
  std::optional<std::string> ReadMessage() {
    step_.kind = ScriptStep::Kind::Message;
    if (t_.size() < 3 || !t_[1].quoted || !t_[2].quoted) {
      return std::string("message takes the caption and the text, quoted");
    }
    step_.caption = t_[1].text;
    step_.value = t_[2].text;
    if (auto e = Answer(3, false)) return e;
    if (!step_.answer.empty() && ParseButtonName(step_.answer) == 0) {
      return "unknown button \"" + step_.answer + "\"";
    }
    return std::nullopt;
  }
  std::optional<std::string> ReadStop() {
    step_.kind = ScriptStep::Kind::Stop;
    if (t_.size() < 2 || !t_[1].quoted) return std::string("stop takes the text, quoted");
    step_.value = t_[1].text;
    if (auto e = Answer(2, false)) return e;
    if (!step_.answer.empty() && !Is(ScriptToken{step_.answer, false}, "abort") &&
        !Is(ScriptToken{step_.answer, false}, "ignore")) {
      return std::string("a stop prompt is answered abort or ignore");
    }
    return std::nullopt;
  }
  std::optional<std::string> ReadPopup() {
    step_.kind = ScriptStep::Kind::Popup;
    if (auto e = Count(2)) return e;
    if (!t_[1].quoted && !Is(t_[1], "none"))
      return std::string("popup takes an entry, quoted, or none");
    step_.value = t_[1].quoted ? t_[1].text : "";
    return std::nullopt;
  }

  const Tokens& t_;
  ScriptStep& step_;
};

}  // namespace

core::Result<Script> Script::Parse(std::string_view text) {
  Script script;
  auto fault =
      ForEachScriptLine(text, [&](std::string_view line, int number) -> std::optional<std::string> {
        auto added = script.AddLine(line, number);
        if (!added) return added.Error();
        return std::nullopt;
      });
  if (fault) return core::Result<Script>::Failure(fault->why);
  return script;
}

core::Result<bool> Script::AddLine(std::string_view line, int lineNumber) {
  auto fail = [&](const std::string& why) {
    return core::Result<bool>::Failure("line " + std::to_string(lineNumber) + ": " + why);
  };
  auto tokens = TokenizeScriptLine(line);
  if (!tokens) return fail(tokens.Error());
  const Tokens& t = *tokens;
  if (t.empty()) return true;
  if (Is(t[0], "window")) {
    if (t.size() != 2) return fail("window takes its caption, label or resource");
    window_ = t[1].text;
    return true;
  }
  ScriptStep step;
  step.window = window_;
  step.line = lineNumber;
  step.source = std::string(core::Trim(line));
  if (auto why = LineReader(t, step).Read()) return fail(*why);
  bool windowless = step.kind == ScriptStep::Kind::Message || step.kind == ScriptStep::Kind::Stop ||
                    step.kind == ScriptStep::Kind::Popup;
  if (window_.empty() && !windowless) return fail("the step comes before any window line");
  steps_.push_back(std::move(step));
  return true;
}

std::string DescribeStep(const ScriptStep& step) {
  std::string where = step.window.empty() ? "" : "window \"" + step.window + "\": ";
  return where + step.source;
}

}  // namespace runtime

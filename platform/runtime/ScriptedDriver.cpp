/*
 * Plays parsed script steps against the runtime's windows as though a user sat there. One cursor
 * runs through the steps: a window that wants input takes the next one through NextAction, which
 * settles expect steps itself until it reaches one that yields an action, while a message box,
 * stop prompt or popup menu takes its step through TakeQuestionStep. Failures gather in one list,
 * and an abort also throws to end the play. The play state has no lock, unlike the SQL record, and
 * Finish belongs at the end because it moves the cursor past the last step.
 */
#include "platform/runtime/ScriptedDriver.h"

#include "platform/core/Text.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"

namespace runtime {

namespace {

using Kind = ScriptStep::Kind;

// A caption as a user reads it: without the '&' that marks the access key.
std::string Plain(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A doubled && is one literal '&', and a lone '&' at the very end is kept: "Save && &Close"
    // becomes "Save & Close".
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return std::string(core::Trim(plain));
}

bool SameShown(std::string_view a, std::string_view b) {
  return Plain(a) == Plain(b);
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string At(const ScriptStep& step) {
  return "line " + std::to_string(step.line) + ": ";
}

// The caption must match exactly, including case and any '&', while label, resource and "resource
// label" match in any case.
bool Matches(const Window& window, const std::string& name) {
  return window.ShownCaption() == name || core::EqualsIgnoreCase(window.Label(), name) ||
         core::EqualsIgnoreCase(window.Resource(), name) ||
         core::EqualsIgnoreCase(window.Resource() + " " + window.Label(), name);
}

// What the user reads in a control, as scripts compare it.
std::string ShownValue(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Check:
      return c.Checked() ? "on" : "off";
    // With no radio chosen, the option's own value is compared instead, so a value that belongs to
    // no radio can still be expected.
    case ControlKind::Option: {
      const Control* radio = c.ChosenRadio();
      return radio != nullptr ? Plain(radio->ShownText())
                              : std::string(core::Trim(c.Value().AsText()));
    }
    // Choice counts tabs from 1; a choice outside the sheet's tabs reads as an empty text rather
    // than indexing past the vector.
    case ControlKind::Sheet: {
      auto tabs = c.Tabs();
      return c.Choice() >= 1 && c.Choice() <= static_cast<int>(tabs.size())
                 ? Plain(tabs[static_cast<size_t>(c.Choice() - 1)]->ShownText())
                 : "";
    }
    // A list is read by the first column of its selected row; selection 0 means no row and reads
    // as empty.
    case ControlKind::List:
      return c.Selection() > 0 ? std::string(core::Trim(c.CellText(c.Selection(), 1))) : "";
    case ControlKind::DropList:
      return c.Selection() > 0 ? std::string(core::Trim(c.CellText(c.Selection(), 1)))
                               : std::string(core::Trim(c.ScreenText()));
    case ControlKind::Prompt:
    case ControlKind::Button:
    case ControlKind::Group:
    case ControlKind::Tab:
    case ControlKind::Radio:
    case ControlKind::Image:
    case ControlKind::Region:
      return Plain(c.ShownText());
    case ControlKind::String:
      return c.UseName().empty() ? Plain(c.ShownText()) : std::string(core::Trim(c.ScreenText()));
    default:
      return std::string(core::Trim(c.ScreenText()));
  }
}

// The row of a list or drop list that shows the text in one of its columns, or 0.
size_t RowShowing(const Control& c, std::string_view text) {
  // Rows are searched from the top and the first match wins, so a text found in several rows picks
  // the uppermost. Case counts, blanks at the ends do not, and an empty text matches the first
  // blank cell.
  for (size_t row = 1; row <= c.Rows(); ++row) {
    for (size_t column = 1; column <= c.Format().Columns().size(); ++column) {
      if (core::Trim(c.CellText(row, column)) == core::Trim(text)) return row;
    }
  }
  return 0;
}

}  // namespace

std::string WindowName(const Window& window) {
  return Quoted(window.ShownCaption()) + " (" + window.Resource() + " " + window.Label() + ")";
}

ScriptedDriver::ScriptedDriver(Script script) : script_(std::move(script)) {}

void ScriptedDriver::RecordSql(std::string text) {
  std::lock_guard lock(sqlMutex_);
  sql_.push_back(std::move(text));
}

// Returns a copy made under the lock, so the caller can go through it while other threads keep
// recording.
std::vector<std::string> ScriptedDriver::Sql() const {
  std::lock_guard lock(sqlMutex_);
  return sql_;
}

// Moving the cursor to the end keeps a second call from reporting the same unreached steps again.
std::vector<std::string> ScriptedDriver::Finish() {
  for (size_t i = cursor_; i < script_.Steps().size(); ++i) {
    const ScriptStep& s = script_.Steps()[i];
    failures_.push_back(At(s) + "step not reached: " + DescribeStep(s));
  }
  cursor_ = script_.Steps().size();
  return failures_;
}

const ScriptStep* ScriptedDriver::Next() const {
  return cursor_ < script_.Steps().size() ? &script_.Steps()[cursor_] : nullptr;
}

// The failure is recorded before the throw, so it stays in the list whoever catches the exception.
void ScriptedDriver::Abort(const std::string& failure) {
  failures_.push_back(failure);
  throw ScriptAbort(failure);
}

void ScriptedDriver::Fail(const std::string& failure) {
  failures_.push_back(failure);
  Log("  FAILED " + failure);
}

void ScriptedDriver::Log(const std::string& line) const {
  if (log_) log_(line);
}

// Loops because expect steps are checked on the spot and give the window nothing to do; a wait
// step or a playable action leaves the loop. Each step must fit the asking window, or the play
// aborts.
UserAction ScriptedDriver::NextAction(Window& window) {
  for (;;) {
    const ScriptStep* s = Next();
    // A window seen for the first time gets an entry of false here. The flag changes just the
    // wording of an abort: "unexpected window" before its first step, "waits for the user"
    // afterwards.
    bool known = matched_[&window];
    std::string who = known ? "window " + WindowName(window) + " waits for the user"
                            : "unexpected window " + WindowName(window);
    if (s == nullptr) Abort(who + ": the script has ended");
    if (!s->window.empty() && !Matches(window, s->window)) {
      Abort(who + ": the script expects window " + Quoted(s->window) + " (line " +
            std::to_string(s->line) + ")");
    }
    // These steps are consumed by Message, Stop and Popup while the window is busy. Meeting one
    // here means the window has come back for input without asking the expected question.
    if (s->kind == Kind::Message || s->kind == Kind::Stop || s->kind == Kind::Popup) {
      Abort(who + ": the script expects " + s->source + " (line " + std::to_string(s->line) + ")");
    }
    // The cursor moves on before the step is played, so a step that fails or aborts is not listed
    // again by Finish as not reached, and a question raised by the action finds the step after it.
    matched_[&window] = true;
    ++cursor_;
    Log("  " + DescribeStep(*s));
    if (s->kind == Kind::Expect) {
      if (auto failure = Check(window, *s)) Fail(At(*s) + *failure);
      continue;
    }
    // The wait blocks this thread inside NextAction. A timeout ends the play, since the later
    // steps would run against a window that had not received its event.
    if (s->kind == Kind::Wait) {
      if (!window.WaitForPostFromAnotherThread(waitTimeout_)) {
        Abort(At(*s) + "no event was posted to window " + WindowName(window));
      }
      return UserAction::Woken();
    }
    // Remembered so that ActionRefused, which is called after this method has returned, can name
    // the step that caused the refusal.
    playing_ = s;
    return ActionFor(window, *s);
  }
}

UserAction ScriptedDriver::ActionFor(Window& window, const ScriptStep& s) {
  // Actions on the window as a whole come first because they name no control; the lookup below
  // would abort on them. A key step passes here only when it names no control.
  if (s.kind == Kind::Close) return UserAction::CloseWindow();
  if (s.kind == Kind::Resize) return UserAction::ResizeTo(s.width, s.height);
  if (s.kind == Kind::Toolbar) return UserAction::ToolbarButton(s.key);
  if (s.kind == Kind::Key && s.control.empty()) return UserAction::PressKey(s.key);

  Control* c = window.Find(s.control);
  if (c == nullptr) Abort(At(s) + "window " + WindowName(window) + " has no control " + s.control);
  // A row number from the script is used as it stands; 0 means the row was given by text and must
  // be looked up. The text is searched only for the step kinds that call this.
  auto rowOf = [&](const Control& list) {
    if (s.row != 0) return s.row;
    size_t row = RowShowing(list, s.value);
    if (row == 0) Abort(At(s) + s.control + " shows no row " + Quoted(s.value));
    return row;
  };
  switch (s.kind) {
    case Kind::Press:
      return UserAction::PressButton(c->Number());
    case Kind::Focus:
      return UserAction::FocusOn(c->Number());
    case Kind::Key:
      return UserAction::PressKey(s.key, c->Number());
    // Lists take a row selection; all other controls, drop lists among them, take an entry
    // selection.
    case Kind::Choose:
      return c->Kind() == ControlKind::List ? UserAction::SelectRow(c->Number(), rowOf(*c))
                                            : UserAction::SelectEntry(c->Number(), rowOf(*c));
    case Kind::DoubleClick:
      return UserAction::DoubleClick(c->Number(), rowOf(*c));
    case Kind::Header:
      return UserAction::ClickHeader(c->Number(), s.row);
    case Kind::Scroll:
      return UserAction::ScrollList(c->Number(), s.key);
    // The step may name the tab itself, or its sheet together with the tab's text, which is
    // compared without access key marks.
    case Kind::Tab: {
      if (c->Kind() == ControlKind::Tab) return UserAction::SelectTab(c->Number());
      for (Control* tab : c->Tabs()) {
        if (SameShown(tab->ShownText(), s.value)) return UserAction::SelectTab(tab->Number());
      }
      Abort(At(s) + s.control + " has no tab " + Quoted(s.value));
    }
    // What setting means depends on the control, so it is decided by the second switch below.
    case Kind::Set:
      break;
    default:
      Abort(At(s) + "cannot play " + s.source);
  }
  switch (c->Kind()) {
    // Accepts on and off in any case, or the control's own true and false values exactly. With a
    // true value of "Y", setting "Y" gives on; a text that fits both sides also counts as on.
    case ControlKind::Check: {
      bool on = core::EqualsIgnoreCase(s.value, "on") || s.value == c->TrueValue();
      bool off = core::EqualsIgnoreCase(s.value, "off") || s.value == c->FalseValue();
      if (!on && !off) Abort(At(s) + s.control + " is a check box: set it on or off");
      return UserAction::Check(c->Number(), on);
    }
    // A radio can be named by its shown text or its radio value, and the first child that fits
    // either is chosen. Abort does not return, so control cannot run on into the Radio case.
    case ControlKind::Option:
      for (Control* radio : c->Children()) {
        if (radio->Kind() == ControlKind::Radio &&
            (SameShown(radio->ShownText(), s.value) || radio->RadioValue() == s.value)) {
          return UserAction::SelectRadio(radio->Number());
        }
      }
      Abort(At(s) + s.control + " has no radio " + Quoted(s.value));
    case ControlKind::Radio:
      return UserAction::SelectRadio(c->Number());
    // The shown text is tried before the stored value, so when a text is the display of one entry
    // and the value of another, the displayed one is chosen.
    case ControlKind::DropList: {
      size_t row = RowShowing(*c, s.value);
      if (row == 0) row = c->RowOfValue(core::Value(s.value));
      if (row == 0) Abort(At(s) + s.control + " has no entry " + Quoted(s.value));
      return UserAction::SelectEntry(c->Number(), row);
    }
    case ControlKind::List:
      return UserAction::SelectRow(c->Number(), rowOf(*c));
    case ControlKind::Sheet:
      for (Control* tab : c->Tabs()) {
        if (SameShown(tab->ShownText(), s.value)) return UserAction::SelectTab(tab->Number());
      }
      Abort(At(s) + s.control + " has no tab " + Quoted(s.value));
    default:
      return UserAction::TypeText(c->Number(), s.value);
  }
}

// Returns nothing when the expectation holds, otherwise the failure without its line number, which
// NextAction puts in front. It changes nothing in the driver, so the play can go on after a
// mismatch.
std::optional<std::string> ScriptedDriver::Check(Window& window, const ScriptStep& s) const {
  using E = ScriptStep::ExpectKind;
  // The caption belongs to the window, so it is settled before a control is looked up. Unlike the
  // control texts below, it is compared without trimming.
  if (s.expect == E::Caption) {
    if (window.ShownCaption() == s.value) return std::nullopt;
    return "the caption is " + Quoted(window.ShownCaption()) + ", not " + Quoted(s.value);
  }
  const Control* c = window.Find(s.control);
  if (c == nullptr) return "window " + WindowName(window) + " has no control " + s.control;
  // Blanks at either end are ignored on both sides, but the report quotes the texts untrimmed.
  auto differs = [&](const std::string& what, const std::string& shown,
                     const std::string& wanted) -> std::optional<std::string> {
    if (core::Trim(shown) == core::Trim(wanted)) return std::nullopt;
    return s.control + " " + what + Quoted(shown) + ", not " + Quoted(wanted);
  };
  switch (s.expect) {
    case E::Value:
      return differs("shows ", ShownValue(*c), s.value);
    case E::Text:
      return differs("reads ", Plain(c->ShownText()), s.value);
    case E::State: {
      // A state word not listed here leaves this false, so it is reported as not holding instead
      // of passing unnoticed.
      bool holds = false;
      if (s.state == "enabled") holds = c->IsEnabled();
      if (s.state == "disabled") holds = !c->IsEnabled();
      if (s.state == "hidden") holds = c->IsHiddenInWindow();
      if (s.state == "visible") holds = !c->IsHiddenInWindow();
      if (s.state == "readonly") holds = c->ReadOnly();
      if (s.state == "editable") holds = !c->ReadOnly();
      if (s.state == "required") holds = c->Required();
      if (s.state == "optional") holds = !c->Required();
      if (s.state == "password") holds = c->IsPassword();
      if (s.state == "focused") holds = window.FocusField() == c->Number();
      if (holds) return std::nullopt;
      return s.control + " is not " + s.state;
    }
    case E::Rows:
      if (c->Rows() == s.row) return std::nullopt;
      return s.control + " shows " + std::to_string(c->Rows()) + " rows, not " +
             std::to_string(s.row);
    // An expected row of 0 asks that nothing is selected.
    case E::Selected:
      if (c->Selection() == s.row) return std::nullopt;
      return s.control + " has row " + std::to_string(c->Selection()) + " selected, not " +
             std::to_string(s.row);
    // Cells are compared from column 1 in order, and columns beyond the given cells are not looked
    // at: two cells against a row of five check columns 1 and 2. More cells than columns is a
    // failure.
    case E::Row: {
      if (s.row < 1 || s.row > c->Rows()) {
        return s.control + " has no row " + std::to_string(s.row) + " (it shows " +
               std::to_string(c->Rows()) + ")";
      }
      for (size_t i = 0; i < s.cells.size(); ++i) {
        if (i >= c->Format().Columns().size()) return s.control + " has fewer columns";
        std::string shown(core::Trim(c->CellText(s.row, i + 1)));
        if (shown != core::Trim(s.cells[i])) {
          return s.control + " row " + std::to_string(s.row) + " column " + std::to_string(i + 1) +
                 " shows " + Quoted(shown) + ", not " + Quoted(s.cells[i]);
        }
      }
      return std::nullopt;
    }
    case E::Header:
      if (s.row < 1 || s.row > c->Format().Columns().size()) {
        return s.control + " has no column " + std::to_string(s.row);
      }
      return differs("header " + std::to_string(s.row) + " reads ", c->ShownHeader(s.row), s.value);
    case E::Group: {
      if (s.row < 1 || s.row > c->Format().Columns().size()) {
        return s.control + " has no column " + std::to_string(s.row);
      }
      const ListColumnGroup* group = c->GroupOf(s.row);
      // An empty expected text is how a script says that the column stands in no group.
      if (group == nullptr) {
        if (s.value.empty()) return std::nullopt;
        return s.control + " column " + std::to_string(s.row) + " stands in no group, not under " +
               Quoted(s.value);
      }
      return differs("column " + std::to_string(s.row) + " stands under ",
                     c->ShownGroupHeader(*group), s.value);
    }
    // The width is compared as text, so a script must write 40, not 040. Script columns count from
    // 1, the vector from 0.
    case E::Width: {
      const auto& columns = c->Format().Columns();
      if (s.row < 1 || s.row > columns.size()) {
        return s.control + " has no column " + std::to_string(s.row);
      }
      return differs("column " + std::to_string(s.row) + " is wide ",
                     std::to_string(columns[s.row - 1].width), s.value);
    }
    // The expected tab may be given by its text or by its number, so "2" holds while the second
    // tab is chosen.
    case E::Tab: {
      std::string shown = ShownValue(*c);
      if (SameShown(shown, s.value) || std::to_string(c->Choice()) == s.value) return std::nullopt;
      return s.control + " shows tab " + Quoted(shown) + ", not " + Quoted(s.value);
    }
    // Already answered before the switch.
    case E::Caption:
      break;
  }
  return std::nullopt;
}

void ScriptedDriver::Wake(Window&) {
  // Wait steps block on the window's queue itself, so there is nothing to interrupt.
}

// No step is named when the refusal comes before the first action has been played.
void ScriptedDriver::ActionRefused(Window& window, const UserAction&, const std::string& why) {
  std::string step = playing_ != nullptr ? At(*playing_) + playing_->source + ": " : "";
  Abort(step + "window " + WindowName(window) + " refused the action: " + why);
}

// A rejected text is recorded and logged but is not a failure, so the play goes on and a test can
// look at Rejections afterwards.
void ScriptedDriver::InputRejected(Window&, Control& control, const std::string& why) {
  rejections_.push_back(control.Equate() + ": " + why);
  Log("  rejected " + rejections_.back());
}

// The cursor moves only when kind and window both fit. After an abort here the step is still
// pending, and Finish lists it as not reached. A null window skips the window check. The reference
// points into the script's own steps, which the driver does not change while playing.
const ScriptStep& ScriptedDriver::TakeQuestionStep(Kind kind, const std::string& what,
                                                   Window* window) {
  const ScriptStep* s = Next();
  std::string where = window != nullptr ? " in window " + WindowName(*window) : "";
  if (s == nullptr) Abort("unexpected " + what + where + ": the script has ended");
  if (s->kind != kind) {
    Abort("unexpected " + what + where + ": the script expects " + s->source + " (line " +
          std::to_string(s->line) + ")");
  }
  if (!s->window.empty() && window != nullptr && !Matches(*window, s->window)) {
    Abort("unexpected " + what + where + ": the script expects it in window " + Quoted(s->window) +
          " (line " + std::to_string(s->line) + ")");
  }
  ++cursor_;
  return *s;
}

int ScriptedDriver::Message(const MessageBox& box) {
  std::string what = "message " + Quoted(box.caption) + " " + Quoted(box.text);
  const ScriptStep& s = TakeQuestionStep(Kind::Message, what, box.window);
  // A wrong caption or text is recorded as a failure, yet the step counts as used and its answer
  // is still given, so the following steps stay aligned.
  if (s.caption != box.caption || s.value != box.text) {
    Fail(At(s) + "the " + what + " is shown, the script expects " + Quoted(s.caption) + " " +
         Quoted(s.value));
  }
  int answer = box.defaultButton;
  if (!s.answer.empty()) {
    int wanted = ParseButtonName(s.answer);
    // Button numbers are bits and box.buttons is the set on offer. A name outside that set is a
    // failure, and the default button answers so that the play can continue.
    if ((wanted & box.buttons) == 0) {
      Fail(At(s) + "the message has no button " + s.answer);
    } else {
      answer = wanted;
    }
  }
  messages_.push_back({box.caption, box.text, answer});
  Log("  " + what + " -> " + std::string(ButtonName(answer)));
  return answer;
}

bool ScriptedDriver::Stop(const std::string& text, Window* window) {
  const ScriptStep& s = TakeQuestionStep(Kind::Stop, "stop prompt " + Quoted(text), window);
  if (s.value != text) {
    Fail(At(s) + "the stop prompt reads " + Quoted(text) + ", the script expects " +
         Quoted(s.value));
  }
  // Anything but "ignore", an empty answer included, aborts.
  bool abort = !core::EqualsIgnoreCase(s.answer, "ignore");
  messages_.push_back({"Stop", text, abort ? button::kAbort : button::kIgnore});
  Log("  stop " + Quoted(text) + (abort ? " -> abort" : " -> ignore"));
  return abort;
}

// Returns the entry's position from 1, or 0 when nothing is chosen. A leading '~' marks an entry
// that cannot be chosen, but it still counts: in "Cut", "~Copy", "Paste" the text "Paste" gives 3,
// while "Copy" gives a failure and 0.
int ScriptedDriver::Popup(const std::vector<std::string>& entries, Window* window) {
  const ScriptStep& s = TakeQuestionStep(Kind::Popup, "popup menu", window);
  Log("  " + s.source);
  // An empty text means the script dismisses the menu without a choice.
  if (s.value.empty()) return 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    bool off = !entries[i].empty() && entries[i][0] == '~';
    if (!SameShown(off ? entries[i].substr(1) : entries[i], s.value)) continue;
    if (off) {
      Fail(At(s) + "the popup entry " + Quoted(s.value) + " cannot be chosen");
      return 0;
    }
    return static_cast<int>(i + 1);
  }
  Fail(At(s) + "the popup menu has no entry " + Quoted(s.value));
  return 0;
}

void ScriptedDriver::WindowOpened(Window& window) {
  // An index is kept rather than a pointer, because windows_ may move its elements as it grows.
  openIndex_[&window] = windows_.size();
  windows_.push_back({window.Resource(), window.Label(), window.ShownCaption()});
}

// The record in windows_ stays for the test to read; the entries keyed by address must go, as a
// later window may be created at the same address and would pass for this one.
void ScriptedDriver::WindowClosed(Window& window) {
  openIndex_.erase(&window);
  matched_.erase(&window);
}

void ScriptedDriver::WindowChanged(Window& window, WindowChange change) {
  // Other changes cannot alter the recorded caption. A change of texts can, since the shown
  // caption may be translated anew.
  if (change != WindowChange::Caption && change != WindowChange::Texts) return;
  auto it = openIndex_.find(&window);
  if (it != openIndex_.end()) windows_[it->second].caption = window.ShownCaption();
}

}  // namespace runtime

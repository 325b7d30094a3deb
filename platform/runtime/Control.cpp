#include "platform/runtime/Control.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/core/Text.h"
#include "platform/core/TextFit.h"
#include "platform/core/Utf8.h"
#include "platform/core/ValueError.h"
#include "platform/runtime/FieldText.h"
#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Window.h"

namespace runtime {

namespace {

// The fixed entries of a drop list as its resource gives them: "Include|#I" shows
// "Include" and gives the value "I"; an entry without a value gives its text.
struct FixedEntry {
  std::string text;
  std::string value;
};

std::unique_ptr<QueueBase> MakeFixedEntries(const std::vector<std::string>& from) {
  auto queue = std::make_unique<Queue<FixedEntry>>(std::vector<QueueField<FixedEntry>>{
      {"Text", &FixedEntry::text}, {"Value", &FixedEntry::value}});
  for (const std::string& entry : from) {
    size_t mark = entry.find("|#");
    if (mark == std::string::npos) {
      queue->Add({entry, entry});
    } else {
      queue->Add({entry.substr(0, mark), entry.substr(mark + 2)});
    }
  }
  return queue;
}

bool SameValue(const core::Value& a, const core::Value& b) {
  if (a.IsNumber() || b.IsNumber()) {
    if (a.LooksNumeric() && b.LooksNumeric()) return a.AsNumber() == b.AsNumber();
  }
  return core::TextEqual(a.AsText(), b.AsText());
}

}  // namespace

Control::Control(Window& window, int number, const ControlDefinition& d)
    : window_(&window),
      number_(number),
      kind_(d.kind),
      equate_(d.equate),
      useName_(d.use),
      text_(d.text),
      tip_(d.tip),
      icon_(d.icon),
      disabled_(d.disabled),
      hidden_(d.hidden),
      readOnly_(d.readOnly),
      required_(d.required),
      skip_(d.skip),
      isDefault_(d.isDefault),
      password_(d.password),
      keys_(d.keys),
      alerts_(d.alerts),
      trueValue_(d.trueValue),
      falseValue_(d.falseValue),
      radioValue_(d.value),
      low_(d.low),
      high_(d.high),
      step_(d.step) {
  if (!d.picture.empty()) picture_ = core::Picture::Of(d.picture);
  bool listLike =
      kind_ == ControlKind::List || kind_ == ControlKind::DropList || kind_ == ControlKind::Combo;
  if (listLike) {
    SetFormat(d.format.empty() ? "80L@s255@" : d.format);
    if (!d.from.empty()) {
      ownEntries_ = MakeFixedEntries(d.from);
      from_ = ownEntries_.get();
      valueField_ = 2;
    }
  }
  if (kind_ == ControlKind::Check) ownValue_ = core::Value(falseValue_);
  if (kind_ == ControlKind::Progress) ownValue_ = core::Value(low_);
  screenText_ = FormatForScreen(Value());
}

void Control::Notify(unsigned changes) {
  window_->Notify(*this, changes);
}

void Control::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Notify(change::kText);
}

std::string Control::ShownText() const {
  return window_->Translate(text_);
}

void Control::SetTip(std::string tip) {
  if (tip == tip_) return;
  tip_ = std::move(tip);
  Notify(change::kText);
}

std::string Control::ShownTip() const {
  return window_->Translate(tip_);
}

void Control::SetIcon(std::string icon) {
  if (icon == icon_) return;
  icon_ = std::move(icon);
  Notify(change::kText);
}

void Control::SetPicture(std::string_view picture) {
  if (picture.empty()) {
    picture_.reset();
  } else {
    picture_ = core::Picture::Of(picture);
  }
  Notify(change::kPicture);
  Refresh();
}

void Control::Bind(Variable variable) {
  use_ = variable;
  pendingInput_ = false;
  Refresh();
}

core::Value Control::Value() const {
  return use_.IsBound() ? use_.Get() : ownValue_;
}

core::Result<bool> Control::SetValue(const core::Value& value) {
  if (use_.IsBound()) {
    auto r = use_.Set(value);
    if (!r) return r;
  } else {
    ownValue_ = value;
  }
  pendingInput_ = false;
  Refresh();
  return true;
}

size_t Control::MaxLength() const {
  // Under a number, date, time or pattern picture the typed text is read, not kept.
  if (picture_ && picture_->GetKind() != core::Picture::Kind::String) return 0;
  size_t limit = use_.IsBound() ? use_.TextLength() : 0;
  if (picture_) {
    size_t width = static_cast<size_t>(picture_->Width());
    limit = limit == 0 ? width : std::min(limit, width);
  }
  return limit;
}

std::optional<std::string> Control::RefusalOfTyped(std::string_view text) const {
  size_t limit = MaxLength();
  core::TextFit fit = core::TextFit::Of(text, limit == 0 ? SIZE_MAX : limit);
  // A password's blanks are part of it, not padding: one that fits only without them
  // does not fit.
  if (password_ && fit.Ok() && fit.kept.size() != text.size()) {
    fit.status = core::TextFit::Status::TooLong;
    fit.characters = core::CharacterCount(text);
  }
  switch (fit.status) {
    case core::TextFit::Status::Fits:
      return std::nullopt;
    case core::TextFit::Status::TooLong:
      return "the field takes at most " + std::to_string(limit) + " characters, not " +
             std::to_string(fit.characters);
    case core::TextFit::Status::InvalidUtf8:
      break;
  }
  return core::InvalidUtf8Text(text);
}

std::string Control::FormatForScreen(const core::Value& value) const {
  if (kind_ == ControlKind::Check) return Checked() ? "on" : "off";
  return FormatValue(value, GetPicture());
}

void Control::SetScreenText(std::string text, bool pending) {
  pendingInput_ = pending;
  if (text == screenText_) return;
  screenText_ = std::move(text);
  Notify(change::kValue);
}

void Control::Refresh() {
  unsigned changes = 0;
  if (!pendingInput_) {
    std::string shown = FormatForScreen(Value());
    if (shown != screenText_) {
      screenText_ = std::move(shown);
      changes |= change::kValue;
    }
  }
  if (kind_ == ControlKind::Sheet && use_.IsBound()) {
    int tab = static_cast<int>(use_.Get().AsNumber().ToInteger());
    if (tab >= 1 && tab != choice_ && tab <= static_cast<int>(Tabs().size())) {
      choice_ = tab;
      changes |= change::kSelection;
    }
  }
  if (from_ != nullptr) {
    if (from_->Version() != shownVersion_) {
      shownVersion_ = from_->Version();
      changes |= change::kList;
    }
    if (selection_ > from_->Records()) {
      selection_ = from_->Records();
      changes |= change::kSelection;
    }
    if ((kind_ == ControlKind::DropList || kind_ == ControlKind::Combo) && use_.IsBound()) {
      size_t row = RowOfValue(use_.Get());
      if (row != 0 && row != selection_) {
        selection_ = row;
        changes |= change::kSelection;
      }
    }
  }
  if (changes) Notify(changes);
}

std::optional<std::string> Control::TakeInput() {
  if (!pendingInput_) return std::nullopt;
  bool numeric = use_.IsBound() ? use_.IsNumeric() : ownValue_.IsNumber();
  auto parsed = password_ ? TypedPassword() : ParseText(screenText_, GetPicture(), numeric);
  if (!parsed) return parsed.Error();
  if (kind_ == ControlKind::Spin) {
    core::Decimal n = parsed->AsNumber();
    if (n < core::Decimal(low_) || n > core::Decimal(high_)) {
      return "\"" + screenText_ + "\" is outside " + std::to_string(low_) + " to " +
             std::to_string(high_);
    }
  }
  if (use_.IsBound()) {
    auto r = use_.Set(*parsed);
    if (!r) return r.Error();
  } else {
    ownValue_ = *parsed;
  }
  pendingInput_ = false;
  Refresh();
  return std::nullopt;
}

core::Result<core::Value> Control::TypedPassword() const {
  // Every character counts, a blank at either end too, so that a password is set as it is
  // typed at the login; one longer than the picture allows is refused without being shown.
  const core::Picture* picture = GetPicture();
  if (picture != nullptr && picture->GetKind() == core::Picture::Kind::String &&
      core::CharacterCount(screenText_) > static_cast<size_t>(picture->Width())) {
    return core::Result<core::Value>::Failure("the password is longer than " +
                                              std::to_string(picture->Width()) + " characters");
  }
  return core::Value(screenText_);
}

void Control::SetDisabled(bool disabled) {
  if (disabled == disabled_) return;
  disabled_ = disabled;
  Notify(change::kState);
}

void Control::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  Notify(change::kState);
}

bool Control::IsEnabled() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (c->disabled_) return false;
  }
  return true;
}

bool Control::IsHiddenInWindow() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (c->hidden_) return true;
  }
  return false;
}

bool Control::IsVisible() const {
  if (IsHiddenInWindow()) return false;
  // A control on a tab shows only while its tab is in front.
  for (const Control* c = parent_; c != nullptr; c = c->parent_) {
    if (c->kind_ != ControlKind::Tab || c->parent_ == nullptr) continue;
    auto tabs = c->parent_->Tabs();
    int choice = c->parent_->choice_;
    if (choice < 1 || choice > static_cast<int>(tabs.size()) || tabs[choice - 1] != c) return false;
  }
  return true;
}

Control* Control::EnclosingTab() const {
  for (Control* c = parent_; c != nullptr; c = c->parent_) {
    if (c->kind_ == ControlKind::Tab) return c;
  }
  return nullptr;
}

void Control::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Notify(change::kState);
}

void Control::SetRequired(bool required) {
  if (required == required_) return;
  required_ = required;
  Notify(change::kState);
}

void Control::SetSkip(bool skip) {
  if (skip == skip_) return;
  skip_ = skip;
  Notify(change::kState);
}

void Control::SetAcceptsWhileDisabled(bool accepts) {
  if (accepts == acceptsWhileDisabled_) return;
  acceptsWhileDisabled_ = accepts;
  Notify(change::kState);
}

void Control::SetFontColor(int color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  Notify(change::kColour);
}

void Control::SetBackColor(int color) {
  if (color == backColor_) return;
  backColor_ = color;
  Notify(change::kColour);
}

void Control::Alert(int key) {
  if (!IsAlerted(key)) alerts_.push_back(key);
}

void Control::RemoveAlert(int key) {
  std::erase(alerts_, key);
}

bool Control::IsAlerted(int key) const {
  for (int k : alerts_) {
    if (k == key) return true;
  }
  return false;
}

bool Control::Checked() const {
  return SameValue(Value(), core::Value(trueValue_));
}

Control* Control::ChosenRadio() const {
  core::Value v = Value();
  for (Control* child : children_) {
    if (child->kind_ == ControlKind::Radio && SameValue(v, core::Value(child->radioValue_))) {
      return child;
    }
  }
  return nullptr;
}

std::vector<Control*> Control::Tabs() const {
  std::vector<Control*> tabs;
  for (Control* child : children_) {
    if (child->kind_ == ControlKind::Tab) tabs.push_back(child);
  }
  return tabs;
}

void Control::SetChoice(int tab) {
  if (tab < 1 || tab > static_cast<int>(Tabs().size())) {
    throw std::out_of_range(equate_ + " has no tab " + std::to_string(tab));
  }
  if (use_.IsBound()) use_.Set(core::Value(tab));
  if (tab == choice_) return;
  choice_ = tab;
  Notify(change::kSelection);
}

void Control::SetRange(int low, int high) {
  low_ = low;
  high_ = high;
  Notify(change::kState);
}

void Control::SetFormat(std::string_view format) {
  auto parsed = ListFormat::Parse(format);
  if (!parsed) throw core::ValueError(equate_ + ": " + parsed.Error());
  format_ = std::move(parsed).Value();
  columnPictures_.clear();
  for (const auto& column : format_.Columns()) {
    columnPictures_.push_back(
        column.picture.empty() ? std::nullopt
                               : std::optional<core::Picture>(core::Picture::Of(column.picture)));
  }
  Notify(change::kList);
}

void Control::CheckColumn(size_t column) const {
  if (column < 1 || column > format_.Columns().size()) {
    throw std::out_of_range(equate_ + " has no column " + std::to_string(column));
  }
}

void Control::SetHeader(size_t column, std::string header) {
  CheckColumn(column);
  format_.Columns()[column - 1].header = std::move(header);
  Notify(change::kList);
}

std::string Control::ShownHeader(size_t column) const {
  CheckColumn(column);
  return window_->Translate(format_.Columns()[column - 1].header);
}

void Control::SetColumnPicture(size_t column, std::string_view picture) {
  CheckColumn(column);
  format_.Columns()[column - 1].picture = std::string(picture);
  columnPictures_[column - 1] =
      picture.empty() ? std::nullopt : std::optional<core::Picture>(core::Picture::Of(picture));
  Notify(change::kList);
}

void Control::SetColumnGroups(std::vector<ListColumnGroup> groups) {
  size_t after = 0;  // the last column of the group before
  for (const ListColumnGroup& group : groups) {
    CheckColumn(group.first);
    CheckColumn(group.last);
    if (group.first > group.last || group.first <= after) {
      throw std::invalid_argument(equate_ + ": the column group \"" + group.header +
                                  "\" runs backwards or into the group before it");
    }
    after = group.last;
  }
  columnGroups_ = std::move(groups);
  Notify(change::kList);
}

const ListColumnGroup* Control::GroupOf(size_t column) const {
  for (const ListColumnGroup& group : columnGroups_) {
    if (column >= group.first && column <= group.last) return &group;
  }
  return nullptr;
}

std::string Control::ShownGroupHeader(const ListColumnGroup& group) const {
  return window_->Translate(group.header);
}

void Control::SetFrom(QueueBase& queue) {
  from_ = &queue;
  ownEntries_.reset();
  valueField_ = 1;
  selection_ = queue.Records() > 0 ? 1 : 0;
  shownVersion_ = queue.Version();
  Notify(change::kList | change::kSelection);
}

void Control::SetEntries(const std::vector<std::string>& from) {
  ownEntries_ = MakeFixedEntries(from);
  from_ = ownEntries_.get();
  valueField_ = 2;
  selection_ = from_->Records() > 0 ? 1 : 0;
  shownVersion_ = from_->Version();
  Notify(change::kList | change::kSelection);
  Refresh();  // the entry the use variable already holds, if it is one of the new ones
}

void Control::SetSelection(size_t row) {
  if (row > Rows()) row = Rows();
  if (row == selection_) return;
  selection_ = row;
  Notify(change::kSelection);
}

std::string Control::CellText(size_t row, size_t column) const {
  CheckColumn(column);
  const ListColumn& c = format_.Columns()[column - 1];
  if (from_ == nullptr || c.valueField > from_->FieldCount()) return "";
  const auto& picture = columnPictures_[column - 1];
  return FormatValue(from_->Field(row, c.valueField), picture ? &*picture : nullptr);
}

std::string Control::CellIcon(size_t row, size_t column) const {
  CheckColumn(column);
  const ListColumn& c = format_.Columns()[column - 1];
  if (from_ == nullptr || c.iconField == 0 || c.iconField > from_->FieldCount()) return "";
  int number = static_cast<int>(from_->Field(row, c.iconField).AsNumber().ToInteger());
  auto it = iconNames_.find(number);
  return it == iconNames_.end() ? "" : it->second;
}

CellColours Control::CellColour(size_t row, size_t column) const {
  CheckColumn(column);
  const ListColumn& c = format_.Columns()[column - 1];
  CellColours colours;
  if (from_ == nullptr || c.colourField == 0 || c.colourField + 3 > from_->FieldCount()) {
    return colours;
  }
  auto at = [&](size_t i) {
    return static_cast<int>(from_->Field(row, c.colourField + i).AsNumber().ToInteger());
  };
  colours.foreground = at(0);
  colours.background = at(1);
  colours.selectedForeground = at(2);
  colours.selectedBackground = at(3);
  return colours;
}

void Control::SetIconName(int number, std::string name) {
  iconNames_[number] = std::move(name);
  Notify(change::kList);
}

size_t Control::RowOfValue(const core::Value& value) const {
  if (from_ == nullptr || valueField_ > from_->FieldCount()) return 0;
  for (size_t row = 1; row <= from_->Records(); ++row) {
    if (SameValue(from_->Field(row, valueField_), value)) return row;
  }
  return 0;
}

}  // namespace runtime

#pragma once
// One control of a window model: its kind, equate and number, texts, picture, use
// variable, states, colours and, for lists and drop lists, the queue it shows through its
// column format. Changes are told to the window's UI driver. A control belongs to its
// window and is used on the window's thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Variable.h"
#include "platform/runtime/WindowDefinition.h"

namespace runtime {

class Window;

// Colours are 0xRRGGBB; kColorNone leaves the front end's default.
inline constexpr int kColorNone = -1;
inline constexpr int kColorBlack = 0x000000;
inline constexpr int kColorWhite = 0xFFFFFF;
inline constexpr int kColorRed = 0xFF0000;
inline constexpr int kColorGreen = 0x008000;
inline constexpr int kColorBlue = 0x0000FF;
inline constexpr int kColorGray = 0x808080;

// The colours a list cell asks for; kColorNone where its queue gives none.
struct CellColours {
  int foreground = kColorNone, background = kColorNone;
  int selectedForeground = kColorNone, selectedBackground = kColorNone;
};

class Control {
 public:
  Control(Window& window, int number, const ControlDefinition& definition);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Window& GetWindow() const { return *window_; }
  int Number() const { return number_; }
  ControlKind Kind() const { return kind_; }
  const std::string& Equate() const { return equate_; }
  const std::string& UseName() const { return useName_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }

  // Texts as the program set them, and as shown (through the window's translator).
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  std::string ShownText() const;
  const std::string& Tip() const { return tip_; }
  void SetTip(std::string tip);
  std::string ShownTip() const;
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string icon);

  // The display picture; setting one that does not parse is a programming error.
  const core::Picture* GetPicture() const { return picture_ ? &*picture_ : nullptr; }
  void SetPicture(std::string_view picture);

  // The use variable. Unbound controls keep their value themselves.
  void Bind(Variable variable);
  const Variable& Use() const { return use_; }
  core::Value Value() const;
  // Sets the value as the program would assign the use variable, then shows it.
  core::Result<bool> SetValue(const core::Value& value);

  // The most characters the user may type: the length of an @s picture or what a
  // STRING or CSTRING use variable holds, whichever is less; 0 where neither limits it
  // (also under other pictures, which read the text rather than keep it). Characters of
  // any script count one each.
  size_t MaxLength() const;
  // Why the control cannot take the typed text (longer than MaxLength, not UTF-8), or
  // none; trailing blanks beyond the limit are padding and do not count, except in a
  // password.
  std::optional<std::string> RefusalOfTyped(std::string_view text) const;

  // What the control shows: the formatted value, or the text the user typed and has not
  // yet been taken into the variable.
  const std::string& ScreenText() const { return screenText_; }
  bool HasPendingInput() const { return pendingInput_; }

  // States. Enabled and Visible also look at the enclosing controls.
  bool Disabled() const { return disabled_; }
  void SetDisabled(bool disabled);
  void Enable() { SetDisabled(false); }
  void Disable() { SetDisabled(true); }
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden);
  void Hide() { SetHidden(true); }
  void Unhide() { SetHidden(false); }
  bool IsEnabled() const;
  // Hidden itself or inside a hidden control (a tab that is merely not in front counts as
  // shown).
  bool IsHiddenInWindow() const;
  // Shown to the user now: not hidden, and its tab, if any, in front.
  bool IsVisible() const;
  // The tab the control lies on, or none.
  Control* EnclosingTab() const;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool Required() const { return required_; }
  void SetRequired(bool required);
  bool Skip() const { return skip_; }
  void SetSkip(bool skip);
  // The second attribute kept beside the disabled state: a control the program disables
  // only to mark it inactive, whose accepted events (posted by the program itself) are
  // still to be taken. A control disabled for the user's rights never carries it.
  bool AcceptsWhileDisabled() const { return acceptsWhileDisabled_; }
  void SetAcceptsWhileDisabled(bool accepts);
  bool IsDefaultButton() const { return isDefault_; }
  // An entry whose text the front end never shows (a password), fixed by the resource.
  bool IsPassword() const { return password_; }

  int FontColor() const { return fontColor_; }
  void SetFontColor(int color);
  int BackColor() const { return backColor_; }
  void SetBackColor(int color);

  // Keys that press the control, and keys alerted on it.
  const std::vector<int>& Keys() const { return keys_; }
  void Alert(int key);
  void RemoveAlert(int key);
  bool IsAlerted(int key) const;

  // Check boxes.
  const std::string& TrueValue() const { return trueValue_; }
  const std::string& FalseValue() const { return falseValue_; }
  bool Checked() const;
  // Radios: the value the option takes when the radio is chosen.
  const std::string& RadioValue() const { return radioValue_; }
  // Options: the radio whose value the option holds, or none.
  Control* ChosenRadio() const;
  // Sheets: the tabs and the 1-based number of the tab in front.
  std::vector<Control*> Tabs() const;
  int Choice() const { return choice_; }
  void SetChoice(int tab);
  // Spins and progress bars.
  int Low() const { return low_; }
  int High() const { return high_; }
  int Step() const { return step_; }
  void SetRange(int low, int high);

  // Lists, drop lists and combos.
  const ListFormat& Format() const { return format_; }
  void SetFormat(std::string_view format);
  void SetHeader(size_t column, std::string header);
  std::string ShownHeader(size_t column) const;
  void SetColumnPicture(size_t column, std::string_view picture);
  // The column groups, in column order and apart from each other; a new format keeps them.
  void SetColumnGroups(std::vector<ListColumnGroup> groups);
  const std::vector<ListColumnGroup>& ColumnGroups() const { return columnGroups_; }
  // The group the column (from 1) stands in, or none.
  const ListColumnGroup* GroupOf(size_t column) const;
  // The group's header as shown, through the window's translator.
  std::string ShownGroupHeader(const ListColumnGroup& group) const;
  QueueBase* From() const { return from_; }
  void SetFrom(QueueBase& queue);
  // The drop list's own entries ("Cash|#1"), as the resource gives them, in place of the
  // ones it had: the first selected, or the one whose value the use variable holds.
  void SetEntries(const std::vector<std::string>& from);
  // The queue field whose value a choice gives the use variable (1 unless the entries
  // came from the resource, which keep their values in field 2).
  size_t ValueField() const { return valueField_; }
  size_t Rows() const { return from_ ? from_->Records() : 0; }
  size_t Selection() const { return selection_; }
  // The column whose header the user clicked last (from 1), 0 before any click.
  size_t PressedColumn() const { return pressedColumn_; }
  void SetSelection(size_t row);
  std::string CellText(size_t row, size_t column) const;
  // The icon a cell shows: its icon number looked up in the list's icon table.
  std::string CellIcon(size_t row, size_t column) const;
  CellColours CellColour(size_t row, size_t column) const;
  void SetIconName(int number, std::string name);
  const std::map<int, std::string>& IconNames() const { return iconNames_; }
  // The entry a drop list shows for its use variable's value, or 0.
  size_t RowOfValue(const core::Value& value) const;

 private:
  friend class Window;

  void Notify(unsigned changes);
  // Shows the use variable again; tells the driver when the shown value changed.
  void Refresh();
  void SetScreenText(std::string text, bool pending);
  // Takes typed text into the variable; the reason when it does not read.
  std::optional<std::string> TakeInput();
  // What was typed into a password entry, as it was typed.
  core::Result<core::Value> TypedPassword() const;
  std::string FormatForScreen(const core::Value& value) const;
  void CheckColumn(size_t column) const;

  Window* window_;
  int number_;
  ControlKind kind_;
  std::string equate_, useName_;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;

  std::string text_, tip_, icon_;
  std::optional<core::Picture> picture_;
  Variable use_;
  core::Value ownValue_;
  std::string screenText_;
  bool pendingInput_ = false;

  bool disabled_, hidden_, readOnly_, required_, skip_, isDefault_, password_;
  bool acceptsWhileDisabled_ = false;
  int fontColor_ = kColorNone, backColor_ = kColorNone;
  std::vector<int> keys_, alerts_;

  std::string trueValue_, falseValue_, radioValue_;
  int choice_ = 1;
  int low_, high_, step_;

  ListFormat format_;
  std::vector<std::optional<core::Picture>> columnPictures_;
  std::vector<ListColumnGroup> columnGroups_;
  QueueBase* from_ = nullptr;
  std::unique_ptr<QueueBase> ownEntries_;
  size_t valueField_ = 1;
  size_t selection_ = 0;
  size_t pressedColumn_ = 0;
  uint64_t shownVersion_ = 0;
  std::map<int, std::string> iconNames_;
};

}  // namespace runtime

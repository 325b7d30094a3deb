#pragma once
// The analysis fields of the invoice line form, shown twice: on the "General" tab (when
// the company keeps them in front) or on their own "Extra Fields" tab. Each field in use
// shows under the company's caption for it; a field its value list governs is required,
// offers its lookup and takes only a value the list holds unblocked; on the tab each value
// shows its description. Part of the line form's window; on its thread.

#include <cstddef>
#include <optional>
#include <string_view>

namespace torva {

class FormWindow;

class LineFormExtraFields {
 public:
  explicit LineFormExtraFields(FormWindow& form) : form_(form) {}

  // Shows the fields the company uses in the copy it chose (inFront: the "General" tab's);
  // with no field named at all neither copy shows, and the answer is false.
  bool Arrange(bool inFront);
  // Nothing of the fields can be changed any more.
  void Lock();
  // The rule of a field's entry or lookup button; nothing (nullopt) for another control.
  std::optional<int> TakeAccepted(int control, bool acceptingAll);
  // The descriptions of the governed fields read again, after the line's fields were
  // edited in their own window.
  void ReadDescriptions();

 private:
  // field: 0 to 3; copy: 0 in front, 1 on the tab.
  int TakeValue(size_t field, size_t copy);
  void TakeLookup(size_t field, size_t copy, bool acceptingAll);

  FormWindow& form_;
};

}  // namespace torva

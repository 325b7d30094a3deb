#pragma once
// What the settings form and the run of the rounding write-off share: the settings of an
// entity shown in their controls (the amount check labelled in the home currency, each
// limit shown only while its check is ticked, the two type drops showing the stored
// types' descriptions, the contra account's code), read from the company settings when
// the window opens. The twins differ in their drops' filters, what is editable and what
// OK does. One per window, on its thread.

#include <string>
#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/DialogWindow.h"
#include "torva/posting/WriteOffSettings.h"

namespace torva {

// What every write-off window shows and checks alike (the rounding and the advance
// write-offs): each limit shown only while its check is ticked; the OK checks of the
// limits (one ticked, a ticked one not 0), a refusal with the focus on its control; and the
// closing rate of the current period, 0 after the message under the caption when it has
// none.
void ShowWriteOffLimits(runtime::Window& window, const WriteOffLimitSettings& limits);
int RefuseWriteOffLimits(runtime::Window& window, const WriteOffLimitSettings& limits);
// The description of a stored transaction type, empty when there is none.
std::string WriteOffTypeDescription(std::string_view type);
// Puts the focus on the control and refuses.
int RefuseAt(runtime::Window& window, const char* control);
core::LONG CurrentClosingRate(std::string_view caption);
// Runs the write-off routine's query and tells under the caption how many documents of
// the kind named it created; a failed query has shown its message.
void RunWriteOff(const std::string& query, std::string_view documents, std::string_view caption);

// The twins' profile: the procedure, its resource and rights key, and the filters of the
// debit and the credit type drops (constant texts).
DialogProfile WriteOffProfile(std::string_view procedure, std::string_view resource,
                              std::string_view rightsKey, std::string_view debitTypes,
                              std::string_view creditTypes);

class WriteOffDialog : public DialogWindow {
 public:
  WriteOffDialog(const DialogProfile& profile, runtime::Window& window);

  int TakeAccepted() override;

 protected:
  // Reads the entity's settings into the controls.
  void ShowSettings(std::string_view entity);
  void ShowLimits();

  WriteOffSettings settings_;
  core::CSTRING<41> debitDescription_, creditDescription_;
  core::CSTRING<101> code_;
  core::SHORT clearEntity_ = 0;
  core::CSTRING<11> entity_;
};

}  // namespace torva

#pragma once
// What the advance rounding write-off and its settings window share: the settings shown in
// their controls (the amount check labelled in the home currency, each limit shown only
// while its check is ticked, the type drop showing the type's description, the item with
// its description and its "..." lookup), read from the company settings when the window
// opens, and the checks of OK (a limit ticked, a ticked limit not 0, a type, an item of a
// write-off G/L group). The twins differ in their drop's filter, how a typed item is taken
// and what OK does. One per window, on its thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "torva/frame/DialogWindow.h"
#include "torva/payment/AdvanceWriteOffSettings.h"

namespace torva {

DialogProfile AdvanceWriteOffProfile(std::string_view procedure, std::string_view resource,
                                     std::string_view rightsKey, std::string_view types);

class AdvanceWriteOffDialog : public DialogWindow {
 public:
  AdvanceWriteOffDialog(const DialogProfile& profile, runtime::Window& window);

  int TakeAccepted() override;

 protected:
  void ShowSettings();
  void ShowLimits();
  // The checks of OK in their order; a refusal has put the focus on its control.
  int CheckSettings();
  // Whether the item exists and belongs to a write-off G/L group (X 6); its row is left in
  // the INItem buffer.
  static bool IsWriteOffItem(std::string_view item);
  // Opens the item lookup; true when an item was chosen (it is in the INItem buffer).
  bool ChooseItem();
  // The typed item accepted; the twin says how it is taken.
  virtual int TakeTypedItem() = 0;

  AdvanceWriteOffSettings settings_;
  core::CSTRING<41> typeDescription_;
  core::CSTRING<100> itemDescription_;
  core::SHORT clearEntity_ = 0;
  core::CSTRING<11> entity_;
};

}  // namespace torva

#pragma once
// The library's rights editor: the window of one rights key, listing the logins and, for
// the one chosen, a check box per named position of the key's rights list. Each change
// of a check box is saved at once. A supervisor holds every right, so the boxes of a
// supervisor's row are all set and cannot be changed. Only a supervisor works it
// (ds_SetAccess checks before it opens, and each save checks again). On the window's
// thread.

#include <array>
#include <string>

#include "platform/access/RightsList.h"
#include "platform/access/UserRows.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/Window.h"

namespace accesslib {

class RightsEditor : public classlib::WindowManager {
 public:
  // The editor works for the login of the session handle.
  RightsEditor(core::LONG appNumQueue, std::string key, std::string_view rightsList);

  int Init() override;
  int TakeAccepted() override;
  int TakeNewSelection() override;

 private:
  // Shows the rights of the chosen login.
  void ShowChosen();
  // The check box at the position was changed: the chosen login's mask is saved.
  void SaveChange(size_t position);
  int CheckControl(size_t position) const;

  core::LONG appNumQueue_;
  runtime::Window window_{"access$rights", "P1$RIGHTSWINDOW"};
  std::string key_;
  RightsList list_;
  UserRows users_;
  core::CSTRING<101> keyShown_;
  std::array<core::SHORT, kRightPositions> held_{};
  core::LONG mask_ = 0;  // of the chosen login, as stored
};

}  // namespace accesslib

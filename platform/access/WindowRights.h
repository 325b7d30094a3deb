#pragma once
// The rights of one open window, as its procedure keeps them: its rights key and list,
// the mask of the current login, and the controls each right governs with the effect its
// absence has (disabled, hidden or read-only). It carries the window's rights routines:
// read the mask, apply it, lift its effects, open the rights editor on Ctrl+F8, and drop
// an accepted event of a control the rights have disabled. Belongs to the window's
// procedure, on its thread.
//
// A window procedure uses it in this order:
//   Init:            rights.Read(); if (rights.RefuseWithoutAccess()) return level::kCancel;
//                    ... open the window ...; rights.Apply(window);
//   SetAlerts:       rights.AlertEditorKey(window);
//   TakeEvent:       rights.TakeEditorKey(window);
//                    if (WindowRights::DropsAccepted(window)) return level::kNotify;
//                    int result = WindowManager::TakeEvent(); rights.Apply(window);
//   TakeWindowEvent: on the gain of focus, rights.Refresh(window).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"

namespace runtime {
class Window;
}

namespace accesslib {

enum class RightEffect { Disabled, Hidden, ReadOnly };

class WindowRights {
 public:
  // The session handle is read at each use (the data module's AppNumQueue, which outlives
  // the window).
  WindowRights(std::string key, std::string rightsList, const core::LONG& appNumQueue);

  const std::string& Key() const { return key_; }
  const std::string& List() const { return list_; }
  core::LONG Mask() const { return mask_; }
  // Whether the mask holds the right at the position (0 to 31).
  bool Holds(size_t position) const;

  // The control loses its use (the effect) while the right at the position is not held.
  void Govern(int control, size_t position, RightEffect effect);

  // The get-rights routine: the mask of the session's login for the key.
  core::LONG Read();
  // Without the Access right: the library's "AccessRestricted" message and the cancelled
  // response; true when the window must not open.
  bool RefuseWithoutAccess() const;
  // The apply-rights routine: each control of a right not held is put into its effect.
  void Apply(runtime::Window& window) const;
  // The enable-all routine: each governed control is taken out of its effect; no other
  // control is touched.
  void EnableAll(runtime::Window& window) const;
  // The gain of focus: the mask read again, the effects lifted and applied again, so that
  // a right withdrawn or granted meanwhile takes effect now.
  void Refresh(runtime::Window& window);

  // Alerts Ctrl+F8 on a window that has a rights list.
  void AlertEditorKey(runtime::Window& window) const;
  // The rights-editor key routine: on Ctrl+F8 the editor opens for the key and the list
  // and the key code is cleared. A window without a rights list has no editor.
  void TakeEditorKey(runtime::Window& window) const;
  // An accepted event of a control that is disabled now, and that does not take accepted
  // events while disabled: the window's manager must not see it.
  static bool DropsAccepted(const runtime::Window& window);

 private:
  struct Governed {
    int control;
    size_t position;
    RightEffect effect;
  };

  std::string key_;
  std::string list_;
  const core::LONG* appNumQueue_;
  core::LONG mask_ = 0;
  std::vector<Governed> governed_;
};

}  // namespace accesslib

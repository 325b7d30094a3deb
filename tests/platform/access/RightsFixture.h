#pragma once
// The access tests' window procedure: a list window with the rights routines of a
// window that carries a rights list (or none), written on the window manager as the
// module's lists are. Its buttons are governed by the rights of the type lists' list:
// Insert, Change, Delete and CopyUsers, Numbering disabled, Print hidden. Elsewhere runs
// the test's code (an administrator at work elsewhere); Child opens a child window, whose
// closing gives the list window the focus back.

#include <functional>
#include <string>
#include <vector>

#include "platform/access/WindowRights.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"

namespace accesslib::testing {

// The rights list of the AR/AP transaction-type lists: positions 7 to 9 are empty.
inline constexpr const char* kTypeListRights =
    "Access|Insert_AR|Change_AR|Delete_AR|CopyUsers_AR|Numbering_AR|Print_AR||||CopyUsers_AP|"
    "Numbering_AP|Print_AP|||||||||||||||||||";
inline constexpr const char* kTypeListKey = "TRPTRType";

class RightsFixture : public classlib::WindowManager {
 public:
  // An empty list: a window without rights.
  explicit RightsFixture(const core::LONG& appNumQueue, std::string rightsList = kTypeListRights);

  int Init() override;
  void SetAlerts() override;
  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeWindowEvent() override;

  struct Type {
    core::CSTRING<6> code;
  };
  runtime::Window window{"fixture$access", "P1$BROWSEWINDOW"};
  runtime::Queue<Type> types{{{"Type", &Type::code}}};
  WindowRights rights;
  std::function<void()> elsewhere;
  std::vector<std::string> pressed;  // the equates of the buttons whose press was taken
  int gainedFocus = 0;

 private:
  void RunChildWindow();
};

}  // namespace accesslib::testing

#pragma once
// What every window of the module shares, whatever its kind (list, lookup, update form,
// dialog): the module's error and INI references, the opening steps (the procedure's
// name, the request taken over, the rights read and the window refused without Access,
// the toolbar and the module's translator added, the relations opened, the window opened
// and its size recorded), the rights handling while it is open (Ctrl+F8, accepted events
// of controls the rights disabled dropped, the rights read again on every gain of focus),
// a Print button that previews the report the database names for an identifier, and the
// one reload of its lists when the window's restored placement changed its size. The
// kinds (ListWindow, FormWindow, DialogWindow) add their own steps; a window procedure
// subclasses one of them locally. One per window, on its thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/access/WindowRights.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/quarn/windows/BrowseWindow.h"

namespace torva {

class ModuleWindow : public quarn::BrowseWindow {
 public:
  ModuleWindow(std::string procedure, runtime::Window& window);

  int Kill() override;
  void Open() override;
  void SetAlerts() override;
  int TakeEvent() override;
  int TakeWindowEvent() override;

  // The window's rights, in one line of its Init (before the opening steps): the key it
  // names itself by to the access library and its list of 32 positions; the controls
  // each right governs are then given to Rights().Govern.
  void UseRights(std::string key, std::string rightsList);
  bool HasRights() const { return rights_.has_value(); }
  accesslib::WindowRights& Rights();

  // A Print button: previews the report the database names for the identifier, under the
  // title, with the parameters its rows give. A window may have several, each its own.
  void UsePrintButton(int button, std::string reportID, std::string title);
  // The window reloads its lists once when its restored placement changed its size
  // (the event that follows the opening).
  void ReloadWhenResized() { handlesResize_ = true; }
  bool ReloadPending() const { return reloadPending_; }

 protected:
  // The first opening steps: the procedure's name, the request, the rights (a window
  // without Access is refused: level 4, response cancelled, nothing opened), the window
  // manager's Init, the toolbar and the translator. A level other than 0 ends Init.
  int BeginWindow();
  // The window opened, the size that Open compares recorded, the rights applied.
  void OpenWindow();
  classlib::ToolbarClass& Toolbar() { return toolbar_; }

  int TakeAcceptedFirst() override;

 private:
  std::optional<accesslib::WindowRights> rights_;
  classlib::ToolbarClass toolbar_;
  struct PrintButtonReport {
    int button;
    std::string reportID, title;
  };
  std::vector<PrintButtonReport> printButtons_;
  int openedWidth_ = 0, openedHeight_ = 0;
  bool handlesResize_ = false;
  bool reloadPending_ = false;
};

}  // namespace torva

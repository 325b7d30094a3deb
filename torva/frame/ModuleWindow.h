#pragma once
// What every window of the module shares, whatever its kind (list, lookup, update form,
// dialog): the module's error and INI references, the opening steps (the procedure's
// name, the request taken over, the rights read and the window refused without Access,
// the toolbar and the module's translator added, the tables opened, every control that
// names a record field or a global bound to it, the window opened and its size recorded), the rights
// handling while it is open (Ctrl+F8, accepted events of controls the rights disabled
// dropped, the rights read again on every gain of focus), the Print buttons, the buttons
// that call other windows, the names it binds for filters (unbound however it ends), and
// the one reload of its lists when its restored placement changed its size. The kinds
// (ListWindow, FormWindow, DialogWindow) run their profiles on it; a window procedure
// subclasses one of them locally. One per window, on its thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/access/WindowRights.h"
#include "platform/classlib/FileDropClass.h"
#include "platform/quarn/browse/ColumnQueue.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/WindowManager.h"
#include "platform/runtime/BoundNames.h"
#include "torva/frame/WindowProfile.h"

namespace classlib {
class ErrorClass;
class RelationManager;
}  // namespace classlib

namespace quarn {
class BrowseSet;
}

namespace runtime {
class Window;
}

namespace torva {

class ModuleWindow : public classlib::WindowManager {
 public:
  ModuleWindow(std::string procedure, runtime::Window& window);
  ~ModuleWindow() override;

  runtime::Window& Window() const { return window_; }
  const std::string& Procedure() const { return procedure_; }
  bool HasRights() const { return rights_.has_value(); }
  accesslib::WindowRights& Rights();
  // A right of the window's list by its name, case aside; a name the list lacks, or a
  // window without rights, counts as held.
  bool Held(std::string_view right);

  int Kill() override;
  void Open() override;
  void Reset(bool force = false) override;
  void Update() override;
  void SetAlerts() override;
  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeFieldEvent() override;
  int TakeWindowEvent() override;

 protected:
  // From the profile, before the opening: the rights list with the controls each right
  // governs, the Print buttons, the buttons that call other windows.
  void UseRights(const RightsProfile& rights);
  void UsePrintButtons(const std::vector<PrintButtonProfile>& buttons);
  void UseCalls(const std::vector<ButtonCall>& calls);
  void ReloadWhenResized() { handlesResize_ = true; }

  // The first opening steps: the procedure's name, the request, the rights (a window
  // without Access is refused: level 4, response cancelled, nothing opened), the window
  // manager's Init, the toolbar and the translator. A level other than 0 ends Init.
  int BeginWindow();
  // The tables by file label, opened now and closed again by Kill.
  void OpenFiles(const std::vector<std::string_view>& files);
  void OpenRelations(const std::vector<classlib::RelationManager*>& relations);
  // The record fields the controls name bound, the window opened, the size that Open
  // compares recorded, the rights applied.
  void OpenWindow();

  // The drop lists of the profile, each filled from its table when the window shows.
  void AddDropLists(const std::vector<DropListProfile>& dropLists);
  runtime::Variable VariableNamed(std::string_view name) const;
  classlib::FileDropClass& DropList(size_t index) const { return *dropLists_.at(index).drop; }
  // The file the lists keep their formats in: the module's INI file.
  static std::string ListFormatFile();

  // The window's lists, for the kinds that have them.
  virtual quarn::BrowseSet* Browses() { return nullptr; }
  // An accepted event after the lists have taken it and before the window manager sees
  // it; a level other than 0 ends its handling.
  virtual int TakeAcceptedFirst();

  // A name the window's filters read, bound while the window exists.
  template <typename T>
  void BindName(std::string_view name, const T* variable) {
    names_.Bind(name, variable);
  }
  classlib::ToolbarClass& Toolbar() { return toolbar_; }
  classlib::ErrorClass& ErrorReference() const { return *errorReference_; }
  // Runs the call with the screen taken into the variables before and shown again after.
  void CallWithWindowUpdated(void (*call)());
  int Control(std::string_view equate) const;

 private:
  void BindNamedVariables();

  std::string procedure_;
  runtime::Window& window_;
  classlib::ErrorClass* errorReference_;
  std::optional<accesslib::WindowRights> rights_;
  const RightsProfile* rightsProfile_ = nullptr;
  classlib::ToolbarClass toolbar_;
  std::vector<PrintButtonProfile> printButtons_;
  std::vector<ButtonCall> calls_;
  std::vector<classlib::RelationManager*> opened_;
  runtime::ScopedNames names_;
  struct DropListParts {
    std::unique_ptr<quarn::ColumnQueue> queue;
    std::unique_ptr<classlib::FileDropClass> drop;
  };
  std::vector<DropListParts> dropLists_;
  int openedWidth_ = 0, openedHeight_ = 0;
  bool handlesResize_ = false;
  bool reloadPending_ = false;
};

}  // namespace torva

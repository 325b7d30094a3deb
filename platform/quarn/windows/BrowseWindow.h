#pragma once
// The window manager of a window with SQL browse lists (QRBSQL1), as the data module's
// lists and lookups are written: Init gives the procedure's name to the error manager,
// takes GlobalRequest over and clears the request and response, opens the relations
// the window reads and the window; Kill closes them again. Field events of a list go
// to its browse, accepted events to each browse in turn before the window manager, and
// Reset and Update pass to every browse; event 1023 reloads every list. A sort drop list
// with its sort button sorts the main list as a click on the chosen column's header.
// A window procedure subclasses it locally. One per window, on its thread.

#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/WindowManager.h"
#include "platform/core/FixedString.h"
#include "platform/runtime/Queue.h"

namespace classlib {
class ErrorClass;
class INIClass;
class RelationManager;
}

namespace runtime {
class Window;
}

namespace quarn {

class QRBSQL1;

class BrowseWindow : public classlib::WindowManager {
 public:
  BrowseWindow(std::string procedure, runtime::Window& window);

  int Kill() override;
  void Open() override;
  void Reset(bool force = false) override;
  void Update() override;
  int TakeAccepted() override;
  int TakeFieldEvent() override;
  int TakeWindowEvent() override;

  runtime::Window& Window() const { return window_; }

 protected:
  // The opening every such window shares, up to and with opening the window; a level
  // other than 0 ends Init.
  int OpenBrowseWindow(std::vector<classlib::RelationManager*> relations);
  // The same in its three steps, for windows that do more between them: the procedure's
  // name given to the error manager, the request taken over and the window manager's Init
  // (a level other than 0 ends Init), the request and response cleared; the relations
  // opened (and closed again by Kill); the window opened.
  int BeginBrowseWindow();
  void OpenRelations(const std::vector<classlib::RelationManager*>& relations);
  void OpenBrowseWindow();
  // The error manager the window reports through (the data module's by default).
  void SetErrorReference(classlib::ErrorClass& errors) { errorReference_ = &errors; }
  classlib::ErrorClass& ErrorReference() const { return *errorReference_; }
  // The INI manager whose file the lists keep their formats in (the data module's by
  // default).
  void SetIniReference(classlib::INIClass& ini) { iniReference_ = &ini; }
  // An accepted event after every browse has taken it and before the window manager sees
  // it (a Print button); a level other than 0 ends its handling.
  virtual int TakeAcceptedFirst() { return classlib::level::kBenign; }
  const std::string& Procedure() const { return procedure_; }
  const std::vector<QRBSQL1*>& Browses() const { return browses_; }
  // The browse takes the window manager, the procedure's name and the INI file of list
  // formats; the first one added is the main list.
  void AddBrowse(QRBSQL1& browse, std::string_view label);
  // The sort drop list's texts and the field each sorts by ("" for a text that sorts by
  // nothing), filled when the window opens; the sort button applies the choice.
  void SetSortChoices(int dropList, int sortButton,
                      std::vector<std::pair<std::string, std::string>> choices);

 private:
  struct SortText {
    core::STRING<40> text;
  };

  void ApplySortChoice();

  std::string procedure_;
  runtime::Window& window_;
  classlib::ErrorClass* errorReference_;
  classlib::INIClass* iniReference_;
  std::vector<QRBSQL1*> browses_;
  std::vector<classlib::RelationManager*> opened_;
  int sortList_ = 0, sortButton_ = 0;
  std::vector<std::pair<std::string, std::string>> sortChoices_;
  runtime::Queue<SortText> sortQueue_{{{"Sort Text", &SortText::text}}};
};

}  // namespace quarn

#pragma once
// A lookup of the data module's own, run from its profile: its lists (SQL browses) over
// the tables it reads, the search entry and the sort choices; Select ends it with the row
// in the main table's buffer and response 1, Exit with response 2. Its Init is always, in
// this order: the procedure's name given to the error manager, the request taken over, the
// tables and the window opened, each list set up from its profile with its buttons and
// search entry, the sort choices, the window's own set-up (OpenedLookup), then the alerts
// and the lists read. A window procedure subclasses it locally. One per window, on its
// thread.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/classlib/RunWindow.h"
#include "platform/classlib/WindowManager.h"
#include "platform/quarn/browse/BrowseSet.h"

namespace classlib {
class RelationManager;
}

namespace quarn {

struct LookupProfile {
  std::string_view procedure;  // the own name, for error reports and the list formats
  std::string_view resource;
  std::string_view window = "P1$BROWSEWINDOW";
  std::vector<BrowseProfile> browses;  // the main list, the one the user picks from, first
  std::vector<std::pair<std::string, std::string>> sortChoices = {};
  std::string_view sortList = "?SortList";
  std::string_view sortButton = "?SortButton";
};

class LookupWindow : public classlib::WindowManager {
 public:
  LookupWindow(const LookupProfile& profile, runtime::Window& window);

  int Init() final;
  int Kill() override;
  void Open() override;
  void Reset(bool force = false) override;
  void Update() override;
  int TakeAccepted() override;
  int TakeFieldEvent() override;
  int TakeWindowEvent() override;

  runtime::Window& Window() const { return window_; }

 protected:
  const LookupProfile& Profile() const { return profile_; }
  BrowseSet& Browses() { return browses_; }
  // The browse object of a list (a window's own subclass); a plain one by default.
  virtual std::unique_ptr<QRBSQL1> MakeBrowse(size_t index);
  // The window's own set-up, after the lists are set up and before they are read.
  virtual void OpenedLookup() {}

 private:
  const LookupProfile& profile_;
  runtime::Window& window_;
  std::vector<classlib::RelationManager*> opened_;
  BrowseSet browses_;
};

}  // namespace quarn

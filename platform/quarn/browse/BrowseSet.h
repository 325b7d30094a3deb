#pragma once
// The SQL browses of one window, each set up from its profile: the window's own browse
// object (a subclass with its hooks) or a plain one, its queue derived from its columns,
// its select and queue fields, joins, filters, buttons and search entry. The window hands
// its events on: field events to the browse of the list, accepted events to each browse in
// turn, resets and updates to every browse, event 1023 reloads them all; a sort drop list
// with its sort button sorts the main list (the first one added) as a click on the chosen
// column's header. Owned by the window manager of a window that has lists; on its thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/FixedString.h"
#include "platform/quarn/browse/BrowseProfile.h"
#include "platform/quarn/browse/ColumnQueue.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Queue.h"
#include "server/drivers/SqlValue.h"

namespace classlib {
class WindowManager;
}

namespace runtime {
class Window;
}

namespace quarn {

// What a window may give at set-up in place of its profile's filters and form.
struct BrowseSetUp {
  std::string globalFilter;
  std::string whereClause;
  std::function<void()> form;
  // The values of the '?' marks of the global filter and then of the where clause, in
  // the order they stand: what a window was opened with is bound, never written into
  // the text.
  std::vector<server::SqlValue> filterValues = {};
};

class BrowseSet {
 public:
  BrowseSet() = default;
  BrowseSet(const BrowseSet&) = delete;
  BrowseSet& operator=(const BrowseSet&) = delete;

  // The window whose browses these are, the procedure's own name and the INI file that
  // keeps the lists' formats; before the first Add.
  void Attach(classlib::WindowManager& manager, runtime::Window& window, std::string procedure,
              std::string iniFile);
  // A browse of the window under the profile's label; its queue is made from the columns.
  // The first one added is the main list.
  QRBSQL1& Add(const BrowseProfile& profile, std::unique_ptr<QRBSQL1> browse = nullptr);
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }
  QRBSQL1& At(size_t index) const { return *entries_.at(index).browse; }
  QRBSQL1& Main() const { return At(0); }
  const BrowseProfile& ProfileOf(size_t index) const { return *entries_.at(index).profile; }
  ColumnQueue& QueueOf(size_t index) const { return *entries_.at(index).queue; }
  // The profile's filters and form, as the window gives them.
  BrowseSetUp DefaultSetUp(size_t index) const;

  // The set-up routine of the browse: its table, queue and list, the select fields and
  // queue fields of its columns, its joins, then its filters. Called again when the
  // window changes what the browse shows.
  void SetUp(size_t index, const BrowseSetUp& setUp);
  // The buttons of the profile: the update form's with their keys (Insert, Delete, and for
  // Change the double-click, or Enter when the window chooses a row) when withKeys, Select
  // by button and double-click, Exit by button and Escape.
  void InitButtons(size_t index, int request, bool withKeys);
  // The search entry of the profile, when it has one.
  void InitLocator(size_t index);
  // The sort drop list's texts and the field each sorts by ("" for a text that sorts by
  // nothing), filled when the window opens; the sort button applies the choice.
  void SetSortChoices(int dropList, int sortButton,
                      std::vector<std::pair<std::string, std::string>> choices);
  // The text put into the search entry as if the user had typed it and left the entry:
  // the lists locate it when the window takes the event. Nothing without a search entry.
  void TypeIntoLocator(const std::string& text);
  // What the search entry holds, as the user typed it (without trailing blanks).
  std::string LocatorText() const { return locatorText_.Clipped(); }
  // The first sort of every browse applied, the rows of those that load on opening read,
  // the other lists' before the main one's, and the focus on the main list.
  void Show();

  // What the window hands on; a level other than 0 ends the event's handling.
  int TakeAccepted();
  int TakeFieldEvent();
  void TakeWindowEvent();
  void TakeAcceptedAfterManager();
  void Reset(bool force);
  void Update();
  void UpdateHeaders();
  void Kill();

 private:
  struct Entry {
    const BrowseProfile* profile;
    std::unique_ptr<ColumnQueue> queue;
    std::unique_ptr<QRBSQL1> browse;
  };
  struct SortText {
    core::STRING<40> text;
  };
  void ApplySortChoice();

  classlib::WindowManager* manager_ = nullptr;
  runtime::Window* window_ = nullptr;
  std::string procedure_, iniFile_;
  std::vector<Entry> entries_;
  QRBLOCMANAGER locator_;
  core::CSTRING<201> locatorText_;
  bool locatorBound_ = false;
  int locatorEntry_ = 0;
  int sortList_ = 0, sortButton_ = 0;
  std::vector<std::pair<std::string, std::string>> sortChoices_;
  runtime::Queue<SortText> sortQueue_{{{"Sort Text", &SortText::text}}};
};

}  // namespace quarn

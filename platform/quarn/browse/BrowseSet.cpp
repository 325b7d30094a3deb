/*
 * Turns declarative profiles into working SQL lists and passes the window's events on to them.
 * Attach gives the window and manager that the later calls dereference; Add then stores a profile,
 * the queue made from its columns and a browse as one entry, and the index of that entry selects
 * it in SetUp, InitButtons and InitLocator. Show applies the first sorts once the entries are set
 * up. From then on the event methods walk the entries in the order they were added, and entry 0,
 * the main list, is the one the sort button acts on. The search text and the locator object are
 * shared by the whole set.
 */
#include "platform/quarn/browse/BrowseSet.h"

#include <stdexcept>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/Level.h"
#include "platform/classlib/WindowManager.h"
#include "platform/records/FieldRef.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"

namespace quarn {

using classlib::level::kBenign;

namespace {

// Answers 0 for a control the profile leaves unnamed, so the window is not asked for an empty
// equate.
int EquateOf(const runtime::Window& window, std::string_view equate) {
  return equate.empty() ? 0 : window.Equate(equate);
}

// The queue of the columns the list keeps: each shown or hidden column's record field, an
// icon column's icon number after it, then the mark and the position.
std::unique_ptr<ColumnQueue> QueueForColumns(const BrowseProfile& profile) {
  // The order here fixes the queue field numbers, and SetUp counts them again in the same way, so
  // both loops must change together. A shown column with an icon followed by a hidden one gives
  // fields 1, 2 (the icon) and 3, then mark 4 and position 5.
  std::vector<ColumnQueue::Column> fields;
  for (const BrowseColumn& column : profile.columns) {
    // A Read column is still selected by SetUp, but takes no queue field and so no number.
    if (column.use == ColumnUse::Read) continue;
    std::optional<records::FieldRef> field = records::FieldRef::Find(column.field);
    if (!field) {
      throw std::invalid_argument("list " + std::string(profile.label) + ": no record field " +
                                  std::string(column.field));
    }
    fields.push_back({field->QualifiedName(), field->Info().ops});
    if (column.icon) fields.push_back({"Icon", &records::FieldOpsFor<core::BYTE>()});
  }
  return std::make_unique<ColumnQueue>(std::move(fields), true);
}

// The groups of the profile as the list's column numbers: the place of each group's first
// and last field among the shown columns.
std::vector<runtime::ListColumnGroup> ListGroupsOf(const BrowseProfile& profile) {
  // Counts shown columns only, from 1: with columns shown, hidden, shown, the last one is list
  // column 2. A group that names a hidden or Read column ends in the exception below.
  auto listColumn = [&](std::string_view field) {
    size_t number = 0;
    for (const BrowseColumn& column : profile.columns) {
      if (column.use != ColumnUse::Shown) continue;
      ++number;
      if (column.field == field) return number;
    }
    throw std::invalid_argument("list " + std::string(profile.label) + ": a column group names " +
                                std::string(field) + ", which is no shown column");
  };
  std::vector<runtime::ListColumnGroup> groups;
  for (const BrowseColumnGroup& group : profile.groups) {
    groups.push_back({listColumn(group.first), listColumn(group.last), std::string(group.header)});
  }
  return groups;
}

}  // namespace

void BrowseSet::Attach(classlib::WindowManager& manager, runtime::Window& window,
                       std::string procedure, std::string iniFile) {
  manager_ = &manager;
  window_ = &window;
  procedure_ = std::move(procedure);
  iniFile_ = std::move(iniFile);
}

QRBSQL1& BrowseSet::Add(const BrowseProfile& profile, std::unique_ptr<QRBSQL1> browse) {
  // Without a browse of the window's own, a plain one does the work.
  if (!browse) browse = std::make_unique<QRBSQL1>();
  browse->SetManager(*manager_);
  browse->Init(profile.label, procedure_);
  browse->iniFile = iniFile_;
  browse->SetActiveInvisible(1);
  // The profile is kept by pointer, so it must outlive the set. The queue is built before the
  // entry is stored, so a column with an unknown field throws and leaves the entries as they were.
  // The browse lives behind its own pointer, which keeps the returned reference valid when later
  // calls make the vector grow.
  entries_.push_back({&profile, QueueForColumns(profile), std::move(browse)});
  return *entries_.back().browse;
}

BrowseSetUp BrowseSet::DefaultSetUp(size_t index) const {
  const BrowseProfile& profile = ProfileOf(index);
  BrowseSetUp setUp{profile.globalFilter, profile.whereClause, {}};
  // A profile without a form leaves the function empty, which SetUp tests before it hands the form
  // on.
  if (profile.form != nullptr) setUp.form = profile.form;
  return setUp;
}

// A repeated call uses the queue that Add made, so the columns stay those of the profile; only the
// filters, their values and the form come from setUp.
void BrowseSet::SetUp(size_t index, const BrowseSetUp& setUp) {
  const BrowseProfile& profile = ProfileOf(index);
  QRBSQL1& browse = At(index);
  ColumnQueue& queue = QueueOf(index);
  classlib::FileManager& file = classlib::FileManager::ForFile(profile.file);
  browse.SetUpView(file, profile.alias, queue, queue.MarkField(), queue.PositionField(),
                   window_->Equate(profile.list));
  int select = 0;
  for (const BrowseColumn& column : profile.columns) {
    std::string_view field = column.field;
    // The text before the colon is the alias: "ABC:Name" gives "ABC". A name without a colon is
    // taken whole, because find then answers npos.
    std::string_view alias = field.substr(0, field.find(':'));
    browse.AddSelectField(++select, field, column.key, alias);
  }
  // Two counters run side by side: listColumn moves only for shown columns, queueField for each
  // column kept in the queue. Shown with icon, hidden, shown gives list columns 1, 0, 2 and queue
  // fields 1, 3, 4.
  int listColumn = 0;
  size_t queueField = 0;
  for (const BrowseColumn& column : profile.columns) {
    if (column.use == ColumnUse::Read) continue;
    bool shown = column.use == ColumnUse::Shown;
    browse.AddQueueField(shown ? ++listColumn : 0, column.field, ++queueField, shown ? 0 : 1);
    // Steps over the icon number that QueueForColumns put behind the column; without it each later
    // link would fill the field before its own.
    if (column.icon) ++queueField;
  }
  if (!profile.groups.empty()) {
    window_->At(window_->Equate(profile.list)).SetColumnGroups(ListGroupsOf(profile));
  }
  for (const BrowseJoin& join : profile.joins) {
    browse.AddRelation(join.key, join.alias, join.linkingFields);
  }
  browse.SetUpFilters(setUp.globalFilter, setUp.whereClause, profile.saveFormat, profile.order);
  browse.SetFilterValues(setUp.filterValues);
  // The scope is passed on only when the profile changed it from the default of a fresh
  // BrowseProfile.
  if (profile.filterScope != BrowseProfile{}.filterScope) {
    browse.SetFilterScope(profile.filterScope[0], profile.filterScope[1], profile.filterScope[2]);
  }
  if (setUp.form) browse.SetUpdateProcedure(setUp.form);
}

void BrowseSet::InitButtons(size_t index, int request, bool withKeys) {
  const BrowseButtons& buttons = ProfileOf(index).buttons;
  QRBSQL1& browse = At(index);
  const runtime::Window& w = *window_;
  if (!buttons.insert.empty() || !buttons.change.empty() || !buttons.remove.empty()) {
    // While a row is being chosen the double-click belongs to Select below, so Change takes Enter
    // instead.
    int changeKey = request == runtime::kSelectRecord ? runtime::key::kEnter
                                                      : runtime::key::kMouseLeft2;
    browse.InitUpdate(EquateOf(w, buttons.insert), withKeys ? runtime::key::kInsert : 0,
                      EquateOf(w, buttons.change), withKeys ? changeKey : 0,
                      EquateOf(w, buttons.remove), withKeys ? runtime::key::kDelete : 0);
  }
  if (!buttons.select.empty() || !buttons.close.empty()) {
    browse.InitSelect(EquateOf(w, buttons.select), runtime::key::kMouseLeft2, request);
    browse.InitClose(EquateOf(w, buttons.close), runtime::key::kEsc);
  }
}

void BrowseSet::InitLocator(size_t index) {
  const std::optional<BrowseLocator>& locator = ProfileOf(index).locator;
  if (!locator) return;
  runtime::Window& w = *window_;
  // The entry is bound to locatorText_ once, for the first profile that has a locator, and
  // TypeIntoLocator keeps using that entry. The name bound is the equate without its first
  // character.
  if (!locatorBound_) {
    w.Bind(locator->entry.substr(1), locatorText_);
    locatorBound_ = true;
    locatorEntry_ = w.Equate(locator->entry);
  }
  At(index).InitLocator(locator->maxLength, w.Equate(locator->entry), locator_,
                        locator->datePicture, EquateOf(w, locator->prompt),
                        EquateOf(w, locator->clear));
}

void BrowseSet::SetSortChoices(int dropList, int sortButton,
                               std::vector<std::pair<std::string, std::string>> choices) {
  sortList_ = dropList;
  sortButton_ = sortButton;
  sortChoices_ = std::move(choices);
  window_->At(sortList_).SetFrom(sortQueue_);
}

void BrowseSet::TypeIntoLocator(const std::string& text) {
  // The entry number stays 0 until InitLocator has met a profile with a locator.
  if (locatorEntry_ == 0) return;
  locatorText_.AssignCut(text);
  window_->Display(locatorEntry_);
  window_->Post(runtime::event::kAccepted, locatorEntry_);
}

void BrowseSet::Show() {
  // Counts down from the last entry to 1 and leaves out 0: three browses are handled as 2, 1, then
  // the main one. The set must not be empty, since Main() throws without an entry.
  for (size_t i = entries_.size(); i-- > 1;) {
    At(i).ApplyOrder(ProfileOf(i).loadOnOpen ? 1 : 0);
    if (ProfileOf(i).loadOnOpen) At(i).SelectBrowse(1, 0);
  }
  Main().ApplyOrder(1);
  Main().SelectBrowse(1, 0);
}

int BrowseSet::TakeAccepted() {
  for (Entry& entry : entries_) {
    // The first level other than benign ends the loop, so the browses after it do not get this
    // event.
    if (int result = entry.browse->TakeAccepted(); result != kBenign) return result;
  }
  return kBenign;
}

void BrowseSet::TakeAcceptedAfterManager() {
  // A sort button of 0 means SetSortChoices was not called, and no field is compared with it.
  if (sortButton_ != 0 && window_->Field() == sortButton_) ApplySortChoice();
}

int BrowseSet::TakeFieldEvent() {
  for (Entry& entry : entries_) {
    if (int result = entry.browse->TakeFieldEvent(); result != kBenign) return result;
    // Reached only by a browse whose own handling ended benign; one that stops the event returns
    // before its colour is set.
    entry.browse->SetSortColor(0, 1);
  }
  return kBenign;
}

void BrowseSet::TakeWindowEvent() {
  switch (window_->Event()) {
    case runtime::event::kBrowseRefresh:
      for (Entry& entry : entries_) entry.browse->Reset(1);
      break;
    case runtime::event::kOpenWindow:
      // The record count guards against filling the drop list twice if the event comes again. The
      // texts go in the order of sortChoices_, which ApplySortChoice relies on to match a row to
      // its field.
      if (sortList_ != 0 && sortQueue_.Records() == 0) {
        for (const auto& [text, field] : sortChoices_) sortQueue_.Add({core::STRING<40>(text)});
        window_->Display(sortList_);
      }
      break;
    default:
      break;
  }
}

void BrowseSet::Reset(bool force) {
  for (Entry& entry : entries_) entry.browse->Reset(force ? 1 : 0);
}

void BrowseSet::Update() {
  for (Entry& entry : entries_) entry.browse->Update();
}

void BrowseSet::UpdateHeaders() {
  for (Entry& entry : entries_) entry.browse->UpdateHeaders();
}

void BrowseSet::Kill() {
  for (Entry& entry : entries_) entry.browse->Kill();
}

// The sort button: the chosen text sorts the main list as a click on its column's header
// (a second press reverses it); a text that sorts by nothing only shows the list again.
void BrowseSet::ApplySortChoice() {
  manager_->Update();
  size_t choice = window_->At(sortList_).Selection();
  // Selection counts from 1, so row 2 is sortChoices_[1], and 0 or a number past the end sorts
  // nothing. The test for entries comes first because Main() throws on an empty set.
  if (!entries_.empty() && choice >= 1 && choice <= sortChoices_.size() &&
      !sortChoices_[choice - 1].second.empty()) {
    Main().ForceHeaderClick(sortChoices_[choice - 1].second);
  }
  manager_->Update();
  manager_->Reset(true);
  window_->Display();
}

}  // namespace quarn

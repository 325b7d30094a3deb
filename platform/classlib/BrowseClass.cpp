/*
 * Keeps three things in step: rows_ with copies of the view's record buffers, the queue that the
 * list shows, and selected_, a row number from 1 where 0 means no row. Init comes first, then the
 * sort orders, each followed by its locator. Fetch appends to rows_ and the queue together, so a
 * number means the same row in both; Reload empties both and starts the view again. Moves end in
 * SelectRow, which brings the row back into the buffers. Keys and toolbar post button presses,
 * which TakeEvent later turns into Ask or TakeSelect.
 */
#include "platform/classlib/BrowseClass.h"

#include <algorithm>
#include <stdexcept>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/LocatorClass.h"
#include "platform/classlib/RelationManager.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/Text.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"

namespace classlib {

namespace {

// One numeric side is enough to compare both as numbers, so 9 comes before 10. noCase matters for
// text alone.
int CompareForLocate(const core::Value& a, const core::Value& b, bool noCase) {
  if (a.IsNumber() || b.IsNumber()) {
    auto c = a.AsNumber() <=> b.AsNumber();
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (noCase) return core::TextCompare(core::Upper(a.AsText()), core::Upper(b.AsText()));
  return core::TextCompare(a.AsText(), b.AsText());
}

}  // namespace

// Clears the sort orders and field links, so these are added afterwards. filled_ becomes false,
// which makes the first reset read the rows although the sort order has not changed.
void BrowseClass::Init(int listControl, runtime::QueueBase& queue, RelationManager& relation,
                       WindowManager& manager) {
  manager_ = &manager;
  queue_ = &queue;
  list_ = listControl;
  view_.Init(relation.Me(), manager.errors);
  orders_.clear();
  links_.clear();
  rows_.clear();
  order_ = 0;
  selected_ = 0;
  filled_ = false;
  List().SetFrom(queue);
  runtime::Window& w = manager.GetWindow();
  // Outside a lookup there is nothing to select.
  if (selectControl != 0 && !Selecting()) w.At(selectControl).Hide();
  popup.Init();
  popup.SetTranslator(manager.translator);
  // Hidden buttons get no popup item, so this has to follow the hiding of the select button above.
  for (int control : {insertControl, changeControl, deleteControl, selectControl}) {
    if (control != 0 && !w.At(control).Hidden()) popup.AddItemMimic("", w, control);
  }
  manager.AddItem(*this);
}

void BrowseClass::Kill() {
  view_.Kill();
  rows_.clear();
  filled_ = false;
}

runtime::Control& BrowseClass::List() const {
  return manager_->GetWindow().At(list_);
}

// Also answers before Init, when there is no manager yet.
bool BrowseClass::Selecting() const {
  return manager_ != nullptr && manager_->request == runtime::kSelectRecord;
}

// The first order added becomes the current one at once; order_ is 0 only while the browse has
// none. An unknown key throws before anything is stored.
int BrowseClass::AddSortOrder(std::string_view key) {
  if (view_.Primary().File().FindKey(key) == nullptr) {
    throw std::invalid_argument("file " + view_.Primary().Label() + " has no key " +
                                std::string(key));
  }
  orders_.push_back({std::string(key), nullptr});
  if (order_ == 0) {
    order_ = 1;
    view_.SetOrder(key);
  }
  return static_cast<int>(orders_.size());
}

// The free element must lie at the address of a field in the primary file's buffer, because Locate
// finds the same field in a stored row by shifting that address.
void BrowseClass::AddLocator(LocatorClass& locator) {
  if (orders_.empty()) throw std::logic_error("a locator is added after its sort order");
  const records::RecordLayout& layout = *view_.Primary().File().layout;
  bool inBuffer = false;
  for (size_t i = 0; i < layout.Fields().size() && !inBuffer; ++i) {
    inBuffer = layout.FieldAddress(view_.Primary().Buffer(), static_cast<int>(i)) ==
               locator.FreeElement().Address();
  }
  if (!inBuffer) {
    throw std::invalid_argument("a locator's free element is a field of " +
                                view_.Primary().Label());
  }
  orders_.back().locator = &locator;
}

void BrowseClass::SetFilter(std::string_view expression) {
  auto set = view_.SetFilter(expression);
  if (!set)
    throw std::invalid_argument("browse filter \"" + std::string(expression) +
                                "\": " + set.Error());
}

void BrowseClass::AddField(std::string_view field, size_t queueField) {
  auto source = records::FieldRef::Find(field);
  if (!source) throw std::invalid_argument("a browse names no field " + std::string(field));
  if (queueField < 1 || queueField > queue_->FieldCount()) {
    throw std::invalid_argument("the browse's queue has no field " + std::to_string(queueField));
  }
  links_.push_back({*source, queueField});
}

void BrowseClass::AddToolbarTarget(ToolbarClass& toolbar) {
  toolbar_ = &toolbar;
  toolbar.AddTarget(*this, list_);
}

// The result tells whether the order changed, not whether rows were read: a forced reload of the
// same order returns false, as does an unknown order. With three orders 1 to 3 are accepted.
bool BrowseClass::SetSort(int order, bool force) {
  // Without sort orders of its own the browse reads in the primary key's order (0).
  bool known =
      orders_.empty() ? order == 0 : order >= 1 && order <= static_cast<int>(orders_.size());
  if (!known) return false;
  bool changed = order != order_;
  // Without sort orders only 0 gets this far and order_ is 0 too, so the index order - 1 cannot
  // fall below zero.
  if (changed) {
    order_ = order;
    view_.SetOrder(orders_[static_cast<size_t>(order - 1)].key);
  }
  if (changed || force || !filled_) Reload(true);
  return changed;
}

// Passes the current order, so without force it reads rows only while filled_ is false.
bool BrowseClass::ResetSort(bool force) {
  return SetSort(order_, force);
}

// Appends up to itemsToFill rows. The first failed read sets exhausted_, and further calls do
// nothing until Reload clears it. With 250 rows and pages of 100, three calls add 100, 100 and 50.
void BrowseClass::Fetch() {
  if (exhausted_) return;
  for (size_t n = 0; n < itemsToFill; ++n) {
    if (view_.Next() != kNoError) {
      exhausted_ = true;
      return;
    }
    Row row;
    for (FileManager* file : view_.Files()) {
      // The view reads each row into the same buffers, so a row needs copies of its own to outlast
      // the next read.
      auto copy = file->File().layout->New();
      file->File().layout->Copy(copy.get(), file->Buffer());
      row.push_back(std::move(copy));
    }
    rows_.push_back(std::move(row));
    size_t position = queue_->AddEmpty();
    for (const Link& link : links_) queue_->SetField(position, link.queueField, link.source.Get());
    // Called last, so that an override finds the linked queue fields already set.
    SetQueueRecord(position);
  }
}

// Tells whether rows were added, so callers can loop on it. With exactly 100 rows and pages of
// 100, the first fetch does not meet the end; the second adds nothing and gives false.
bool BrowseClass::FillMore() {
  if (exhausted_) return false;
  size_t before = rows_.size();
  Fetch();
  return rows_.size() > before;
}

// Without a primary key the records are compared as a whole, so a row changed since it was copied
// no longer matches.
bool BrowseClass::SamePrimaryKey(const void* a, const void* b) const {
  const records::RecordLayout& layout = *view_.Primary().File().layout;
  const records::KeyInfo* key = layout.PrimaryKey();
  if (key == nullptr) return layout.Equal(a, b);
  for (int column : key->columns) {
    int field = layout.Columns()[static_cast<size_t>(column)].field;
    const records::FieldInfo& info = layout.Fields()[static_cast<size_t>(field)];
    if (!info.ops->equal(layout.FieldAddress(a, field), layout.FieldAddress(b, field)))
      return false;
  }
  return true;
}

// Reads the view again from its start and then looks for the earlier row by primary key, page
// after page. When that row has gone, the search runs to the end of the view.
void BrowseClass::Reload(bool keepRecord) {
  // The row to show again: the selected one, or (after an insert) the one in the buffer.
  const records::RecordLayout& layout = *view_.Primary().File().layout;
  auto wanted = layout.New();
  bool haveWanted = false;
  if (keepRecord && selected_ > 0 && selected_ <= rows_.size()) {
    // Copied now, because rows_.clear() below destroys the stored row.
    layout.Copy(wanted.get(), rows_[selected_ - 1].front().get());
    haveWanted = true;
  }
  size_t position = selected_;
  rows_.clear();
  queue_->Free();
  exhausted_ = false;
  filled_ = true;
  view_.Reset();
  Fetch();
  size_t found = 0;
  while (haveWanted && found == 0) {
    for (size_t i = 0; i < rows_.size() && found == 0; ++i) {
      if (SamePrimaryKey(rows_[i].front().get(), wanted.get())) found = i + 1;
    }
    if (found == 0 && !FillMore()) break;
  }
  // A row not found falls back to the old row number, at least 1 and at most the rows read: old
  // row 7 with 5 rows gives 5. No rows give 0, which UpdateBuffer passes over.
  selected_ = found != 0 ? found : std::min(std::max<size_t>(position, 1), rows_.size());
  UpdateBuffer();
  UpdateWindow();
}

void BrowseClass::ResetQueue() {
  Reload(true);
}

void BrowseClass::UpdateBuffer() {
  if (selected_ == 0 || selected_ > rows_.size()) return;
  const Row& row = rows_[selected_ - 1];
  const auto& files = view_.Files();
  // Fetch stored the copies in the order of view_.Files(), so the same index pairs a file with its
  // copy.
  for (size_t i = 0; i < files.size() && i < row.size(); ++i) {
    files[i]->File().layout->Copy(files[i]->Buffer(), row[i].get());
  }
  // Read the row again, so that the buffer holds it as it is now and a change or delete
  // through the file manager reaches exactly this row.
  FileManager& primary = view_.Primary();
  if (primary.File().layout->PrimaryKey() != nullptr) {
    // The key values come from the buffer, so the stored row has to be copied there first.
    primary.TryFetch(primary.File().layout->PrimaryKey()->name);
  }
}

void BrowseClass::UpdateWindow() {
  List().SetSelection(selected_);
  manager_->GetWindow().Display(list_);
}

// Reads ahead until the row exists or the view ends, then limits the number to the rows there are.
// The largest size_t therefore selects the last row, at the cost of reading the whole view. Row 0
// becomes 1 unless there are no rows. Choosing the row already selected does nothing, not even a
// fresh read of its record.
void BrowseClass::SelectRow(size_t row) {
  while (row > rows_.size() && FillMore()) {
  }
  row = std::min(row, rows_.size());
  if (row == 0 && !rows_.empty()) row = 1;
  if (row == selected_) return;
  selected_ = row;
  UpdateBuffer();
  UpdateWindow();
}

// Counts in signed numbers, because a step above the first row would wrap in size_t and land on
// the last one. From row 3, a move of -10 gives -7, which is raised to 1.
void BrowseClass::Move(long long rows) {
  long long target = static_cast<long long>(selected_) + rows;
  SelectRow(static_cast<size_t>(std::max<long long>(target, 1)));
}

// Scans from the first row and stops at the first value not below the one sought: among 10, 20 and
// 30, the value 15 selects 20. This relies on rows that ascend by the free element. When no row
// reaches the value, the whole view has been read and the selection stays.
bool BrowseClass::Locate(const runtime::Variable& freeElement, const core::Value& value,
                         bool noCase) {
  const char* buffer = static_cast<const char*>(view_.Primary().Buffer());
  for (size_t i = 0;; ++i) {
    if (i == rows_.size() && !FillMore()) return false;
    const char* record = static_cast<const char*>(rows_[i].front().get());
    // Shifts the free element from the primary buffer to the stored copy: a field 8 bytes into the
    // buffer is read 8 bytes into the record.
    runtime::Variable inRow = freeElement.Moved(record - buffer);
    if (CompareForLocate(inRow.Get(), value, noCase) >= 0) {
      SelectRow(i + 1);
      return true;
    }
  }
}

// Posts the event instead of acting at once, so the work starts when the window handles it.
// Control 0 stands for a missing button and is ignored.
void BrowseClass::Press(int control) {
  if (control != 0) manager_->GetWindow().Post(runtime::event::kAccepted, control);
}

// Each pass runs the form once. The form may leave a step in vcrRequest, which moves the selection
// and opens the form again on the row reached. The loop ends when no step was left or when the
// step did not move, such as forward on the last row. The caller gets the response of the last
// form run. A change or delete without a selected row counts as cancelled.
int BrowseClass::Ask(int request) {
  for (;;) {
    if (request != runtime::kInsertRecord) {
      if (selected_ == 0) return runtime::kRequestCancelled;
      UpdateBuffer();
    }
    *manager_->vcrRequest = runtime::kVcrNone;
    runtime::GlobalRequest() = static_cast<uint8_t>(request);
    int response = manager_->Run(askProcedure, request);
    if (response == runtime::kRequestCompleted) {
      // After an insert the new row stands in the buffer; after a change or a delete the
      // same row number is shown.
      if (request == runtime::kInsertRecord) {
        const records::RecordLayout& layout = *view_.Primary().File().layout;
        // The new record is set aside because Reload reads other rows into the same buffers. If
        // the view's filter leaves it out, the search below reads to the end and the selection
        // stays where Reload put it.
        auto inserted = layout.New();
        layout.Copy(inserted.get(), view_.Primary().Buffer());
        Reload(false);
        for (size_t i = 0;; ++i) {
          if (i == rows_.size() && !FillMore()) break;
          if (SamePrimaryKey(rows_[i].front().get(), inserted.get())) {
            SelectRow(i + 1);
            break;
          }
        }
      } else {
        Reload(false);
      }
    } else {
      // A form that was not completed may have left its entries in the buffers, so the selected
      // row is put back over them.
      UpdateBuffer();
    }
    int vcr = *manager_->vcrRequest;
    *manager_->vcrRequest = runtime::kVcrNone;
    if (vcr == runtime::kVcrNone) return response;
    size_t before = selected_;
    switch (vcr) {
      case runtime::kVcrForward:
        Move(1);
        break;
      case runtime::kVcrBackward:
        Move(-1);
        break;
      case runtime::kVcrPageForward:
        Move(static_cast<long long>(pageRows));
        break;
      case runtime::kVcrPageBackward:
        Move(-static_cast<long long>(pageRows));
        break;
      case runtime::kVcrFirst:
        SelectRow(1);
        break;
      case runtime::kVcrLast:
        SelectRow(static_cast<size_t>(-1));
        break;
      case runtime::kVcrInsert:
        request = runtime::kInsertRecord;
        // Goes past the movement test below, since an insert leaves the selection where it is and
        // would otherwise end the loop.
        continue;
      default:
        return response;
    }
    if (selected_ == before) return response;
    // After a step the row reached is opened for change, even when the first request was an insert
    // or a delete.
    request = runtime::kChangeRecord;
  }
}

// The buffers are filled before the close is posted, because they carry the choice to the lookup's
// caller. Without a selected row the window stays open.
void BrowseClass::TakeSelect() {
  if (selected_ == 0) return;
  UpdateBuffer();
  manager_->response = runtime::kRequestCompleted;
  manager_->GetWindow().Post(runtime::event::kCloseWindow);
}

// Events of the list are dealt with first and go no further. For other controls only an accepted
// event counts, and the current order's locator entry is tried before the buttons. The result is
// kBenign on every path, whatever Ask returned.
int BrowseClass::TakeEvent() {
  runtime::Window& w = manager_->GetWindow();
  int field = w.Field();
  int event = w.Event();
  if (field == list_) {
    if (event == runtime::event::kNewSelection) {
      // The list already shows its new selection, so only the buffers have to follow. An equal
      // number means they hold that row already.
      if (List().Selection() != selected_) {
        selected_ = List().Selection();
        UpdateBuffer();
      }
      return level::kBenign;
    }
    if (event == runtime::event::kAccepted) {
      // A double-click: select in a lookup, change elsewhere.
      Press(Selecting() ? selectControl : changeControl);
      return level::kBenign;
    }
    if (event == runtime::event::kAlertKey) {
      int key = w.Keycode();
      switch (key) {
        case runtime::key::kInsert:
          Press(insertControl);
          break;
        case runtime::key::kDelete:
          Press(deleteControl);
          break;
        case runtime::key::kEnter:
        case runtime::key::kMouseLeft2:
          Press(Selecting() ? selectControl : changeControl);
          break;
        case runtime::key::kMouseRight:
          popup.Ask();
          break;
        case runtime::key::kUp:
          Move(-1);
          break;
        case runtime::key::kDown:
          Move(1);
          break;
        case runtime::key::kPageUp:
          Move(-static_cast<long long>(pageRows));
          break;
        case runtime::key::kPageDown:
          Move(static_cast<long long>(pageRows));
          break;
        case runtime::key::kHome:
          SelectRow(1);
          break;
        case runtime::key::kEnd:
          SelectRow(static_cast<size_t>(-1));
          break;
        default:
          // Keys not named above go to the locator of the current order. Order 0 has no entry in
          // orders_, so it is tested before the index is formed.
          if (order_ > 0 && orders_[static_cast<size_t>(order_ - 1)].locator != nullptr) {
            orders_[static_cast<size_t>(order_ - 1)].locator->TakeKey(key);
          }
          break;
      }
      return level::kBenign;
    }
    return level::kBenign;
  }
  if (event != runtime::event::kAccepted || field == 0) return level::kBenign;
  if (order_ > 0) {
    LocatorClass* locator = orders_[static_cast<size_t>(order_ - 1)].locator;
    if (locator != nullptr && locator->EntryControl() == field) {
      locator->TakeAccepted();
      return level::kBenign;
    }
  }
  if (field == insertControl) {
    Ask(runtime::kInsertRecord);
  } else if (field == changeControl) {
    Ask(runtime::kChangeRecord);
  } else if (field == deleteControl) {
    Ask(runtime::kDeleteRecord);
  } else if (field == selectControl && Selecting()) {
    TakeSelect();
  }
  return level::kBenign;
}

void BrowseClass::Reset(bool force) {
  ResetSort(force);
}

void BrowseClass::Update() {
  UpdateBuffer();
}

void BrowseClass::SetAlerts() {
  runtime::Control& list = List();
  for (int key : {runtime::key::kInsert, runtime::key::kDelete, runtime::key::kEnter,
                  runtime::key::kMouseLeft2, runtime::key::kMouseRight, runtime::key::kUp,
                  runtime::key::kDown, runtime::key::kPageUp, runtime::key::kPageDown,
                  runtime::key::kHome, runtime::key::kEnd}) {
    list.Alert(key);
  }
  // Looks at all sort orders, not just the current one, because the order can change after the
  // keys are set.
  bool stepping = std::any_of(orders_.begin(), orders_.end(),
                              [](const Order& o) { return o.locator != nullptr; });
  if (stepping) {
    for (int key = 'A'; key <= 'Z'; ++key) list.Alert(key);
    for (int key = '0'; key <= '9'; ++key) list.Alert(key);
    list.Alert(runtime::key::kSpace);
  }
}

// The result tells whether the button was taken. Moves count as taken even when the selection
// cannot go further; the other buttons count only if the browse has their control.
bool BrowseClass::TakeToolbar(int button) {
  using namespace runtime::toolbar;
  switch (button) {
    case kTop:
      SelectRow(1);
      return true;
    case kPageUp:
      Move(-static_cast<long long>(pageRows));
      return true;
    case kUp:
      Move(-1);
      return true;
    case kDown:
      Move(1);
      return true;
    case kPageDown:
      Move(static_cast<long long>(pageRows));
      return true;
    case kBottom:
      SelectRow(static_cast<size_t>(-1));
      return true;
    case kInsert:
      Press(insertControl);
      return insertControl != 0;
    case kChange:
      Press(changeControl);
      return changeControl != 0;
    case kDelete:
      Press(deleteControl);
      return deleteControl != 0;
    case kSelect:
      Press(Selecting() ? selectControl : 0);
      return Selecting() && selectControl != 0;
    default:
      return false;
  }
}

// Uses the same conditions as TakeToolbar, so what is offered here is also taken there; a change
// to one belongs in both.
std::vector<int> BrowseClass::ToolbarButtons() const {
  using namespace runtime::toolbar;
  std::vector<int> buttons{kTop, kPageUp, kUp, kDown, kPageDown, kBottom};
  if (insertControl != 0) buttons.push_back(kInsert);
  if (changeControl != 0) buttons.push_back(kChange);
  if (deleteControl != 0) buttons.push_back(kDelete);
  if (selectControl != 0 && Selecting()) buttons.push_back(kSelect);
  return buttons;
}

}  // namespace classlib

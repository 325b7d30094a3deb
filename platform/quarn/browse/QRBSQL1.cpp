#include "platform/quarn/browse/QRBSQL1.h"

#include <algorithm>
#include <stdexcept>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/quarn/browse/BrowseFilterRecording.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace quarn {

using From = BrowseQuery::From;
using server::SqlValue;

namespace {

constexpr int kOuterJoin = 3;
constexpr int kDescendingOrder = 8;

records::FieldRef FieldNamed(std::string_view name) {
  auto field = records::FieldRef::Find(name);
  if (!field) throw std::invalid_argument("a list names no field " + std::string(name));
  return *field;
}

}  // namespace

QRBSQL1::QRBSQL1() = default;
QRBSQL1::~QRBSQL1() = default;

runtime::Window& QRBSQL1::Window() const {
  if (manager_ == nullptr) throw std::logic_error("the list has no window manager");
  return manager_->GetWindow();
}

runtime::Control& QRBSQL1::List() const {
  return Window().At(list_);
}

void QRBSQL1::SetManager(classlib::WindowManager& manager) {
  manager_ = &manager;
  events_.SetManager(manager);
}

void QRBSQL1::Init(std::string_view objectLabel, std::string_view procedure) {
  label = std::string(objectLabel);
  procedureName = std::string(procedure);
}

void QRBSQL1::SetActiveInvisible(int active) {
  activeInvisible_ = active != 0;
}

void QRBSQL1::SetView(classlib::FileManager& file, std::string_view alias) {
  file_ = &file;
  query_.SetTable(file.File(), std::string(alias));
  selectFields_ = 0;
  sync_.ClearLinks();
  orderApplied_ = false;
}

void QRBSQL1::SetQueue(runtime::QueueBase& queue, size_t markField, size_t positionField) {
  sync_.SetQueue(queue, markField, positionField);
}

void QRBSQL1::SetList(int listControl) {
  list_ = listControl;
  if (sync_.Queue() != nullptr) List().SetFrom(*sync_.Queue());
  events_.SetList(listControl);
}

void QRBSQL1::SetAlert(int on) {
  alert_ = on != 0;
  if (!alert_ || list_ == 0) return;
  runtime::Control& list = List();
  for (int key : events_.AlertedKeys()) list.Alert(key);
}

void QRBSQL1::ResetRows() {
  rowsWanted_ = 0;
}

void QRBSQL1::SetFillForward(int on) {
  pager_.SetFillForward(on != 0);
}

void QRBSQL1::AddSelectField(int number, std::string_view field, std::string_view key,
                             std::string_view alias) {
  records::FieldRef ref = FieldNamed(field);
  if (number != selectFields_ + 1) {
    throw std::invalid_argument("select field " + std::string(field) + " is numbered " +
                                std::to_string(number) + ", not " +
                                std::to_string(selectFields_ + 1));
  }
  if (!key.empty() && ref.File().FindKey(key) == nullptr) {
    throw std::invalid_argument(ref.File().label + " has no key " + std::string(key));
  }
  size_t most =
      std::min<size_t>(static_cast<size_t>(std::max(maxColumns, 0)), BrowseSync::kMostColumns);
  if (query_.Columns().size() >= most) {
    throw std::invalid_argument("a list selects at most " + std::to_string(most) + " fields; " +
                                std::string(field) + " is one too many");
  }
  query_.AddColumn(ref, std::string(alias));
  ++selectFields_;
  orderApplied_ = false;
}

void QRBSQL1::AddQueueField(int column, std::string_view field, size_t queueField, int hidden) {
  sync_.AddLink(hidden != 0 ? 0 : column, FieldNamed(field), queueField);
  orderApplied_ = false;
}

void QRBSQL1::AddRelation(std::string_view joinedKey, std::string_view alias,
                          std::vector<std::string> linkingFields) {
  size_t colon = joinedKey.find(':');
  const records::FileDefinition* file = colon == std::string_view::npos
                                            ? nullptr
                                            : records::FindFileByPrefix(joinedKey.substr(0, colon));
  const records::KeyInfo* key = file != nullptr ? file->FindKey(joinedKey) : nullptr;
  if (key == nullptr)
    throw std::invalid_argument("a list joins by no key " + std::string(joinedKey));
  std::vector<records::FieldRef> linking;
  for (const std::string& f : linkingFields) linking.push_back(FieldNamed(f));
  query_.AddJoin(*file, std::string(alias), *key, std::move(linking));
  orderApplied_ = false;
}

void QRBSQL1::SetFilterScope(int first, int second, int third) {
  scope_[0] = first;
  scope_[1] = second;
  scope_[2] = third;
}

void QRBSQL1::SetGlobalFilter(std::string_view filter) {
  globalFilter_ = std::string(core::Trim(filter));
  query_.SetFilters(globalFilter_, whereClause_);
}

void QRBSQL1::SetWhereClause(std::string_view clause) {
  whereClause_ = std::string(core::Trim(clause));
  query_.SetFilters(globalFilter_, whereClause_);
}

void QRBSQL1::SetFilterValues(std::vector<SqlValue> values) {
  filterValues_ = std::move(values);
  query_.SetFilterValues(filterValues_);
}

void QRBSQL1::SetJoinType(int type) {
  query_.SetOuterJoins(type == kOuterJoin);
}

void QRBSQL1::SetOrder(int order) {
  firstDescending_ = order == kDescendingOrder;
}

void QRBSQL1::SetSortColumn(int column) {
  firstSortColumn_ = column;
}

void QRBSQL1::SetUpView(classlib::FileManager& file, std::string_view alias,
                        runtime::QueueBase& queue, size_t markField, size_t positionField,
                        int listControl) {
  SetView(file, alias);
  SetQueue(queue, markField, positionField);
  SetList(listControl);
  SetAlert(1);
  ResetRows();
  SetFillForward(1);
}

void QRBSQL1::SetUpFilters(std::string_view globalFilter, std::string_view whereClause,
                           int saveFormat, int order) {
  SetFilterScope(2, 0, 1);
  SetGlobalFilter(globalFilter);
  SetColumnMessage(0);
  AllowSwapping(1);
  SaveBrowseFormat(saveFormat);
  SetJoinType(kOuterJoin);
  SetWhereClause(whereClause);
  SetOrder(order);
}

void QRBSQL1::InitUpdate(int insertButton, int insertKey, int changeButton, int changeKey,
                         int deleteButton, int deleteKey) {
  events_.SetUpdate(insertButton, insertKey, changeButton, changeKey, deleteButton, deleteKey);
  SetAlert(alert_);
}

void QRBSQL1::InitSelect(int selectButton, int selectKey, int request) {
  events_.SetSelect(selectButton, selectKey, request == runtime::kSelectRecord);
  SetAlert(alert_);
}

void QRBSQL1::InitClose(int closeButton, int closeKey) {
  events_.SetClose(closeButton, closeKey);
  SetAlert(alert_);
}

void QRBSQL1::InitLocator(size_t maxLength, int entry, QRBLOCMANAGER& manager,
                          std::string_view datePicture, int prompt, int clearButton) {
  manager.Init(Window(), entry, prompt, clearButton, maxLength);
  events_.SetLocator(manager);
  if (!datePicture.empty()) datePicture_ = std::string(datePicture);
}

void QRBSQL1::AddToolbarTarget(classlib::ToolbarClass& toolbar) {
  toolbar_ = &toolbar;
  toolbar.AddTarget(*this, list_);
}

// The query columns of the queue fields and of the primary key, and the first sort.
void QRBSQL1::ApplyOrder(int load) {
  sync_.Resolve(file_->File());
  sizes_.Init(iniFile, procedureName, label);
  std::optional<QRBSIZES::Sort> saved = saveFormat_ ? sizes_.Restore(List()) : std::nullopt;
  if (saved) {
    sortColumn_ = saved->column;
    descending_ = saved->descending;
  } else {
    descending_ = firstDescending_;
    sortColumn_ = firstSortColumn_;
    if (sortColumn_ == 0) {
      // The first column whose field starts a key, else the first column.
      int first = 0, keyed = 0;
      for (const QueueLink& link : sync_.Links()) {
        if (link.listColumn == 0) continue;
        if (first == 0 || link.listColumn < first) first = link.listColumn;
        const records::RecordLayout& layout = *link.field.File().layout;
        for (const records::KeyInfo& key : layout.Keys()) {
          int column = layout.Columns()[static_cast<size_t>(key.columns.front())].field;
          if (column == link.field.Index() && (keyed == 0 || link.listColumn < keyed)) {
            keyed = link.listColumn;
          }
        }
      }
      sortColumn_ = keyed != 0 ? keyed : first;
    }
  }
  orderApplied_ = true;
  ApplySort();
  if (load != 0) Reload();
}

const BrowseSync::QueueLink* QRBSQL1::SortedLink() const {
  const QueueLink* sorted = nullptr;
  for (const QueueLink& link : sync_.Links()) {
    if (link.listColumn == sortColumn_ && sortColumn_ != 0) sorted = &link;
  }
  return sorted;
}

// The order of the query: the sort column, then the primary key's columns so that every
// row has one place, unless the sort column alone is a unique key of the table.
void QRBSQL1::ApplySort() {
  std::vector<int> order;
  const QueueLink* sorted = SortedLink();
  bool unique = false;
  if (sorted != nullptr) {
    order.push_back(sorted->queryColumn);
    const records::FieldRef& f = sorted->field;
    if (&f.File() == &file_->File()) {
      const records::RecordLayout& layout = *f.File().layout;
      for (const records::KeyInfo& key : layout.Keys()) {
        unique =
            unique || ((key.unique || key.primary) && key.columns.size() == 1 &&
                       layout.Columns()[static_cast<size_t>(key.columns[0])].field == f.Index());
      }
    }
  }
  if (!unique) {
    for (int c : sync_.PrimaryColumns()) {
      if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    }
  }
  query_.SetOrder(std::move(order), descending_);
}

void QRBSQL1::UpdateQueue(size_t position) {
  sync_.FillQueue(position);
}

void QRBSQL1::PageLoaded(bool found) {
  if (found) {
    BrowseRecordsFound();
  } else {
    BrowseNoRecordsFound();
  }
}

void QRBSQL1::Fail(const std::string& message) const {
  classlib::ErrorClass& errors =
      manager_ != nullptr ? manager_->Errors() : classlib::ErrorClass::Standard();
  errors.ThrowFileMessage(classlib::msg::kFileAccessError, file_->Label(), message);
}

void QRBSQL1::PrepareLoad() {
  if (!orderApplied_) ApplyOrder(0);
  BrowseFilterRecording::Note(procedureName, label, globalFilter_, whereClause_, filterValues_);
  loaded_ = true;
  pending_ = false;
}

void QRBSQL1::Load(From from, std::span<const SqlValue> position, size_t rows) {
  PrepareLoad();
  pager_.Load(from, position, rows);
}

size_t QRBSQL1::TakeRowsWanted() {
  size_t rows = std::max(rowsWanted_, pageRows);
  rowsWanted_ = 0;
  return rows;
}

void QRBSQL1::Reload() {
  Load(From::Start, {}, TakeRowsWanted());
  SelectRow(Records() == 0 ? 0 : 1);
}

void QRBSQL1::ResetQueue() {
  if (!Visible() && !activeInvisible_) {
    pending_ = true;
    return;
  }
  size_t row = Selected();
  size_t rows = TakeRowsWanted();
  PrepareLoad();
  pager_.Refill(rows);
  SelectRow(std::min(std::max<size_t>(row, 1), Records()));
}

void QRBSQL1::SelectRow(size_t row) {
  pager_.Select(row);
  ShowSelection();
  FetchQueue(Selected());
}

void QRBSQL1::SelectionMoved(size_t row) {
  if (row != Selected() && row <= Records()) {
    pager_.Select(row);
    FetchQueue(Selected());
  }
}

void QRBSQL1::ShowSelection() {
  if (list_ == 0 || manager_ == nullptr || !manager_->HasWindow()) return;
  List().SetSelection(Selected());
  Window().Display(list_);
}

void QRBSQL1::Move(long long rows) {
  if (size_t row = pager_.Move(rows, pageRows); row != 0) SelectRow(row);
}

void QRBSQL1::Go(Step step) {
  long long page = static_cast<long long>(pageRows);
  switch (step) {
    case Step::Up:
      Move(-1);
      break;
    case Step::Down:
      Move(1);
      break;
    case Step::PageUp:
      Move(-page);
      break;
    case Step::PageDown:
      Move(page);
      break;
    case Step::Top:
      Reload();
      break;
    case Step::Bottom:
      Load(From::End, {}, pageRows);
      SelectRow(Records());
      break;
  }
}

int QRBSQL1::FetchQueue(size_t row) {
  if (row == 0 || row > Records()) return 0;
  sync_.PutBuffers(sync_.At(row));
  if (fetchRecord_) {
    if (const records::KeyInfo* primary = file_->File().layout->PrimaryKey())
      file_->TryFetch(primary->name);
  }
  return 1;
}

// The selected row into the buffers with its whole record, for a form or the caller of
// a lookup. False when there is no row.
bool QRBSQL1::PrepareRecord() {
  size_t selected = Selected();
  if (selected == 0 || selected > Records()) return false;
  sync_.PutBuffers(sync_.At(selected));
  if (const records::KeyInfo* primary = file_->File().layout->PrimaryKey())
    file_->TryFetch(primary->name);
  return true;
}

int QRBSQL1::CallUpdate(int request) {
  runtime::GlobalRequest() = static_cast<uint8_t>(request);
  if (updateForm_) {
    updateForm_();
  } else {
    runtime::GlobalResponse() = runtime::kRequestCancelled;
  }
  int response = runtime::GlobalResponse();
  if (request == runtime::kChangeRecord && response == runtime::kRequestCompleted) {
    // The list keeps the rows it shows, and the same row number stays selected even when
    // the changed row moved in the order.
    size_t row = Selected();
    SetRows(Records());
    ResetQueue();
    SelectRow(row);
  }
  return response;
}

int QRBSQL1::Insert() {
  int response = CallUpdate(runtime::kInsertRecord);
  if (response != runtime::kRequestCompleted) {
    FetchQueue(Selected());
    return response;
  }
  // The new row's key stands in the buffer: find it among the rows shown, else show
  // the rows from it on.
  BrowseSync::Key key = sync_.BufferKey();
  std::vector<SqlValue> bound;
  const records::FileDefinition& table = file_->File();
  if (const records::KeyInfo* primary = table.layout->PrimaryKey()) {
    for (int c : primary->columns) bound.push_back(table.layout->ColumnValue(table.buffer(), c));
  }
  SetRows(Records() + 1);
  ResetQueue();
  size_t found = sync_.Find(key);
  if (found == 0) {
    auto row = pager_.ReadByKey(bound);
    if (row && !row->empty()) {
      std::vector<SqlValue> position = sync_.Position(row->front());
      Load(From::AtOrAfter, position, pageRows);
      found = sync_.Find(key);
    }
  }
  SelectRow(found != 0 ? found : Selected());
  return response;
}

int QRBSQL1::Change() {
  if (!PrepareRecord()) return runtime::kRequestCancelled;
  int response = CallUpdate(runtime::kChangeRecord);
  if (response != runtime::kRequestCompleted) FetchQueue(Selected());
  return response;
}

int QRBSQL1::Delete() {
  if (!PrepareRecord()) return runtime::kRequestCancelled;
  int response = CallUpdate(runtime::kDeleteRecord);
  if (response == runtime::kRequestCompleted) {
    size_t row = Selected();
    SetRows(Records());
    ResetQueue();
    SelectRow(std::min(row, Records()));
  } else {
    FetchQueue(Selected());
  }
  return response;
}

void QRBSQL1::RefreshSelectedRow() {
  size_t selected = Selected();
  if (selected == 0 || selected > Records()) return;
  auto fresh = pager_.ReadByKey(sync_.SqlKey(sync_.At(selected)));
  if (!fresh) {
    Fail(fresh.Error());
    return;
  }
  std::vector<BrowseSync::Row> rows = std::move(fresh).Value();
  if (rows.empty()) {
    ResetQueue();
  } else {
    sync_.Replace(selected, std::move(rows.front()));
    UpdateQueue(selected);
    SelectRow(selected);
  }
  if (list_ != 0) Window().Post(runtime::event::kNewSelection, list_);
}

std::optional<SqlValue> QRBSQL1::LocatedValue(const QueueLink& sorted,
                                              const std::string& text) const {
  switch (sorted.field.Info().ops->type.kind) {
    case records::FieldType::Kind::String:
    case records::FieldType::Kind::CString:
      return SqlValue::Text(text);
    case records::FieldType::Kind::Date: {
      core::Result<core::Date> date = core::Picture::Of(datePicture_).ParseDate(text);
      if (!date || date->IsEmpty()) {
        const auto& columns = List().Format().Columns();
        size_t at = static_cast<size_t>(sortColumn_) - 1;
        if (at < columns.size() && !columns[at].picture.empty()) {
          date = core::Picture::Of(columns[at].picture).ParseDate(text);
        }
      }
      if (!date || date->IsEmpty()) return std::nullopt;
      return SqlValue::Text(date->ToIso());
    }
    case records::FieldType::Kind::Time:
      return std::nullopt;
    default: {
      std::optional<core::Decimal> number = core::Decimal::Parse(text);
      if (!number) return std::nullopt;
      return SqlValue::Number(*number);
    }
  }
}

void QRBSQL1::Locate(const std::string& text) {
  if (!orderApplied_) ApplyOrder(0);
  if (text.empty() || sortColumn_ == 0) {
    Reload();
    return;
  }
  const QueueLink* sorted = SortedLink();
  if (sorted == nullptr) return;
  std::optional<SqlValue> value = LocatedValue(*sorted, text);
  if (!value) return;
  PrepareLoad();
  SelectRow(pager_.Locate(*value, pageRows));
}

void QRBSQL1::HeaderClick(int column) {
  if (column == sortColumn_) {
    descending_ = !descending_;
  } else {
    sortColumn_ = column;
    descending_ = false;
  }
  ApplySort();
  if (QRBLOCMANAGER* locator = events_.Locator()) locator->Clear();
  Reload();
}

void QRBSQL1::ForceHeaderClick(std::string_view field) {
  if (!orderApplied_) ApplyOrder(0);
  for (const QueueLink& link : sync_.Links()) {
    if (link.listColumn != 0 && core::EqualsIgnoreCase(link.field.QualifiedName(), field)) {
      HeaderClick(link.listColumn);
      return;
    }
  }
}

void QRBSQL1::ForceGlobalFilter(std::string_view filter, int reload, int keepPosition) {
  SetGlobalFilter(filter);
  if (reload == 0) return;
  if (keepPosition != 0) {
    Reset(1);
  } else {
    Reload();
  }
}

std::string QRBSQL1::GetFieldSQLName(std::string_view field) const {
  for (const BrowseQuery::Column& c : query_.Columns()) {
    if (core::EqualsIgnoreCase(c.field.QualifiedName(), field)) return query_.SqlName(c);
  }
  return "";
}

int QRBSQL1::TakeAccepted() {
  return events_.TakeAccepted();
}

int QRBSQL1::TakeFieldEvent() {
  return events_.TakeFieldEvent();
}

bool QRBSQL1::TakeToolbar(int button) {
  return events_.TakeToolbar(button);
}

std::vector<int> QRBSQL1::ToolbarButtons() const {
  return events_.ToolbarButtons();
}

bool QRBSQL1::Visible() const {
  return list_ == 0 || List().IsVisible();
}

void QRBSQL1::Reset(int force) {
  if (force == 0) {
    if (pending_ && Visible()) ResetQueue();
    return;
  }
  if (!Visible() && !activeInvisible_) {
    pending_ = true;
    return;
  }
  // The selected row stays selected where it is still shown, else its row number.
  size_t selected = Selected();
  std::optional<BrowseSync::Key> key;
  if (selected > 0 && selected <= Records()) key = sync_.KeyOf(sync_.At(selected));
  ResetQueue();
  if (size_t found = key ? sync_.Find(*key) : 0; found != 0) SelectRow(found);
}

void QRBSQL1::Update() {
  size_t selected = Selected();
  if (selected > 0 && selected <= Records()) sync_.PutBuffers(sync_.At(selected));
}

void QRBSQL1::UpdateHeaders() {
  if (saveFormat_ && list_ != 0) (void)sizes_.Restore(List());
}

void QRBSQL1::SetSortColor(int /*foreground*/, int /*background*/) {
  // The front end marks the sort column from SortColumn() and SortDescending(); the
  // colours are its own.
}

void QRBSQL1::SelectBrowse(int focus, int /*unused*/) {
  if (!loaded_) Reload();
  if (focus != 0 && list_ != 0) Window().Select(list_);
}

void QRBSQL1::WindowClosing() {
  if (saveFormat_ && list_ != 0) sizes_.Save(List(), {sortColumn_, descending_});
}

void QRBSQL1::Kill() {
  pager_.Forget();
  loaded_ = false;
}

}  // namespace quarn

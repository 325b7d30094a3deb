#include "platform/quarn/browse/QRBSQL1.h"

#include <algorithm>
#include <stdexcept>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/WindowComponent.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/quarn/browse/BrowseFilterRecording.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"
#include "server/Database.h"

namespace quarn {

using Action = QRBBUTTONS::Action;
using From = BrowseQuery::From;
using server::SqlValue;

namespace {

constexpr int kOuterJoin = 3;
constexpr int kDescendingOrder = 8;

// The keys that move in the list.
constexpr int kMovingKeys[] = {runtime::key::kUp,       runtime::key::kDown, runtime::key::kPageUp,
                               runtime::key::kPageDown, runtime::key::kHome, runtime::key::kEnd};

FieldRef FieldNamed(std::string_view name) {
  auto field = FieldRef::Find(name);
  if (!field) throw std::invalid_argument("a list names no field " + std::string(name));
  return *field;
}

void* Address(const FieldRef& field) {
  return field.File().layout->FieldAddress(field.File().buffer(), field.Index());
}

}  // namespace

// Hands the window's close event to the browse, which keeps its list format then.
class QRBSQL1::CloseHandler : public classlib::WindowComponent {
 public:
  explicit CloseHandler(QRBSQL1& browse) : browse_(browse) {}
  int TakeEvent() override {
    runtime::Window& w = browse_.Window();
    if (w.Event() == runtime::event::kCloseWindow && w.Field() == 0) browse_.TakeCloseEvent();
    return classlib::level::kBenign;
  }

 private:
  QRBSQL1& browse_;
};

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
  selectFields_.clear();
  links_.clear();
  primaryColumns_.clear();
  orderApplied_ = false;
}

void QRBSQL1::SetQueue(runtime::QueueBase& queue, size_t markField, size_t positionField) {
  queue_ = &queue;
  markField_ = markField;
  positionField_ = positionField;
}

void QRBSQL1::SetList(int listControl) {
  list_ = listControl;
  if (queue_ != nullptr) List().SetFrom(*queue_);
  if (!closeHandler_ && manager_ != nullptr) {
    closeHandler_ = std::make_unique<CloseHandler>(*this);
    manager_->AddItem(*closeHandler_);
  }
}

void QRBSQL1::SetAlert(int on) {
  alert_ = on != 0;
  if (!alert_ || list_ == 0) return;
  runtime::Control& list = List();
  for (int key : kMovingKeys) list.Alert(key);
  for (int key : buttons_.Keys()) list.Alert(key);
}

void QRBSQL1::ResetRows() {
  rowsWanted_ = 0;
}

void QRBSQL1::SetFillForward(int on) {
  fillForward_ = on != 0;
}

void QRBSQL1::AddSelectField(int number, std::string_view field, std::string_view key,
                             std::string_view alias) {
  FieldRef ref = FieldNamed(field);
  if (number != static_cast<int>(selectFields_.size()) + 1) {
    throw std::invalid_argument("select field " + std::string(field) + " is numbered " +
                                std::to_string(number) + ", not " +
                                std::to_string(selectFields_.size() + 1));
  }
  if (!key.empty() && ref.File().FindKey(key) == nullptr) {
    throw std::invalid_argument(ref.File().label + " has no key " + std::string(key));
  }
  size_t most = std::min<size_t>(static_cast<size_t>(std::max(maxColumns, 0)), kMostColumns);
  if (query_.Columns().size() >= most) {
    throw std::invalid_argument("a list selects at most " + std::to_string(most) + " fields; " +
                                std::string(field) + " is one too many");
  }
  selectFields_.push_back({ref, query_.AddColumn(ref, std::string(alias))});
  orderApplied_ = false;
}

void QRBSQL1::AddQueueField(int column, std::string_view field, size_t queueField, int hidden) {
  if (queue_ == nullptr || queueField < 1 || queueField > queue_->FieldCount()) {
    throw std::invalid_argument("the list's queue has no field " + std::to_string(queueField));
  }
  // The query column is found once the joins are known.
  links_.push_back({hidden != 0 ? 0 : column, FieldNamed(field), -1, queueField});
  orderApplied_ = false;
}

void QRBSQL1::AddRelation(std::string_view joinedKey, std::string_view alias,
                          std::vector<std::string> linkingFields) {
  size_t colon = joinedKey.find(':');
  const FileDefinition* file =
      colon == std::string_view::npos ? nullptr : FindFileByPrefix(joinedKey.substr(0, colon));
  const KeyInfo* key = file != nullptr ? file->FindKey(joinedKey) : nullptr;
  if (key == nullptr)
    throw std::invalid_argument("a list joins by no key " + std::string(joinedKey));
  std::vector<FieldRef> linking;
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
  buttons_.SetUpdate(insertButton, insertKey, changeButton, changeKey, deleteButton, deleteKey);
  SetAlert(alert_);
}

void QRBSQL1::InitSelect(int selectButton, int selectKey, int request) {
  bool selecting = request == runtime::kSelectRecord;
  buttons_.SetSelect(selectButton, selectKey, selecting);
  // Outside a lookup there is nothing to select.
  if (selectButton != 0 && !selecting) Window().At(selectButton).Hide();
  SetAlert(alert_);
}

void QRBSQL1::InitClose(int closeButton, int closeKey) {
  buttons_.SetClose(closeButton, closeKey);
  SetAlert(alert_);
}

void QRBSQL1::InitLocator(size_t maxLength, int entry, QRBLOCMANAGER& manager,
                          std::string_view datePicture, int prompt, int clearButton) {
  manager.Init(Window(), entry, prompt, clearButton, maxLength);
  locator_ = &manager;
  if (!datePicture.empty()) datePicture_ = std::string(datePicture);
}

void QRBSQL1::AddToolbarTarget(classlib::ToolbarClass& toolbar) {
  toolbar_ = &toolbar;
  toolbar.AddTarget(*this, list_);
}

// The query columns of the queue fields and of the primary key, and the first sort.
void QRBSQL1::ApplyOrder(int load) {
  for (QueueLink& link : links_) link.queryColumn = query_.ColumnOf(link.field);
  primaryColumns_.clear();
  const FileDefinition& table = file_->File();
  if (const KeyInfo* primary = table.layout->PrimaryKey()) {
    for (int c : primary->columns) {
      FieldRef field(table, table.layout->Columns()[static_cast<size_t>(c)].field);
      primaryColumns_.push_back(query_.ColumnOf(field));
    }
  }
  if (query_.Columns().size() > kMostColumns) {
    throw std::invalid_argument("a list reads at most " + std::to_string(kMostColumns) +
                                " columns with its key and queue fields");
  }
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
      for (const QueueLink& link : links_) {
        if (link.listColumn == 0) continue;
        if (first == 0 || link.listColumn < first) first = link.listColumn;
        const RecordLayout& layout = *link.field.File().layout;
        for (const KeyInfo& key : layout.Keys()) {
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

// The order of the query: the sort column, then the primary key's columns so that every
// row has one place, unless the sort column alone is a unique key of the table.
void QRBSQL1::ApplySort() {
  std::vector<int> order;
  const QueueLink* sorted = nullptr;
  for (const QueueLink& link : links_) {
    if (link.listColumn == sortColumn_ && sortColumn_ != 0) sorted = &link;
  }
  bool unique = false;
  if (sorted != nullptr) {
    order.push_back(sorted->queryColumn);
    const FieldRef& f = sorted->field;
    if (&f.File() == &file_->File()) {
      const RecordLayout& layout = *f.File().layout;
      for (const KeyInfo& key : layout.Keys()) {
        unique =
            unique || ((key.unique || key.primary) && key.columns.size() == 1 &&
                       layout.Columns()[static_cast<size_t>(key.columns[0])].field == f.Index());
      }
    }
  }
  if (!unique) {
    for (int c : primaryColumns_) {
      if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    }
  }
  query_.SetOrder(std::move(order), descending_);
}

// Where this thread's buffers keep each select column, found once for a page.
void QRBSQL1::PrepareSlots() {
  slots_.clear();
  for (const BrowseQuery::Column& c : query_.Columns()) {
    slots_.push_back({Address(c.field), c.field.Info().ops, c.nullable, true});
  }
  // A field selected twice (a table joined under two aliases) keeps the later column.
  for (size_t c = 0; c < slots_.size(); ++c) {
    for (size_t later = c + 1; later < slots_.size() && slots_[c].kept; ++later) {
      slots_[c].kept = slots_[later].address != slots_[c].address;
    }
  }
}

// The rows go, their storage is kept for the next page.
void QRBSQL1::ReleaseRows() {
  for (Row& row : rows_) {
    row.values.clear();
    spare_.push_back(std::move(row.values));
  }
  rows_.clear();
}

QRBSQL1::Row QRBSQL1::ReadRow(const server::Statement& statement) {
  Row row;
  if (!spare_.empty()) {
    row.values = std::move(spare_.back());
    spare_.pop_back();
  }
  row.values.reserve(slots_.size());
  std::string error;
  for (size_t c = 0; c < slots_.size(); ++c) {
    const Slot& slot = slots_[c];
    int column = static_cast<int>(c);
    if (slot.nullable && statement.IsNull(column)) row.nulls.set(c);
    if (!slot.ops->read(statement, column, slot.address, error)) slot.ops->clear(slot.address);
    row.values.push_back(slot.ops->get(slot.address));
  }
  ++fetched_;
  return row;
}

SqlValue QRBSQL1::SqlValueOf(const Row& row, int column) const {
  size_t c = static_cast<size_t>(column);
  if (row.nulls.test(c)) return SqlValue::Null();
  const core::Value& value = row.values[c];
  switch (query_.Columns()[c].field.Info().ops->type.kind) {
    case FieldType::Kind::Byte:
    case FieldType::Kind::Short:
    case FieldType::Kind::Long:
      return SqlValue::Integer(value.AsNumber().ToInteger());
    case FieldType::Kind::Real:
      return SqlValue::Real(value.AsNumber().ToDouble());
    case FieldType::Kind::Decimal:
    case FieldType::Kind::PackedDecimal:
      return SqlValue::Number(value.AsNumber());
    case FieldType::Kind::Date: {
      core::Date date(static_cast<int32_t>(value.AsNumber().ToInteger()));
      return date.IsEmpty() ? SqlValue::Null() : SqlValue::Text(date.ToIso());
    }
    case FieldType::Kind::Time: {
      core::Time time(static_cast<int32_t>(value.AsNumber().ToInteger()));
      return time.IsEmpty() ? SqlValue::Null() : SqlValue::Text(fieldops::TimeText(time));
    }
    case FieldType::Kind::String:
      return SqlValue::Text(std::string(core::Clip(value.AsText())));
    case FieldType::Kind::CString:
      break;
  }
  return SqlValue::Text(value.AsText());
}

std::vector<SqlValue> QRBSQL1::Position(const Row& row) const {
  std::vector<SqlValue> position;
  for (int c : query_.Order()) position.push_back(SqlValueOf(row, c));
  return position;
}

std::vector<SqlValue> QRBSQL1::SqlKey(const Row& row) const {
  std::vector<SqlValue> key;
  for (int c : primaryColumns_) key.push_back(SqlValueOf(row, c));
  return key;
}

std::vector<core::Value> QRBSQL1::KeyOf(const Row& row) const {
  std::vector<core::Value> key;
  for (int c : primaryColumns_) key.push_back(row.values[static_cast<size_t>(c)]);
  return key;
}

std::vector<core::Value> QRBSQL1::BufferKey() const {
  std::vector<core::Value> key;
  for (int c : primaryColumns_) key.push_back(query_.Columns()[static_cast<size_t>(c)].field.Get());
  return key;
}

// The row number of the row with the key, or 0.
size_t QRBSQL1::FindRow(const std::vector<core::Value>& key) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    std::vector<core::Value> other = KeyOf(rows_[i]);
    bool same = other.size() == key.size();
    for (size_t k = 0; same && k < key.size(); ++k) {
      same = runtime::CompareValues(other[k], key[k]) == 0;
    }
    if (same) return i + 1;
  }
  return 0;
}

void QRBSQL1::PutBuffers(const Row& row) const {
  const auto& columns = query_.Columns();
  for (size_t c = 0; c < columns.size() && c < row.values.size(); ++c) {
    std::string error;
    (void)columns[c].field.Set(row.values[c], error);
  }
}

void QRBSQL1::AddToQueue(Row row) {
  size_t position = queue_->AddEmpty();
  if (positionField_ != 0) {
    std::string key;
    for (int c : primaryColumns_) {
      key += (key.empty() ? "" : "|") + row.values[static_cast<size_t>(c)].AsText();
    }
    queue_->SetField(position, positionField_, core::Value(key));
  }
  if (markField_ != 0) queue_->SetField(position, markField_, core::Value(0));
  rows_.push_back(std::move(row));
  UpdateQueue(position);
}

void QRBSQL1::UpdateQueue(size_t position) {
  const Row& row = rows_[position - 1];
  for (const QueueLink& link : links_) {
    size_t c = static_cast<size_t>(link.queryColumn);
    // The buffers hold the row: a queue field of the record field's own type takes the
    // field as it is, without the conversions of a runtime value.
    const Slot* slot = c < slots_.size() && slots_[c].kept ? &slots_[c] : nullptr;
    if (slot != nullptr &&
        queue_->CopyField(position, link.queueField, slot->address, *slot->ops->variable)) {
      continue;
    }
    queue_->SetField(position, link.queueField, row.values[c]);
  }
}

void QRBSQL1::Fail(const std::string& message) const {
  classlib::ErrorClass& errors =
      manager_ != nullptr ? manager_->Errors() : classlib::ErrorClass::Standard();
  errors.ThrowFileMessage(classlib::msg::kFileAccessError, file_->Label(), message);
}

// Reads a page. Forward pages go straight into the queue after the rows it holds (the
// buffers hold each row as it is added); backward pages are handed back, nearest first.
bool QRBSQL1::Query(From from, std::span<const SqlValue> position, size_t limit,
                    std::vector<Row>& backward) {
  auto connection = server::Database::Open();
  if (!connection) {
    Fail(connection.Error());
    return false;
  }
  bool reading = from == From::Before || from == From::End;
  PrepareSlots();
  auto read = query_.Read(**connection, from, position, limit, [&](const server::Statement& s) {
    Row row = ReadRow(s);
    if (reading) {
      backward.push_back(std::move(row));
    } else {
      AddToQueue(std::move(row));
    }
  });
  if (!read) {
    Fail(read.Error());
    return false;
  }
  return true;
}

void QRBSQL1::Load(From from, std::vector<SqlValue> position, size_t rows) {
  if (!orderApplied_) ApplyOrder(0);
  BrowseFilterRecording::Note(procedureName, label, globalFilter_, whereClause_);
  loaded_ = true;
  pending_ = false;
  queue_->Free();
  ReleaseRows();
  selected_ = 0;
  std::vector<Row> backward;
  bool ok = Query(from, position, rows, backward);
  for (auto r = backward.rbegin(); r != backward.rend(); ++r) {
    PutBuffers(*r);
    AddToQueue(std::move(*r));
  }
  bool all = rows_.size() < rows || !ok;
  atStart_ = from == From::Start || (from == From::End && all) || !ok;
  atEnd_ = from == From::End || (from != From::End && all);
  if (rows_.empty()) {
    BrowseNoRecordsFound();
  } else {
    BrowseRecordsFound();
  }
}

// Appends the next rows; answers how many came.
bool QRBSQL1::Append(size_t rows) {
  if (atEnd_ || rows_.empty()) return false;
  size_t before = rows_.size();
  std::vector<Row> unused;
  std::vector<SqlValue> position = Position(rows_.back());
  if (!Query(From::After, position, rows, unused)) return false;
  size_t added = rows_.size() - before;
  atEnd_ = added < rows;
  if (!fillForward_ && rows_.size() > pageRows) {
    // Page by page: the rows that scrolled away go.
    size_t drop = rows_.size() - pageRows;
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(drop));
    for (size_t i = 0; i < drop; ++i) queue_->Delete(1);
    selected_ = selected_ > drop ? selected_ - drop : 1;
    atStart_ = false;
  }
  return added > 0;
}

// Puts the rows before the first one shown in front of it; answers whether any came.
bool QRBSQL1::Prepend(size_t rows) {
  if (atStart_ || rows_.empty()) return false;
  std::vector<Row> backward;
  std::vector<SqlValue> position = Position(rows_.front());
  if (!Query(From::Before, position, rows, backward)) return false;
  atStart_ = backward.size() < rows;
  if (backward.empty()) return false;
  std::vector<Row> all(std::make_move_iterator(backward.rbegin()),
                       std::make_move_iterator(backward.rend()));
  size_t added = all.size();
  size_t keep =
      fillForward_ ? rows_.size() : std::min(rows_.size(), pageRows > added ? pageRows - added : 0);
  for (size_t i = 0; i < keep; ++i) all.push_back(std::move(rows_[i]));
  if (keep < rows_.size()) atEnd_ = false;
  queue_->Free();
  rows_.clear();
  // The queue is made again: each row goes through the buffers, as when it was read.
  for (Row& row : all) {
    PutBuffers(row);
    AddToQueue(std::move(row));
  }
  selected_ += added;
  return true;
}

void QRBSQL1::Reload() {
  size_t rows = std::max(rowsWanted_, pageRows);
  rowsWanted_ = 0;
  Load(From::Start, {}, rows);
  SelectRow(rows_.empty() ? 0 : 1);
}

void QRBSQL1::ResetQueue() {
  if (!Visible() && !activeInvisible_) {
    pending_ = true;
    return;
  }
  size_t row = selected_;
  size_t rows = std::max(rowsWanted_, pageRows);
  rowsWanted_ = 0;
  if (rows_.empty() || atStart_) {
    Load(From::Start, {}, rows);
  } else {
    Load(From::AtOrAfter, Position(rows_.front()), rows);
    if (rows_.empty()) Load(From::Start, {}, rows);
  }
  SelectRow(std::min(std::max<size_t>(row, 1), rows_.size()));
}

void QRBSQL1::SelectRow(size_t row) {
  row = std::min(row, rows_.size());
  if (row == 0 && !rows_.empty()) row = 1;
  selected_ = row;
  ShowSelection();
  FetchQueue(selected_);
}

void QRBSQL1::ShowSelection() {
  if (list_ == 0 || manager_ == nullptr || !manager_->HasWindow()) return;
  List().SetSelection(selected_);
  Window().Display(list_);
}

void QRBSQL1::Move(long long rows) {
  if (rows_.empty()) return;
  long long target = static_cast<long long>(selected_) + rows;
  while (target > static_cast<long long>(rows_.size())) {
    size_t before = selected_;
    size_t wanted = std::max(pageRows, static_cast<size_t>(target) - rows_.size());
    if (!Append(wanted)) break;
    target -= static_cast<long long>(before) - static_cast<long long>(selected_);
  }
  while (target < 1) {
    size_t before = selected_;
    size_t wanted = std::max(pageRows, static_cast<size_t>(1 - target));
    if (!Prepend(wanted)) break;
    target += static_cast<long long>(selected_ - before);
  }
  target = std::clamp<long long>(target, 1, static_cast<long long>(rows_.size()));
  SelectRow(static_cast<size_t>(target));
}

std::optional<QRBSQL1::Step> QRBSQL1::StepOfKey(int key) {
  switch (key) {
    case runtime::key::kUp:
      return Step::Up;
    case runtime::key::kDown:
      return Step::Down;
    case runtime::key::kPageUp:
      return Step::PageUp;
    case runtime::key::kPageDown:
      return Step::PageDown;
    case runtime::key::kHome:
      return Step::Top;
    case runtime::key::kEnd:
      return Step::Bottom;
    default:
      return std::nullopt;
  }
}

// One move in the list, by whatever road it comes (a key, a scroll, the toolbar).
void QRBSQL1::Go(Step step) {
  switch (step) {
    case Step::Up:
      Move(-1);
      break;
    case Step::Down:
      Move(1);
      break;
    case Step::PageUp:
      Move(-static_cast<long long>(pageRows));
      break;
    case Step::PageDown:
      Move(static_cast<long long>(pageRows));
      break;
    case Step::Top:
      Reload();
      break;
    case Step::Bottom:
      Load(From::End, {}, pageRows);
      SelectRow(rows_.size());
      break;
  }
}

int QRBSQL1::FetchQueue(size_t row) {
  if (row == 0 || row > rows_.size()) return 0;
  PutBuffers(rows_[row - 1]);
  if (fetchRecord_) {
    if (const KeyInfo* primary = file_->File().layout->PrimaryKey()) file_->TryFetch(primary->name);
  }
  return 1;
}

// The selected row into the buffers with its whole record, for a form or the caller of
// a lookup. False when there is no row.
bool QRBSQL1::PrepareRecord() {
  if (selected_ == 0 || selected_ > rows_.size()) return false;
  PutBuffers(rows_[selected_ - 1]);
  if (const KeyInfo* primary = file_->File().layout->PrimaryKey()) file_->TryFetch(primary->name);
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
    size_t row = selected_;
    SetRows(rows_.size());
    ResetQueue();
    SelectRow(row);
  }
  return response;
}

int QRBSQL1::Insert() {
  int response = CallUpdate(runtime::kInsertRecord);
  if (response != runtime::kRequestCompleted) {
    FetchQueue(selected_);
    return response;
  }
  // The new row's key stands in the buffer: find it among the rows shown, else show
  // the rows from it on.
  std::vector<core::Value> key = BufferKey();
  std::vector<SqlValue> bound;
  const FileDefinition& table = file_->File();
  if (const KeyInfo* primary = table.layout->PrimaryKey()) {
    for (int c : primary->columns) bound.push_back(table.layout->ColumnValue(table.buffer(), c));
  }
  SetRows(rows_.size() + 1);
  ResetQueue();
  size_t found = FindRow(key);
  if (found == 0) {
    auto connection = server::Database::Open();
    std::vector<Row> row;
    PrepareSlots();
    if (connection) {
      (void)query_.ReadRow(**connection, bound,
                           [&](const server::Statement& s) { row.push_back(ReadRow(s)); });
    }
    if (!row.empty()) {
      Load(From::AtOrAfter, Position(row.front()), pageRows);
      found = FindRow(key);
    }
  }
  SelectRow(found != 0 ? found : selected_);
  return response;
}

int QRBSQL1::Change() {
  if (!PrepareRecord()) return runtime::kRequestCancelled;
  int response = CallUpdate(runtime::kChangeRecord);
  if (response != runtime::kRequestCompleted) FetchQueue(selected_);
  return response;
}

int QRBSQL1::Delete() {
  if (!PrepareRecord()) return runtime::kRequestCancelled;
  int response = CallUpdate(runtime::kDeleteRecord);
  if (response == runtime::kRequestCompleted) {
    size_t row = selected_;
    SetRows(rows_.size());
    ResetQueue();
    SelectRow(std::min(row, rows_.size()));
  } else {
    FetchQueue(selected_);
  }
  return response;
}

void QRBSQL1::RefreshSelectedRow() {
  if (selected_ == 0 || selected_ > rows_.size()) return;
  auto connection = server::Database::Open();
  if (!connection) {
    Fail(connection.Error());
    return;
  }
  std::vector<Row> fresh;
  PrepareSlots();
  auto read = query_.ReadRow(**connection, SqlKey(rows_[selected_ - 1]),
                             [&](const server::Statement& s) { fresh.push_back(ReadRow(s)); });
  if (!read) {
    Fail(read.Error());
    return;
  }
  if (fresh.empty()) {
    ResetQueue();
  } else {
    rows_[selected_ - 1] = std::move(fresh.front());
    UpdateQueue(selected_);
    SelectRow(selected_);
  }
  if (list_ != 0) Window().Post(runtime::event::kNewSelection, list_);
}

void QRBSQL1::Locate(const std::string& text) {
  if (!orderApplied_) ApplyOrder(0);
  if (text.empty() || sortColumn_ == 0) {
    Reload();
    return;
  }
  const QueueLink* sorted = nullptr;
  for (const QueueLink& link : links_) {
    if (link.listColumn == sortColumn_) sorted = &link;
  }
  if (sorted == nullptr) return;
  SqlValue value;
  switch (sorted->field.Info().ops->type.kind) {
    case FieldType::Kind::String:
    case FieldType::Kind::CString:
      value = SqlValue::Text(text);
      break;
    case FieldType::Kind::Date: {
      core::Result<core::Date> date = core::Picture::Of(datePicture_).ParseDate(text);
      if (!date || date->IsEmpty()) {
        const auto& columns = List().Format().Columns();
        size_t at = static_cast<size_t>(sortColumn_) - 1;
        if (at < columns.size() && !columns[at].picture.empty()) {
          date = core::Picture::Of(columns[at].picture).ParseDate(text);
        }
      }
      if (!date || date->IsEmpty()) return;
      value = SqlValue::Text(date->ToIso());
      break;
    }
    case FieldType::Kind::Time:
      return;
    default: {
      std::optional<core::Decimal> number = core::Decimal::Parse(text);
      if (!number) return;
      value = SqlValue::Number(*number);
      break;
    }
  }
  Load(From::Located, {value}, pageRows);
  if (rows_.empty()) {
    // Nothing reaches the text: the list shows its last rows.
    Load(From::End, {}, pageRows);
    SelectRow(rows_.size());
    return;
  }
  SelectRow(1);
}

void QRBSQL1::HeaderClick(int column) {
  if (column == sortColumn_) {
    descending_ = !descending_;
  } else {
    sortColumn_ = column;
    descending_ = false;
  }
  ApplySort();
  if (locator_ != nullptr) locator_->Clear();
  Reload();
}

void QRBSQL1::ForceHeaderClick(std::string_view field) {
  if (!orderApplied_) ApplyOrder(0);
  for (const QueueLink& link : links_) {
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

void QRBSQL1::Act(Action action, bool byKey) {
  int button = buttons_.Button(action);
  if (byKey && button != 0) {
    // A key presses the button, so that the window's handling of the button (its
    // rights) applies to the key too.
    runtime::Control& b = Window().At(button);
    if (b.IsVisible() && b.IsEnabled()) Window().Post(runtime::event::kAccepted, button);
    return;
  }
  switch (action) {
    // A list without update buttons (a lookup) inserts, changes and deletes nothing.
    case Action::Insert:
      if (buttons_.HasUpdate()) Insert();
      break;
    case Action::Change:
      if (buttons_.HasUpdate()) Change();
      break;
    case Action::Delete:
      if (buttons_.HasUpdate()) Delete();
      break;
    case Action::Select:
      if (!buttons_.Selecting() || !PrepareRecord()) break;
      manager_->response = runtime::kRequestCompleted;
      Window().Post(runtime::event::kCloseWindow);
      break;
    case Action::Close:
      manager_->response = runtime::kRequestCancelled;
      Window().Post(runtime::event::kCloseWindow);
      break;
    case Action::None:
      break;
  }
}

int QRBSQL1::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  if (field == 0) return classlib::level::kBenign;
  if (locator_ != nullptr && field == locator_->Entry()) {
    Locate(locator_->Text());
    return classlib::level::kBenign;  // the window's other lists locate too
  }
  if (locator_ != nullptr && field == locator_->ClearButton()) {
    locator_->Clear();
    Reload();
    return classlib::level::kBenign;
  }
  if (field == list_) {
    // A double-click on a row that the list does not alert.
    Act(buttons_.ForKey(runtime::key::kMouseLeft2), true);
    return classlib::level::kNotify;
  }
  Action action = buttons_.ForButton(field);
  if (action == Action::None) return classlib::level::kBenign;
  Act(action, false);
  return classlib::level::kNotify;
}

int QRBSQL1::TakeFieldEvent() {
  runtime::Window& w = Window();
  if (list_ == 0 || w.Field() != list_) return classlib::level::kBenign;
  switch (w.Event()) {
    case runtime::event::kNewSelection:
      if (List().Selection() != selected_ && List().Selection() <= rows_.size()) {
        selected_ = List().Selection();
        FetchQueue(selected_);
      }
      break;
    case runtime::event::kHeaderPressed:
      HeaderClick(static_cast<int>(List().PressedColumn()));
      break;
    case runtime::event::kScrollUp:
      Go(Step::Up);
      break;
    case runtime::event::kScrollDown:
      Go(Step::Down);
      break;
    case runtime::event::kPageUp:
      Go(Step::PageUp);
      break;
    case runtime::event::kPageDown:
      Go(Step::PageDown);
      break;
    case runtime::event::kScrollTop:
      Go(Step::Top);
      break;
    case runtime::event::kScrollBottom:
      Go(Step::Bottom);
      break;
    case runtime::event::kAlertKey:
      if (auto step = StepOfKey(w.Keycode())) {
        Go(*step);
      } else {
        Act(buttons_.ForKey(w.Keycode()), true);
      }
      break;
    default:
      break;
  }
  return classlib::level::kBenign;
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
  std::vector<core::Value> key;
  if (selected_ > 0 && selected_ <= rows_.size()) key = KeyOf(rows_[selected_ - 1]);
  ResetQueue();
  if (size_t found = key.empty() ? 0 : FindRow(key); found != 0) SelectRow(found);
}

void QRBSQL1::Update() {
  if (selected_ > 0 && selected_ <= rows_.size()) PutBuffers(rows_[selected_ - 1]);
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

void QRBSQL1::TakeCloseEvent() {
  if (saveFormat_ && list_ != 0) sizes_.Save(List(), {sortColumn_, descending_});
}

void QRBSQL1::Kill() {
  rows_.clear();
  loaded_ = false;
  selected_ = 0;
}

bool QRBSQL1::TakeToolbar(int button) {
  using namespace runtime::toolbar;
  switch (button) {
    case kTop:
      Go(Step::Top);
      return true;
    case kPageUp:
      Go(Step::PageUp);
      return true;
    case kUp:
      Go(Step::Up);
      return true;
    case kDown:
      Go(Step::Down);
      return true;
    case kPageDown:
      Go(Step::PageDown);
      return true;
    case kBottom:
      Go(Step::Bottom);
      return true;
    case kInsert:
      Act(Action::Insert, true);
      return buttons_.Button(Action::Insert) != 0;
    case kChange:
      Act(Action::Change, true);
      return buttons_.Button(Action::Change) != 0;
    case kDelete:
      Act(Action::Delete, true);
      return buttons_.Button(Action::Delete) != 0;
    case kSelect:
      if (!buttons_.Selecting()) return false;
      Act(Action::Select, true);
      return true;
    default:
      return false;
  }
}

std::vector<int> QRBSQL1::ToolbarButtons() const {
  using namespace runtime::toolbar;
  std::vector<int> buttons{kTop, kPageUp, kUp, kDown, kPageDown, kBottom};
  if (buttons_.Button(Action::Insert) != 0) buttons.push_back(kInsert);
  if (buttons_.Button(Action::Change) != 0) buttons.push_back(kChange);
  if (buttons_.Button(Action::Delete) != 0) buttons.push_back(kDelete);
  if (buttons_.Selecting()) buttons.push_back(kSelect);
  return buttons;
}

}  // namespace quarn

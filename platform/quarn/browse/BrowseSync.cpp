#include "platform/quarn/browse/BrowseSync.h"

#include <algorithm>
#include <stdexcept>

namespace quarn {

using server::SqlValue;

void* BrowseSync::BufferAddress(const records::FieldRef& field) {
  return field.File().layout->FieldAddress(field.File().buffer(), field.Index());
}

void BrowseSync::SetQueue(runtime::QueueBase& queue, size_t markField, size_t positionField) {
  queue_ = &queue;
  markField_ = markField;
  positionField_ = positionField;
}

void BrowseSync::AddLink(int listColumn, records::FieldRef field, size_t queueField) {
  if (queue_ == nullptr || queueField < 1 || queueField > queue_->FieldCount()) {
    throw std::invalid_argument("the list's queue has no field " + std::to_string(queueField));
  }
  // The query column is found once the joins are known.
  links_.push_back({listColumn, field, -1, queueField});
}

void BrowseSync::ClearLinks() {
  links_.clear();
  primaryColumns_.clear();
}

void BrowseSync::Resolve(const records::FileDefinition& table) {
  for (QueueLink& link : links_) link.queryColumn = query_.ColumnOf(link.field);
  primaryColumns_.clear();
  auto key = std::make_shared<FieldBlock::Layout>();
  if (const records::KeyInfo* primary = table.layout->PrimaryKey()) {
    for (int c : primary->columns) {
      records::FieldRef field(table, table.layout->Columns()[static_cast<size_t>(c)].field);
      primaryColumns_.push_back(query_.ColumnOf(field));
      key->Add(*field.Info().ops);
    }
  }
  keyLayout_ = std::move(key);
  if (query_.Columns().size() > kMostColumns) {
    throw std::invalid_argument("a list reads at most " + std::to_string(kMostColumns) +
                                " columns with its key and queue fields");
  }
}

bool BrowseSync::SlotsFit() const {
  const auto& columns = query_.Columns();
  if (slotsThread_ != std::this_thread::get_id() || slots_.size() != columns.size()) return false;
  for (size_t c = 0; c < columns.size(); ++c) {
    const Slot& slot = slots_[c];
    if (&slot.field.File() != &columns[c].field.File() ||
        slot.field.Index() != columns[c].field.Index() || slot.nullable != columns[c].nullable) {
      return false;
    }
  }
  return true;
}

void BrowseSync::Prepare() {
  if (SlotsFit()) return;
  // The rows keep the layout they were made with; a new one is made when the types of the
  // select columns changed, and the spare rows of the old one go.
  const auto& columns = query_.Columns();
  bool same = rowLayout_ != nullptr && rowLayout_->Fields().size() == columns.size();
  for (size_t c = 0; same && c < columns.size(); ++c) {
    same = rowLayout_->Fields()[c].ops == columns[c].field.Info().ops;
  }
  if (!same) {
    auto layout = std::make_shared<FieldBlock::Layout>();
    for (const BrowseQuery::Column& c : columns) layout->Add(*c.field.Info().ops);
    rowLayout_ = std::move(layout);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(shown_), rows_.end());
  }
  slotsThread_ = std::this_thread::get_id();
  slots_.clear();
  for (size_t c = 0; c < columns.size(); ++c) {
    const FieldBlock::Layout::Field& kept = rowLayout_->Fields()[c];
    slots_.push_back({columns[c].field, BufferAddress(columns[c].field), kept.ops, kept.offset,
                      columns[c].nullable, true});
  }
  // A field selected twice (a table joined under two aliases) keeps the later column.
  for (size_t c = 0; c < slots_.size(); ++c) {
    for (size_t later = c + 1; later < slots_.size() && slots_[c].kept; ++later) {
      slots_[c].kept = slots_[later].address != slots_[c].address;
    }
  }
}

// A row of the current layout, whose fields are each overwritten as the row is read.
BrowseSync::Row BrowseSync::Spare() {
  if (rows_.size() == shown_) return Row{FieldBlock(rowLayout_), {}};
  Row row = std::move(rows_.back());
  rows_.pop_back();
  Renew(row);
  return row;
}

// A spare row made ready for the next one read: a row of another layout (one that scrolled
// away after the columns changed) is made again.
void BrowseSync::Renew(Row& row) const {
  if (&row.columns.GetLayout() != rowLayout_.get()) row.columns = FieldBlock(rowLayout_);
  row.nulls.reset();
}

void BrowseSync::Recycle(Row&& row) {
  if (&row.columns.GetLayout() == rowLayout_.get()) rows_.push_back(std::move(row));
}

const FieldBlock::Layout::Field& BrowseSync::FieldOf(const Row& row, int column) {
  return row.columns.GetLayout().Fields()[static_cast<size_t>(column)];
}

const void* BrowseSync::Cell(const Row& row, int column) {
  return row.columns.At(FieldOf(row, column).offset);
}

BrowseSync::Row BrowseSync::Read(const server::Statement& statement) {
  Row row = Spare();
  ReadInto(statement, row);
  return row;
}

size_t BrowseSync::AddRead(const server::Statement& statement) {
  // Read in its place after the rows shown, into the spare row there, so that no row is
  // moved on the way.
  if (shown_ == rows_.size()) rows_.push_back(Row{FieldBlock(rowLayout_), {}});
  Row& row = rows_[shown_++];
  Renew(row);
  ReadInto(statement, row);
  return AddToQueue(row);
}

void BrowseSync::ReadInto(const server::Statement& statement, Row& row) {
  std::string error;
  for (size_t c = 0; c < slots_.size(); ++c) {
    const Slot& slot = slots_[c];
    int column = static_cast<int>(c);
    if (slot.nullable && statement.IsNull(column)) row.nulls.set(c);
    if (!slot.ops->read(statement, column, slot.address, error)) slot.ops->clear(slot.address);
    // Each column is kept as it was read, before a later column of the same field replaces
    // it in the buffer: the row's place in the order is each column's own value.
    slot.ops->copy(row.columns.At(slot.offset), slot.address);
  }
  ++read_;
}

void BrowseSync::PutBuffers(const Row& row) const {
  // A row read before the select columns changed has no place in the buffers.
  if (&row.columns.GetLayout() != rowLayout_.get()) return;
  for (const Slot& slot : slots_) {
    if (slot.kept) slot.ops->copy(slot.address, row.columns.At(slot.offset));
  }
}

std::string BrowseSync::KeyText(const Row& row) const {
  std::string key;
  for (int c : primaryColumns_) {
    key += (key.empty() ? "" : "|") + FieldOf(row, c).ops->get(Cell(row, c)).AsText();
  }
  return key;
}

size_t BrowseSync::Add(Row row) {
  if (shown_ == rows_.size()) {
    rows_.push_back(std::move(row));
  } else {
    std::swap(rows_[shown_], row);
    Recycle(std::move(row));
  }
  return AddToQueue(rows_[shown_++]);
}

size_t BrowseSync::AddToQueue(const Row& row) {
  size_t position = queue_->AddEmpty();
  if (positionField_ != 0) queue_->SetField(position, positionField_, core::Value(KeyText(row)));
  if (markField_ != 0) queue_->SetField(position, markField_, core::Value(0));
  return position;
}

void BrowseSync::FillQueue(size_t position) {
  const Row& row = At(position);
  for (const QueueLink& link : links_) {
    size_t c = static_cast<size_t>(link.queryColumn);
    const Slot& slot = slots_[c];
    // The buffers hold the row: a queue field of the record field's own type takes the
    // field as it is, without the conversions of a runtime value.
    if (slot.kept &&
        queue_->CopyField(position, link.queueField, slot.address, *slot.ops->variable)) {
      continue;
    }
    queue_->SetField(position, link.queueField, slot.ops->get(Cell(row, link.queryColumn)));
  }
}

void BrowseSync::Replace(size_t position, Row row) {
  std::swap(rows_[position - 1], row);
  Recycle(std::move(row));
}

void BrowseSync::DropFront(size_t rows) {
  rows = std::min(rows, shown_);
  for (size_t i = 0; i < rows; ++i) queue_->Delete(1);
  // The rows that go become spare ones behind those still shown.
  std::rotate(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(rows),
              rows_.begin() + static_cast<std::ptrdiff_t>(shown_));
  shown_ -= rows;
}

void BrowseSync::Clear() {
  queue_->Free();
  Forget();
}

void BrowseSync::Forget() {
  shown_ = 0;
}

std::vector<BrowseSync::Row> BrowseSync::TakeRows() {
  queue_->Free();
  std::vector<Row> rows(
      std::make_move_iterator(rows_.begin()),
      std::make_move_iterator(rows_.begin() + static_cast<std::ptrdiff_t>(shown_)));
  rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(shown_));
  shown_ = 0;
  return rows;
}

SqlValue BrowseSync::SqlValueOf(const Row& row, int column) const {
  if (row.nulls.test(static_cast<size_t>(column))) return SqlValue::Null();
  return FieldOf(row, column).ops->sql(Cell(row, column));
}

std::vector<SqlValue> BrowseSync::Position(const Row& row) const {
  std::vector<SqlValue> position;
  position.reserve(query_.Order().size());
  for (int c : query_.Order()) position.push_back(SqlValueOf(row, c));
  return position;
}

std::vector<SqlValue> BrowseSync::SqlKey(const Row& row) const {
  std::vector<SqlValue> key;
  key.reserve(primaryColumns_.size());
  for (int c : primaryColumns_) key.push_back(SqlValueOf(row, c));
  return key;
}

BrowseSync::Key BrowseSync::KeyOf(const Row& row) const {
  Key key(keyLayout_);
  const auto& fields = keyLayout_->Fields();
  for (size_t k = 0; k < fields.size(); ++k) {
    fields[k].ops->copy(key.At(fields[k].offset), Cell(row, primaryColumns_[k]));
  }
  return key;
}

BrowseSync::Key BrowseSync::BufferKey() const {
  Key key(keyLayout_);
  const auto& fields = keyLayout_->Fields();
  for (size_t k = 0; k < fields.size(); ++k) {
    const BrowseQuery::Column& c = query_.Columns()[static_cast<size_t>(primaryColumns_[k])];
    fields[k].ops->copy(key.At(fields[k].offset), BufferAddress(c.field));
  }
  return key;
}

size_t BrowseSync::Find(const Key& key) const {
  const auto& fields = key.GetLayout().Fields();
  if (fields.size() != primaryColumns_.size()) return 0;
  for (size_t i = 0; i < shown_; ++i) {
    bool same = true;
    for (size_t k = 0; same && k < fields.size(); ++k) {
      // As the runtime compares: texts without their trailing blanks.
      same = fields[k].ops->equal(Cell(rows_[i], primaryColumns_[k]), key.At(fields[k].offset));
    }
    if (same) return i + 1;
  }
  return 0;
}

}  // namespace quarn

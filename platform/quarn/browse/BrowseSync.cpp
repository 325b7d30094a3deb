#include "platform/quarn/browse/BrowseSync.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Text.h"

namespace quarn {

using server::SqlValue;

BrowseSync::Slot BrowseSync::SlotOf(const BrowseQuery::Column& column) {
  const FieldRef& field = column.field;
  void* address = field.File().layout->FieldAddress(field.File().buffer(), field.Index());
  return {address, field.Info().ops, column.nullable, true};
}

void BrowseSync::SetQueue(runtime::QueueBase& queue, size_t markField, size_t positionField) {
  queue_ = &queue;
  markField_ = markField;
  positionField_ = positionField;
}

void BrowseSync::AddLink(int listColumn, FieldRef field, size_t queueField) {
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

void BrowseSync::Resolve(const FileDefinition& table) {
  for (QueueLink& link : links_) link.queryColumn = query_.ColumnOf(link.field);
  primaryColumns_.clear();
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
}

void BrowseSync::Prepare() {
  slots_.clear();
  for (const BrowseQuery::Column& c : query_.Columns()) slots_.push_back(SlotOf(c));
  // A field selected twice (a table joined under two aliases) keeps the later column.
  for (size_t c = 0; c < slots_.size(); ++c) {
    for (size_t later = c + 1; later < slots_.size() && slots_[c].kept; ++later) {
      slots_[c].kept = slots_[later].address != slots_[c].address;
    }
  }
}

BrowseSync::Row BrowseSync::Spare() {
  if (spare_.empty()) return Row();
  Row row = std::move(spare_.back());
  spare_.pop_back();
  row.values.clear();
  row.nulls.reset();
  return row;
}

BrowseSync::Row BrowseSync::Read(const server::Statement& statement) {
  Row row = Spare();
  row.values.reserve(slots_.size());
  std::string error;
  for (size_t c = 0; c < slots_.size(); ++c) {
    const Slot& slot = slots_[c];
    int column = static_cast<int>(c);
    if (slot.nullable && statement.IsNull(column)) row.nulls.set(c);
    if (!slot.ops->read(statement, column, slot.address, error)) slot.ops->clear(slot.address);
    // Each column is kept as it was read, before a later column of the same field replaces
    // it in the buffer: the row's place in the order is each column's own value.
    row.values.push_back(slot.ops->get(slot.address));
  }
  ++read_;
  return row;
}

void BrowseSync::PutBuffers(const Row& row) const {
  size_t columns = std::min(slots_.size(), row.values.size());
  std::string error;
  for (size_t c = 0; c < columns; ++c) {
    // The value came out of a field of the same type, so it fits.
    if (slots_[c].kept) (void)slots_[c].ops->set(slots_[c].address, row.values[c], error);
  }
}

std::string BrowseSync::KeyText(const Row& row) const {
  std::string key;
  for (int c : primaryColumns_) {
    size_t at = static_cast<size_t>(c);
    key += (key.empty() ? "" : "|") + row.values[at].AsText();
  }
  return key;
}

size_t BrowseSync::Add(Row row) {
  size_t position = queue_->AddEmpty();
  if (positionField_ != 0) queue_->SetField(position, positionField_, core::Value(KeyText(row)));
  if (markField_ != 0) queue_->SetField(position, markField_, core::Value(0));
  rows_.push_back(std::move(row));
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
    queue_->SetField(position, link.queueField, row.values[c]);
  }
}

void BrowseSync::Replace(size_t position, Row row) {
  std::swap(rows_[position - 1], row);
  spare_.push_back(std::move(row));
}

void BrowseSync::DropFront(size_t rows) {
  rows = std::min(rows, rows_.size());
  for (size_t i = 0; i < rows; ++i) {
    spare_.push_back(std::move(rows_[i]));
    queue_->Delete(1);
  }
  rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(rows));
}

void BrowseSync::Clear() {
  queue_->Free();
  Forget();
}

void BrowseSync::Forget() {
  for (Row& row : rows_) spare_.push_back(std::move(row));
  rows_.clear();
}

std::vector<BrowseSync::Row> BrowseSync::TakeRows() {
  queue_->Free();
  std::vector<Row> rows = std::move(rows_);
  rows_.clear();
  return rows;
}

SqlValue BrowseSync::SqlValueOf(const Row& row, int column) const {
  size_t c = static_cast<size_t>(column);
  if (row.nulls.test(c)) return SqlValue::Null();
  const core::Value& value = row.values[c];
  switch (slots_[c].ops->type.kind) {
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
  Key key;
  key.reserve(primaryColumns_.size());
  for (int c : primaryColumns_) key.push_back(row.values[static_cast<size_t>(c)]);
  return key;
}

BrowseSync::Key BrowseSync::BufferKey() const {
  Key key;
  key.reserve(primaryColumns_.size());
  for (int c : primaryColumns_) key.push_back(query_.Columns()[static_cast<size_t>(c)].field.Get());
  return key;
}

size_t BrowseSync::Find(const Key& key) const {
  if (key.size() != primaryColumns_.size()) return 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    bool same = true;
    for (size_t k = 0; same && k < key.size(); ++k) {
      size_t c = static_cast<size_t>(primaryColumns_[k]);
      same = runtime::CompareValues(rows_[i].values[c], key[k]) == 0;
    }
    if (same) return i + 1;
  }
  return 0;
}

}  // namespace quarn

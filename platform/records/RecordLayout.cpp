/*
 * Works on records of any layout through untyped pointers: each field is found by its offset and
 * handled by the operations of its type. Fields and columns are numbered separately, because a
 * timestamp takes two fields but one column. With fields Sys, a DATE part, a TIME part and Name,
 * Name is field 3 but column 2. Callers must therefore pass column numbers to the column methods
 * and field numbers to FieldAddress. AddField and AddTimestamp build both lists and keep their
 * links right.
 */
#include "platform/records/RecordLayout.h"

#include <stdexcept>

#include "platform/core/Text.h"

namespace records {

int RecordLayout::FindField(std::string_view name) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (core::EqualsIgnoreCase(fields_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

int RecordLayout::FindColumn(std::string_view name) const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (core::EqualsIgnoreCase(columns_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

const KeyInfo* RecordLayout::FindKey(std::string_view name) const {
  for (const KeyInfo& key : keys_) {
    if (core::EqualsIgnoreCase(key.name, name)) return &key;
  }
  return nullptr;
}

const KeyInfo* RecordLayout::PrimaryKey() const {
  for (const KeyInfo& key : keys_) {
    if (key.primary) return &key;
  }
  return nullptr;
}

int RecordLayout::AutoNumberColumn() const {
  const KeyInfo* primary = PrimaryKey();
  // Taking the last column needs a key with at least one; LayoutAssembler refuses a key without
  // fields.
  return primary && primary->autoNumbered ? primary->columns.back() : -1;
}

void RecordLayout::Clear(void* record) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    fields_[i].ops->clear(FieldAddress(record, static_cast<int>(i)));
}

bool RecordLayout::Equal(const void* a, const void* b) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    int f = static_cast<int>(i);
    if (!fields_[i].ops->equal(FieldAddress(a, f), FieldAddress(b, f))) return false;
  }
  return true;
}

server::TableColumn RecordLayout::TableColumn(int index) const {
  const ColumnInfo& c = columns_[static_cast<size_t>(index)];
  const FieldInfo& f = fields_[static_cast<size_t>(c.field)];
  server::TableColumn column;
  column.name = c.name;
  column.table = table_;
  // The two fields' own types do not matter here, so length, precision and scale keep their
  // defaults.
  if (c.IsTimestamp()) {
    column.kind = server::TableColumn::Kind::Timestamp;
    column.nullable = true;
    return column;
  }
  const FieldType& type = f.ops->type;
  column.kind = type.ColumnKind();
  // For CSTRING(6) this is 5, as TextLength leaves one place out.
  column.length = type.TextLength();
  column.precision = type.precision;
  column.scale = type.scale;
  // An ordinary DATE or TIME column is nullable whatever its options say, since ColumnIsNull can
  // report it null.
  column.nullable =
      f.nullable || type.kind == FieldType::Kind::Date || type.kind == FieldType::Kind::Time;
  return column;
}

void RecordLayout::BindColumn(server::Statement& statement, int index, const void* record,
                              int column) const {
  const ColumnInfo& c = columns_[static_cast<size_t>(column)];
  if (!c.IsTimestamp()) {
    fields_[static_cast<size_t>(c.field)].ops->bind(statement, index,
                                                    FieldAddress(record, c.field));
    return;
  }
  // No single field holds a timestamp, so its value is composed first; it is null when the date's
  // value is null.
  server::SqlValue value = ColumnValue(record, column);
  statement.Bind(index, value);
}

bool RecordLayout::ReadColumn(const server::Statement& statement, int index, void* record,
                              int column, std::string& error) const {
  const ColumnInfo& c = columns_[static_cast<size_t>(column)];
  const FieldInfo& f = fields_[static_cast<size_t>(c.field)];
  std::string why;
  bool ok = f.ops->read(statement, index, FieldAddress(record, c.field), why);
  // Both parts are read from the same result column, each into its own field. The date is stored
  // first, so when the time fails the date has already been read into the record.
  if (ok && c.IsTimestamp()) {
    ok = fields_[static_cast<size_t>(c.timeField)].ops->read(
        statement, index, FieldAddress(record, c.timeField), why);
  }
  if (!ok) error = c.name + ": " + why;
  return ok;
}

server::SqlValue RecordLayout::ColumnValue(const void* record, int column) const {
  const ColumnInfo& c = columns_[static_cast<size_t>(column)];
  server::SqlValue value =
      fields_[static_cast<size_t>(c.field)].ops->sql(FieldAddress(record, c.field));
  // A null date makes the whole timestamp null, even when the time is set.
  if (!c.IsTimestamp() || value.IsNull()) return value;
  // The timestamp of a date and a time: 'yyyy-mm-dd hh:mm:ss[.cc]'.
  const auto* time = static_cast<const core::Time*>(FieldAddress(record, c.timeField));
  // An empty time counts as midnight, giving 'yyyy-mm-dd 00:00:00'. The cast to core::Time relies
  // on LayoutAssembler accepting only a TIME field as the second part.
  std::string clock = time->IsEmpty() ? "00:00:00" : fieldops::TimeText(*time);
  return server::SqlValue::Text(value.AsText() + " " + clock);
}

bool RecordLayout::ColumnIsNull(const void* record, int column) const {
  const ColumnInfo& c = columns_[static_cast<size_t>(column)];
  // For a timestamp this is the DATE part, so the date alone decides, in agreement with
  // ColumnValue.
  FieldType::Kind kind = fields_[static_cast<size_t>(c.field)].ops->type.kind;
  if (kind != FieldType::Kind::Date && kind != FieldType::Kind::Time) return false;
  return fields_[static_cast<size_t>(c.field)].ops->sql(FieldAddress(record, c.field)).IsNull();
}

void RecordLayout::AddField(FieldInfo field, bool ownColumn) {
  // Names are compared without regard to case, as FindField would otherwise never reach the second
  // field. Both parts of a timestamp pass this check too.
  if (FindField(field.name) >= 0)
    throw std::logic_error(table_ + ": field " + field.name + " twice");
  fields_.push_back(std::move(field));
  if (ownColumn)
    columns_.push_back({fields_.back().name, static_cast<int>(fields_.size()) - 1, -1});
}

void RecordLayout::AddTimestamp(std::string column, FieldInfo date, FieldInfo time) {
  AddField(std::move(date), false);
  AddField(std::move(time), false);
  // The parts were added side by side: with three fields before them, the date is 3 and the time
  // 4, and the column links to both.
  int last = static_cast<int>(fields_.size()) - 1;
  columns_.push_back({std::move(column), last - 1, last});
}

}  // namespace records

#pragma once
// The description of one record layout, built once from its struct's field and key
// declarations (LayoutOf<T>()): table name, record prefix, fields in record order,
// the columns that store them, the named keys, and the operations on records of the
// layout that generic code needs (clear, copy, compare, bind, read). Immutable once built;
// thread-safe.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/FieldOps.h"
#include "server/drivers/SqlValue.h"
#include "server/drivers/Statement.h"
#include "server/drivers/TableColumn.h"

namespace records {

struct FieldInfo {
  std::string name;   // "TrType", as the layout spells it
  size_t offset = 0;  // of the member within the record
  const FieldOps* ops = nullptr;
  bool nullable = false;  // the column may hold null (read as 0 or blank)
};

// A column of the table: one field, or a timestamp seen through a DATE and a TIME field
// that lie over it in the record (a group overlay).
struct ColumnInfo {
  std::string name;
  int field = -1;      // the field, or the DATE part of a timestamp
  int timeField = -1;  // the TIME part of a timestamp; -1 for an ordinary column
  bool IsTimestamp() const { return timeField >= 0; }
};

struct KeyInfo {
  std::string name;          // "PK", without the prefix
  std::vector<int> columns;  // in key order
  bool primary = false;
  bool unique = false;
  bool autoNumbered = false;  // see KeyDeclaration::AutoNumbered
};

class RecordLayout {
 public:
  // The record's lifecycle for code that holds records of any layout.
  struct Lifecycle {
    void* (*create)();
    void (*destroy)(void*);
    void (*copy)(void* to, const void* from);
    void (*swap)(void* a, void* b);
    size_t size;  // of a record
  };
  using RecordPtr = std::unique_ptr<void, void (*)(void*)>;

  RecordLayout(std::string table, std::string prefix, bool view, Lifecycle lifecycle)
      : table_(std::move(table)), prefix_(std::move(prefix)), view_(view), lifecycle_(lifecycle) {}

  const std::string& Table() const { return table_; }
  // The record's own prefix; a second handle on the table has a prefix of its own.
  const std::string& Prefix() const { return prefix_; }
  bool IsView() const { return view_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const std::vector<ColumnInfo>& Columns() const { return columns_; }
  const std::vector<KeyInfo>& Keys() const { return keys_; }

  // By name, without regard to case; -1 or null when there is none.
  int FindField(std::string_view name) const;
  int FindColumn(std::string_view name) const;
  const KeyInfo* FindKey(std::string_view name) const;
  const KeyInfo* PrimaryKey() const;
  // The auto-numbered column of the primary key, or -1.
  int AutoNumberColumn() const;

  void* FieldAddress(void* record, int field) const {
    return static_cast<char*>(record) + fields_[static_cast<size_t>(field)].offset;
  }
  const void* FieldAddress(const void* record, int field) const {
    return static_cast<const char*>(record) + fields_[static_cast<size_t>(field)].offset;
  }

  size_t RecordSize() const { return lifecycle_.size; }
  RecordPtr New() const { return RecordPtr(lifecycle_.create(), lifecycle_.destroy); }
  void Clear(void* record) const;
  void Copy(void* to, const void* from) const { lifecycle_.copy(to, from); }
  // Exchanges two records; each keeps the other's storage for texts, so a record read
  // into again and again allocates nothing new.
  void Swap(void* a, void* b) const { lifecycle_.swap(a, b); }
  // Field by field, texts without their trailing blanks.
  bool Equal(const void* a, const void* b) const;

  // What the engines store for a column.
  server::TableColumn TableColumn(int index) const;
  void BindColumn(server::Statement& statement, int index, const void* record, int column) const;
  // False, with the reason naming the column ("DISCPCT: ..."), when its value does not
  // fit the field.
  bool ReadColumn(const server::Statement& statement, int index, void* record, int column,
                  std::string& error) const;
  server::SqlValue ColumnValue(const void* record, int column) const;
  // Whether the column is null for the record: only empty dates and times are.
  bool ColumnIsNull(const void* record, int column) const;

  // Used while the layout is built.
  void AddField(FieldInfo field, bool ownColumn);
  void AddTimestamp(std::string column, FieldInfo date, FieldInfo time);
  void AddKey(KeyInfo key) { keys_.push_back(std::move(key)); }

 private:
  std::string table_;
  std::string prefix_;
  bool view_;
  Lifecycle lifecycle_;
  std::vector<FieldInfo> fields_;
  std::vector<ColumnInfo> columns_;
  std::vector<KeyInfo> keys_;
};

}  // namespace records

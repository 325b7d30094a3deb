#pragma once
// Queues: in-memory tables of typed rows with the runtime's 1-based positions (add, get,
// put, delete, sort, free, records). A list control shows a queue through its format
// string by field number, so every queue also offers its fields by number as runtime
// values (QueueBase). A queue belongs to the thread that uses it; not thread-safe.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Result.h"
#include "platform/core/Value.h"
#include "platform/runtime/ValueAccess.h"

namespace runtime {

// What a list control and the class library's list classes need of any queue.
class QueueBase {
 public:
  virtual ~QueueBase() = default;

  virtual size_t Records() const = 0;
  virtual size_t FieldCount() const = 0;
  // Field names as given when the queue was made ("LOC:TrType"); 1-based numbers.
  virtual const std::string& FieldName(size_t field) const = 0;
  // 0 when no field has the name (compared without regard to case).
  size_t FieldNumber(std::string_view name) const;
  virtual core::Value Field(size_t position, size_t field) const = 0;
  virtual core::Result<bool> SetField(size_t position, size_t field, const core::Value& value) = 0;
  // Copies a variable of the field's own C++ type into the field as it is, without a
  // runtime value between (a list filled from record fields of the same types); false,
  // with the field unchanged, when the field is of another type.
  virtual bool CopyField(size_t position, size_t field, const void* variable,
                         const std::type_info& type) = 0;
  // Appends a row of empty fields and returns its position.
  virtual size_t AddEmpty() = 0;
  virtual void Delete(size_t position) = 0;
  virtual void Free() = 0;
  // Sorts by field numbers, stable; a negative number sorts that field descending.
  virtual void SortByFields(const std::vector<int>& fields) = 0;

  // Raised by every change, so that a window shows a changed queue again.
  uint64_t Version() const { return version_; }
  // The position of the last row read or written, as the runtime's POINTER().
  size_t Pointer() const { return pointer_; }

 protected:
  void Changed() { ++version_; }
  // Checked on every access to a row or a field, so the failures are thrown out of line;
  // a queue that knows its count checks against it without the virtual Records().
  void CheckPosition(size_t position) const { CheckPosition(position, Records()); }
  static void CheckPosition(size_t position, size_t records) {
    if (position < 1 || position > records) [[unlikely]]
      PositionOutOfRange(position, records);
  }
  [[noreturn]] static void PositionOutOfRange(size_t position, size_t records);
  [[noreturn]] static void FieldOutOfRange(size_t field, size_t fields);
  size_t pointer_ = 0;

 private:
  uint64_t version_ = 0;
};

// Compares two field values the way a queue sorts: numbers by value, texts as the
// runtime compares them.
int CompareValues(const core::Value& a, const core::Value& b);

// One field of a typed queue row, named, reached through a member pointer.
template <typename Row>
struct QueueField {
  template <typename M>
  QueueField(std::string fieldName, M Row::*member)
      : name(std::move(fieldName)),
        get([member](const Row& r) { return ReadValue(r.*member); }),
        set([member](Row& r, const core::Value& v) { return AssignValue(r.*member, v); }),
        type(&typeid(M)),
        copy([member](Row& r, const void* v) { r.*member = *static_cast<const M*>(v); }) {}

  std::string name;
  std::function<core::Value(const Row&)> get;
  std::function<core::Result<bool>(Row&, const core::Value&)> set;
  const std::type_info* type;
  // From a variable of the member's type.
  std::function<void(Row&, const void*)> copy;
};

template <typename Row>
class Queue : public QueueBase {
 public:
  explicit Queue(std::vector<QueueField<Row>> fields) : fields_(std::move(fields)) {}

  size_t Records() const override { return rows_.size(); }
  void Add(const Row& row) {
    rows_.push_back(row);
    pointer_ = rows_.size();
    Changed();
  }
  // Inserts so that the row takes the position (1 to Records() + 1).
  void Add(const Row& row, size_t position) {
    if (position < 1 || position > rows_.size() + 1) PositionOutOfRange(position, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position - 1), row);
    pointer_ = position;
    Changed();
  }
  const Row& Get(size_t position) {
    CheckPosition(position, rows_.size());
    pointer_ = position;
    return rows_[position - 1];
  }
  const Row& operator[](size_t position) const {
    CheckPosition(position, rows_.size());
    return rows_[position - 1];
  }
  void Put(size_t position, const Row& row) {
    CheckPosition(position, rows_.size());
    rows_[position - 1] = row;
    pointer_ = position;
    Changed();
  }
  void Delete(size_t position) override {
    CheckPosition(position, rows_.size());
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    pointer_ = std::min(position, rows_.size());
    Changed();
  }
  void Free() override {
    rows_.clear();
    pointer_ = 0;
    Changed();
  }
  void Sort(const std::function<bool(const Row&, const Row&)>& less) {
    std::stable_sort(rows_.begin(), rows_.end(), less);
    Changed();
  }
  const std::vector<Row>& Rows() const { return rows_; }

  size_t FieldCount() const override { return fields_.size(); }
  const std::string& FieldName(size_t field) const override { return FieldAt(field).name; }
  core::Value Field(size_t position, size_t field) const override {
    CheckPosition(position, rows_.size());
    return FieldAt(field).get(rows_[position - 1]);
  }
  core::Result<bool> SetField(size_t position, size_t field, const core::Value& value) override {
    CheckPosition(position, rows_.size());
    auto r = FieldAt(field).set(rows_[position - 1], value);
    if (r) Changed();
    return r;
  }
  bool CopyField(size_t position, size_t field, const void* variable,
                 const std::type_info& type) override {
    CheckPosition(position, rows_.size());
    const QueueField<Row>& f = FieldAt(field);
    if (*f.type != type) return false;
    f.copy(rows_[position - 1], variable);
    Changed();
    return true;
  }
  size_t AddEmpty() override {
    rows_.emplace_back();
    pointer_ = rows_.size();
    Changed();
    return rows_.size();
  }
  void SortByFields(const std::vector<int>& order) override {
    for (int f : order) FieldAt(static_cast<size_t>(f < 0 ? -f : f));
    Sort([&](const Row& a, const Row& b) {
      for (int f : order) {
        const auto& field = fields_[static_cast<size_t>(f < 0 ? -f : f) - 1];
        int c = CompareValues(field.get(a), field.get(b));
        if (c != 0) return f < 0 ? c > 0 : c < 0;
      }
      return false;
    });
  }

 private:
  const QueueField<Row>& FieldAt(size_t field) const {
    if (field < 1 || field > fields_.size()) [[unlikely]]
      FieldOutOfRange(field, fields_.size());
    return fields_[field - 1];
  }

  std::vector<QueueField<Row>> fields_;
  std::vector<Row> rows_;
};

}  // namespace runtime

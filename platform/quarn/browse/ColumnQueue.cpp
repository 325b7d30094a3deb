/*
 * Keeps a list's records in a layout put together at run time from the operations of each field.
 * The constructor adds the fields to one shared layout and notes their offsets; each row is then a
 * block of that layout, and a value is reached by row position and field number, both counted from
 * 1. Methods that alter the records call Changed() once the alteration is done.
 */
#include "platform/quarn/browse/ColumnQueue.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/CString.h"
#include "platform/records/FieldRef.h"

namespace quarn {

std::unique_ptr<ColumnQueue> ColumnQueue::OfRecordFields(const std::vector<std::string>& names,
                                                         bool withMarkAndPosition) {
  std::vector<Column> fields;
  fields.reserve(names.size());
  for (const std::string& name : names) {
    std::optional<records::FieldRef> ref = records::FieldRef::Find(name);
    if (!ref) throw std::invalid_argument("no record field " + name + " for a list's queue");
    fields.push_back({ref->QualifiedName(), ref->Info().ops});
  }
  return std::make_unique<ColumnQueue>(std::move(fields), withMarkAndPosition);
}

// Mark and position go behind the caller's fields, so those keep their numbers: three fields stay
// 1 to 3, with mark 4 and position 5.
ColumnQueue::ColumnQueue(std::vector<Column> fields, bool withMarkAndPosition) {
  if (withMarkAndPosition) {
    fields.push_back({"Mark", &records::FieldOpsFor<core::BYTE>()});
    fields.push_back({"Position", &records::FieldOpsFor<core::CSTRING<1024>>()});
  }
  for (Column& field : fields) {
    size_t offset = layout_->Add(*field.ops);
    fields_.push_back({std::move(field), offset});
  }
}

ColumnQueue::~ColumnQueue() {
  // Runs before any member is destroyed, so the rows go while their layout is still held here.
  rows_.clear();
}

const ColumnQueue::Slot& ColumnQueue::FieldAt(size_t field) const {
  if (field < 1 || field > fields_.size()) {
    throw std::out_of_range("queue field " + std::to_string(field) + " of " +
                            std::to_string(fields_.size()));
  }
  return fields_[field - 1];
}

void* ColumnQueue::Address(size_t position, size_t field) const {
  CheckPosition(position);
  return rows_[position - 1].At(FieldAt(field).offset);
}

core::Value ColumnQueue::Field(size_t position, size_t field) const {
  return FieldAt(field).field.ops->get(Address(position, field));
}

core::Result<bool> ColumnQueue::SetField(size_t position, size_t field, const core::Value& value) {
  std::string error;
  // A value the field does not take comes back as a failure with its text, without a Changed(); a
  // wrong field number throws instead.
  if (!FieldAt(field).field.ops->set(Address(position, field), value, error)) {
    return core::Result<bool>::Failure(error);
  }
  Changed();
  return true;
}

bool ColumnQueue::CopyField(size_t position, size_t field, const void* variable,
                            const std::type_info& type) {
  const records::FieldOps& ops = *FieldAt(field).field.ops;
  // Copies only between identical types. On false nothing was written, and BrowseSync::FillQueue
  // then falls back to SetField with a converted value.
  if (*ops.variable != type) return false;
  ops.copy(Address(position, field), variable);
  Changed();
  return true;
}

size_t ColumnQueue::AddEmpty() {
  rows_.emplace_back(layout_);
  pointer_ = rows_.size();
  Changed();
  return rows_.size();
}

void ColumnQueue::Delete(size_t position) {
  CheckPosition(position);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position - 1));
  // The pointer moves to the record that took the deleted one's place, or to the new last one:
  // deleting 2 of 3 gives 2, deleting 3 of 3 gives 2, and deleting the only record gives 0.
  pointer_ = std::min(position, rows_.size());
  Changed();
}

void ColumnQueue::Free() {
  rows_.clear();
  pointer_ = 0;
  Changed();
}

void ColumnQueue::SortByFields(const std::vector<int>& order) {
  // Checks each field number before any row moves, since the comparison indexes fields_ directly.
  // A negative number sorts descending: {2, -1} is field 2 ascending, then field 1 descending.
  // Rows equal in all these fields keep their order.
  for (int f : order) FieldAt(static_cast<size_t>(f < 0 ? -f : f));
  std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& a, const auto& b) {
    for (int f : order) {
      const Slot& slot = fields_[static_cast<size_t>(f < 0 ? -f : f) - 1];
      int c = runtime::CompareValues(slot.field.ops->get(a.At(slot.offset)),
                                     slot.field.ops->get(b.At(slot.offset)));
      if (c != 0) return f < 0 ? c > 0 : c < 0;
    }
    return false;
  });
  Changed();
}

}  // namespace quarn

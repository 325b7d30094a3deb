#pragma once
// A list's queue made from the record fields its columns show: each queue field has the
// type of its record field, so a row is copied from the buffers field by field as it is,
// and the browse's mark and 1024-byte position follow the fields. One per list, on the
// list's thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/quarn/browse/FieldBlock.h"
#include "platform/records/FieldOps.h"
#include "platform/runtime/Queue.h"

namespace quarn {

class ColumnQueue : public runtime::QueueBase {
 public:
  struct Column {
    std::string name;  // "RPT1:TrType"
    const records::FieldOps* ops;
  };

  // The fields in queue order; a browse's queue has its mark and position after them (a
  // drop list's has not). A name that is no record field is a fault of the program
  // (std::invalid_argument).
  static std::unique_ptr<ColumnQueue> OfRecordFields(const std::vector<std::string>& names,
                                                     bool withMarkAndPosition = true);
  ColumnQueue(std::vector<Column> fields, bool withMarkAndPosition);
  ~ColumnQueue() override;
  // A queue is not copied: its rows are blocks of its own layout.
  ColumnQueue(const ColumnQueue&) = delete;
  ColumnQueue& operator=(const ColumnQueue&) = delete;

  size_t MarkField() const { return fields_.size() - 1; }
  size_t PositionField() const { return fields_.size(); }

  size_t Records() const override { return rows_.size(); }
  size_t FieldCount() const override { return fields_.size(); }
  const std::string& FieldName(size_t field) const override { return FieldAt(field).field.name; }
  core::Value Field(size_t position, size_t field) const override;
  core::Result<bool> SetField(size_t position, size_t field, const core::Value& value) override;
  bool CopyField(size_t position, size_t field, const void* variable,
                 const std::type_info& type) override;
  size_t AddEmpty() override;
  void Delete(size_t position) override;
  void Free() override;
  void SortByFields(const std::vector<int>& fields) override;

 private:
  struct Slot {
    Column field;
    size_t offset;
  };

  const Slot& FieldAt(size_t field) const;
  void* Address(size_t position, size_t field) const;

  std::vector<Slot> fields_;
  std::shared_ptr<FieldBlock::Layout> layout_ = std::make_shared<FieldBlock::Layout>();
  std::vector<FieldBlock> rows_;
};

}  // namespace quarn

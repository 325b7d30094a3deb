#pragma once
// Record fields kept outside a record, each in its own type: a layout places them by size and
// alignment, a block holds one set made cleared. A block and its layout belong to one thread.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/records/FieldOps.h"

namespace quarn {

class FieldBlock {
 public:
  class Layout {
   public:
    struct Field {
      const records::FieldOps* ops;
      size_t offset;
    };
    // Places the field after those placed before it; answers its offset.
    size_t Add(const records::FieldOps& ops);
    const std::vector<Field>& Fields() const { return fields_; }
    size_t Size() const { return size_ == 0 ? 1 : size_; }
    size_t Align() const { return align_; }

   private:
    std::vector<Field> fields_;
    size_t size_ = 0;
    size_t align_ = alignof(std::max_align_t);
  };

  explicit FieldBlock(std::shared_ptr<const Layout> layout);
  ~FieldBlock();
  FieldBlock(FieldBlock&& other) noexcept;
  FieldBlock& operator=(FieldBlock&& other) noexcept;
  FieldBlock(const FieldBlock&) = delete;
  FieldBlock& operator=(const FieldBlock&) = delete;

  const Layout& GetLayout() const { return *layout_; }
  // The field placed at the offset.
  void* At(size_t offset) const { return data_ + offset; }

 private:
  void Release();

  std::shared_ptr<const Layout> layout_;
  std::byte* data_ = nullptr;
};

}  // namespace quarn

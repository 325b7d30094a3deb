#include "platform/quarn/browse/FieldBlock.h"

#include <algorithm>
#include <new>
#include <utility>

namespace quarn {

size_t FieldBlock::Layout::Add(const records::FieldOps& ops) {
  size_t offset = (size_ + ops.align - 1) / ops.align * ops.align;
  fields_.push_back({&ops, offset});
  size_ = offset + ops.size;
  align_ = std::max(align_, ops.align);
  return offset;
}

FieldBlock::FieldBlock(std::shared_ptr<const Layout> layout)
    : layout_(std::move(layout)),
      data_(static_cast<std::byte*>(
          ::operator new(layout_->Size(), std::align_val_t(layout_->Align())))) {
  for (const Layout::Field& field : layout_->Fields()) field.ops->construct(data_ + field.offset);
}

FieldBlock::~FieldBlock() {
  Release();
}

FieldBlock::FieldBlock(FieldBlock&& other) noexcept
    : layout_(std::move(other.layout_)), data_(std::exchange(other.data_, nullptr)) {}

FieldBlock& FieldBlock::operator=(FieldBlock&& other) noexcept {
  if (this != &other) {
    Release();
    layout_ = std::move(other.layout_);
    data_ = std::exchange(other.data_, nullptr);
  }
  return *this;
}

void FieldBlock::Release() {
  if (data_ == nullptr) return;
  for (const Layout::Field& field : layout_->Fields()) field.ops->destroy(data_ + field.offset);
  ::operator delete(data_, std::align_val_t(layout_->Align()));
  data_ = nullptr;
}

}  // namespace quarn

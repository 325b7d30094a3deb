#pragma once
// A field of this thread's record buffer reached by its name with prefix ("RPN:NextNo",
// "RPT1:TrType"), for the generic code that names fields as texts: browse columns,
// filters bound for the expression evaluator, pass-through views. A reference belongs to
// the thread that found it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"
#include "platform/records/FileDefinition.h"

namespace records {

class FieldRef {
 public:
  // Names are compared without regard to case; nothing when no file has the prefix or its
  // layout has no such field.
  static std::optional<FieldRef> Find(std::string_view qualifiedName);

  FieldRef(const FileDefinition& file, int field) : file_(&file), field_(field) {}

  const FileDefinition& File() const { return *file_; }
  // The field's number in its layout, from 0.
  int Index() const { return field_; }
  const FieldInfo& Info() const { return file_->layout->Fields()[static_cast<size_t>(field_)]; }
  // "RPN:NextNo", as the layout spells it.
  std::string QualifiedName() const { return file_->prefix + ":" + Info().name; }

  core::Value Get() const;
  // False, with the reason naming the field, when the value does not fit it; the field is
  // then unchanged.
  bool Set(const core::Value& value, std::string& error) const;
  // The field in this thread's buffer.
  void* Address() const { return file_->layout->FieldAddress(file_->buffer(), field_); }

 private:
  const FileDefinition* file_;
  int field_;
};

}  // namespace records

/*
 * Turns a text such as "RPN:NextNo" into a field of the calling thread's buffer, then reads or
 * writes it through the operations of the field's type.
 */
#include "platform/records/FieldRef.h"

namespace records {

std::optional<FieldRef> FieldRef::Find(std::string_view qualifiedName) {
  // The first colon splits the text, so a bare field name finds nothing.
  size_t colon = qualifiedName.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const FileDefinition* file = FindFileByPrefix(qualifiedName.substr(0, colon));
  if (!file) return std::nullopt;
  int field = file->layout->FindField(qualifiedName.substr(colon + 1));
  if (field < 0) return std::nullopt;
  return FieldRef(*file, field);
}

core::Value FieldRef::Get() const {
  return Info().ops->get(Address());
}

bool FieldRef::Set(const core::Value& value, std::string& error) const {
  std::string why;
  if (Info().ops->set(Address(), value, why)) return true;
  error = QualifiedName() + ": " + why;
  return false;
}

}  // namespace records

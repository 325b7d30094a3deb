#pragma once
// Puts a record layout together from its fields' declarations as Fields(v) visits them
// and then from its key declarations: pairs the DATE and TIME parts of a timestamp,
// collects each key's components from the fields that name it, and refuses a
// declaration that does not add up (a key without fields, a field in an undeclared key,
// a timestamp part alone). Used once per layout, on the thread that builds it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/records/FieldOptions.h"
#include "platform/records/KeyDeclaration.h"
#include "platform/records/RecordLayout.h"

namespace records {

class LayoutAssembler {
 public:
  explicit LayoutAssembler(RecordLayout& layout) : layout_(layout) {}

  void Add(FieldInfo field, const FieldOptions& options);
  // After the last field.
  void Finish(std::span<const KeyDeclaration> keys);

 private:
  struct Member {
    std::string key;
    int position;
    int column;
  };

  void NoteKeys(const FieldOptions& options, int column);
  // A DATE part of a timestamp must be followed by its TIME part.
  void RefuseADateAlone() const;
  [[noreturn]] void Refuse(const std::string& why) const;

  RecordLayout& layout_;
  std::vector<Member> members_;  // in field order
  // The DATE part of a timestamp, waiting for its TIME part.
  std::optional<FieldInfo> pendingDate_;
  FieldOptions pendingOptions_;
};

}  // namespace records

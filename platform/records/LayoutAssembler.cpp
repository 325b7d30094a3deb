/*
 * Receives a record's fields one at a time through Add, then its key declarations through Finish,
 * and fills the layout from them. A DATE part of a timestamp waits in pendingDate_ until the next
 * field completes it. Meanwhile members_ gathers which column belongs to which key, and Finish
 * turns these notes into keys. A declaration that does not add up ends in a std::logic_error.
 */
#include "platform/records/LayoutAssembler.h"

#include <algorithm>
#include <stdexcept>

namespace records {

void LayoutAssembler::Refuse(const std::string& why) const {
  throw std::logic_error(layout_.Table() + ": " + why);
}

void LayoutAssembler::RefuseADateAlone() const {
  if (pendingDate_)
    Refuse("timestamp " + std::string(pendingOptions_.timestamp) + " has no TIME part");
}

void LayoutAssembler::Add(FieldInfo field, const FieldOptions& options) {
  FieldType::Kind kind = field.ops->type.kind;
  // An ordinary field gets a column of its own, which is the last one once AddField returns;
  // NoteKeys relies on that.
  if (options.timestamp.empty()) {
    RefuseADateAlone();
    field.nullable = options.nullable;
    layout_.AddField(std::move(field), true);
    NoteKeys(options, static_cast<int>(layout_.Columns().size()) - 1);
    return;
  }
  // The parts of a timestamp may be empty, so the column may hold null.
  field.nullable = true;
  // Neither the date nor its keys are recorded yet, because the shared column exists only once the
  // TIME part arrives.
  if (kind == FieldType::Kind::Date && !pendingDate_) {
    pendingDate_ = std::move(field);
    pendingOptions_ = options;
    return;
  }
  if (kind != FieldType::Kind::Time || !pendingDate_ ||
      pendingOptions_.timestamp != options.timestamp) {
    Refuse("field " + field.name + " is no part of a timestamp that follows a DATE part");
  }
  layout_.AddTimestamp(std::string(options.timestamp), std::move(*pendingDate_), std::move(field));
  // Moving the date out leaves the optional engaged, so without this reset the next field would be
  // refused as following a lone DATE.
  pendingDate_.reset();
  int column = static_cast<int>(layout_.Columns().size()) - 1;
  // Keys named by either part refer to the one timestamp column.
  NoteKeys(pendingOptions_, column);
  NoteKeys(options, column);
}

void LayoutAssembler::NoteKeys(const FieldOptions& options, int column) {
  for (const KeyPlace& place : options.keys)
    members_.push_back({std::string(place.key), place.position, column});
}

void LayoutAssembler::Finish(std::span<const KeyDeclaration> keys) {
  // Catches a DATE part that was the record's last field.
  RefuseADateAlone();
  for (const Member& member : members_) {
    auto declared = std::find_if(keys.begin(), keys.end(), [&](const KeyDeclaration& key) {
      return key.FieldsName() == member.key;
    });
    if (declared == keys.end()) Refuse("a field names the undeclared key " + member.key);
  }
  for (const KeyDeclaration& declared : keys) {
    // A table of a shared template that has not the key its fields name.
    if (declared.name.empty()) continue;
    KeyInfo key;
    key.name = std::string(declared.name);
    key.primary = declared.primary;
    key.unique = declared.unique;
    key.autoNumbered = declared.autoNumbered;
    // Keys are added to the layout one by one, so this check and the next see the keys declared
    // earlier; names differing only in case count as the same.
    if (layout_.FindKey(key.name)) Refuse("key " + key.name + " twice");
    if (key.primary && layout_.PrimaryKey()) Refuse("a second primary key " + key.name);
    if (key.autoNumbered && !key.primary)
      Refuse("key " + key.name + " is auto-numbered but not primary");
    std::vector<const Member*> components;
    for (const Member& member : members_) {
      if (member.key == declared.FieldsName()) components.push_back(&member);
    }
    if (components.empty()) Refuse("key " + key.name + " has no field");
    // In field order, or in the order the fields give when each gives its place.
    size_t placed = static_cast<size_t>(std::count_if(
        components.begin(), components.end(), [](const Member* m) { return m->position != 0; }));
    // With no places given, components keep field order, as members_ does. Given places must run
    // 1, 2, 3 without gap or repeat: 2, 1 is sorted to 1, 2, while 1, 3 is refused for lacking
    // place 2.
    if (placed == components.size()) {
      std::sort(components.begin(), components.end(),
                [](const Member* a, const Member* b) { return a->position < b->position; });
      for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->position != static_cast<int>(i) + 1)
          Refuse("key " + key.name + " has no place " + std::to_string(i + 1));
      }
    } else if (placed != 0) {
      Refuse("key " + key.name + ": either every field gives its place or none does");
    }
    for (const Member* member : components) key.columns.push_back(member->column);
    if (key.autoNumbered) {
      // The numbered column is the last after sorting, the same one RecordLayout::AutoNumberColumn
      // returns.
      const ColumnInfo& numbered = layout_.Columns()[static_cast<size_t>(key.columns.back())];
      FieldType::Kind kind = layout_.Fields()[static_cast<size_t>(numbered.field)].ops->type.kind;
      if (numbered.IsTimestamp() ||
          (kind != FieldType::Kind::Long && kind != FieldType::Kind::Short)) {
        Refuse("key " + key.name + " numbers a field that is no number");
      }
    }
    layout_.AddKey(std::move(key));
  }
}

}  // namespace records

#pragma once
// A named key of a record layout as the record declares it once: its name without the
// prefix ("PK", "No_") and whether it is the primary key, unique, or auto-numbered. Its
// components are the fields that name the key in their declarations, by its own name or,
// in fields several tables share, by the name the key is declared From. A literal type.

#include <array>
#include <string_view>

namespace records {

struct KeyDeclaration {
  std::string_view name;
  bool primary = false;
  bool unique = false;
  bool autoNumbered = false;
  // The name the key's fields give it, when it is not the key's own: fields that several
  // tables share (a struct they derive from) name a key that each table names itself.
  std::string_view fieldsName;

  constexpr std::string_view FieldsName() const { return fieldsName.empty() ? name : fieldsName; }

  // The last component of the primary key is given by the record layer when a row is
  // added with it 0: one more than the largest among the rows that share the other
  // components (a document's Sys within its site, a line's LineNo within its document).
  constexpr KeyDeclaration AutoNumbered() const {
    KeyDeclaration numbered = *this;
    numbered.autoNumbered = true;
    return numbered;
  }

  // The key's components are the fields that name `fields` in their declarations.
  constexpr KeyDeclaration From(std::string_view fields) const {
    KeyDeclaration named = *this;
    named.fieldsName = fields;
    return named;
  }
};

template <typename... Key>
constexpr std::array<KeyDeclaration, sizeof...(Key)> KeyList(Key... keys) {
  return {keys...};
}

// The words a record's key list is written in (see RecordDeclaration.h).
namespace declare {

constexpr KeyDeclaration Primary(std::string_view name) {
  return KeyDeclaration{name, true, true, false, {}};
}

constexpr KeyDeclaration Unique(std::string_view name) {
  return KeyDeclaration{name, false, true, false, {}};
}

constexpr KeyDeclaration Key(std::string_view name) {
  return KeyDeclaration{name, false, false, false, {}};
}

}  // namespace declare
}  // namespace records

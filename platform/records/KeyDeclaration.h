#pragma once
// A named key of a record layout as the record declares it once: its name without the
// prefix ("PK", "No_") and whether it is the primary key, unique, or auto-numbered. Its
// components are the fields that name the key in their declarations. A literal type.

#include <array>
#include <string_view>

namespace records {

struct KeyDeclaration {
  std::string_view name;
  bool primary = false;
  bool unique = false;
  bool autoNumbered = false;

  // The last component of the primary key is given by the record layer when a row is
  // added with it 0: one more than the largest among the rows that share the other
  // components (a document's Sys within its site, a line's LineNo within its document).
  constexpr KeyDeclaration AutoNumbered() const {
    KeyDeclaration numbered = *this;
    numbered.autoNumbered = true;
    return numbered;
  }
};

template <typename... Key>
constexpr std::array<KeyDeclaration, sizeof...(Key)> KeyList(Key... keys) {
  return {keys...};
}

// The words a record's key list is written in (see RecordDeclaration.h).
namespace declare {

constexpr KeyDeclaration Primary(std::string_view name) {
  return KeyDeclaration{name, true, true, false};
}

constexpr KeyDeclaration Unique(std::string_view name) {
  return KeyDeclaration{name, false, true, false};
}

constexpr KeyDeclaration Key(std::string_view name) {
  return KeyDeclaration{name, false, false, false};
}

}  // namespace declare
}  // namespace records

#pragma once
// Declares the named keys of a record layout in its Keys function: the primary key,
// unique keys and other keys, each by its name without the prefix ("PK", "No_") and its
// components in order. Used once per layout, while the layout is built.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct KeyDeclaration {
  std::string name;
  std::vector<std::string> components;  // column names
  bool primary = false;
  bool unique = false;
  bool autoNumbered = false;
};

class KeyBuilder {
 public:
  KeyBuilder& Primary(std::string_view name, std::initializer_list<std::string_view> components);
  KeyBuilder& Unique(std::string_view name, std::initializer_list<std::string_view> components);
  KeyBuilder& Key(std::string_view name, std::initializer_list<std::string_view> components);
  // The last component of the primary key is given by the record layer when a row is
  // added with it 0: one more than the largest among the rows that share the other
  // components (a document's Sys within its site, a line's LineNo within its document).
  KeyBuilder& AutoNumbered();

  const std::vector<KeyDeclaration>& Declared() const { return keys_; }

 private:
  KeyBuilder& Add(std::string_view name, std::initializer_list<std::string_view> components,
                  bool primary, bool unique);
  std::vector<KeyDeclaration> keys_;
};

}  // namespace quarn

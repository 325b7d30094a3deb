#pragma once
// What a record field's declaration says of the field besides its name and type: whether
// its column may hold null, the timestamp column it lies over, and the keys it belongs
// to. Built once per field while a layout is built; a plain value type.

#include <string_view>
#include <vector>

namespace records {

// The field's place in a key: 0 keeps the key's components in field order; 1, 2 ...
// give the order where it differs (then every component of the key gives one).
struct KeyPlace {
  std::string_view key;
  int position = 0;
};

// A DATE or a TIME field over a timestamp column: the DATE part comes first, the TIME
// part right after it.
struct TimestampPart {
  std::string_view column;
};

struct NullableColumn {};

struct FieldOptions {
  bool nullable = false;       // the column may hold null (read as 0 or blank)
  std::string_view timestamp;  // the timestamp column of a DATE or TIME part, or empty
  std::vector<KeyPlace> keys;

  template <typename... Option>
  static FieldOptions Of(const Option&... options) {
    FieldOptions declared;
    (declared.Take(options), ...);
    return declared;
  }

 private:
  void Take(NullableColumn) { nullable = true; }
  void Take(TimestampPart part) { timestamp = part.column; }
  void Take(KeyPlace place) { keys.push_back(place); }
};

// The words a field's declaration is written in (see RecordDeclaration.h).
namespace declare {

inline constexpr NullableColumn Nullable{};

constexpr KeyPlace InKey(std::string_view key, int position = 0) {
  return KeyPlace{key, position};
}

constexpr TimestampPart InTimestamp(std::string_view column) {
  return TimestampPart{column};
}

}  // namespace declare
}  // namespace records

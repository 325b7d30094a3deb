#pragma once
// A window's rights list: 32 positions separated by '|', position 0 "Access", each the
// name of the right whose bit in the mask has that position's number; a position may be
// empty. A plain value type.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace accesslib {

inline constexpr size_t kRightPositions = 32;

// The mask bit of a position: position 0 is 1, position 12 is 4096, position 31 the sign.
constexpr core::LONG RightBit(size_t position) {
  return static_cast<core::LONG>(uint32_t{1} << position);
}

class RightsList {
 public:
  // Positions past the 32nd are not kept; missing ones are empty.
  static RightsList Parse(std::string_view list);

  const std::string& Name(size_t position) const { return names_.at(position); }
  bool IsEmpty(size_t position) const { return names_.at(position).empty(); }
  // The position that names the right, or -1.
  int PositionOf(std::string_view name) const;

 private:
  std::array<std::string, kRightPositions> names_;
};

}  // namespace accesslib

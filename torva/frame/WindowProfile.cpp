#include "torva/frame/WindowProfile.h"

#include <stdexcept>

namespace torva {

namespace {

// The access library keeps 32 positions: Access and the rights up to bit 31.
constexpr size_t kPositions = 32;

}  // namespace

std::string RightsProfile::List() const {
  std::vector<std::string_view> names(kPositions);
  names[0] = "Access";
  for (const Right& right : rights) {
    if (right.position == 0 || right.position >= kPositions || !names[right.position].empty()) {
      throw std::logic_error("rights list " + std::string(key) + ": position " +
                             std::to_string(right.position) + " is taken or out of range");
    }
    names[right.position] = right.name;
  }
  std::string list;
  for (size_t i = 0; i < kPositions; ++i) {
    if (i != 0) list += '|';
    list += names[i];
  }
  return list;
}

}  // namespace torva

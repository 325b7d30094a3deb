#include "platform/access/RightsList.h"

#include "platform/core/Text.h"

namespace accesslib {

RightsList RightsList::Parse(std::string_view list) {
  RightsList parsed;
  size_t position = 0;
  size_t start = 0;
  while (position < kRightPositions) {
    size_t bar = list.find('|', start);
    std::string_view name = list.substr(start, bar == std::string_view::npos ? bar : bar - start);
    parsed.names_[position++] = std::string(core::Trim(name));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parsed;
}

int RightsList::PositionOf(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (!names_[i].empty() && names_[i] == core::Trim(name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace accesslib

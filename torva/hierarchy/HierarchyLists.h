#pragma once
// What the supplier hierarchy's lists share: the search entry with its prompt and clear
// button, the row buttons, and the rights list of Insert, Change and Delete (and Print
// where the list prints). Constant data; thread-safe.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/quarn/browse/BrowseProfile.h"
#include "torva/frame/WindowProfile.h"

namespace torva {

quarn::BrowseLocator HierarchyLocator();
quarn::BrowseButtons HierarchyButtons();
// The key's rights: Insert, Change and Delete at positions 1 to 3, and Print (which
// hides ?PRINT when missing) at its position when the list prints.
RightsProfile HierarchyRights(std::string_view key, std::optional<size_t> printPosition);

}  // namespace torva

#include "torva/hierarchy/HierarchyLists.h"

namespace torva {

quarn::BrowseLocator HierarchyLocator() {
  return {.entry = "?LOCATOR", .prompt = "?SEARCHPROMPT", .clear = "?BUTTONLOCATORCLEAR"};
}

quarn::BrowseButtons HierarchyButtons() {
  return {.insert = "?INSERT",
          .change = "?CHANGE",
          .remove = "?DELETE",
          .select = "?SELECT",
          .close = "?EXIT"};
}

RightsProfile HierarchyRights(std::string_view key, std::optional<size_t> printPosition) {
  RightsProfile rights{
      .key = key,
      .rights = {
          {1, "Insert", {"?INSERT"}}, {2, "Change", {"?CHANGE"}}, {3, "Delete", {"?DELETE"}}}};
  if (printPosition) {
    rights.rights.push_back({*printPosition, "Print", {"?PRINT"}, accesslib::RightEffect::Hidden});
  }
  return rights;
}

}  // namespace torva

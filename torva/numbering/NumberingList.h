#pragma once
// The counters of one transaction type, as the AP and the AR twin lists show them: one
// row per sequence set with its next number, Insert, Change and Delete calling the
// twin's counter form, Select and Exit closing the list. Only Change is offered until
// the window first gains the focus, when the rights decide. Runs on the calling thread.

#include <string_view>

namespace torva {

struct NumberingListProfile {
  const char* procedure;  // the own name
  const char* rightsKey;
  const char* resource;  // the window resource
  void (*form)();        // the counter form
  // AP: the type is the list's global filter (scope 2); AR: its where clause (scope 1),
  // with the type's numbering method kept in the rows.
  enum class Side { AP, AR } side;
};

void ShowNumberingList(const NumberingListProfile& profile, std::string_view type);

}  // namespace torva

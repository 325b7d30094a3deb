#pragma once
// The counters of one transaction type, as the AP and the AR twin lists show them: one
// row per sequence set with its next number, Insert, Change and Delete calling the
// twin's counter form, Select and Exit closing the list. A new counter belongs to the type
// the list shows. Only Change is offered until the window first gains the focus, when the
// rights decide. Each twin gives its profile and where the type's filter goes. One per
// window, on its thread.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/FixedString.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// The profile both lists have, with the twin's own names, resource and counter form, the
// columns it keeps beside the counter's and the scope of its filters.
ListProfile CounterListProfile(std::string_view procedure, std::string_view rightsKey,
                               std::string_view resource, void (*form)(),
                               std::vector<quarn::BrowseColumn> typeColumns,
                               std::array<int, 3> filterScope);

class CounterList : public ListWindow {
 public:
  // The type is shown with five characters, as the type list holds it.
  CounterList(const ListProfile& profile, runtime::Window& window, std::string_view type);

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  int OpenedList() override;
  const core::STRING<5>& Type() const { return type_; }

 private:
  core::STRING<5> type_;
};

}  // namespace torva

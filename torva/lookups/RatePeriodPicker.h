#pragma once
// The exchange-rate period pickers that show, below the periods, the rates of the period
// row the list reads: the commercial periods of PXXRPeriod (SelectXPeriod_ap and its two
// twins, which share its profile and differ only in which periods they list) or the tax
// periods of PXXRPeriodTax (SelectRPXRPeriodTax_ap, with a profile of its own). Every
// currency pair of the period is shown; an empty period list shows no rates. Select
// leaves the chosen period in its table's buffer. One per window, on its thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/quarn/windows/RateList.h"
#include "torva/frame/ListWindow.h"

namespace torva {

// The profile of SelectXPeriod_ap: the periods with their rates below them, both lists
// on the record toolbar, Select and Exit; its twins give their own name and window.
ListProfile CommercialPeriodPickerProfile(std::string_view procedure, std::string_view resource);

// The filter of a picker that lists no period (a document without a date).
inline constexpr const char* kNoPeriods = quarn::kNoRows;

// The periods a picker lists: it sets the period list's filters when the window opens.
using PeriodFilters = std::function<void(quarn::BrowseSetUp& periods)>;

class RatePeriodPicker : public ListWindow {
 public:
  RatePeriodPicker(const ListProfile& profile, runtime::Window& window, PeriodFilters periods)
      : ListWindow(profile, window), periods_(std::move(periods)) {}

 protected:
  // The periods lead, the rates follow.
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t index) override;
  quarn::BrowseSetUp SetUpOf(size_t index) override;

 private:
  PeriodFilters periods_;
};

}  // namespace torva

#include "torva/lookups/RatePeriodPicker.h"

#include "platform/quarn/browse/LeadingBrowse.h"
#include "platform/quarn/windows/RateList.h"

namespace torva {

namespace {
// The period list is the first, the rate list the second; the period number is the first
// field of the period list's queue.
constexpr size_t kPeriods = 0, kRates = 1, kPeriodField = 1;
}  // namespace

ListProfile CommercialPeriodPickerProfile(std::string_view procedure, std::string_view resource) {
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .browses = {{.file = "PXXRPERIOD",
                   .alias = "PXX3",
                   .columns = {{.field = "PXX3:XRPeriod", .key = "PXX3:KEY1"},
                               {.field = "PXX3:XRType", .key = "PXX3:FK_PXXRPERIOD_REF_PXXRTYPE"},
                               {.field = "PXX3:Date1"},
                               {.field = "PXX3:Date2"}},
                   .buttons = {.select = "?Select", .close = "?Close"},
                   .toolbarTarget = true},
                  quarn::RateListProfile("SQL6", false, true, std::nullopt)},
  };
}

std::unique_ptr<quarn::QRBSQL1> RatePeriodPicker::MakeBrowse(size_t index) {
  if (index != kPeriods) return ListWindow::MakeBrowse(index);
  return std::make_unique<quarn::LeadingBrowse>(*Browses(), kRates, kPeriodField, "PXX4:XRPeriod");
}

quarn::BrowseSetUp RatePeriodPicker::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  if (index == kPeriods) periods_(setUp);
  return setUp;
}

}  // namespace torva

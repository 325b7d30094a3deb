#include "torva/lookups/RatePeriodPicker.h"

#include "platform/quarn/browse/LeadingBrowse.h"

namespace torva {

namespace {
// The period list is the first, the rate list the second; the period number is the first
// field of the period list's queue.
constexpr size_t kPeriods = 0, kRates = 1, kPeriodField = 1;
}  // namespace

quarn::BrowseProfile RateListProfile(std::string_view label, bool keepPeriod, bool toolbarTarget,
                                     std::optional<quarn::BrowseLocator> locator) {
  using quarn::ColumnUse;
  return quarn::BrowseProfile{
      .label = label,
      .file = "PXXRATE",
      .alias = "PXX4",
      .list = "?RateList",
      .columns = {{.field = "PXX4:Ccy1"},
                  {.field = "PXX4:Ccy2"},
                  {.field = "PXX4:Rate"},
                  {.field = "PXX4:XRPeriod",
                   .use = keepPeriod ? ColumnUse::Hidden : ColumnUse::Read,
                   .key = "PXX4:KEY1"}},
      // No period is read yet: no rates.
      .globalFilter = kNoPeriods,
      .filterScope = {1, 0, 1},
      .locator = locator,
      .toolbarTarget = toolbarTarget,
      .loadOnOpen = false,
  };
}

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
                  RateListProfile("SQL6", false, true, std::nullopt)},
  };
}

std::unique_ptr<quarn::QRBSQL1> RatePeriodPicker::MakeBrowse(size_t index) {
  if (index != kPeriods) return ListWindow::MakeBrowse(index);
  return std::make_unique<quarn::LeadingBrowse>(*Browses(), kRates, kPeriodField, "PXX4:XRPeriod");
}

quarn::BrowseSetUp RatePeriodPicker::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  if (index == kPeriods) ListPeriods(setUp);
  return setUp;
}

}  // namespace torva

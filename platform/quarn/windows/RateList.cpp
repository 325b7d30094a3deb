/*
 * Describes a rate list that opens empty, with the kNoRows filter and loadOnOpen false, until a
 * leading list supplies a period.
 */
#include "platform/quarn/windows/RateList.h"

namespace quarn {

// The period column stays in the profile whatever keepPeriod says, since it carries KEY1; only its
// use changes, between Hidden and Read.
BrowseProfile RateListProfile(std::string_view label, bool keepPeriod, bool toolbarTarget,
                              std::optional<BrowseLocator> locator) {
  return BrowseProfile{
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
      // No period is read yet.
      .globalFilter = kNoRows,
      .filterScope = {1, 0, 1},
      .locator = locator,
      .toolbarTarget = toolbarTarget,
      .loadOnOpen = false,
  };
}

}  // namespace quarn

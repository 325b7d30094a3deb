#pragma once
// The list of the rates of one exchange-rate period (From Currency, To Currency, Rate),
// every currency pair of it, as the period pickers show it below their periods: it
// follows the period list (LeadingBrowse) and shows nothing until a period row is read.
// Plain data; thread-safe.

#include <optional>
#include <string_view>

#include "platform/quarn/browse/BrowseProfile.h"

namespace quarn {

// The rate list under the label; keepPeriod keeps the period number hidden in its queue
// (else it is only read), toolbarTarget puts it on the record toolbar, and the locator is
// its search entry, if any.
BrowseProfile RateListProfile(std::string_view label, bool keepPeriod, bool toolbarTarget,
                              std::optional<BrowseLocator> locator);

}  // namespace quarn

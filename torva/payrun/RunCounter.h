#pragma once
// The two-digit counter that numbers the runs of one entity, site and payment date (the
// last two characters of OrderNo): 99 is the last a combination may take. Read through
// the pass-through on the calling thread; a failed query shows the driver's message.

#include <optional>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"

namespace torva {

inline constexpr core::LONG kLastRunCounter = 99;

// The counter of the newest run (highest Sys) of the entity, site and date, leaving out
// the run `except` when given; 0 when there is none, nothing when the query failed.
std::optional<core::LONG> NewestRunCounter(std::string_view entity, std::string_view site, core::Date date,
                            std::optional<core::LONG> except = std::nullopt);

}  // namespace torva

#pragma once
// The drop list of the AP defaults windows that offers the transaction types by their
// descriptions and puts the chosen type's code into Glo:APDefaultJournalType; it shows
// the type the global holds when it fills. Plain data; thread-safe.

#include <string_view>

#include "torva/frame/WindowProfile.h"

namespace torva {

// The types in the order of their codes, those the filter keeps (all for a blank one).
DropListProfile DefaultTypeDrop(std::string_view filter);

}  // namespace torva

#pragma once
// Drop lists that many windows of the module declare alike, so that each window states
// only what differs: which rows it offers and where the chosen row goes.
// Pure profile data; safe to call on any thread.

#include <string_view>
#include <utility>
#include <vector>

#include "torva/frame/WindowProfile.h"

namespace torva {

// What the entry of a type drop list shows of the chosen type.
enum class TypeShown { Code, Description };

// The transaction types the login may use (RPTRTYPEUSERS joined to their RPTRTYPE row,
// in key order) under `filter`; `updates` writes the chosen row's fields ({from, to}).
DropListProfile LoginTypeDropList(
    std::string_view control, std::string_view filter,
    std::vector<std::pair<std::string_view, std::string_view>> updates,
    TypeShown shown = TypeShown::Code);

// Every currency in code order, the chosen code written to `target`.
DropListProfile CurrencyDropList(std::string_view control, std::string_view target);

// The entities of the login's range in code order, the chosen code written to the header's
// RPT:EntityID.
DropListProfile LoginEntityDropList();

}  // namespace torva

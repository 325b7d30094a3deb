#pragma once
// The provisional number of an AP document that is allocated before its type numbers
// it: ':' with the site and Sys when that fits the fifteen characters of a number, else
// a shorter ':' number no other header holds. Allocations find their document by its
// number; the database carries them to the number the document is given later. Uses
// the calling thread's pass-through.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

std::string ProvisionalTrNo(std::string_view site, core::LONG sys);

}  // namespace torva

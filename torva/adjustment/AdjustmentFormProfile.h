#pragma once
// The window profile of the adjustment form, made from what its kind gives: the twins
// share every list, drop list, lookup and history field and differ in their resource,
// rights and quick-entry setting; the form gives the type lists' filters, which name the
// kind. Built once per kind at start-up; thread-safe to read.

#include "torva/adjustment/AdjustmentKind.h"
#include "torva/frame/WindowProfile.h"

namespace torva {

FormProfile AdjustmentFormProfile(const AdjustmentKind& kind);

}  // namespace torva

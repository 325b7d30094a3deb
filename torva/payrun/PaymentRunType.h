#pragma once
// The payment type of the sheet line being edited (1 Cash, 2 Bank, 3 AP Checks, 4 Return,
// 0 not set), one value per thread: the sheet's line editor sets it as it loads a line,
// changes its type or is cleared, and the contra-list lookup reads it.

#include "platform/core/FieldTypes.h"

namespace torva {

inline constexpr core::SHORT kPayByCash = 1, kPayByBank = 2, kPayByCheck = 3, kPayByReturn = 4;

core::SHORT& PaymentRunType();

}  // namespace torva

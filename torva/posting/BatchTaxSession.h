#pragma once
// The session number of a batch tax-invoice window: the largest number in
// Temp_APBatchTaxInvNo plus one, reserved at once by the session's placeholder row (Sys
// 0) of the window's site. The database holds one placeholder per number, so a window
// whose insert is refused because another took the number first draws again. On the
// calling thread, through its connection.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The reserved number; 0 after a failure, whose driver's message was shown untitled.
core::LONG ReserveBatchTaxSession(std::string_view site);

}  // namespace torva

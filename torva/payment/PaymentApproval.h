#pragma once
// The checks every approve of an AP payment makes after the chain's order rules, in the
// list and in the form alike: the amount fully allocated when the settings ask for it, and
// no temporary ':' number. Also the allocation reads both windows make. Uses the calling
// thread's buffers and pass-through.

#include <string_view>

#include "platform/core/Decimal.h"

namespace quarn {
struct RPTransHdr;
}

namespace torva {

// The sum of the allocations carrying the number; a failed query stops the program.
core::Decimal AllocatedSum(std::string_view trNo);
// Whether an allocation row carries the number (read by PMA:FK_RPTR).
bool HasAllocation(std::string_view trNo);
// Whether an allocation made in the payment form (FromMovt 0), or from the supplier
// statement (FromMovt 1), carries the number; a failed query stops the program.
bool HasAllocationFrom(std::string_view trNo, int fromMovt);

// True when the payment may be approved; otherwise the refusal has been shown.
bool PaymentMayBeApproved(const quarn::RPTransHdr& payment);

}  // namespace torva

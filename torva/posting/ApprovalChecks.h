#pragma once
// The checks a document of the pending-approval list passes before the login's row is
// ticked, in their fixed order: number, period, lines, required header fields, schedule,
// allocation, advance lines, shipping cost, tax invoice, cost centres, the approval-list
// check, analysis fields as cost centres, budget and zero amounts. The first that fails
// shows its message; nothing is written. Reads the document in the RPTransHdr buffer;
// uses the calling thread's buffers and pass-through.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

enum class ApprovalCheck {
  Passed,
  Refused,      // its message has been shown
  ListChanged,  // the chain was rebuilt: the list is to be read again
};

// `seenKey` is the approval-set key taken when the document became the highlighted row.
ApprovalCheck CheckBeforeApproval(core::LONG seenKey);

// The refusal that an answer of RP_ShippingCostAllocation(site, sys, 1) stands for, or an
// empty text when it lets the document be approved (0, 1 and any answer it does not know).
// Every approve action of an invoice shows the same texts.
std::string_view ShippingCostRefusal(long long answer);

}  // namespace torva

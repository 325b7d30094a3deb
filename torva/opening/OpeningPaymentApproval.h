#pragma once
// What the approval of an opening payment does beyond the approval chain's order rules,
// for its form's Approval tab: the approve and unapprove refusals (edits not yet stored,
// a temporary ':' number), the exception-log line of a supervisor who unapproves another
// approver's row, and the approval made at once of a new payment's login row. Each writes
// the approval row only; the database keeps the header's approved mark. Reads the payment
// in the RPTransHdr buffer; uses the calling thread's buffers and pass-through.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The Approve button's text on an approved row.
inline constexpr const char* kOpeningUnapproveText = "UnApproved";

// True (the warning shown) when the screen holds edits the stored header lacks; the
// login stamp the form sets on a change is no edit.
bool RefusesUnsavedEdits();

// True (the warning shown) when the payment still has a temporary ':' number.
bool RefusesMalformedNumber();

// "Supervisor (login) unapproves transaction no TrNo", the exception-log text of a
// supervisor's unapproval, and its log call; a failed call shows the driver's message
// titled "File Error".
std::string SupervisorUnapprovalText(std::string_view login, std::string_view trNo);
void LogSupervisorUnapproval();

// The approval at once of a new payment: the login's row in the chain's order, not for a
// ':' number. A failed query of the approval set stops the program. True when ticked.
bool ApproveNewOpeningPayment();

}  // namespace torva

#pragma once
// The refusal of the Approve button of a document form while the form holds edits it has
// not stored: approving ticks the login's approval row of the stored document, so the
// document must be stored as the form shows it first. The header in the RPTransHdr
// buffer is compared with its stored row, apart from the marks the database keeps
// (approved, posted, void, printed) and the Changed_by stamp a change puts on it when it
// opens. Uses the calling thread's buffers and message box.

#include "platform/quarn/records/RP.h"

namespace torva {

// True when the header differs from its stored row (or has none) in more than those:
// then "The document has unsaved changes.|Press OK to save them first." has been shown.
bool RefuseApprovalWithUnsavedEdits(const quarn::RPTransHdr& header);

}  // namespace torva

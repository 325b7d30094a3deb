#pragma once
// The windows of the AP adjustments that other windows open. Each runs on the calling
// thread and uses its record buffers.

#include "platform/core/FieldTypes.h"

namespace torva {

// The update form of the credit adjustment in the RPTransHdr buffer, for the request in
// GlobalRequest; parameter 1 opens a stored one read-only (the outstanding history).
void fAPCreditNote(core::SHORT parameter);

// The update form of the debit adjustment in the RPTransHdr buffer, for the request in
// GlobalRequest; parameter 1 opens a stored one read-only (the outstanding history).
void fAPDebitNote(core::SHORT parameter);

// The list of the credit adjustments of the login's context.
void TAPCREDITNOTE();

// The list of the debit adjustments of the login's context.
void TAPDEBITNOTE();

}  // namespace torva

#pragma once
// The statement that has the database build a purchase invoice's approval rows afresh
// for its type and its lines' total in the home currency, as the header form and the
// discount dialog send it once the invoice changed. Uses the calling thread's
// pass-through; a failure shows the driver's message titled "File Error".

#include "platform/core/Decimal.h"
#include "platform/quarn/records/RP.h"

namespace torva {

// Sends the rebuild for the header; false when the statement failed (its message shown).
bool RebuildInvoiceApprovals(const quarn::RPTransHdr& header, const core::Decimal& netHome);

}  // namespace torva

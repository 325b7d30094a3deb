#pragma once
// The purchase return form and its invoice picker, which the return list, the outstanding
// history and the form itself open. Each runs on the calling thread and uses its record
// buffers.

#include "platform/core/FieldTypes.h"

namespace torva {

// The update form of the purchase return in the RPTransHdr buffer, for the request in
// GlobalRequest; parameter 1 with the change request opens it read-only (the outstanding
// history).
void fPurchaseInvoiceReturn(core::SHORT parameter);

// The ledger's purchase invoices of the return in the RPTransHdr buffer (its site,
// entity, supplier, tax method and currency); a choice stays in the vRPInvoice2Return and
// RPTransHdr2 buffers.
void Select_APInvoiceNo();

}  // namespace torva

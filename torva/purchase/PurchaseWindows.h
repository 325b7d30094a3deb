#pragma once
// The windows of the purchase invoices that other windows open. Each runs on the calling
// thread and uses its record buffers.

#include "platform/core/FieldTypes.h"

namespace torva {

// The form of one item line of the invoice in the RPTransHdr buffer, with the header
// form's request, whether its type settles one order, and whether its header is locked.
void fAPPurchaseDtl(core::SHORT hdrRequest, core::SHORT useOrder, core::SHORT lockedHeader);

}  // namespace torva

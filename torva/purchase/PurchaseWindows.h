#pragma once
// The windows of the purchase invoices that other windows open. Each runs on the calling
// thread and uses its record buffers.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The form of one item line of the invoice in the RPTransHdr buffer, with the header
// form's request, whether its type settles one order, and whether its header is locked.
void fAPPurchaseDtl(core::SHORT hdrRequest, core::SHORT useOrder, core::SHORT lockedHeader);

// The tax lines of the line in the RPTransDtl buffer, read only.
void TAPTransTaxDtl();

// The item lookup of the line form: the project's cost-sheet items when the line's project
// keeps a budget per item, else the service items.
void CHOOSEITEM_AP();
// The service items on the project's cost sheet, with the budget's quantity and price.
void SelectItemServiceUseProject_ap(std::string_view projectID, core::LONG budgetMode);

// The purchase orders an advance line of the invoice in the RPTransHdr buffer may be tied
// to; the choice stays in the vOrderToAdvance buffer.
void SelectOrderToAdvance();

}  // namespace torva

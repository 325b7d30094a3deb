#pragma once
// The windows of the purchase invoices that other windows open. Each runs on the calling
// thread and uses its record buffers.

#include <array>
#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The purchase invoices of the login's sites, entities and current period.
void TAPPURCHASEINVOICE();

// The update form of the purchase invoice header in the RPTransHdr buffer, for the request
// in GlobalRequest; parameter 1 opens an existing invoice read-only.
void fAPPurchaseInvoice(core::SHORT parameter);

// The header discount dialog of the invoice in the RPTransHdr buffer, for GlobalRequest
// change; 1 when the header form shows the invoice read-only (the dialog stores nothing).
void fAPInvDisc(core::SHORT formReadOnly);

// The form of one item line of the invoice in the RPTransHdr buffer, with the header
// form's request, whether its type settles one order, and whether its header is locked.
void fAPPurchaseDtl(core::SHORT hdrRequest, core::SHORT useOrder, core::SHORT lockedHeader);

// What the line form hands the change-price dialog: the price and discounts of the order
// line behind the line (or the line's own), shown as the defaults.
struct ChangePriceDefaults {
  core::Decimal unitPrice;
  core::SHORT byPercent = 0;
  std::array<core::Decimal, 5> percents{};
  core::Decimal discountAmount;
  core::SHORT fromReceiving = 0;  // not used by the dialog
};

// The change-price dialog over the line in the RPTransDtl buffer.
void APChangePrice(const ChangePriceDefaults& defaults);

// The analysis fields of the line in the RPTransDtl buffer, stored on OK.
void Edit_EF2();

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

// The approved receivings of the supplier in the entity (of every site); the choice stays
// in the INTransHdr buffer.
void SelectINReceiving(std::string_view siteID, std::string_view entityID, std::string_view suppID);

// The invoice header's order-number lookup: the received purchase orders with a project
// for a type in the RPTRType buffer that works with projects, else those without; each
// list limited to the invoice's entity, its date and, with the site limit, the login's
// site. The choice stays in the VSO_BATCH_SHIPPEDCOMPLETED buffer.
void SELECTPROJECT_AP();
void Select_POBatchShip();
void Select_POBatchShipProject();
// Every purchase order with items still to receive; the choice stays in the
// VSO_BATCH_OUTSTANDING buffer.
void Select_POBatchOutStanding();

}  // namespace torva

#pragma once
// What the supplier list and the supplier lookups share: the limit to the suppliers whose
// G/L integration group has accounts for an entity of the login (when the company setting
// QEV_Supplier_UserLimited is 1), the five buttons that open the highlighted supplier's
// statement, advances, open items, purchase history and open orders (each window by its
// exported name, reading the supplier from the APSupplier buffer), those buttons' states by
// the supplier's blocks, and the text of a credit status. Used on the calling thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/AP.h"
#include "server/drivers/SqlValue.h"
#include "torva/frame/WindowProfile.h"

namespace runtime {
class Window;
}

namespace torva {

// The filter text of the limit, for a list whose G/L group is joined under the alias APG;
// the setting is read now. Any value but 0 and 1 lets no supplier through.
std::string SupplierEntityLimit();
// The same with the setting's text and the login bound: the marks' values are appended to
// `values` in their order, and the setting is compared as the text '0' or '1'.
std::string SupplierEntityLimit(std::vector<server::SqlValue>& values);

// The calls of the five inquiry buttons (?SupplierStatement, ?Advance, ?Outstanding,
// ?PurchaseHistory, ?OutstandingOrder); the advance button opens `advance`.
std::vector<ButtonCall> SupplierInquiryCalls(void (*advance)());
// The advance windows the buttons open: the supplier's advance list, or the advances that
// fit the document in the RPTransHdr and RPTransDtl buffers.
void OpenSupplierAdvances();
void OpenDocumentAdvances();

// A supplier blocked for purchasing has no purchase history or open orders to open, one
// blocked for AP no statement, advances or open items.
void EnableSupplierInquiries(runtime::Window& window, const quarn::APSupplier& supplier);

// "Normal", "Doubtful", "Account Closed"; nothing for another status.
std::string_view CreditStatusText(core::SHORT status);

}  // namespace torva

#pragma once
// The windows that allocate a paying document (a payment, purchase return or debit
// adjustment, or a supplier-statement movement of one) to invoice instalments with rows
// booked at once by their own realised-exchange journals, and the invoice-to-pay lookups
// they choose from. Each is a window procedure that runs on the calling thread and leaves
// its outcome in GlobalResponse.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The allocations of the document in the RPTransHdr buffer, and the form of one of them
// (request in GlobalRequest).
void TAP_ALLOCATED2();
void FAP_ALLOCATED2();
// The allocations of the statement movement in the vAPMov buffer, for the statement's
// period and entity, and the form of one of them.
void TAP_ALLOCATED(core::SHORT periodID, std::string_view entityID);
void FAP_ALLOCATED(core::SHORT periodID, std::string_view entityID);
// The instalment lookup of a document: every entity's for an inter-entity document, else
// its own entity's; and that of a movement, always its entity's. GlobalRequest passes
// through.
void IC_OR_NOMOVT2();
void IC_OR_NOMOVT_AP();
// The open instalments of the document's supplier and currency, of its entity or of all.
void SELECT_APINVOICETOPAYMOVT2();
void SELECT_APINVOICETOPAYMOVTENTITY2();
// The open instalments of the movement's supplier and currency, of its entity or of all.
void SELECT_APINVOICETOPAYMOVT();
void SELECT_APINVOICETOPAYMOVTENTITY();

}  // namespace torva

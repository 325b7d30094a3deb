#pragma once
// The windows that allocate a payment, purchase return or debit adjustment to the open
// instalments of purchase invoices, and the lookups of those instalments: each works on
// the document its caller left in the RPTransHdr buffer. Each is a window procedure that
// runs on the calling thread and leaves its outcome in GlobalResponse.

namespace torva {

// The allocations of the document with the entry strip that adds and changes them.
void TAPPMTALLOCATION();
// The update form of one allocation in the RPPmtAllocation buffer, with the request in
// GlobalRequest.
void FAPPMTALLOCATION();
// The instalment lookup the document may use: every entity's for an inter-entity
// document, else its own entity's. GlobalRequest passes through.
void IC_OR_NO_AP();
// The open instalments of the document's supplier and currency, of its entity or of all.
void SELECT_APINVOICETOPAY();
void SELECT_APINVOICETOPAYENTITY();
// The document's allocations, read only, for an approver.
void TAPPMTALLOCATION2();
// The instalments the document's allocations pay, of every entity or of its own.
void SELECTVAP_UNPAIDINVOICE();
void SELECTVAP_UNPAIDINVOICE2();

}  // namespace torva

#pragma once
// The test an adjustment or an opening invoice passes before it is unapproved: none of its
// instalments is paid by an active document of the AP module (a payment, a debit
// adjustment) or of the cash module; void payers do not count. Reads the allocations and paying documents through buffers of their own, never
// the RPTransHdr buffer of the caller; uses the calling thread's buffers.

namespace torva {

// True when a paying document stands; its refusal ("Error : Cannot unapprove paid
// invoice. |See ...") has then been shown.
bool PaidDocumentStands();

}  // namespace torva

#pragma once
// The supplier inquiries: the statement, the payments that paid a document, the
// outstanding lines with the history of each, the purchase history and the outstanding
// purchase orders of the supplier the caller leaves in the APSupplier buffer. Each is a
// read-only window procedure that runs on the calling thread and leaves its outcome in
// GlobalResponse; what it hands to the windows it opens travels in the views' buffers.

namespace torva {

// The supplier's movements, balances and exchange differences of one period and entity
// in three currency bases; the current movement stays in the vAPMov buffer.
void TSUPPSTATEMENT();
// The payments of the movement in the vAPMov buffer.
void WITHPAY_AP();
// The supplier's open instalments and documents up to a period; the current line stays in
// the VAP_OUTSTANDINGBYSCHEDULE buffer.
void TAP_OUTSTANDING();
// The movements behind the line in the VAP_OUTSTANDINGBYSCHEDULE buffer.
void TAP_OUTSTANDINGHISTORY();
// The supplier's goods receivings and returns with the lines of the one in front.
void TM_POHISTORY();
// The supplier's purchase-order lines still to be received.
void TM_POOUTSTANDING();

}  // namespace torva

#pragma once
// The windows of the opening balances that the host and other windows open. Each runs on
// the calling thread and uses its record buffers.

namespace torva {

// The list of the opening invoices (and the other purchase invoices) of the current
// period in the login's context.
void TAPPURCHASE();

// The list of the opening payments (and the other payments) of the current period in
// the login's context.
void TAPPAYMENT2();

// The update form of an opening invoice, for the request in GlobalRequest.
void FAPPURCHASE();

// The update form of one opening payment, opened by its list with the request in
// GlobalRequest; the outcome in GlobalResponse.
void FAPPAYMENT2();

}  // namespace torva

#pragma once
// The payment list's update call: the payment form on the payment in the RPTransHdr
// buffer for the request in GlobalRequest, with what the list adds around it (the type
// globals of an insert, the changing login of a delete, and the delete log once a delete
// went through). The list's browse calls it; on the calling thread.

namespace torva {

void PaymentListUpdate();

}  // namespace torva

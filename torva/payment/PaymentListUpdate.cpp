/*
 * Hands the shared update routine code 12 and the writable payment form.
 */
#include "torva/payment/PaymentListUpdate.h"

#include "torva/frame/DocumentListUpdate.h"
#include "torva/payment/PaymentWindows.h"

namespace torva {

void PaymentListUpdate() {
  DocumentListUpdate(12, [] { FAPPAYMENT(0); });
}

}  // namespace torva

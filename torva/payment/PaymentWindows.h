#pragma once
// The windows of the AP payment: the period's payment list and the update form of one
// payment with its approval tab. Each is a window procedure that runs on the calling
// thread and leaves its outcome in GlobalResponse.

#include "platform/core/FieldTypes.h"

namespace torva {

// The payments of the login's sites, entities and current period, by type tab: approve,
// post and unpost, void, allocate, print.
void TAPPAYMENT();
// The update form of the payment in the RPTransHdr buffer, with the request in
// GlobalRequest; a change opened with 1 is read-only and stores nothing.
void FAPPAYMENT(core::SHORT readOnly);

}  // namespace torva

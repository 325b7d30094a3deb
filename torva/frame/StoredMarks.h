#pragma once
// The marks of an AP document header that the database keeps (approved, posted, void,
// printed): a form that stores the header it holds takes them from the stored row first,
// so that storing never undoes what the database changed meanwhile. Reads the stored row
// into the second header buffer (RPT5) of the calling thread.

#include "platform/quarn/records/RP.h"

namespace torva {

// Copies the stored row's marks into the header; false, and nothing copied, when the
// header has no stored row. The stored row stays in RPT5.
bool KeepStoredMarks(quarn::RPTransHdr& header);

}  // namespace torva

#pragma once
// The update call of an AP document list: the document's header form on the header in
// the RPTransHdr buffer for the request in GlobalRequest, with what the list adds around
// it (the kind and the login's default type for an insert, the changing login of a
// delete, and the delete log "PX_EditDeleteLog" once a delete went through; a failed log
// is shown and the deletion stands). The list's browse calls it; on the calling thread.

#include "platform/core/FieldTypes.h"

namespace torva {

void DocumentListUpdate(core::SHORT transCode, void (*form)());

}  // namespace torva

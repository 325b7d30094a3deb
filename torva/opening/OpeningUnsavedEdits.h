#pragma once
// The refusal of an action that writes beside the header form (an approval tick) while the
// form holds edits of the header that are not stored yet: the row ticked would otherwise
// stand for a document other than the one the user sees. Reads the stored header into the
// thread's second header buffer (RPT5), never into the form's own.

#include "platform/quarn/records/RP.h"

namespace torva {

// True, with "The document has unsaved changes.|Press OK to save them first." shown
// ("Warning"), when the header as the screen has it differs from the stored row. The
// "changed by" stamp the form gives when it opens a document is no edit, nor are the
// marks only the database sets (approved, posted); a header not stored at all has
// nothing to tick and is refused alike.
bool RefusedForUnsavedEdits(const quarn::RPTransHdr& screen);

}  // namespace torva

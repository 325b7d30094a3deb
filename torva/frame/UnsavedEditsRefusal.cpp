#include "torva/frame/UnsavedEditsRefusal.h"

#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/StoredMarks.h"

namespace torva {

bool RefuseApprovalWithUnsavedEdits(const quarn::RPTransHdr& header) {
  // The second handle reads the stored row; whatever it held is given back.
  quarn::RPTransHdr kept = quarn::RPT5();
  quarn::RPTransHdr shown = header;
  bool unsaved = true;
  if (KeepStoredMarks(shown)) {
    shown.Changed_by = quarn::RPT5().Changed_by.View();
    unsaved = !records::SameRecord(shown, quarn::RPT5());
  }
  quarn::RPT5() = kept;
  if (unsaved) {
    runtime::Message("The document has unsaved changes.|Press OK to save them first.", "Warning",
                     runtime::icon::kHand);
  }
  return unsaved;
}

}  // namespace torva

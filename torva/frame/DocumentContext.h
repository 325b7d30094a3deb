#pragma once
// Names the document a header form shows to the windows it opens (the remarks, the extra
// fields, the schedule): its kind, the default journal type, its site and Sys, and the
// A/P module. Sets this thread's globals; call it on the form's thread before each event.

#include "platform/core/FieldTypes.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"

namespace torva {

inline void SetDocumentContext(core::SHORT transCode, const quarn::RPTransHdr& header) {
  quarn::GLO_TransCode() = transCode;
  quarn::GLO_RPTRType() = quarn::GLO_APDefaultJournalType().View();
  quarn::GLO_SiteID() = header.SiteID.View();
  quarn::GLO_Sys() = header.Sys;
  quarn::GLO_APP() = "RP";
}

}  // namespace torva

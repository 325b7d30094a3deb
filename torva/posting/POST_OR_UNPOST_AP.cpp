// POST_OR_UNPOST_AP: toggles the document in the RPTransHdr buffer: an unposted one goes
// through the posting dialog; a posted and approved one is unposted by the database
// (RP_BatchUnPost_NO). Any other state is left alone. The pass-through table is opened
// when it is not open.

#include "platform/core/Text.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/PostingWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("POST_OR_UNPOST_AP", "()", &ExportedWindow<&POST_OR_UNPOST_AP>);

}  // namespace

void POST_OR_UNPOST_AP() {
  const quarn::RPTransHdr& document = quarn::RPT();
  if (document.Posted == 0) {
    POSTBATCH_AP();
    return;
  }
  if (document.Posted != 1 || document.Approved != 1) return;
  quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.RP_BatchUnPost_NO")
                           .Text(core::Clip(document.SiteID.View()))
                           .Number(static_cast<long long>(document.Sys))
                           .LoginAsHeld()
                           .Str());
}

}  // namespace torva

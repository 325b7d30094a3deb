/*
 * Wraps the header form of a document list: sets the globals an insert starts from, stamps the
 * login on a header to be deleted, runs the form, and logs a delete that was completed.
 */
#include "torva/frame/DocumentListUpdate.h"

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"

namespace torva {
namespace {

void SendDeleteLog() {
  // Read after the form has returned, so the RPT buffer must still hold the deleted header.
  const quarn::RPTransHdr& deleted = quarn::RPT();
  std::string statement = quarn::SqlCall("NoResultCall \"DBA\".PX_EditDeleteLog")
                              .Text("RP")
                              .Number(static_cast<long long>(deleted.TransCode))
                              .Code(deleted.TrType)
                              .Text(core::Clip(deleted.TrNo.View()))
                              .Login();
  quarn::SendStatement(statement, quarn::SqlFailure::Untitled("PX_EditDeleteLog : "));
}

}  // namespace

void DocumentListUpdate(core::SHORT transCode, void (*form)()) {
  // Kept in a local because the form may change GlobalRequest before the test that follows it.
  int request = runtime::GlobalRequest();
  if (request == runtime::kInsertRecord) {
    quarn::GLO_TransCode() = transCode;
    quarn::GLO_RPTRType() = quarn::GLO_APDefaultJournalType();
  }
  // The deleted header carries the login; a delete the form refuses writes nothing.
  if (request == runtime::kDeleteRecord) {
    quarn::RPT().Changed_by.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
  }
  form();
  // A cancelled delete, an insert and a change write no log.
  if (request == runtime::kDeleteRecord && runtime::GlobalResponse() == runtime::kRequestCompleted)
    SendDeleteLog();
}

}  // namespace torva

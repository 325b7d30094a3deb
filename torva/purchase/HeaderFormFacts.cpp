/*
 * Fills the shared facts from the header buffer, the login's level and the highlighted approval
 * row, leaving the other facts as the caller set them.
 */
#include "torva/purchase/HeaderFormFacts.h"

#include "platform/access/Access.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/purchase/HeaderFormParts.h"

namespace torva {
namespace {

constexpr core::LONG kSupervisorLevel = 3;

}  // namespace

void ReadHeaderFormFacts(HeaderFormFacts& f, int request, bool readOnly,
                         quarn::QRBSQL1* approvals) {
  const quarn::RPTransHdr& h = quarn::RPT();
  f.supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == kSupervisorLevel;
  f.inserting = request == runtime::kInsertRecord;
  f.viewing = request == runtime::kViewRecord;
  f.readOnly = readOnly;
  f.approved = h.Approved == 1;
  f.isVoid = h.Void_ == 1;
  f.posted = h.Posted == 1;
  f.taxCalc = h.TaxCalc.Clipped();
  // Taking the row must come first, since it loads the buffer the next lines read. Without a row
  // the three row facts keep their incoming values.
  if (approvals != nullptr && TakeHighlightedApprovalRow(*approvals)) {
    f.approvalRow = true;
    f.approvalRowOwn = ApprovalRowIsOwn();
    f.approvalRowApproved = quarn::RPA().Approved == 1;
  }
}

}  // namespace torva

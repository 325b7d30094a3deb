/*
 * Guards and carries out approval steps for the payment held in the shared RPTransHdr buffer. The
 * two refusal checks answer true to stop the caller, whereas ApproveNewOpeningPayment answers true
 * on success. The buffer must hold the payment before any call that reads it.
 */
#include "torva/opening/OpeningPaymentApproval.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/purchase/InvoiceApproval.h"

namespace torva {

using quarn::RPT;

bool RefusesUnsavedEdits() {
  quarn::RPTransHdr screen = RPT();
  if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") != classlib::kNoError) {
    // The read may have disturbed the buffer, so the screen's values go back on this path too; a
    // header that cannot be read is no refusal.
    RPT() = screen;
    return false;
  }
  quarn::RPTransHdr stored = RPT();
  RPT() = screen;
  // Evens out the login stamp on the copy, so a payment differing only there counts as unchanged.
  stored.Changed_by = screen.Changed_by;
  if (records::SameRecord(stored, screen)) return false;
  runtime::Message("The document has unsaved changes.|Press OK to save them first.", "Warning",
                   runtime::icon::kExclamation);
  return true;
}

bool RefusesMalformedNumber() {
  return !CheckInvoiceApproval({InvoiceApprovalStep::Numbered}, {});
}

std::string SupervisorUnapprovalText(std::string_view login, std::string_view trNo) {
  return "Supervisor (" + std::string(core::Clip(login)) + ") unapproves transaction no " +
         std::string(trNo);
}

void LogSupervisorUnapproval() {
  quarn::SendStatement(
      quarn::SqlCall("NORESULTCALL DBA.PXInsert_PXExceptionLog")
          .Number(0LL)
          .Text(SupervisorUnapprovalText(quarn::GLO_CurrentLogin().View(), RPT().TrNo.View()))
          .Text("AP")
          .Text("Transaction")
          .Text("Payment")
          .Str());
}

bool ApproveNewOpeningPayment() {
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  // The number is checked last, so its warning reaches only a login that could otherwise tick.
  if (!chain.IsApprover() || !chain.MayApprove() || RefusesMalformedNumber()) return false;
  return ApprovalChain::Tick(core::Clip(RPT().SiteID.View()), RPT().Sys, chain.ApproverNo());
}

}  // namespace torva

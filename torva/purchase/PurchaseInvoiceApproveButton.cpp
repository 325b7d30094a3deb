// The purchase invoice header form's Approve button: the checks before an unapproval
// (a paid invoice, a used advance, shipping-cost adjustments), the approval checks of the
// form's profile, the order of approvers, the tick or untick of the highlighted row with
// its exception-log entries, and the form as the database leaves the invoice afterwards.

#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/purchase/InvoiceApproval.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/PurchaseInvoiceForm.h"

namespace torva {

using classlib::FileManager;
using namespace invoice_form;

namespace {

// PressApprove drives everything here: the highlighted row's own tick decides the direction, each
// direction has its own checks, and both then pass through ApprovalChain before a row is written.
// The record buffers (RPT for the header, RPA for the approval row) are shared and refilled by
// lookups along the way, so the row's identity is carried in approverNo_ and groupNo_ and the row
// is found again by key. A refusal anywhere ends the press before anything is ticked. After the
// tick the header is stored first and read back second, since the form then shows what the
// database holds.
constexpr const char* kUnapproveCaption = "Unapprove Purchase Invoicing";

// The result is true in every case, so a caller can show the message and report the refusal in one
// return statement.
bool RefuseUnapproval(const std::string& text) {
  runtime::Message(text, kUnapproveCaption, runtime::icon::kHand);
  return true;
}

std::string APKind(core::SHORT transCode) {
  switch (transCode) {
    case 12:
      return "Payment";
    case 32:
      return "Debit Note";
    default:
      return "";
  }
}

std::string CAKind(std::string_view code) {
  static const char* const kKinds[] = {
      "Cash Receipt",  "Cash Disbursement",      "Bank Receipt",          "Bank Disbursement",
      "Receive Check", "Deposit Received Check", "Cancelled Issue Check", "Issue Check"};
  // The size test comes first, so an empty code is never indexed. Code "3" gives index 2, "Bank
  // Receipt"; "0", "9" or a longer code gives an empty kind.
  if (code.size() == 1 && code[0] >= '1' && code[0] <= '8') return kKinds[code[0] - '1'];
  return "";
}

// The document that paid an allocation to the invoice, when it is not void: an AP
// document of that number, else the cash module's document of the allocation.
bool PaidBy(const quarn::RPPmtAllocation& allocation) {
  quarn::RPTransHdr& document = quarn::RPT5();
  document = {};
  document.TrNo = allocation.TrNo.View();
  if (Found("RPTRANSHDR2", "RPT5:No_")) {
    // A void AP document settles the question as not paid; the cash module is searched only when
    // no AP document has the number.
    if (document.Void_ == 1) return false;
    return RefuseUnapproval("Error : Cannot unapprove paid invoice. |See AP " +
                            APKind(document.TransCode) + " no. " +
                            std::string(document.TrNo.Clipped()) + " (period " +
                            std::to_string(document.PeriodID) + ")");
  }
  quarn::CATRHdr& cash = quarn::CAH();
  cash = {};
  cash.SiteID = allocation.SiteID.View();
  cash.CATRSys = allocation.CATRSys;
  if (!Found("CATRHDR", "CAH:KEY1") || cash.Void_ == 1) return false;
  return RefuseUnapproval("Error : Cannot unapprove paid invoice. |See CA " +
                          CAKind(cash.Kind.Clipped()) + " no. " + std::string(cash.TRNo.Clipped()) +
                          " (period " + std::to_string(cash.PeriodID) + ")");
}

// Any instalment of the invoice paid by a document that is not void.
bool PaidInvoice() {
  FileManager& instalments = FileManager::ForFile("RPPMTSCH");
  FileManager& allocations = FileManager::ForFile("RPPMTALLOCATION");
  quarn::RPPmtSch& instalment = quarn::RPP();
  instalment = {};
  instalment.SiteID = RPT().SiteID.View();
  instalment.Sys = RPT().Sys;
  instalments.SetFromBuffer("RPP:PK");
  // Next refills the buffer that instalment refers to and knows no limit of its own, so comparing
  // site and Sys with the header ends the scan at the first row of another invoice.
  while (instalments.Next() == classlib::kNoError &&
         instalment.SiteID.Clipped() == RPT().SiteID.Clipped() && instalment.Sys == RPT().Sys) {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    allocation = {};
    allocation.SchSiteID = instalment.SiteID.View();
    allocation.SchSys = instalment.Sys;
    allocation.SchNo_ = instalment.No_;
    allocations.SetFromBuffer("PMA:FK_INV");
    // The inner scan is bounded by the current instalment's fields, so nothing called inside it
    // may change the RPP buffer; PaidBy touches only RPT5 and CAH.
    while (allocations.Next() == classlib::kNoError &&
           allocation.SchSiteID.Clipped() == instalment.SiteID.Clipped() &&
           allocation.SchSys == instalment.Sys && allocation.SchNo_ == instalment.No_) {
      // PaidBy has already shown its message, so stopping at the first paying document gives the
      // user one message and not one per allocation.
      if (PaidBy(allocation)) return true;
    }
  }
  return false;
}

}  // namespace

// Step 1 to 3 of an unapproval; true when it is refused (its message shown) or the user
// keeps the invoice approved.
bool PurchaseInvoiceForm::UnapprovalRefused() {
  if (PaidInvoice()) {
    // PaidInvoice leaves the RPP buffer on the instalment it stopped at; reading the header again
    // also reloads the instalment record the form shows.
    ReadHeaderAgain();
    return true;
  }
  std::string trNo = Quoted(RPT().TrNo.View());
  // Here the invoice is looked up as the advance: a document that is not void and has an
  // allocation naming this number in AdvTRNo blocks the unapproval.
  if (RPT().TransCode == 1) {
    std::string user = quarn::QueryText(
        "Select a.TRNo from DBA.RPTransHdr a, DBA.RPAdvAllocation b where a.SiteID=b.SiteID and "
        "a.Sys=b.Sys and void_<>1 and b.AdvTRNo='" +
        trNo + "'");
    if (!core::Trim(user).empty()) {
      return RefuseUnapproval("Error : Cannot unapprove paid invoice. |See AP Invoice no. " +
                              std::string(core::Trim(user)));
    }
  }
  // Any answer other than 1 ends the checks with the unapproval allowed; only 1 leads on to the
  // shipping-cost adjustments.
  if (quarn::QueryNumber(quarn::SqlCall("Select DBA.RP_CheckUnapprove")
                             .Text(RPT().SiteID.Clipped())
                             .Number(static_cast<long long>(RPT().Sys))
                             .Str())
          .ToInteger() != 1) {
    return false;
  }
  const std::string adjustments =
      "from DBA.INTransHdr where Transcode=5 and TRManualRef='*RP Shipping Cost' and "
      "cast(substr(TRManualRef2,0,15) as varchar(15))='" +
      trNo + "' and Void_=0";
  // Posted adjustments are tested before the question below because they refuse outright.
  // min(TRNo) yields a single number for the message when several are posted.
  std::string posted = quarn::QueryText("Select min(TRNo) " + adjustments + " and Posted=1");
  if (!core::Trim(posted).empty()) {
    return RefuseUnapproval(
        "Error : Cannot unapprove! Shipping Cost transaction has been posted. |See Inventory "
        "Adjusment In No. " +
        std::string(core::Trim(posted)));
  }
  // The exists form answers with one row at most, however many adjustments there are, so comparing
  // with 1 is enough; with none, no question is asked.
  if (quarn::QueryCount("Select 1 where exists(select 1 " + adjustments + ")") != 1) return false;
  // Every answer except Yes counts as a refusal.
  return runtime::Message(
             "Are you sure you want to unapprove this transaction?|It has some Inventory "
             "Adjustment IN transactions and they will be void as the result.",
             "Warning", runtime::icon::kQuestion, runtime::button::kYes | runtime::button::kNo,
             runtime::button::kNo) != runtime::button::kYes;
}

// The highlighted approval row is the one the button was set for, still the login's.
bool PurchaseInvoiceForm::ApprovalRowCurrent() {
  quarn::RPTrHdrApproval& row = quarn::RPA();
  row = {};
  row.SiteID = RPT().SiteID.View();
  row.Sys = RPT().Sys;
  row.ApproverNo = approverNo_;
  // Finding the key is not enough: after the approval rows are rebuilt, the same approver number
  // can belong to another login or group, so both are compared as well.
  if (Found("RPTRHDRAPPROVAL", "RPA:PK") &&
      core::Upper(row.ApproverID.Clipped()) == core::Upper(quarn::GLO_CurrentLogin().Clipped()) &&
      row.GroupNo == groupNo_) {
    return true;
  }
  runtime::Message("Approval list changed, Please approve again!", "Information",
                   runtime::icon::kAsterisk);
  Window().Display();
  return false;
}

int PurchaseInvoiceForm::PressApprove() {
  runtime::Window& w = Window();
  Update();
  quarn::QRBSQL1& approvals = Detail(kApprovalList);
  // Without a valid highlighted row the press does nothing and returns kBenign, so the event goes
  // on as usual; kNotify, used for refusals, makes TakeAccepted return at once.
  if (approvals.Selected() == 0 || approvals.Selected() > approvals.Records()) return kBenign;
  approvals.Update();
  // Both values are taken right after the list loads its row into RPA, because ApprovalRowCurrent
  // and TickHighlightedRow clear that buffer and rebuild its key from them.
  approverNo_ = quarn::RPA().ApproverNo;
  groupNo_ = quarn::RPA().GroupNo;
  bool approving = quarn::RPA().Approved != 1;
  // The unapproval checks run only for a fully approved invoice. With the row ticked but the
  // header's Approved at 0, as on a partly approved invoice, they are skipped and the approver
  // order alone decides.
  if (!approving && RPT().Approved == 1 && UnapprovalRefused()) return kNotify;
  if (approving &&
      !CheckInvoiceApproval(
          FormApprovalProfile(),
          {.storeHeader = [this] { StoreHeader(); },
           .rowCurrent = [this] { return ApprovalRowCurrent(); },
           .taxSupplier =
               [this] {
                 if (!RPT().SUPPTAXTO.IsBlank()) return true;
                 Window().Select(Control("?RPT:SUPPTAXTO"));
                 return false;
               },
           .focus = [this](std::string_view control) { Window().Select(Control(control)); },
           .budgetRefused =
               [this](bool offer) {
                 // An offer reveals the budget exception box. Ticking it posts Accepted to the
                 // Approve button, so this whole method runs again with BUDGETEXCEPTION at 1.
                 budgetBoxHidden_ = !offer;
                 ApplyState();
               },
           .requiredAnalysis = [this] { return !RequiredAnalysisFieldEmpty(); },
           .analysisCostCentres = [this] { return CostCentresOpen(); }})) {
    return kNotify;
  }
  // The order of approvers as the approval set governs the invoice now.
  ApprovalChain chain =
      ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys).ForApprover(approverNo_, groupNo_);
  if (approving ? !chain.MayApprove() : !chain.MayUnapprove()) return kNotify;
  TickHighlightedRow(approving);
  // Storing must come between the tick and the reread: an unapproval clears BUDGETEXCEPTION only
  // in the header buffer, and reading first would bring the old value back.
  StoreHeader();
  ReadHeaderAgain();
  // This needs the Approved value just read, since an invoice counts as partly approved only while
  // that is 0.
  ReadDocumentState();
  approvedInForm_ = true;
  w["?Tab9"].SetText(RPT().Approved == 1 ? "Approved" : "Approval");
  approvals.ResetQueue();
  ApplyState();
  w.Display();
  w.Post(runtime::event::kAccepted, Control("?List:2"));
  return kBenign;
}

// The highlighted row ticked or unticked, with the exception log's entry of an unapproval
// and of an approval made with the budget exception.
void PurchaseInvoiceForm::TickHighlightedRow(bool approving) {
  quarn::RPTrHdrApproval& row = quarn::RPA();
  row = {};
  row.SiteID = RPT().SiteID.View();
  row.Sys = RPT().Sys;
  row.ApproverNo = approverNo_;
  // When the row no longer exists nothing is ticked or logged; the flag passes to the control
  // state, and PressApprove still refreshes the form.
  if (!Found("RPTRHDRAPPROVAL", "RPA:PK")) {
    approveGone_ = true;
    return;
  }
  std::string login(quarn::GLO_CurrentLogin().Clipped());
  std::string trNo(RPT().TrNo.Clipped());
  auto log = [](const std::string& text, const char* submenu) {
    quarn::SendStatement(quarn::SqlCall("NORESULTCALL DBA.PXInsert_PXExceptionLog")
                             .Number(0LL)
                             .Text(text)
                             .Text("AP")
                             .Text("Transactions")
                             .Text(submenu)
                             .Str());
  };
  if (!approving) {
    // Case is ignored, so approver "ap01" and login "AP01" are the same user and the entry begins
    // with "User"; any other login is logged as a supervisor.
    bool own = core::Upper(row.ApproverID.Clipped()) == core::Upper(login);
    ApprovalChain::Untick(RPT().SiteID.Clipped(), RPT().Sys, approverNo_);
    log(own ? "User " + login + " unapprove trno: " + trNo
            : "Supervisor (" + login + ") unapprove trno: " + trNo,
        "Approve");
    // The exception covers one approval only: with the flag cleared and the box hidden, a later
    // approval starts without it.
    RPT().BUDGETEXCEPTION = 0;
    budgetBoxHidden_ = true;
    return;
  }
  ApprovalChain::Tick(RPT().SiteID.Clipped(), RPT().Sys, approverNo_);
  if (RPT().BUDGETEXCEPTION == 1) {
    log("User : " + login + " -Purchase Invoice No : " + trNo +
            " -Exception Type : Budget Exception ",
        "Budget Exception");
  }
}

}  // namespace torva

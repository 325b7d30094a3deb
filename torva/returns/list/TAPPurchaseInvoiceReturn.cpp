// TAPPURCHASEINVOICERETURN: the AP purchase returns (kind 2) of the login's sites,
// entities and current period whose type the login may use, the user and the system
// types together on one tab. It is the debit adjustment list without an account column
// and without Insert: a purchase return is made only by the return invoicing process,
// which "Create &Ret Inv" starts. Change and Delete open the return form; "A&llocate"
// opens the allocations of an approved return not yet allocated in its form; Approve
// ticks the login's row after the order of approvers, the analysis fields, the remaining
// budget, the allocation as AP_MustAllocateRet asks it and the number; Post waits for
// the inventory return to be posted first; Unpost is refused while the return's journal
// or the journal of an allocation made from the supplier statement is posted.

#include <array>
#include <string>

#include "platform/core/Exports.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/adjustment/AdjustmentList.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/returns/list/ReturnListWindows.h"

namespace torva {
namespace {

using quarn::RPT;
using Step = InvoiceApprovalStep;

// The return form and the return invoicing process come with their own windows.
void ReturnForm() {
  const std::array<core::ProcedureValue, 1> readOnly{0LL};
  OpenNeighbour("FPURCHASEINVOICERETURN", readOnly);
}

void InvoiceReturns() {
  OpenNeighbour("APPRE_INVOICETOPROCESS_RET");
}

// The inventory documents carrying the return's number must all be posted before the AP
// return is; a return that no inventory document carries passes.
bool InventoryReturnPosted() {
  long long unposted = quarn::QueryCount(
      "select 1 where exists(select * from DBA.INTransHdr a,DBA.RPTransHdr b where "
      "a.InvoiceNo=b.TRNo and b.SiteID='" +
          core::SqlEscape(core::Clip(RPT().SiteID.View())) +
          "' and b.Sys=" + std::to_string(RPT().Sys) + " and a.Posted=0)",
      quarn::SqlFailure::Stop());
  if (unposted == 0) return true;
  runtime::Message("IN Purchase Return must be posted first", "Warning", runtime::icon::kHand);
  return false;
}

// Create Ret Inv stands at 17, Allocate at 18, before Reprint.
constexpr DocumentRightPositions kRights{.reprint = 19, .createInvoice = 17};

const AdjustmentListKind kReturnList{
    .transCode = 2,
    .procedure = "TAPPurchaseInvoiceReturn",
    .resource = "torva$torva056",
    .form = &ReturnForm,
    .otherRefSetting = "OtherRef_AP_PurchaseReturn",
    .headerTransaction = "Purchase Return Invoice",
    .unpostCaption = "Unposting Purchase Invoice Return",
    // Preview and Print on form 36, Print2 to Print5 on 37 to 40; only Preview says that
    // the supplier's form set lacks its form.
    .printouts = {.kind = 2,
                  .forms = {{
                      {"1000011", 36, "AP Purchase Invoice Return", true, 0, true,
                       "1010044"},  // Preview
                      {"1000011", 36, "AP Purchase Invoice Return", true, 2, false, "1010044"},
                      {"1000012", 37, "AP Purchase Invoice Return 2", false, 3, false, "1010045"},
                      {"1000013", 38, "AP Purchase Invoice Return 3", false, 3, false, "1010046"},
                      {"1000014", 39, "AP Purchase Invoice Return 4", false, 3, false, "1010047"},
                      {"1000015", 40, "AP Purchase Invoice Return 5", false, 3, false, "1010048"},
                  }},
                  .reprintLabelID = "1000011R"},
    // No cost centres, couple schedule or amount to check: a return carries its lines.
    .approval = {Step::ApproverOrder, Step::AnalysisFields, Step::Budget, Step::AnalysisCostCentres,
                 Step::StoreHeader, Step::Allocated, Step::Numbered},
    .allocated = true,
    .mustAllocateSetting = "AP_MustAllocateRet",
    .mustAllocate = &quarn::GLO_APMustAllocateRet,
    .tabbed = false,
    .accountColumns = false,
    .insertOff = true,
    .rights = kRights,
    .createRightName = "Create Ret Inv",
    .ownRights = {{18, "Allocate", {"?ALLOCATE"}}},
    .mayPost = &InventoryReturnPosted,
    .createButton = "?CREATERETINV",
    .create = &InvoiceReturns,
};

const ExportRegistration kExport("TAPPURCHASEINVOICERETURN", "()",
                                 &ExportedWindow<&TAPPURCHASEINVOICERETURN>);

}  // namespace

void TAPPURCHASEINVOICERETURN() {
  RunAdjustmentList(kReturnList);
}

}  // namespace torva

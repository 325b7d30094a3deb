#pragma once
// The one list design of the AP adjustments and of the purchase returns: what a kind gives
// it (its procedure and resource, its rights key and rights, its TransCode and update
// form, the setting of its "Other Ref." column, its printouts, its unpost caption and the
// steps of its Approve, its tabs and account columns, its last check before posting and
// the process that makes its documents) and the list run from it. The credit adjustment
// list is one kind; the debit adjustment list another, which allocates its documents; the
// purchase return list a third, which allocates too, has one tab and no insert. On the
// calling thread, with its record buffers.

#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "torva/frame/DocumentListState.h"
#include "torva/frame/WindowProfile.h"
#include "torva/lookups/DocumentPrint.h"
#include "torva/purchase/InvoiceApproval.h"

namespace torva {

struct AdjustmentListKind {
  core::SHORT transCode;               // RPT:TransCode of the listed documents
  std::string_view procedure;          // "TAPCreditNote", also the rights key
  std::string_view resource;           // "torva$torva054"
  void (*form)();                      // the kind's update form, for the request in GlobalRequest
  std::string_view otherRefSetting;    // "OtherRef_AP_CreditAdjustment"
  std::string_view headerTransaction;  // PXHeaderTransaction's Transcode text of the kind
  const char* unpostCaption;           // "Unposting AP Credit Note"
  DocumentPrintouts printouts;
  InvoiceApprovalProfile approval;  // the list's Approve, its steps in their order
  // The kind's documents are allocated to invoices: "A&llocate" for an approved one not
  // yet allocated in its form, and Unpost refused, with or without journals, while its
  // journal or the journal of an allocation made from the supplier statement is posted.
  // The company's setting of how fully it must be allocated before approval goes into
  // the global the Approve and the form read.
  bool allocated = false;
  std::string_view mustAllocateSetting = "AP_MustAllocateAdj";
  core::SHORT& (*mustAllocate)() = nullptr;
  bool priceHidesSort = false;  // without the Price right the sort controls are hidden too
  // General and System Generated tabs, by the type's System_ flag; a kind without them
  // lists the documents of both sorts of type together.
  bool tabbed = true;
  bool accountColumns = true;  // the contra account's code and description
  bool insertOff = false;      // no document of the kind is entered from the list
  // The positions of the kind's rights, and the rights of its own beyond the shared ones.
  DocumentRightPositions rights = {};
  std::string_view createRightName = {};  // the name of the right at rights.createInvoice
  std::vector<Right> ownRights = {};
  // The kind's last check before the posting dialog, which shows its own refusal.
  bool (*mayPost)() = nullptr;
  // The button that starts the process making the kind's documents, and the process; it
  // follows the Create right and the period as an invoice list's Create Invoice does.
  const char* createButton = nullptr;
  void (*create)() = nullptr;
};

// Runs the list of the kind.
void RunAdjustmentList(const AdjustmentListKind& kind);

}  // namespace torva

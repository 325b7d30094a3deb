#pragma once
// The one list design of the AP adjustments: what a kind gives it (its procedure and
// resource, its rights key, its TransCode and update form, the setting of its "Other
// Ref." column, its printouts, its unpost caption and the steps of its Approve) and the
// list run from it. The credit adjustment list is one kind; the debit adjustment list
// the other, which allocates its documents. On the calling thread, with its record buffers.

#include <string_view>

#include "platform/core/FieldTypes.h"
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
  bool allocated = false;
  bool priceHidesSort = false;  // without the Price right the sort controls are hidden too
};

// Runs the list of the kind.
void RunAdjustmentList(const AdjustmentListKind& kind);

}  // namespace torva

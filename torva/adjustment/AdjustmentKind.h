#pragma once
// What one kind of AP adjustment (the credit adjustment, kind 11, and its debit twin,
// kind 32) gives the one adjustment form: its procedure name, resource, rights key with
// its names by position, quick-entry setting, the kind's text of the analysis-field
// table, the steps of its two ways of approving in their own order, and whether it may
// ask for a couple credit adjustment. Constant data shared by
// the form's windows; thread-safe.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "torva/purchase/InvoiceApproval.h"

namespace torva {

struct AdjustmentKind {
  core::SHORT transCode;                 // RPT:TransCode of the kind's documents
  std::string_view procedure;            // "fAPCreditNote"
  std::string_view resource;             // "torva$torva055"
  std::string_view rightsKey;            // "fAPCreditNote"
  std::vector<std::pair<size_t, std::string_view>> rights;  // {position, name}
  std::string_view quickFormKey;         // "AP_QuickForm11"
  std::string_view headerTransaction;    // PXHeaderTransaction's Transcode text
  std::string_view existsProjection;     // what the analysis fields' existence tests select
  std::string_view exceptionKind;        // the kind's name in the unapprove log
  InvoiceApprovalProfile buttonApproval;     // the form's Approve button
  InvoiceApprovalProfile immediateApproval;  // "Immediate Approve" on a new document
  bool coupleRequest = false;  // the document may ask for a couple credit adjustment
};

}  // namespace torva

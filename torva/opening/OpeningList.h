#pragma once
// The one list design of the opening documents: what a kind gives it (its procedure and
// resource, its rights, its TransCode and update form, its printout, its unpost caption,
// the steps of its Approve and its own rules) and the list run from it. The opening
// invoice list is one kind, the opening payment list the other. On the calling thread,
// with its record buffers.

#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "torva/frame/WindowProfile.h"
#include "torva/opening/OpeningListState.h"
#include "torva/opening/OpeningPrint.h"
#include "torva/purchase/InvoiceApproval.h"

namespace torva {

// The positions of a kind's rights in its rights list; 0 where the kind has none.
struct OpeningRightPositions {
  size_t insert = 1, change = 2, remove = 3, post = 4, unpost = 5, print = 6, reprint = 7,
         voiding = 8, changeNo = 0, approve = 0;
};

struct OpeningListKind {
  core::SHORT transCode;       // RPT:TransCode of the listed documents
  std::string_view procedure;  // "TAPPurchase", also the rights key
  std::string_view resource;   // "torva$torva035"
  void (*form)();              // the kind's update form, for the request in GlobalRequest
  OpeningRightPositions rights;
  OpeningListRules rules;
  // The period rule also before every event, so that a button it disables does not act.
  bool periodRuleFirst;
  // Post and Unpost only set the mark when the company posts without journals.
  bool journalOptional;
  const char* unpostCaption;  // "Unposting Purchase Invoice"
  // When given, Unpost is also refused, under this caption, while an allocation made from
  // the supplier statement has its journal posted.
  const char* statementUnpostCaption;
  OpeningPrintout printout;
  InvoiceApprovalProfile approval;  // the list's Approve, its steps in their order
};

// The rights list of a kind under its key.
RightsProfile OpeningRightsProfile(std::string_view key, const OpeningRightPositions& at);

// Runs the list of the kind.
void RunOpeningList(const OpeningListKind& kind);

}  // namespace torva

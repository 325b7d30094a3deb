#pragma once
// The "Approval" tab of the opening documents' forms (the opening invoice, the opening
// payment): the document's approval rows in the list "SQL12", the characteristics of the
// band of the approval set that governs it, and the Approve button with which an approver
// ticks or unticks a row. The database builds the rows and derives the document's approved
// mark from them; the tab writes the one row only and reads the header back. What differs
// between the forms is the tab's profile: the button's second text, whether a supervisor
// may untick another approver's row (and the exception log it then writes), whether the
// current period must be open, the checks before an untick and before a tick, and the
// controls an approved document locks.
//
// The controls the tab expects in its form's window: the list "?List", the tab
// "?ApprovalTab", the group "?ApprovalGroup" with its texts "?String13" (description),
// "?String10" (sequential) and "?String12" (partial), and the button "?Approve".
// On the form's thread, with its record buffers.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "platform/runtime/Window.h"
#include "torva/frame/WindowProfile.h"
#include "torva/purchase/InvoiceApproval.h"

namespace torva {

struct OpeningApprovalTabProfile {
  const char* unapproveText;  // the button's text over an approved row: "Unapprove"
  // A supervisor (access level 3) may untick another approver's approved row; the untick
  // is then written to the exception log with the document kind's name.
  bool supervisorUnticks = false;
  const char* logKind = "";  // "Payment"
  // The button acts only while the current period is open for A/P.
  bool needsOpenPeriod = false;
  // Before an untick of an approved document; shows its refusal and answers true.
  bool (*unapprovalRefused)() = nullptr;
  // The checks after the order of approvers, before a tick and before an untick.
  InvoiceApprovalProfile beforeTick;
  InvoiceApprovalProfile beforeUntick;
  // The header controls an approved document locks; of these, `reopened` are enabled
  // again once it is unapproved and `shutWhileOpen` stay disabled.
  std::span<const char* const> locked;
  std::span<const char* const> reopened;
  std::span<const char* const> shutWhileOpen;
};

// The approval list of a form over its document's rows, under the label "SQL12".
quarn::BrowseProfile OpeningApprovalList();

class OpeningApprovalTab {
 public:
  // `reread` runs after the header was read back (the form shows its own state then).
  OpeningApprovalTab(runtime::Window& window, const OpeningApprovalTabProfile& profile,
                     std::function<void()> reread);

  // The where clause of the list for the document in the RPTransHdr buffer.
  static std::string WhereClause();

  // At the form's opening: the characteristics of an existing document's band, and the
  // button by the login's own row.
  void Open(bool existing);
  // "Approved" or "Approval", by the document's mark.
  void ShowCaption();
  // The row the list highlights, read again, and the button's state for it.
  void FollowSelectedRow();
  // The button pressed, with the header as the screen has it in the buffer.
  void Press();
  // The login's row ticked at once after the document was stored (the order of approvers
  // and the number checked first); false when nothing was ticked.
  bool ApproveAtOnce();

 private:
  bool ButtonUsable(bool ownRow, bool rowApproved) const;
  void ReadHeaderBack();
  void ShowLocks();

  runtime::Window& window_;
  const OpeningApprovalTabProfile& profile_;
  std::function<void()> reread_;
  core::SHORT selectedNo_ = 0;
  core::BYTE selectedGroup_ = 0;
};

}  // namespace torva

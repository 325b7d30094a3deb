#pragma once
// What the AP document header forms (the purchase invoice, the adjustments, the purchase
// return) share beyond their own rules: the control states applied to the window, the
// approval and remarks lists inside the form with the document they show, and the log
// of an unapproval. Used on the form's thread with its record buffers.

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/browse/BrowseProfile.h"
#include "platform/quarn/browse/BrowseSet.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/purchase/InvoiceHeaderState.h"

namespace torva {

// Each control's state applied to the window (a control the window lacks is passed
// over); the controls the form hid for its own reasons stay hidden.
void ApplyHeaderControls(runtime::Window& window, const HeaderControls& controls,
                         const std::set<std::string, std::less<>>& hiddenByForm);

// The state of a header form without lines applied to its window: its controls, the
// Approve button's text for the highlighted row, and the Approval tab's caption for the
// document's approved mark.
void ApplyHeaderFormState(runtime::Window& window, const HeaderControls& controls,
                          const std::set<std::string, std::less<>>& hiddenByForm,
                          bool approvalRowApproved);

// The document's approval rows (list ?List) and additional remarks (list ?List:2, with
// its Insert, Change and Delete buttons), under the form's list set-up labels.
quarn::BrowseProfile ApprovalRowsBrowse(std::string_view label);
quarn::BrowseProfile RemarksBrowse(std::string_view label);

// The where clauses that keep those lists to the document of the header.
std::string ApprovalRowsWhere(const quarn::RPTransHdr& header);
std::string RemarksWhere(const quarn::RPTransHdr& header);

// The set-up of a header form's list by its place, the approval list first and the
// remarks list second: kept to the document in the header buffer, the remarks opening the
// form's own remarks form.
quarn::BrowseSetUp HeaderListSetUp(quarn::BrowseSetUp setUp, size_t index,
                                   std::function<void()> remarksForm);

// The right the additional-remarks form needs for the request handed to it ("Insert
// Remarks", "Change Remarks", "Delete Remarks"); the form opens for the request in
// GlobalRequest when allowed, and otherwise answers cancelled without a window.
std::string_view RemarksRight(int request);
void OpenRemarksForm(bool allowed);

// The highlighted row of the form's approval list into the RPTrHdrApproval buffer; false
// when none is highlighted.
bool TakeHighlightedApprovalRow(quarn::QRBSQL1& approvals);
// Whether the approval row in the buffer is the login's own (compared in upper case).
bool ApprovalRowIsOwn();

// The current period (GLO:CurrentPeriod) into the PXPeriod buffer, cleared when there is
// none; its A/P status (0 open).
core::SHORT ReadCurrentPeriodStatus();

// The header read again by its key, as the database has it now (its approved mark follows
// the approval rows); when it cannot be read the buffer stays as it was.
void ReadHeaderAgain();

// The exception-log entry of an unapproval by the login: of its own row ("User ...") or,
// as a supervisor, of another approver's ("Supervisor (...)"); a refused text shows the
// driver's message.
void LogUnapproval(bool ownRow, std::string_view trNo);

}  // namespace torva

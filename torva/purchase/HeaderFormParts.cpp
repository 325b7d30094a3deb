/*
 * Applies computed control states to a header form's window and supplies its approval and remarks
 * lists, each tied by a where clause to the document in the header buffer. Approval handling
 * passes through the RPA buffer: TakeHighlightedApprovalRow fills it, and ApprovalRowIsOwn then
 * judges what it holds. The remaining functions read the period and header records or write the
 * exception log.
 */
#include "torva/purchase/HeaderFormParts.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/Globals.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"

namespace torva {

using quarn::ColumnUse;

void ApplyHeaderControls(runtime::Window& w, const HeaderControls& controls,
                         const std::set<std::string, std::less<>>& hiddenByForm) {
  for (const auto& [control, state] : controls) {
    // Looked up before it is indexed, so one set of states can serve windows that lack some of the
    // controls.
    if (w.Find(control) == nullptr) continue;
    runtime::Control& c = w[control];
    // Either source can hide a control, so a state that would show it can't override the form's
    // own hiding.
    c.SetHidden(state.hidden || hiddenByForm.contains(control));
    c.SetDisabled(state.disabled);
    // Read-only and skip apply to entries alone and move together; other kinds of control are
    // governed by hidden and disabled.
    if (c.Kind() == runtime::ControlKind::Entry) {
      c.SetReadOnly(state.readOnly);
      c.SetSkip(state.readOnly);
    }
  }
}

// The button follows the highlighted row and the tab follows the whole document, so the two can
// differ while only some rows are approved.
void ApplyHeaderFormState(runtime::Window& w, const HeaderControls& controls,
                          const std::set<std::string, std::less<>>& hiddenByForm,
                          bool approvalRowApproved) {
  ApplyHeaderControls(w, controls, hiddenByForm);
  w["?Approve"].SetText(std::string(ApproveButtonText(approvalRowApproved)));
  w["?Tab:5"].SetText(quarn::RPT().Approved == 1 ? "Approved" : "Approval");
}

quarn::BrowseProfile ApprovalRowsBrowse(std::string_view label) {
  return {.label = label,
          .file = "RPTRHDRAPPROVAL",
          .alias = "RPA",
          .list = "?List",
          .columns = {{.field = "RPA:Approved"},
                      {.field = "RPA:GroupNo"},
                      {.field = "RPA:ApproverNo", .key = "RPA:PK"},
                      {.field = "RPA:ApproverID"},
                      {.field = "RPA:ApprovedDate"},
                      {.field = "RPA:SiteID", .use = ColumnUse::Read},
                      {.field = "RPA:Sys", .use = ColumnUse::Read}}};
}

quarn::BrowseProfile RemarksBrowse(std::string_view label) {
  return {.label = label,
          .file = "PXADDITIONALREMARKS",
          .alias = "PXAR",
          .list = "?List:2",
          .columns = {{.field = "PXAR:Number", .key = "PXAR:PX_AdditionalRemarks"},
                      {.field = "PXAR:Remarks"},
                      {.field = "PXAR:SiteID", .use = ColumnUse::Read},
                      {.field = "PXAR:Sys", .use = ColumnUse::Read},
                      {.field = "PXAR:App", .use = ColumnUse::Read}},
          .buttons = {.insert = "?Insert", .change = "?Change", .remove = "?Delete"}};
}

namespace {

// The alias must be the one in the list's browse profile. For RPA, site A1 and Sys 42 this gives
// RPA."SITEID" = 'A1' and RPA."SYS" = 42.
std::string Document(std::string_view alias, const quarn::RPTransHdr& header) {
  std::string a(alias);
  return a + ".\"SITEID\" = '" + core::SqlEscape(core::Clip(header.SiteID.View())) + "' and " +
         a + ".\"SYS\" = " + std::to_string(header.Sys);
}

}  // namespace

std::string ApprovalRowsWhere(const quarn::RPTransHdr& header) { return Document("RPA", header); }

std::string RemarksWhere(const quarn::RPTransHdr& header) {
  return Document("PXAR", header) + " and PXAR.\"APP\" = 'RP'";
}

// The clause text is built when this is called, so the header buffer must already hold the
// document. A list at any other place keeps its set-up unchanged.
quarn::BrowseSetUp HeaderListSetUp(quarn::BrowseSetUp setUp, size_t index,
                                   std::function<void()> remarksForm) {
  if (index == 0) setUp.whereClause = ApprovalRowsWhere(quarn::RPT());
  if (index == 1) {
    setUp.whereClause = RemarksWhere(quarn::RPT());
    setUp.form = std::move(remarksForm);
  }
  return setUp;
}

std::string_view RemarksRight(int request) {
  return request == runtime::kInsertRecord   ? "Insert Remarks"
         : request == runtime::kChangeRecord ? "Change Remarks"
                                             : "Delete Remarks";
}

void OpenRemarksForm(bool allowed) {
  if (!allowed) {
    // No window runs on this path to set a response, so it is set here; otherwise the caller would
    // see the one left by an earlier form.
    runtime::GlobalResponse() = runtime::kRequestCancelled;
    return;
  }
  FAPADDREMARKS();
}

// Positions count from 1 and 0 means none. A position beyond the records is refused too: with 3
// rows, 4 gives false and the buffer isn't updated.
bool TakeHighlightedApprovalRow(quarn::QRBSQL1& approvals) {
  if (approvals.Selected() == 0 || approvals.Selected() > approvals.Records()) return false;
  approvals.Update();
  return true;
}

bool ApprovalRowIsOwn() {
  return core::Upper(quarn::RPA().ApproverID.Clipped()) ==
         core::Upper(quarn::GLO_CurrentLogin().Clipped());
}

core::SHORT ReadCurrentPeriodStatus() {
  quarn::PXP() = {};
  quarn::PXP().PeriodID = quarn::GLO_CurrentPeriod();
  if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") != classlib::kNoError) {
    // Cleared after a failed read so the status returned isn't left over from another period.
    quarn::PXP() = {};
  }
  return quarn::PXP().AP_Status;
}

// The key is taken from the header buffer itself. On success the database's row replaces any
// unsaved edits there; on failure the saved copy is put back.
void ReadHeaderAgain() {
  classlib::FileManager& header = classlib::FileManager::ForFile("RPTRANSHDR");
  int edited = header.SaveBuffer();
  if (ReadByKey(header, "RPT:PK") != classlib::kNoError) {
    header.RestoreBuffer(edited);
  } else {
    // The saved copy is handed back on this path too, with false so that it doesn't overwrite the
    // row just read.
    header.RestoreBuffer(edited, false);
  }
}

// Login and number are escaped because they end up inside one quoted text. For login ANN and
// number 1001, an own row logs "User ANN unapprove trno: 1001".
void LogUnapproval(bool ownRow, std::string_view trNo) {
  std::string login = core::SqlEscape(core::Clip(quarn::GLO_CurrentLogin().View()));
  quarn::SendStatement(std::string("NORESULTCALL DBA.PXInsert_PXExceptionLog(0, '") +
                       (ownRow ? "User " + login : "Supervisor (" + login + ")") +
                       " unapprove trno: " + core::SqlEscape(core::Clip(trNo)) +
                       "', 'AP', 'Transactions', 'Approve')");
}

}  // namespace torva

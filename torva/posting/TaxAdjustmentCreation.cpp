/*
 * Asks for a debit and a credit adjustment type, then calls one database routine for the session
 * and hands its answer to the derived dialog to report. The constructor binds the names used by
 * the controls and the drop filters, and OpenedDialog sets the entity switch those filters test.
 * DoWork is empty because TakeAccepted does the work itself when OK is accepted: the routine's
 * answer decides whether the dialog closes.
 */
#include "torva/posting/TaxAdjustmentCreation.h"

#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

// The filters of the two drops; a profile keeps its filter as a view of constant text.
constexpr const char* kDebitTypes =
    "RPU:LoginID=Glo:CurrentLogin and RPT1:Transcode=32 and RPT1:Numbering<>'1' and "
    "(Loc:ClearEntity=1 or (Loc:ClearEntity=0 and RPT1:EntityID=Glo:CurrentEntityID)) and "
    "RPT1:SiteID=Glo:CurrentSiteID and RPT1:System_=0";
constexpr const char* kCreditTypes =
    "RPU:LoginID=Glo:CurrentLogin and RPT1:Transcode=11 and RPT1:Numbering<>'1' and "
    "(Loc:ClearEntity=1 or (Loc:ClearEntity=0 and RPT1:EntityID=Glo:CurrentEntityID)) and "
    "RPT1:SiteID=Glo:CurrentSiteID and RPT1:System_=0";

DropListProfile AdjustmentTypes(std::string_view control, std::string_view target,
                                std::string_view filter) {
  return LoginTypeDropList(control, filter, {{"RPU:TrType", target}});
}

}  // namespace

DialogProfile TaxAdjustmentCreationProfile(std::string_view procedure, std::string_view resource) {
  return {.procedure = procedure,
          .resource = resource,
          .files = {"DUMMYTOTALS", "RPTRTYPEUSERS"},
          .firstField = "?DBTYPE",
          .okButton = "?OKBUTTON",
          .cancelButton = "?CANCELBUTTON",
          .dropLists = {AdjustmentTypes("?DBTYPE", "DBTYPE", kDebitTypes),
                        AdjustmentTypes("?CRTYPE", "CRTYPE", kCreditTypes)}};
}

// The bound names must match the drop targets in the profile and the names inside the filter
// texts. The filter variables are bound by address because clearEntity_ gets its configured value
// only later, in OpenedDialog.
TaxAdjustmentCreation::TaxAdjustmentCreation(const DialogProfile& profile, runtime::Window& window,
                                             core::LONG session, core::LONG marked)
    : DialogWindow(profile, window), session_(session), marked_(marked) {
  window.Bind("DBTYPE", debitType_);
  window.Bind("CRTYPE", creditType_);
  BindName("Glo:CurrentSiteID", &quarn::GLO_CurrentSiteID());
  BindName("Glo:CurrentEntityID", &quarn::GLO_CurrentEntityID());
  BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("Loc:ClearEntity", &clearEntity_);
}

int TaxAdjustmentCreation::OpenedDialog() {
  // A missing setting counts as 0, and so does text that is not a number, which limits the types
  // to the current entity. The filters know only 0 and 1; a value of 2 would match neither branch.
  // The text is copied into a string because atoi needs a terminated one.
  clearEntity_ = static_cast<core::SHORT>(std::atoi(
      std::string(core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0"))).c_str()));
  return kBenign;
}

int TaxAdjustmentCreation::CheckValues() {
  runtime::Window& w = Window();
  if (debitType_.IsBlank()) {
    w.Select(w.Equate("?DBTYPE"));
    return kNotify;
  }
  if (creditType_.IsBlank()) {
    w.Select(w.Equate("?CRTYPE"));
    return kNotify;
  }
  return kBenign;
}

int TaxAdjustmentCreation::TakeAccepted() {
  runtime::Window& w = Window();
  if (w.Field() == 0 || w.Field() != w.Equate(Profile().okButton))
    return DialogWindow::TakeAccepted();
  Update();
  if (CheckValues() != kBenign) return kNotify;
  Working(true);
  std::string query = quarn::SqlCall(CreatingRoutine())
                          .Number(static_cast<long long>(session_))
                          .Text(debitType_.View())
                          .Text(creditType_.View())
                          .LoginAsHeld()
                          .Str();
  long long answer = quarn::QueryNumber(query, quarn::SqlFailure::Stop()).ToInteger();
  // A false answer takes the working text down and leaves the chosen types in place for another
  // try. The fatal level below is the successful end of the dialog, not an error.
  if (!Report(answer, marked_)) {
    Working(false);
    return kNotify;
  }
  response = runtime::kRequestCompleted;
  return classlib::level::kFatal;
}

}  // namespace torva

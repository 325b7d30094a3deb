/*
 * Fills and checks the controls that the write-off windows have in common, and runs their database
 * routine. The constructor binds the controls to settings_ and the description members, so
 * ShowSettings can fill them later by assigning to the same members and then let ShowLimits hide
 * what an unticked check does not need. The free functions take a window and the limits, so a
 * window that is not a WriteOffDialog can call them as well. Lookups and queries leave their
 * result in the shared RPT1, GLC7 and DUM buffers, so it is read out straight after the call.
 */
#include "torva/posting/WriteOffDialog.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

// The updates write to names the constructor binds, so a picked row fills both the description on
// the window and the type code that settings_ stores.
DropListProfile Types(std::string_view control, std::string_view description, std::string_view code,
                      std::string_view filter) {
  return {.control = control,
          .file = "RPTRTYPE",
          .sortKey = "RPT1:PK",
          .filter = filter,
          .fields = {"RPT1:Description", "RPT1:TrType"},
          .updates = {{"RPT1:Description", description}, {"RPT1:TrType", code}}};
}

}  // namespace

std::string WriteOffTypeDescription(std::string_view type) {
  // A blank type returns before the shared RPT1 buffer is cleared or read.
  if (core::Clip(type).empty()) return "";
  quarn::RPTRType& row = quarn::RPT1();
  records::ClearRecord(row);
  row.TrType = core::Clip(type);
  if (ReadByKey(classlib::FileManager::ForFile("RPTRTYPE"), "RPT1:PK") != classlib::kNoError)
    return "";
  return std::string(row.Description.View());
}

DialogProfile WriteOffProfile(std::string_view procedure, std::string_view resource,
                              std::string_view rightsKey, std::string_view debitTypes,
                              std::string_view creditTypes) {
  return {.procedure = procedure,
          .resource = resource,
          .rights = {.key = rightsKey},
          .files = {"DUMMYTOTALS", "GLCOA", "RPTRTYPE"},
          .firstField = "?USEAMOUNT",
          .dropLists = {Types("?DBTYPEDESC", "DBTYPEDESC", "LOC:DBType", debitTypes),
                        Types("?CRTYPEDESC", "CRTYPEDESC", "LOC:CRType", creditTypes)},
          .countsWindow = true};
}

WriteOffDialog::WriteOffDialog(const DialogProfile& profile, runtime::Window& window)
    : DialogWindow(profile, window) {
  settings_.BindLimits(window);
  window.Bind("LOC:DBType", settings_.debitType);
  window.Bind("LOC:CRType", settings_.creditType);
  window.Bind("DBTYPEDESC", debitDescription_);
  window.Bind("CRTYPEDESC", creditDescription_);
  window.Bind("CODE_", code_);
  window.Bind("INCUNPAIDINV_", settings_.withUnpaid);
  BindName("Loc:ClearEntity", &clearEntity_);
  BindName("Loc:EntityID", &entity_);
}

void WriteOffDialog::ShowSettings(std::string_view entity) {
  runtime::Window& w = Window();
  // Needed before the settings are read, because it decides the key of the two types: with 1 the
  // key is APFix_DBType, otherwise APFix_DBType_ followed by the entity.
  clearEntity_ = static_cast<core::SHORT>(
      core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0")) == "1");
  w["?USEAMOUNT"].SetText("Amount (in " + std::string(core::Clip(quarn::GLO_CCY1().View())) + ")");
  settings_ = WriteOffSettings::Read(entity, clearEntity_ == 1);
  quarn::GLCOA& account = quarn::GLC7();
  records::ClearRecord(account);
  account.COAID = settings_.contraAccount;
  // An account that cannot be read gives an empty code, while settings_.contraAccount keeps the
  // stored number.
  code_ = ReadByKey(classlib::FileManager::ForFile("GLCOA"), "GLC7:KEY1") == classlib::kNoError
              ? account.Code.View()
              : "";
  debitDescription_.AssignCut(WriteOffTypeDescription(settings_.debitType.View()));
  creditDescription_.AssignCut(WriteOffTypeDescription(settings_.creditType.View()));
  ShowLimits();
}

void ShowWriteOffLimits(runtime::Window& window, const WriteOffLimitSettings& limits) {
  window["?LIMITAMT"].SetHidden(limits.useAmount == 0);
  window["?LIMITPCT"].SetHidden(limits.usePercent == 0);
  window["?PercentSign"].SetHidden(limits.usePercent == 0);
  window.Display();
}

int RefuseAt(runtime::Window& window, const char* control) {
  window.Select(window.Equate(control));
  return classlib::level::kNotify;
}

int RefuseWriteOffLimits(runtime::Window& window, const WriteOffLimitSettings& limits) {
  // Having neither limit gets a message; a ticked limit of 0 is refused by the focus alone. With
  // the amount ticked at 0 and the percentage at 10, the focus goes to ?LIMITAMT and the
  // percentage is not looked at.
  if (limits.useAmount == 0 && limits.usePercent == 0) {
    runtime::Message("You must choose one or both amount limit and percentage limit to process.",
                     "Warning", runtime::icon::kExclamation);
    return RefuseAt(window, "?USEAMOUNT");
  }
  if (limits.useAmount != 0 && core::Decimal(limits.amountLimit).IsZero())
    return RefuseAt(window, "?LIMITAMT");
  if (limits.usePercent != 0 && core::Decimal(limits.percentLimit).IsZero())
    return RefuseAt(window, "?LIMITPCT");
  return classlib::level::kBenign;
}

core::LONG CurrentClosingRate(std::string_view caption) {
  std::string period = std::to_string(quarn::GLO_CurrentPeriod());
  quarn::DummyTotalsView view({quarn::dummy::kNumber});
  // The outer isnull covers a missing period row as well as a null ClosingRateID, so both arrive
  // as 0 and the test below needs no other case.
  view.Query("select isnull((select ClosingRateID from DBA.PXPeriod where PeriodID = " + period +
             "),0)");
  auto closingRate = static_cast<core::LONG>(core::Decimal(quarn::DUM().Decimal1).ToInteger());
  if (closingRate == 0) {
    runtime::Message("Closing rate for period " + period +
                         " is not available. |This is needed to perform calculations for this "
                         "process.",
                     caption, runtime::icon::kExclamation);
  }
  return closingRate;
}

void RunWriteOff(const std::string& query, std::string_view documents, std::string_view caption) {
  quarn::DummyTotalsView view({quarn::dummy::kNumber});
  // After a failed query Decimal1 does not hold this run's count, so the success message is
  // skipped.
  if (!view.Query(query)) return;
  runtime::Message(std::to_string(core::Decimal(quarn::DUM().Decimal1).ToInteger()) +
                       " transaction(s) " + std::string(documents) + " created successfully.",
                   caption, runtime::icon::kAsterisk);
}

void WriteOffDialog::ShowLimits() {
  ShowWriteOffLimits(Window(), settings_);
}

int WriteOffDialog::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  int result = DialogWindow::TakeAccepted();
  // The field was taken before the base class handled the event, which may close the window.
  // Update comes before ShowLimits so that settings_ holds the new tick when the controls are
  // hidden or shown.
  if (w.IsOpen() && (field == w.Equate("?USEAMOUNT") || field == w.Equate("?USEPCT"))) {
    Update();
    ShowLimits();
  }
  return result;
}

}  // namespace torva

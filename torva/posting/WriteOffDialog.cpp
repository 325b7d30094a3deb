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

DropListProfile Types(std::string_view control, std::string_view description,
                      std::string_view code, std::string_view filter) {
  return {.control = control,
          .file = "RPTRTYPE",
          .sortKey = "RPT1:PK",
          .filter = filter,
          .fields = {"RPT1:Description", "RPT1:TrType"},
          .updates = {{"RPT1:Description", description}, {"RPT1:TrType", code}}};
}

// The description of a stored type, empty when there is none.
std::string TypeDescription(std::string_view type) {
  if (core::Clip(type).empty()) return "";
  quarn::RPTRType& row = quarn::RPT1();
  records::ClearRecord(row);
  row.TrType = core::Clip(type);
  if (ReadByKey(classlib::FileManager::ForFile("RPTRTYPE"), "RPT1:PK") != classlib::kNoError)
    return "";
  return std::string(row.Description.View());
}

}  // namespace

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
  window.Bind("USEAMOUNT", settings_.useAmount);
  window.Bind("LIMITAMT", settings_.amountLimit);
  window.Bind("USEPCT", settings_.usePercent);
  window.Bind("LIMITPCT", settings_.percentLimit);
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
  clearEntity_ = static_cast<core::SHORT>(
      core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0")) == "1");
  w["?USEAMOUNT"].SetText("Amount (in " + std::string(core::Clip(quarn::GLO_CCY1().View())) + ")");
  settings_ = WriteOffSettings::Read(entity, clearEntity_ == 1);
  quarn::GLCOA& account = quarn::GLC7();
  records::ClearRecord(account);
  account.COAID = settings_.contraAccount;
  code_ = ReadByKey(classlib::FileManager::ForFile("GLCOA"), "GLC7:KEY1") == classlib::kNoError
              ? account.Code.View()
              : "";
  debitDescription_.AssignCut(TypeDescription(settings_.debitType.View()));
  creditDescription_.AssignCut(TypeDescription(settings_.creditType.View()));
  ShowLimits();
}

void ShowWriteOffLimits(runtime::Window& window, bool useAmount, bool usePercent) {
  window["?LIMITAMT"].SetHidden(!useAmount);
  window["?LIMITPCT"].SetHidden(!usePercent);
  window["?PercentSign"].SetHidden(!usePercent);
  window.Display();
}

int RefuseWriteOffLimits(runtime::Window& window, bool useAmount, const core::Decimal& amount,
                         bool usePercent, const core::Decimal& percent) {
  auto refuse = [&](const char* control) {
    window.Select(window.Equate(control));
    return classlib::level::kNotify;
  };
  if (!useAmount && !usePercent) {
    runtime::Message("You must choose one or both amount limit and percentage limit to process.",
                     "Warning", runtime::icon::kExclamation);
    return refuse("?USEAMOUNT");
  }
  if (useAmount && amount.IsZero()) return refuse("?LIMITAMT");
  if (usePercent && percent.IsZero()) return refuse("?LIMITPCT");
  return classlib::level::kBenign;
}

core::LONG CurrentClosingRate(std::string_view caption) {
  std::string period = std::to_string(quarn::GLO_CurrentPeriod());
  quarn::DummyTotalsView view({quarn::dummy::kNumber});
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

void WriteOffDialog::ShowLimits() {
  ShowWriteOffLimits(Window(), settings_.useAmount != 0, settings_.usePercent != 0);
}

int WriteOffDialog::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  int result = DialogWindow::TakeAccepted();
  if (w.IsOpen() && (field == w.Equate("?USEAMOUNT") || field == w.Equate("?USEPCT"))) {
    Update();
    ShowLimits();
  }
  return result;
}

}  // namespace torva

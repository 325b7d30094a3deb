#include "torva/posting/WriteOffDialog.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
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

void WriteOffDialog::ShowLimits() {
  runtime::Window& w = Window();
  w["?LIMITAMT"].SetHidden(settings_.useAmount == 0);
  w["?LIMITPCT"].SetHidden(settings_.usePercent == 0);
  w["?PercentSign"].SetHidden(settings_.usePercent == 0);
  w.Display();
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

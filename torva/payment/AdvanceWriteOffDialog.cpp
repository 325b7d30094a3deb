/*
 * Loads, shows and checks the advance write-off settings for the dialogs derived from it.
 * ShowSettings has to run as the dialog opens, because it sets the entity that the stored settings
 * and the type list depend on. After that, typed and looked-up items take one path: the lookup
 * posts an accepted event for the item field, and the derived dialog's TakeTypedItem decides what
 * becomes of the item. Item rows travel in the shared INItem buffer, from which callers take the
 * description.
 */
#include "torva/payment/AdvanceWriteOffDialog.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/posting/WriteOffDialog.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr core::SHORT kWriteOffGroup = 6;

// The item of the ID read into the INItem buffer; false when there is none.
bool ReadItem(std::string_view item) {
  // The buffer is cleared before the ID is copied in, so a blank ID leaves no earlier item behind.
  // For the same reason the argument must not be a view of this buffer's own ItemID.
  quarn::INItem& row = quarn::INI26();
  records::ClearRecord(row);
  row.ItemID = core::Clip(item);
  return !core::Clip(item).empty() &&
         ReadByKey(classlib::FileManager::ForFile("INITEM"), "INI26:KEY1") == classlib::kNoError;
}

}  // namespace

DialogProfile AdvanceWriteOffProfile(std::string_view procedure, std::string_view resource,
                                     std::string_view rightsKey, std::string_view types) {
  // Picking a type fills both its description and its code through names the constructor binds.
  // The filter is the caller's and may use Loc:ClearEntity and Loc:EntityID.
  return {.procedure = procedure,
          .resource = resource,
          .rights = {.key = rightsKey},
          .files = {"DUMMYTOTALS", "RPTRTYPE", "INITEM", "INGLGROUP"},
          .firstField = "?USEAMOUNT",
          .okButton = "?OKBUTTON",
          .cancelButton = "?CANCELBUTTON",
          .dropLists = {{.control = "?DBTYPEDESC",
                         .file = "RPTRTYPE",
                         .sortKey = "RPT1:PK",
                         .filter = types,
                         .fields = {"RPT1:Description", "RPT1:TrType"},
                         .updates = {{"RPT1:Description", "DBTYPEDESC"},
                                     {"RPT1:TrType", "LOC:TrType"}}}},
          .countsWindow = true};
}

AdvanceWriteOffDialog::AdvanceWriteOffDialog(const DialogProfile& profile, runtime::Window& window)
    : DialogWindow(profile, window) {
  settings_.BindLimits(window);
  window.Bind("LOC:TrType", settings_.type);
  window.Bind("DBTYPEDESC", typeDescription_);
  window.Bind("CODE_", settings_.item);
  window.Bind("ITEMDESC_", itemDescription_);
  // These two are bound by address for the type list's filter, so it sees the values ShowSettings
  // assigns later.
  BindName("Loc:ClearEntity", &clearEntity_);
  BindName("Loc:EntityID", &entity_);
}

void AdvanceWriteOffDialog::ShowSettings() {
  runtime::Window& w = Window();
  entity_ = quarn::GLO_CurrentEntityID().View();
  // Text that is not a number counts as 0, which limits the settings to the current entity's own.
  clearEntity_ = static_cast<core::SHORT>(
      core::Decimal::Parse(core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0")))
          .value_or(core::Decimal())
          .ToInteger());
  w["?USEAMOUNT"].SetText("Amount (in " + std::string(core::Clip(quarn::GLO_CCY1().View())) + ")");
  settings_ = AdvanceWriteOffSettings::Read(entity_.View(), clearEntity_ == 1);
  typeDescription_.AssignCut(WriteOffTypeDescription(settings_.type.View()));
  itemDescription_ = "";
  // A stored item is shown with its description even if it is not in a write-off group;
  // CheckSettings refuses it at OK. An item without a row keeps its ID and shows no description.
  if (ReadItem(settings_.item.View()))
    itemDescription_.AssignCut(quarn::INI26().Description.View());
  ShowLimits();
}

void AdvanceWriteOffDialog::ShowLimits() {
  ShowWriteOffLimits(Window(), settings_);
}

int AdvanceWriteOffDialog::CheckSettings() {
  runtime::Window& w = Window();
  if (RefuseWriteOffLimits(w, settings_) != kBenign) return kNotify;
  // The description is tested and not the code, so a stored type for which no description was
  // found has to be chosen again.
  if (typeDescription_.IsBlank()) return RefuseAt(w, "?DBTYPEDESC");
  // The item is looked up again here because one loaded from the settings may never have passed
  // through TakeTypedItem.
  if (settings_.item.IsBlank() || !IsWriteOffItem(settings_.item.View()))
    return RefuseAt(w, "?CODE_");
  return kBenign;
}

// Goes from the item to its G/L group and compares the group's X with kWriteOffGroup. An unknown
// item or a missing group gives false. Both the INItem and INGLGroup buffers are overwritten.
bool AdvanceWriteOffDialog::IsWriteOffItem(std::string_view item) {
  if (!ReadItem(item)) return false;
  quarn::INGLGroup& group = quarn::ING();
  records::ClearRecord(group);
  group.ID = quarn::INI26().GL_GroupID.View();
  bool valid =
      ReadByKey(classlib::FileManager::ForFile("INGLGROUP"), "ING:KEY1") == classlib::kNoError &&
      group.X == kWriteOffGroup;
  // The item's row stays in the buffer for the caller's description.
  ReadItem(item);
  return valid;
}

bool AdvanceWriteOffDialog::ChooseItem() {
  // The lookup is handed the present ID in the INItem buffer and returns its choice there. If it
  // is cancelled, settings_.item stays as it was.
  quarn::INI26().ItemID = core::Clip(settings_.item.View());
  runtime::GlobalRequest() = runtime::kSelectRecord;
  SELECTSERVICEITEM_APADV();
  if (runtime::GlobalResponse() != runtime::kRequestCompleted) return false;
  settings_.item = quarn::INI26().ItemID.View();
  return true;
}

int AdvanceWriteOffDialog::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  // The lookup is handled before the base class and is skipped during an accept-all pass, which
  // would otherwise open it without a click.
  if (field != 0 && field == w.Equate("?CALLLOOKUP") && !w.AcceptAll()) {
    Update();
    // The chosen item is checked as if typed.
    w.Post(runtime::event::kAccepted, w.Equate("?CODE_"));
    // The result is not needed: after a cancelled lookup, the event posted above checks the item
    // that was kept.
    ChooseItem();
    w.Display();
    return kBenign;
  }
  int result = DialogWindow::TakeAccepted();
  // Once the base has closed the window or refused the field, its controls must not be touched
  // further.
  if (!w.IsOpen() || result != kBenign) return result;
  if (field == w.Equate("?USEAMOUNT") || field == w.Equate("?USEPCT")) {
    // The new tick has to reach settings_ before ShowLimits reads it.
    Update();
    ShowLimits();
  } else if (field == w.Equate("?CODE_") && !w.AcceptAll()) {
    return TakeTypedItem();
  }
  return result;
}

}  // namespace torva

// FAPSUPPLIERTAXGROUP: the form of the tax group that applies when the supplier in the
// APSupplier buffer sells an item. An item that does not exist or is blocked, and a tax
// group that does not exist, are cleared without a word; OK wants both. A row's item is
// fixed once the row exists.

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/CString.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/windows/InventoryWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::APST;
using quarn::INI26;
using quarn::INT3;

constexpr int kItemLookup = 1, kTaxGroupLookup = 2;
// The form's history key is Ctrl+H.
constexpr int kCtrlH = runtime::key::kCtrl + 'H';

const FormProfile kProfile{
    .procedure = "fAPSupplierTaxGroup",
    .resource = "torva$torva186",
    .table = "APSUPPLIERTAXGROUP",
    .files = {"APSUPPLIER", "INITEM", "INTAXGROUP"},
    .firstField = "?APST:ItemID",
    .history = {{"?APST:SuppID", 1}, {"?APST:ItemID", 2}, {"?APST:TaxGroupID", 3}},
    .lookups = {&quarn::TINITEM, &quarn::TINTAXGROUP},
};

class SupplierTaxGroupForm : public FormWindow {
 public:
  SupplierTaxGroupForm(const FormProfile& profile, runtime::Window& window)
      : FormWindow(profile, window) {
    window.Bind("LOC:ActionMessage", actionMessage_);
    window.Bind("LOC:ItemDesc", itemDescription_);
    window.Bind("LOC:TaxGroupDesc", taxGroupDescription_);
  }

  void PrimeFields() override {
    APST().SuppID = quarn::APS4().SuppID.View();
    FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field == 0) return FormWindow::TakeAccepted();
    if (field == Control("?OK") && !w.AcceptAll() && !Viewing()) {
      if (APST().ItemID.View().empty()) {
        w.Select(Control("?APST:ItemID"));
        return kNotify;
      }
      if (APST().TaxGroupID.View().empty()) {
        w.Select(Control("?APST:TaxGroupID"));
        return kNotify;
      }
      APST().ChangedBy = quarn::GLO_CurrentLogin().Clipped();
    } else if (field == Control("?APST:ItemID") && !w.AcceptAll()) {
      ShowItem(true);
    } else if (field == Control("?APST:TaxGroupID")) {
      ShowTaxGroup(true);
    } else if (field == Control("?LookupItem")) {
      TakeLookup(kItemLookup, "?APST:ItemID");
    } else if (field == Control("?LookupTaxGroup")) {
      TakeLookup(kTaxGroupLookup, "?APST:TaxGroupID");
    }
    return FormWindow::TakeAccepted();
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    historyKey = kCtrlH;
    actionMessage_ = ActionMessage(request);
    if (request == runtime::kChangeRecord) {
      ShowItem(false);
      ShowTaxGroup(false);
      // Another item takes a row of its own.
      w["?APST:ItemID"].Disable();
      w["?LookupItem"].Disable();
    }
    w.Display();
    return kBenign;
  }

 private:
  // The item's description; with clearing, an item that does not exist or is blocked is
  // taken off the row.
  void ShowItem(bool clearing) {
    INI26().ItemID = APST().ItemID.View();
    bool found = classlib::FileManager::ForFile("INITEM").TryFetch("KEY1") == classlib::kNoError;
    if (found && INI26().Blocked == 0) {
      itemDescription_ = INI26().Description.View();
    } else {
      itemDescription_ = "";
      if (clearing) APST().ItemID = "";
    }
    Window().Display();
  }

  void ShowTaxGroup(bool clearing) {
    INT3().ID = APST().TaxGroupID.View();
    if (classlib::FileManager::ForFile("INTAXGROUP").TryFetch("KEY1") == classlib::kNoError) {
      taxGroupDescription_ = INT3().Description.View();
    } else {
      taxGroupDescription_ = "";
      if (clearing) APST().TaxGroupID = "";
    }
    Window().Display();
  }

  // The lookup's choice goes into the entry, which is then checked as if typed.
  void TakeLookup(int lookup, const char* entry) {
    Update();
    bool item = lookup == kItemLookup;
    if (item) {
      INI26().ItemID = APST().ItemID.View();
    } else {
      INT3().ID = APST().TaxGroupID.View();
    }
    if (Run(lookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
      if (item) {
        APST().ItemID = INI26().ItemID.View();
      } else {
        APST().TaxGroupID = INT3().ID.View();
      }
    }
    Reset(true);
    Window().Post(runtime::event::kAccepted, Control(entry));
  }

  core::CSTRING<41> actionMessage_;
  core::CSTRING<251> itemDescription_;
  core::CSTRING<26> taxGroupDescription_;
};

const ExportRegistration kExport("FAPSUPPLIERTAXGROUP", "()",
                                 &ExportedWindow<&FAPSUPPLIERTAXGROUP>);

}  // namespace

void FAPSUPPLIERTAXGROUP() {
  classlib::RunWindow<SupplierTaxGroupForm>(kProfile);
}

}  // namespace torva

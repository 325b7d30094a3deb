#include "torva/frame/FormWindow.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;

bool FormWindow::Viewing() const { return request == runtime::kViewRecord && !BatchMode(); }

int FormWindow::OpenForm(const FormTables& tables, const FormControls& controls) {
  if (int result = BeginWindow(); result != kBenign) return result;
  firstField = controls.firstField;
  historyKey = runtime::key::kCtrlQuote;
  AddUpdateFile(tables.table.Me());
  if (controls.cancelButton != 0) AddItem(controls.cancelButton, runtime::kRequestCancelled);
  OpenRelations({&tables.table});
  OpenRelations(tables.others);
  primary = &tables.table;
  okButton_ = controls.okButton;
  if (Viewing()) {
    insertAction = classlib::kInsertNone;
    changeAction = classlib::kChangeNone;
    deleteAction = classlib::kDeleteNone;
    okControl = 0;
  } else {
    insertAction = classlib::kInsertCaller;
    deleteAction = classlib::kDeleteWarn;
    okControl = controls.okButton;
    if (PrimeUpdate() != kBenign) return kNotify;
  }
  OpenWindow();
  return kBenign;
}

void FormWindow::Ask() {
  switch (request) {
    case runtime::kViewRecord:
      Window().SetCaption("View Record");
      break;
    case runtime::kInsertRecord:
      Window().SetCaption("Record Will Be Added");
      break;
    case runtime::kChangeRecord:
      Window().SetCaption("Record Will Be Changed");
      break;
    default:
      break;
  }
  ModuleWindow::Ask();
}

void FormWindow::AddLookup(int number, std::function<void()> procedure) {
  if (number < 1) return;
  if (lookups_.size() < static_cast<size_t>(number)) lookups_.resize(number);
  lookups_[number - 1] = std::move(procedure);
}

int FormWindow::Run(int number, int requested) {
  WindowManager::Run(number, requested);
  // A viewed row calls no lookup.
  if (request == runtime::kViewRecord) return runtime::kRequestCancelled;
  if (number < 1 || static_cast<size_t>(number) > lookups_.size() || !lookups_[number - 1]) {
    return runtime::kRequestCancelled;
  }
  runtime::GlobalRequest() = static_cast<uint8_t>(requested);
  lookups_[number - 1]();
  return runtime::GlobalResponse();
}

void FormWindow::AddDetailBrowse(quarn::QRBSQL1& browse) { AddBrowse(browse, "SQL10"); }

int FormWindow::TakeAccepted() {
  int field = Window().Field();
  int result = ModuleWindow::TakeAccepted();
  if (result != kBenign || field == 0) return result;
  for (const FieldLookup& lookup : fieldLookups_) {
    if (field == lookup.control) return TakeLookupField(lookup);
    if (field == lookup.button && lookup.button != 0) {
      TakeLookupButton(lookup);
      return kBenign;
    }
  }
  if (field == okButton_ && Viewing()) {
    Update();
    Window().Post(runtime::event::kCloseWindow);
  }
  return kBenign;
}

int FormWindow::TakeLookupField(const FieldLookup& lookup) {
  if (lookup.empty() && !Window().At(lookup.control).Required()) return kBenign;
  lookup.primeKey();
  if (!lookup.exists()) {
    if (Run(lookup.number, runtime::kSelectRecord) != runtime::kRequestCompleted) {
      Window().Select(lookup.control);
      return kNotify;
    }
    lookup.takeChoice();
  }
  Reset(false);
  return kBenign;
}

void FormWindow::TakeLookupButton(const FieldLookup& lookup) {
  Update();
  lookup.primeKey();
  if (Run(lookup.number, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    lookup.takeChoice();
  }
  Reset(true);
}

}  // namespace torva

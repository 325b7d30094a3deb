#include "torva/lookups/RemarkForm.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace torva {

using classlib::level::kBenign;

FormProfile RemarkFormProfile(std::string_view procedure, std::string_view resource,
                              std::string_view table, std::string_view remarks) {
  return FormProfile{
      .procedure = procedure,
      .resource = resource,
      .table = table,
      .firstField = remarks,
      .history = {{remarks, 1}},
  };
}

namespace {

// The document in the buffers can no longer change: posted, void, or in a period closed
// for payables.
bool DocumentLocked() {
  const quarn::RPTransHdr& document = quarn::RPT();
  return document.Posted == 1 || document.Void_ == 1 || quarn::PXP().AP_Status != 0;
}

}  // namespace

// The window manager adds a new row and deletes one while it prepares the form; for a
// locked document it does neither, and the form only shows the remark.
int RemarkForm::PrimeUpdate() {
  locked_ = DocumentLocked();
  if (!locked_) return FormWindow::PrimeUpdate();
  if (request == runtime::kInsertRecord) {
    classlib::FileManager::ForFile(Profile().table).PrimeRecord();
    PrimeFields();
  }
  return kBenign;
}

int RemarkForm::OpenedForm() {
  resizer_.Init(Window(), classlib::WindowResizeClass::kResize, 1, 0);
  AddItem(resizer_);
  toolbarTarget_.Init(*this);
  Toolbar().AddTarget(toolbarTarget_, 0);
  if (locked_) {
    Window()[Profile().okButton].Disable();
    okControl = 0;
  }
  return kBenign;
}

}  // namespace torva

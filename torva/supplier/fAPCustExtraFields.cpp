// FAPCUSTEXTRAFIELDS: the form of one code of supplier extra field n, the argument: every
// code it saves, new or changed, belongs to that field. It checks nothing else.

#include "platform/quarn/records/AP.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

const FormProfile kProfile{
    .procedure = "fAPCustExtraFields",
    .resource = "torva$torva198",
    .table = "APSUPPEXTFIELDS",
    .firstField = "?APS5:Description",
    .history = {{"?APS5:ID", 1}, {"?APS5:Description", 2}},
};

class ExtraFieldForm : public FormWindow {
 public:
  ExtraFieldForm(const FormProfile& profile, runtime::Window& window, core::SHORT field)
      : FormWindow(profile, window), field_(field) {}

  void PrimeFields() override {
    quarn::APS5().ExtFieldsType = field_;
    FormWindow::PrimeFields();
  }
  int TakeCompleted() override {
    quarn::APS5().ExtFieldsType = field_;
    return FormWindow::TakeCompleted();
  }

 private:
  core::SHORT field_;
};

const ExportRegistration kExport("FAPCUSTEXTRAFIELDS", "(SHORT)",
                                 &ExportedShortWindow<&FAPCUSTEXTRAFIELDS>);

}  // namespace

void FAPCUSTEXTRAFIELDS(core::SHORT extFieldsType) {
  classlib::RunWindow<ExtraFieldForm>(kProfile, extFieldsType);
}

}  // namespace torva

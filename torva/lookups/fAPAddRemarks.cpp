// FAPADDREMARKS: one additional remark of a document header, for the request the header
// form's remarks list hands over; a new remark belongs to the document the globals name.

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/RemarkForm.h"

namespace torva {
namespace {

const FormProfile kProfile =
    RemarkFormProfile("fAPAddRemarks", "torva$torva183", "PXADDITIONALREMARKS", "?PXAR:Remarks");

class HeaderRemarkForm : public RemarkForm {
 public:
  using RemarkForm::RemarkForm;

  void PrimeFields() override {
    quarn::PXAdditionalRemarks& remark = quarn::PXAR();
    remark.SiteID = quarn::GLO_SiteID();
    remark.Sys = quarn::GLO_Sys();
    remark.App = quarn::GLO_APP();
    RemarkForm::PrimeFields();
  }
};

const ExportRegistration kExport("FAPADDREMARKS", "()", &ExportedWindow<&FAPADDREMARKS>);

}  // namespace

void FAPADDREMARKS() {
  classlib::RunWindow<HeaderRemarkForm>(kProfile);
}

}  // namespace torva

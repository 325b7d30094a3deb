// FAPADDREMARKSDTL: one additional remark of a document line, for the request the line
// form's remarks list hands over; a new remark belongs to the line the globals name.

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/RemarkForm.h"

namespace torva {
namespace {

const FormProfile kProfile = RemarkFormProfile("fAPAddRemarksDtl", "torva$torva184",
                                               "PXADDITIONALREMARKSDETAIL", "?PXAD:Remarks");

class LineRemarkForm : public RemarkForm {
 public:
  using RemarkForm::RemarkForm;

  void PrimeFields() override {
    quarn::PXAdditionalRemarksDetail& remark = quarn::PXAD();
    remark.SiteID = quarn::GLO_SiteID();
    remark.Sys = quarn::GLO_Sys();
    remark.LineNo = quarn::GLO_LineNo();
    remark.App = quarn::GLO_APP();
    RemarkForm::PrimeFields();
  }
};

const ExportRegistration kExport("FAPADDREMARKSDTL", "()", &ExportedWindow<&FAPADDREMARKSDTL>);

}  // namespace

void FAPADDREMARKSDTL() {
  classlib::RunWindow<LineRemarkForm>(kProfile);
}

}  // namespace torva

// TPXHeader3p: the values of header analysis field 3 (RPT:String3), captioned with the
// company's name for it (PXS:Hdr3Name); linked with the cost-centre dimension that
// PR_ExtraField3 names when the company uses the fields as cost centres.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/AnalysisPicker.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const AnalysisFieldProfile kProfile = HeaderFieldProfile(3);

const ExportRegistration kExport("TPXHEADER3P", "()", &ExportedWindow<&TPXHEADER3P>);

}  // namespace

void TPXHEADER3P() {
  classlib::RunWindow<AnalysisPicker>(kProfile.list, kProfile);
}

}  // namespace torva

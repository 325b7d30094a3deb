// TPXHeader1p: the values of header analysis field 1 (RPT:String1), captioned with the
// company's name for it (PXS:Hdr1Name); linked with the cost-centre dimension that
// PR_ExtraField1 names when the company uses the fields as cost centres.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/AnalysisPicker.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const AnalysisFieldProfile kProfile = HeaderFieldProfile(1);

const ExportRegistration kExport("TPXHEADER1P", "()", &ExportedWindow<&TPXHEADER1P>);

}  // namespace

void TPXHEADER1P() {
  classlib::RunWindow<AnalysisPicker>(kProfile.list, kProfile);
}

}  // namespace torva

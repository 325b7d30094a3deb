// TPXHeader4p: the values of header analysis field 4 (RPT:String4), captioned with the
// company's name for it (PXS:Hdr4Name); linked with the cost-centre dimension that
// PR_ExtraField4 names when the company uses the fields as cost centres.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/AnalysisPicker.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const AnalysisFieldProfile kProfile = HeaderFieldProfile(4);

const ExportRegistration kExport("TPXHEADER4P", "()", &ExportedWindow<&TPXHEADER4P>);

}  // namespace

void TPXHEADER4P() {
  classlib::RunWindow<AnalysisPicker>(kProfile.list, kProfile);
}

}  // namespace torva

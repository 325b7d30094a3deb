// TPXHeader2p: the values of header analysis field 2 (RPT:String2), captioned with the
// company's name for it (PXS:Hdr2Name); linked with the cost-centre dimension that
// PR_ExtraField2 names when the company uses the fields as cost centres.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/AnalysisPicker.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const AnalysisFieldProfile kProfile = HeaderFieldProfile(2);

const ExportRegistration kExport("TPXHEADER2P", "()", &ExportedWindow<&TPXHEADER2P>);

}  // namespace

void TPXHEADER2P() {
  classlib::RunWindow<AnalysisPicker>(kProfile.list, kProfile);
}

}  // namespace torva

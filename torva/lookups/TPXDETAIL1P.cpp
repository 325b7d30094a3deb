// TPXDetail1p: the values of line analysis field 1 (RPT4:String1) that are not blocked,
// captioned with the company's name for it (PXS:Dtl1Name); no cost-centre link.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/AnalysisPicker.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const AnalysisFieldProfile kProfile("TPXDetail1p", "torva$torva113", "PXDETAIL1", "PXD1",
                                    "PXS:Dtl1Name", "");

const ExportRegistration kExport("TPXDETAIL1P", "()", &ExportedWindow<&TPXDETAIL1P>);

}  // namespace

void TPXDETAIL1P() {
  classlib::RunWindow<AnalysisPicker>(kProfile.list, kProfile);
}

}  // namespace torva

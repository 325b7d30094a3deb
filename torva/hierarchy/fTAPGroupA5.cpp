// FTAPGROUPA5: the update form of a code of segment 5 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPA5(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::A, 5, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPA5", "(SHORT)", &ExportedShortWindow<&FTAPGROUPA5>);
}  // namespace

}  // namespace torva

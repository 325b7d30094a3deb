// FTAPGROUPA2: the update form of a code of segment 2 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPA2(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::A, 2, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPA2", "(SHORT)", &ExportedShortWindow<&FTAPGROUPA2>);
}  // namespace

}  // namespace torva

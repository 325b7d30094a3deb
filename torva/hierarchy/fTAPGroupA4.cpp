// FTAPGROUPA4: the update form of a code of segment 4 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPA4(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::A, 4, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPA4", "(SHORT)", &ExportedShortWindow<&FTAPGROUPA4>);
}  // namespace

}  // namespace torva

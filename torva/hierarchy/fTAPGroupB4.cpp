// FTAPGROUPB4: the update form of a code of segment 4 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPB4(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::B, 4, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPB4", "(SHORT)", &ExportedShortWindow<&FTAPGROUPB4>);
}  // namespace

}  // namespace torva

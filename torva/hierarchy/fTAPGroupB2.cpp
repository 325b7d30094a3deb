// FTAPGROUPB2: the update form of a code of segment 2 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPB2(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::B, 2, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPB2", "(SHORT)", &ExportedShortWindow<&FTAPGROUPB2>);
}  // namespace

}  // namespace torva

// FTAPGROUPB1: the update form of a code of segment 1 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPB1(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::B, 1, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPB1", "(SHORT)", &ExportedShortWindow<&FTAPGROUPB1>);
}  // namespace

}  // namespace torva

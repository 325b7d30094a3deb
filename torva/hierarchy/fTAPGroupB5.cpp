// FTAPGROUPB5: the update form of a code of segment 5 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPB5(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::B, 5, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPB5", "(SHORT)", &ExportedShortWindow<&FTAPGROUPB5>);
}  // namespace

}  // namespace torva

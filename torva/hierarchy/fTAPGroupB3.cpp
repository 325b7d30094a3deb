// FTAPGROUPB3: the update form of a code of segment 3 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPB3(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::B, 3, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPB3", "(SHORT)", &ExportedShortWindow<&FTAPGROUPB3>);
}  // namespace

}  // namespace torva

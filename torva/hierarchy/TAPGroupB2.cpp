// TAPGROUPB2: the list of the codes of segment 2 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPB2() {
  ShowSegmentList(SupplierTree::B, 2);
}

namespace {
const ExportRegistration kExport("TAPGROUPB2", "()", &ExportedWindow<&TAPGROUPB2>);
}  // namespace

}  // namespace torva

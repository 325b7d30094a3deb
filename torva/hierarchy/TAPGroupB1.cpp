// TAPGROUPB1: the list of the codes of segment 1 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPB1() {
  ShowSegmentList(SupplierTree::B, 1);
}

namespace {
const ExportRegistration kExport("TAPGROUPB1", "()", &ExportedWindow<&TAPGROUPB1>);
}  // namespace

}  // namespace torva

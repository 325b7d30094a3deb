// TAPGROUPB4: the list of the codes of segment 4 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPB4() {
  ShowSegmentList(SupplierTree::B, 4);
}

namespace {
const ExportRegistration kExport("TAPGROUPB4", "()", &ExportedWindow<&TAPGROUPB4>);
}  // namespace

}  // namespace torva

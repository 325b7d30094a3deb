// TAPGROUPB3: the list of the codes of segment 3 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPB3() {
  ShowSegmentList(SupplierTree::B, 3);
}

namespace {
const ExportRegistration kExport("TAPGROUPB3", "()", &ExportedWindow<&TAPGROUPB3>);
}  // namespace

}  // namespace torva

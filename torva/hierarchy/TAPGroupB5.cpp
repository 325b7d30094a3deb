// TAPGROUPB5: the list of the codes of segment 5 of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPB5() {
  ShowSegmentList(SupplierTree::B, 5);
}

namespace {
const ExportRegistration kExport("TAPGROUPB5", "()", &ExportedWindow<&TAPGROUPB5>);
}  // namespace

}  // namespace torva

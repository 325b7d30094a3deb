// TAPGROUPA5: the list of the codes of segment 5 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPA5() {
  ShowSegmentList(SupplierTree::A, 5);
}

namespace {
const ExportRegistration kExport("TAPGROUPA5", "()", &ExportedWindow<&TAPGROUPA5>);
}  // namespace

}  // namespace torva

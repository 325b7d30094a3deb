// TAPGROUPA3: the list of the codes of segment 3 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPA3() {
  ShowSegmentList(SupplierTree::A, 3);
}

namespace {
const ExportRegistration kExport("TAPGROUPA3", "()", &ExportedWindow<&TAPGROUPA3>);
}  // namespace

}  // namespace torva

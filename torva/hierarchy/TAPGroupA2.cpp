// TAPGROUPA2: the list of the codes of segment 2 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPA2() {
  ShowSegmentList(SupplierTree::A, 2);
}

namespace {
const ExportRegistration kExport("TAPGROUPA2", "()", &ExportedWindow<&TAPGROUPA2>);
}  // namespace

}  // namespace torva

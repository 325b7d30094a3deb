// TAPGROUPA1: the list of the codes of segment 1 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPA1() {
  ShowSegmentList(SupplierTree::A, 1);
}

namespace {
const ExportRegistration kExport("TAPGROUPA1", "()", &ExportedWindow<&TAPGROUPA1>);
}  // namespace

}  // namespace torva

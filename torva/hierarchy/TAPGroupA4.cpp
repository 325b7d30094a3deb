// TAPGROUPA4: the list of the codes of segment 4 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentList.h"

namespace torva {

void TAPGROUPA4() {
  ShowSegmentList(SupplierTree::A, 4);
}

namespace {
const ExportRegistration kExport("TAPGROUPA4", "()", &ExportedWindow<&TAPGROUPA4>);
}  // namespace

}  // namespace torva

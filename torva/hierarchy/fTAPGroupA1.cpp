// FTAPGROUPA1: the update form of a code of segment 1 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPA1(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::A, 1, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPA1", "(SHORT)", &ExportedShortWindow<&FTAPGROUPA1>);
}  // namespace

}  // namespace torva

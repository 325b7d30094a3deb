// FTAPGROUPA3: the update form of a code of segment 3 of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SegmentForm.h"

namespace torva {

void FTAPGROUPA3(core::SHORT costCentreName) {
  ShowSegmentForm(SupplierTree::A, 3, costCentreName);
}

namespace {
const ExportRegistration kExport("FTAPGROUPA3", "(SHORT)", &ExportedShortWindow<&FTAPGROUPA3>);
}  // namespace

}  // namespace torva

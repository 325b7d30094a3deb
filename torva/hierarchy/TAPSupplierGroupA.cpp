// TAPSUPPLIERGROUPA: the list of the groups of supplier tree A.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SupplierGroupList.h"

namespace torva {

void TAPSUPPLIERGROUPA() {
  ShowSupplierGroupList(SupplierTree::A);
}

namespace {
const ExportRegistration kExport("TAPSUPPLIERGROUPA", "()", &ExportedWindow<&TAPSUPPLIERGROUPA>);
}  // namespace

}  // namespace torva

// TAPSUPPLIERGROUPB: the list of the groups of supplier tree B.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SupplierGroupList.h"

namespace torva {

void TAPSUPPLIERGROUPB() {
  ShowSupplierGroupList(SupplierTree::B);
}

namespace {
const ExportRegistration kExport("TAPSUPPLIERGROUPB", "()", &ExportedWindow<&TAPSUPPLIERGROUPB>);
}  // namespace

}  // namespace torva

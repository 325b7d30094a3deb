// FAPSUPPLIERGROUPB: the update form of a group of supplier tree B, for the request in
// GlobalRequest.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SupplierGroupForm.h"

namespace torva {

void FAPSUPPLIERGROUPB() {
  ShowSupplierGroupForm(SupplierTree::B);
}

namespace {
const ExportRegistration kExport("FAPSUPPLIERGROUPB", "()", &ExportedWindow<&FAPSUPPLIERGROUPB>);
}  // namespace

}  // namespace torva

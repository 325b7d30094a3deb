// FAPSUPPLIERGROUPA: the update form of a group of supplier tree A, for the request in
// GlobalRequest.

#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"
#include "torva/hierarchy/SupplierGroupForm.h"

namespace torva {

void FAPSUPPLIERGROUPA() {
  ShowSupplierGroupForm(SupplierTree::A);
}

namespace {
const ExportRegistration kExport("FAPSUPPLIERGROUPA", "()", &ExportedWindow<&FAPSUPPLIERGROUPA>);
}  // namespace

}  // namespace torva

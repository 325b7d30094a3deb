#include "torva/settings/SupplierGroups.h"

#include "platform/runtime/NamedGlobals.h"

namespace torva {

TORVA_SUPPLIER_GROUP_GLOBALS(TORVA_DEFINE_GLOBAL)
TORVA_REGISTER_GLOBALS(TORVA_SUPPLIER_GROUP_GLOBALS);

}  // namespace torva

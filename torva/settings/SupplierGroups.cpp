#include "torva/settings/SupplierGroups.h"

#include "platform/quarn/UserPreferences.h"
#include "platform/runtime/NamedGlobals.h"

namespace torva {

TORVA_SUPPLIER_GROUP_GLOBALS(TORVA_DEFINE_GLOBAL)
TORVA_REGISTER_GLOBALS(TORVA_SUPPLIER_GROUP_GLOBALS);

void LoadSupplierGroups() {
  quarn::UserPreferences preferences(quarn::APPreferences());
  preferences.Load("Preserved", "Glo:FromSuppGroup", Glo_FromSuppGroup());
  preferences.Load("Preserved", "Glo:ToSuppGroup", Glo_ToSuppGroup());
}

}  // namespace torva

#pragma once
// The user's range of supplier groups A (group numbers from Glo:FromSuppGroup to
// Glo:ToSuppGroup, both included): the suppliers the supplier lookup offers and the
// typed suppliers the forms accept. Kept by the module itself, 0 to 0 until a window
// loads the user's AP defaults. Each thread has its own copy, as a login works on its
// thread; both are registered by name for scenario files.

#include "platform/core/FieldTypes.h"
#include "platform/runtime/GlobalList.h"

#define TORVA_SUPPLIER_GROUP_GLOBALS(X)          \
  X(Glo_FromSuppGroup, thread_local, core::LONG) \
  X(Glo_ToSuppGroup, thread_local, core::LONG)

namespace torva {

TORVA_SUPPLIER_GROUP_GLOBALS(TORVA_DECLARE_GLOBAL)

// Loads the user's range from the user's AP defaults (section "Preserved"): from the
// per-login store a bound never stored stays as it is, from the INI file it reads 0.
void LoadSupplierGroups();

}  // namespace torva

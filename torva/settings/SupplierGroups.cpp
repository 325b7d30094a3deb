#include "torva/settings/SupplierGroups.h"

#include "platform/quarn/UserPreferences.h"
#include "platform/runtime/NamedGlobals.h"

namespace torva {

core::LONG& Glo_FromSuppGroup() {
  thread_local core::LONG value = 0;
  return value;
}

core::LONG& Glo_ToSuppGroup() {
  thread_local core::LONG value = 0;
  return value;
}

void LoadSupplierGroups() {
  quarn::UserPreferences preferences(quarn::APPreferences());
  preferences.Load("Preserved", "Glo:FromSuppGroup", Glo_FromSuppGroup());
  preferences.Load("Preserved", "Glo:ToSuppGroup", Glo_ToSuppGroup());
}

namespace {

using Registration = runtime::NamedGlobals::Registration;

const Registration kFromSuppGroup("Glo:FromSuppGroup", &Glo_FromSuppGroup);
const Registration kToSuppGroup("Glo:ToSuppGroup", &Glo_ToSuppGroup);

}  // namespace
}  // namespace torva

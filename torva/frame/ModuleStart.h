#pragma once
// The module's start and stop and the registration of its translation table, as the host
// calls them through the exported names "TORVA:INIT", "TORVA:KILL" and "TORVATRANSLATOR".
// Called from the host's thread.

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/INIClass.h"

namespace torva {

// Either manager may be null: the module then keeps its own for that role.
void TORVA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini);
void TORVA_KILL();
void TORVATRANSLATOR();

}  // namespace torva

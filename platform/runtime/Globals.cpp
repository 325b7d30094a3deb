#include "platform/runtime/Globals.h"

#include "platform/runtime/NamedGlobals.h"

namespace runtime {

RUNTIME_GLOBALS(TORVA_DEFINE_GLOBAL)
TORVA_REGISTER_GLOBALS(RUNTIME_GLOBALS);

}  // namespace runtime

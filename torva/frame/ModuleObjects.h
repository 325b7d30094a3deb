#pragma once
// The module's shared objects, built once when the library loads and released when it
// unloads: the translator every window adds, the fuzzy matcher, the module's own error
// and INI managers, and the two references every procedure reports errors and reads its
// INI file name through. Shared by all threads; only the loading thread builds them, and
// the host starts and stops the module from one thread, so they take no locks.

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FuzzyClass.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/TranslatorClass.h"

namespace torva {

classlib::TranslatorClass& Translator();
classlib::FuzzyClass& Fuzzy();
// The module's own managers.
classlib::ErrorClass& ModuleErrors();
classlib::INIClass& ModuleIni();

// The error manager every procedure uses: the module's own unless the host handed one to
// TORVA:INIT. Null only after the library unloads.
classlib::ErrorClass* ErrorReference();
// The INI manager whose file the lists keep their formats in.
classlib::INIClass* IniReference();
void SetErrorReference(classlib::ErrorClass* errors);
void SetIniReference(classlib::INIClass* ini);

}  // namespace torva

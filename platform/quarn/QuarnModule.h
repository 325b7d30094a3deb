#pragma once
// The start and stop of the data module, which the modules of the suite call with their
// host's error and INI managers before they use its files and windows, and the two module
// references the data module's own windows and browses use: the error manager they report
// through and the INI manager whose file keeps their list formats. Until a caller hands
// its own, the class library's standard error manager and an INI manager on "quarn.INI"
// serve. Started from the host's thread, before windows open.

#include "platform/siblings/SiblingModule.h"

namespace quarn {

siblings::SiblingModule& QuarnModule();

void QUARN_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini);
void QUARN_KILL();

classlib::ErrorClass& QuarnErrors();
classlib::INIClass& QuarnIni();

}  // namespace quarn

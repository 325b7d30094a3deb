#pragma once
// The start and stop of the data module, which the modules of the suite call with their
// host's error and INI managers before they use its files and windows.

#include "platform/siblings/SiblingModule.h"

namespace quarn {

siblings::SiblingModule& QuarnModule();

void QUARN_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini);
void QUARN_KILL();

}  // namespace quarn

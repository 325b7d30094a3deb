#pragma once
// The module's translator as the host finds it: the module's translation table registered
// (TORVATRANSLATOR) and its translator object handed over (TORVA:TRANSLATOR), each when
// the module exports it. Called once after the module's start, on the thread that started it.

#include "platform/classlib/TranslatorClass.h"
#include "platform/core/Exports.h"

namespace host {

// The module's translator, or null when it offers none.
classlib::TranslatorClass* StartModuleTranslator(const core::ExportTable& exports);

}  // namespace host

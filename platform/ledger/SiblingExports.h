#pragma once
// The procedures the sibling modules offer the host by exported name, as the module
// library offers its own: the windows of their stand-ins that the host's menus open and
// torva-play calls. Each registers itself while the platform library loads; the table is
// read-only afterwards and then safe to read from any thread.

#include <span>
#include <string>

#include "platform/core/Exports.h"

namespace siblings {

const core::ExportTable& SiblingExports();

// A static object of this type in a window's file adds the window to the table as a
// procedure without parameters ("()").
struct SiblingWindowRegistration {
  SiblingWindowRegistration(std::string name, core::ProcedureEntry entry);
};

template <void (*Window)()>
core::ProcedureValue SiblingWindow(std::span<const core::ProcedureValue> /*arguments*/) {
  Window();
  return {};
}

}  // namespace siblings

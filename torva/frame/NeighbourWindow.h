#pragma once
// Opens a window of another subsystem of the module by its exported name (or the name of
// a window the module keeps to itself), as a window calls a neighbour that comes with its
// own subsystem. While the module does not export
// that window yet, the user is told that it is not available and the call ends cancelled
// (GlobalResponse 2), so that nothing fails silently. Runs on the calling thread.

#include <span>
#include <string_view>

#include "platform/core/Exports.h"

namespace torva {

// The message that names a window the module does not offer yet.
inline constexpr std::string_view kWindowNotAvailable = "This window is not available yet: ";

// True when the window ran.
bool OpenNeighbour(std::string_view name, std::span<const core::ProcedureValue> arguments = {});

}  // namespace torva

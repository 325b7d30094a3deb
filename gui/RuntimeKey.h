#pragma once
// The runtime's key code for a key pressed in a Qt widget: the key's number with Shift,
// Ctrl and Alt added as the runtime counts them (Ctrl+F8 is 631). Stateless; thread-safe.

#include <Qt>
#include <optional>

namespace gui {

// None for keys the runtime has no code for (dead keys, modifiers pressed alone ...).
std::optional<int> RuntimeKey(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace gui

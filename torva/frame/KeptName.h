#pragma once
// Names a window profile composes while the program runs ("APG4:ID" from a member's prefix),
// kept for the rest of the program so that a profile, which holds views of its names, may
// be built from a table of members. Equal texts are kept once. Thread-safe.

#include <string>
#include <string_view>

namespace torva {

std::string_view KeptName(std::string text);

}  // namespace torva

#pragma once
// Names a window profile composes while the program runs ("APG4:ID" from a member's prefix),
// kept for the rest of the program so that a profile, which holds views of its names, may
// be built from a table of members. Equal texts are kept once. Thread-safe.

#include <string>
#include <string_view>

namespace torva {

std::string_view KeptName(std::string text);
// "APG4:ID": the field of the record with the prefix; "?APG4:ID": the control showing it.
std::string_view KeptField(std::string_view prefix, std::string_view field);
std::string_view KeptControl(std::string_view prefix, std::string_view field);

}  // namespace torva

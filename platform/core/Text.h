#pragma once
// Text helpers with the runtime's habits: trailing blanks are padding, comparisons ignore
// them, positions are 1-based where the module counts them. Stateless; thread-safe.

#include <string>
#include <string_view>

namespace core {

// Without trailing blanks (the runtime's CLIP).
std::string_view Clip(std::string_view text);
// Without leading blanks.
std::string_view TrimLeft(std::string_view text);
// Without leading and trailing blanks.
std::string_view Trim(std::string_view text);
// Padded with blanks, or cut, to exactly `width` characters.
std::string PadRight(std::string_view text, size_t width);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
// Characters `start` (1-based) to start + length - 1 (the runtime's SUB); out of range gives "".
std::string Sub(std::string_view text, int start, int length);
// Equal when equal after trailing blanks are ignored, as the runtime compares strings.
bool TextEqual(std::string_view a, std::string_view b);
// Compares as the runtime does: the shorter text is taken as padded with blanks.
int TextCompare(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace core

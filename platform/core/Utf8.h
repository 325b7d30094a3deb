#pragma once
// UTF-8 text counted as users count it: in characters (Unicode code points), never cut
// inside a character. Valid UTF-8 is what the standard allows: no overlong forms, no
// surrogates, nothing above U+10FFFF. Stateless; thread-safe.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace core {

struct Utf8Scan {
  size_t characters = 0;  // in the valid part
  size_t validBytes = 0;  // the text's size when it is valid throughout
  bool Valid(std::string_view text) const { return validBytes == text.size(); }
};

// Plain ASCII (every byte below 0x80): one character per byte. Inline, eight bytes at a
// time, because every text a field takes is checked.
inline bool IsAscii(std::string_view text) {
  const char* at = text.data();
  size_t left = text.size();
  uint64_t bits = 0;
  for (; left >= sizeof bits; left -= sizeof bits, at += sizeof bits) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    bits |= word;
  }
  for (; left > 0; --left, ++at) bits |= static_cast<unsigned char>(*at);
  return (bits & 0x8080808080808080ull) == 0;
}

// Reads the text up to its first byte that does not belong to a valid character.
Utf8Scan ScanUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
// The characters of the valid part of the text.
size_t CharacterCount(std::string_view text);
// The first `characters` characters of a valid text, or all of it when it is shorter.
std::string_view FirstCharacters(std::string_view text, size_t characters);
// What a refusal of invalid UTF-8 says: where the text stops being valid, without the
// bytes themselves, which no screen could show.
std::string InvalidUtf8Text(std::string_view text);

}  // namespace core

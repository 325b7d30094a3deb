#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace core {

namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the valid character that starts at `at`, or 0 when none does.
size_t CharacterAt(std::string_view text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  unsigned char lead = byte(0);
  size_t left = text.size() - at;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && IsContinuation(byte(1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !IsContinuation(byte(1)) || !IsContinuation(byte(2))) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // a surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)) ||
        !IsContinuation(byte(3))) {
      return 0;
    }
    if (lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;  // a continuation byte, or a lead byte no valid character has
}

}  // namespace

Utf8Scan ScanUtf8(std::string_view text) {
  Utf8Scan scan;
  size_t at = 0;
  while (at < text.size()) {
    // Plain ASCII, the most of what fields hold, eight bytes at a time.
    uint64_t word = 0;
    if (text.size() - at >= sizeof word) {
      std::memcpy(&word, text.data() + at, sizeof word);
      if ((word & kHighBits) == 0) {
        at += sizeof word;
        scan.characters += sizeof word;
        continue;
      }
    }
    size_t length = CharacterAt(text, at);
    if (length == 0) break;
    at += length;
    ++scan.characters;
  }
  scan.validBytes = at;
  return scan;
}

bool IsValidUtf8(std::string_view text) {
  return ScanUtf8(text).Valid(text);
}

size_t CharacterCount(std::string_view text) {
  return ScanUtf8(text).characters;
}

std::string_view FirstCharacters(std::string_view text, size_t characters) {
  size_t at = 0;
  for (size_t taken = 0; taken < characters && at < text.size(); ++taken) {
    do {
      ++at;
    } while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at])));
  }
  return text.substr(0, at);
}

std::string InvalidUtf8Text(std::string_view text) {
  Utf8Scan scan = ScanUtf8(text);
  return "text is not valid UTF-8 (at byte " + std::to_string(scan.validBytes + 1) + " of " +
         std::to_string(text.size()) + ")";
}

}  // namespace core

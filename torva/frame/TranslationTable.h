#pragma once
// The module's English-to-Indonesian table, laid out as the translator reads it. Built once
// and never changed afterwards, so any number of threads may read it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace torva {

// One window text and the Indonesian text shown in its place.
struct TranslationPair {
  std::string_view english;
  std::string_view indonesian;
};

// The block: a 16-bit little-endian count (the number of pairs plus two), then each pair as
// two texts, each a length byte followed by its characters, sorted by the English text in
// character-code order; a closing empty pair (two zero bytes) follows directly.
class TranslationTable {
 public:
  // Sorts and lays out the pairs. A table the translator would misread is a programming
  // error, so it throws std::invalid_argument naming the text at fault: an empty or repeated
  // English text, a text longer than 255 characters, a character outside 7-bit ASCII, or
  // more pairs than the count word holds.
  explicit TranslationTable(std::span<const TranslationPair> pairs);

  // The module's own table, built on first use.
  static const TranslationTable& Module();

  // The block from the count word on.
  const std::uint8_t* Data() const { return bytes_.data(); }
  // The length handed to the translator: the count word and the pairs, without the closing
  // empty pair, which lies directly after them.
  std::size_t Length() const { return bytes_.size() - 2; }
  std::size_t PairCount() const { return pairCount_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pairCount_ = 0;
};

}  // namespace torva

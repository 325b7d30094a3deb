/*
 * Checks, sorts and packs the translation pairs into one byte block. The constructor does all the
 * work in two passes: the first validates each pair and adds up the size, the second writes the
 * bytes, so a faulty table throws before anything is written. The characters are copied, so the
 * caller's texts need to live only until the constructor returns.
 */
#include "torva/frame/TranslationTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace torva {

namespace {

// The largest length that one length byte can hold.
constexpr std::size_t kMaxTextLength = 255;
// The count word holds the number of pairs plus two.
constexpr std::size_t kMaxPairs = 0xFFFF - 2;

// The English text is passed along with either half of a pair so that the message can name the
// entry at fault.
void CheckText(std::string_view text, std::string_view english) {
  if (text.size() > kMaxTextLength) {
    throw std::invalid_argument("translation of \"" + std::string(english) + "\": a text of " +
                                std::to_string(text.size()) + " characters does not fit");
  }
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 0x7F) {
      throw std::invalid_argument("translation of \"" + std::string(english) +
                                  "\": a character outside 7-bit ASCII");
    }
  }
}

// The length is cast to one byte, so the text must have passed CheckText first; a longer one would
// get a wrong length and shift everything read after it.
void AppendText(std::vector<std::uint8_t>& bytes, std::string_view text) {
  bytes.push_back(static_cast<std::uint8_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

}  // namespace

TranslationTable::TranslationTable(std::span<const TranslationPair> pairs)
    : pairCount_(pairs.size()) {
  if (pairs.size() > kMaxPairs) {
    throw std::invalid_argument("translation table: " + std::to_string(pairs.size()) +
                                " pairs do not fit the count word");
  }
  std::vector<TranslationPair> sorted(pairs.begin(), pairs.end());
  // string_view compares as unsigned character codes, the order the translator searches in.
  std::ranges::sort(sorted, {}, &TranslationPair::english);

  // Two bytes for the count and two for the closing pair; each pair then adds its two length bytes
  // and its characters. The single pair Yes and Ya gives 4 + 2 + 3 + 2 = 11 bytes, of which Length
  // reports 9.
  std::size_t size = 2 + 2;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const TranslationPair& pair = sorted[i];
    // An empty English text would read as the closing empty pair.
    if (pair.english.empty()) {
      throw std::invalid_argument("translation table: an empty English text (translated \"" +
                                  std::string(pair.indonesian) + "\")");
    }
    // Sorting has put equal English texts side by side, so comparing with the predecessor finds
    // every repeat.
    if (i > 0 && sorted[i - 1].english == pair.english) {
      throw std::invalid_argument("translation table: \"" + std::string(pair.english) +
                                  "\" occurs twice");
    }
    CheckText(pair.english, pair.english);
    CheckText(pair.indonesian, pair.english);
    size += 2 + pair.english.size() + pair.indonesian.size();
  }

  bytes_.reserve(size);
  const std::size_t count = sorted.size() + 2;
  // Low byte first: 300 pairs give a count of 302, stored as 46 and 1.
  bytes_.push_back(static_cast<std::uint8_t>(count & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>(count >> 8));
  for (const TranslationPair& pair : sorted) {
    AppendText(bytes_, pair.english);
    AppendText(bytes_, pair.indonesian);
  }
  bytes_.push_back(0);
  bytes_.push_back(0);
}

const TranslationTable& TranslationTable::Module() {
  static constexpr TranslationPair kPairs[] = {
#include "torva/frame/TranslationPairs.inc"
  };
  // Built by the first call, while other threads that arrive meanwhile wait; if the constructor
  // throws, the next call tries again.
  static const TranslationTable table(kPairs);
  return table;
}

}  // namespace torva

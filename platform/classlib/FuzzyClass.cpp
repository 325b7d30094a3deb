/*
 * Scores a typed query against a text by cutting both into runs of letters and digits and giving
 * each query word the score of its best match among the text's words. The result is the average
 * over the query words, so their order does not matter and a word without a match pulls the score
 * down.
 */
#include "platform/classlib/FuzzyClass.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace classlib {

namespace {

std::vector<std::string> Words(std::string_view text, bool ignoreCase) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += ignoreCase ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Whether the two words differ by at most one letter changed, left out or added.
bool OneEditApart(const std::string& a, const std::string& b) {
  // Sizes that pass differ by one at most, so a single skip in the longer word lines up the rest:
  // for "color" and "colour" the 'u' is skipped and the two 'r's meet.
  if (a.size() > b.size() + 1 || b.size() > a.size() + 1) return false;
  size_t i = 0, j = 0, edits = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j]) {
      ++i;
      ++j;
      continue;
    }
    if (++edits > 1) return false;
    if (a.size() > b.size()) {
      ++i;
    } else if (b.size() > a.size()) {
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  // Letters left over at the end count as edits too: "cart" against "carts" leaves one.
  return edits + (a.size() - i) + (b.size() - j) <= 1;
}

}  // namespace

void FuzzyClass::Init() {
  ignoreCase_ = false;
  wordOnly_ = false;
}

void FuzzyClass::Kill() {}

void FuzzyClass::SetOption(int option, int value) {
  if (option == kIgnoreCase) ignoreCase_ = value != 0;
  if (option == kWordOnly) wordOnly_ = value != 0;
}

int FuzzyClass::GetOption(int option) const {
  if (option == kIgnoreCase) return ignoreCase_ ? 1 : 0;
  if (option == kWordOnly) return wordOnly_ ? 1 : 0;
  return 0;
}

int FuzzyClass::Match(std::string_view query, std::string_view text) const {
  bool ignoreCase = ignoreCase_;
  bool wordOnly = wordOnly_;
  std::vector<std::string> wanted = Words(query, ignoreCase);
  std::vector<std::string> words = Words(text, ignoreCase);
  if (wanted.empty() || words.empty()) return 0;
  int total = 0;
  for (const std::string& w : wanted) {
    int best = 0;
    for (const std::string& candidate : words) {
      if (candidate == w) {
        best = 100;
        break;
      }
      if (!wordOnly && candidate.rfind(w, 0) == 0) best = std::max(best, 80);
      if (!wordOnly && candidate.find(w) != std::string::npos) best = std::max(best, 60);
      // Compares whole words, so a near miss still counts with the word-only option set.
      if (w.size() >= 4 && OneEditApart(w, candidate)) best = std::max(best, 50);
    }
    total += best;
  }
  // "blue cat" against "bluebird cat" gives (80 + 100) / 2 = 90; the division drops any fraction.
  return total / static_cast<int>(wanted.size());
}

}  // namespace classlib

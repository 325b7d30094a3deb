#pragma once
// The fuzzy matcher: how well a text matches what a user typed, from 0 (not at all) to
// 100 (every word found as it is), forgiving a wrong, missing or extra letter in longer
// words. Option 1 ignores case; option 2 lets a word match only a whole word, not the
// start or the inside of one. Shared by all threads; thread-safe.

#include <atomic>
#include <string_view>

namespace classlib {

class FuzzyClass {
 public:
  static constexpr int kIgnoreCase = 1;
  static constexpr int kWordOnly = 2;

  void Init();
  void Kill();
  void SetOption(int option, int value);
  int GetOption(int option) const;

  int Match(std::string_view query, std::string_view text) const;

 private:
  std::atomic<bool> ignoreCase_{false};
  std::atomic<bool> wordOnly_{false};
};

}  // namespace classlib

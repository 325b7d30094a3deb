#pragma once
// A translator for the GUI tests: a few English texts with their Indonesian, switched on
// and off as the host switches the language.

#include <atomic>
#include <map>
#include <string>

#include "platform/runtime/TextTranslator.h"

namespace gui::testing {

class TestTranslator : public runtime::TextTranslator {
 public:
  explicit TestTranslator(std::map<std::string, std::string, std::less<>> pairs)
      : pairs_(std::move(pairs)) {}

  void SetIndonesian(bool on) {
    indonesian_ = on;
    ++generation_;
  }
  std::string Translate(std::string_view text) const override {
    auto it = pairs_.find(text);
    return indonesian_ && it != pairs_.end() ? it->second : std::string(text);
  }
  uint64_t Generation() const override { return generation_; }

 private:
  const std::map<std::string, std::string, std::less<>> pairs_;
  std::atomic<bool> indonesian_{false};
  std::atomic<uint64_t> generation_{1};
};

}  // namespace gui::testing

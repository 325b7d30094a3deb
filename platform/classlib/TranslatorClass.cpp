#include "platform/classlib/TranslatorClass.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/runtime/Window.h"

namespace classlib {

namespace {

// The placeholder number (1 to 9) of "%n" at the position, or 0.
int PlaceholderAt(std::string_view text, size_t at) {
  if (at + 1 >= text.size() || text[at] != '%') return 0;
  char digit = text[at + 1];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

bool HasPlaceholder(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (PlaceholderAt(text, at) != 0) return true;
  }
  return false;
}

// The values a text gives the placeholders of a key, by number; none when it does not fit.
// Each value is the shortest that lets the next literal part follow, and the last literal
// part must end the text.
std::optional<std::vector<std::string>> Fit(std::string_view key, std::string_view text) {
  std::vector<std::string> values(10);
  size_t k = 0, t = 0;
  while (k < key.size()) {
    int number = PlaceholderAt(key, k);
    if (number == 0) {
      if (t >= text.size() || key[k] != text[t]) return std::nullopt;
      ++k, ++t;
      continue;
    }
    k += 2;
    size_t next = k;
    while (next < key.size() && PlaceholderAt(key, next) == 0) ++next;
    std::string_view literal = key.substr(k, next - k);
    size_t end = next == key.size() ? text.size() - std::min(text.size(), literal.size())
                                    : text.find(literal, t);
    if (end == std::string_view::npos || end < t) return std::nullopt;
    if (next == key.size() && text.substr(end) != literal) return std::nullopt;
    values[static_cast<size_t>(number)] = std::string(text.substr(t, end - t));
    t = end;
  }
  if (t != text.size()) return std::nullopt;
  return values;
}

std::string Filled(std::string_view translation, const std::vector<std::string>& values) {
  std::string shown;
  for (size_t at = 0; at < translation.size(); ++at) {
    int number = PlaceholderAt(translation, at);
    if (number == 0) {
      shown += translation[at];
    } else {
      shown += values[static_cast<size_t>(number)];
      ++at;
    }
  }
  return shown;
}

}  // namespace

void TranslatorClass::Init() {}

void TranslatorClass::Kill() {
  {
    std::unique_lock lock(mutex_);
    pairs_.clear();
    patterns_.clear();
  }
  Changed();
}

core::Result<size_t> TranslatorClass::AddTranslation(const void* table, size_t length) {
  return AddTranslation(std::span<const std::byte>(static_cast<const std::byte*>(table), length));
}

core::Result<size_t> TranslatorClass::AddTranslation(std::span<const std::byte> table) {
  using R = core::Result<size_t>;
  if (table.size() < 2) return R::Failure("the translation table has no count");
  size_t count = std::to_integer<size_t>(table[0]) | (std::to_integer<size_t>(table[1]) << 8);
  if (count < 2) return R::Failure("the translation table's count is below 2");
  size_t expected = count - 2;
  std::vector<std::pair<std::string, std::string>> read;
  size_t at = 2;
  auto text = [&](std::string& into) {
    if (at >= table.size()) return false;
    size_t n = std::to_integer<size_t>(table[at++]);
    if (at + n > table.size()) return false;
    into.assign(reinterpret_cast<const char*>(table.data() + at), n);
    at += n;
    return true;
  };
  while (at < table.size()) {
    std::string english, translated;
    if (!text(english) || !text(translated)) {
      return R::Failure("pair " + std::to_string(read.size() + 1) +
                        " of the translation table runs past its end");
    }
    if (english.empty() && translated.empty()) break;
    read.emplace_back(std::move(english), std::move(translated));
  }
  if (read.size() != expected) {
    return R::Failure("the translation table counts " + std::to_string(expected) +
                      " pairs but holds " + std::to_string(read.size()));
  }
  {
    std::unique_lock lock(mutex_);
    for (auto& [english, translated] : read) {
      if (!pairs_.contains(english) && HasPlaceholder(english)) patterns_.push_back(english);
      pairs_[english] = std::move(translated);
    }
    std::ranges::sort(patterns_);
  }
  Changed();
  return read.size();
}

void TranslatorClass::AddTranslation(std::string_view english, std::string_view translated) {
  {
    std::unique_lock lock(mutex_);
    if (!pairs_.contains(english) && HasPlaceholder(english)) {
      patterns_.emplace_back(english);
      std::ranges::sort(patterns_);
    }
    pairs_[std::string(english)] = std::string(translated);
  }
  Changed();
}

void TranslatorClass::SetLanguage(Language language) {
  if (language_.exchange(language) != language) Changed();
}

size_t TranslatorClass::Count() const {
  std::shared_lock lock(mutex_);
  return pairs_.size();
}

std::string TranslatorClass::Lookup(std::string_view text) const {
  std::shared_lock lock(mutex_);
  auto it = pairs_.find(text);
  if (it != pairs_.end()) return it->second;
  return FromPattern(text).value_or(std::string(text));
}

std::optional<std::string> TranslatorClass::FromPattern(std::string_view text) const {
  for (const std::string& key : patterns_) {
    if (auto values = Fit(key, text)) return Filled(pairs_.find(key)->second, *values);
  }
  return std::nullopt;
}

std::string TranslatorClass::Translate(std::string_view text) const {
  if (language_.load() == Language::English) return std::string(text);
  return Lookup(text);
}

void TranslatorClass::Changed() {
  ++generation_;
  runtime::RefreshAllWindows();
}

}  // namespace classlib

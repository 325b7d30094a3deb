#include "platform/classlib/TranslatorClass.h"

#include <mutex>
#include <vector>

#include "platform/runtime/Window.h"

namespace classlib {

void TranslatorClass::Init() {}

void TranslatorClass::Kill() {
  {
    std::unique_lock lock(mutex_);
    pairs_.clear();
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
    for (auto& [english, translated] : read) pairs_[english] = std::move(translated);
  }
  Changed();
  return read.size();
}

void TranslatorClass::AddTranslation(std::string_view english, std::string_view translated) {
  {
    std::unique_lock lock(mutex_);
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
  return it == pairs_.end() ? std::string(text) : it->second;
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

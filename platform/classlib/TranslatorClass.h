#pragma once
// The translator: English window texts and their Indonesian counterparts, added from the
// module's length-prefixed table, applied to every text of the windows it is added to
// (captions, prompts, buttons, tabs, list headers, tips, popup entries, messages). A key
// may hold placeholders %1 .. %9 for the values a program puts into a text ("%1 invoice(s)
// created successfully."): a text that is no key of its own takes the translation of the
// first such key it fits, with each value put where its placeholder stands there.
// Switching the language at run time shows every open window's texts again. Shared by
// all threads; thread-safe.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/runtime/TextTranslator.h"

namespace classlib {

class TranslatorClass : public runtime::TextTranslator {
 public:
  enum class Language { English, Indonesian };

  void Init();
  void Kill();

  // The table: a 16-bit little-endian count (the number of pairs plus two), then each
  // pair as two texts, each a length byte and its characters; two zero lengths end it
  // early. A table that does not hold what its count says adds nothing and says why.
  // Returns the number of pairs added; a pair whose key is known replaces it.
  core::Result<size_t> AddTranslation(std::span<const std::byte> table);
  core::Result<size_t> AddTranslation(const void* table, size_t length);
  void AddTranslation(std::string_view english, std::string_view translated);

  void SetLanguage(Language language);
  Language GetLanguage() const { return language_.load(); }
  size_t Count() const;

  // The text to show: the translation when the language is Indonesian and the text is a
  // key, the text itself otherwise.
  std::string Translate(std::string_view text) const override;
  // The translation of a key whatever the language; the text itself when it is no key.
  std::string Lookup(std::string_view text) const;
  uint64_t Generation() const override { return generation_.load(); }

 private:
  void Changed();
  // Under the lock, when the text is no key of its own.
  std::optional<std::string> FromPattern(std::string_view text) const;

  mutable std::shared_mutex mutex_;
  std::map<std::string, std::string, std::less<>> pairs_;
  // The keys that hold a placeholder, in key order.
  std::vector<std::string> patterns_;
  std::atomic<Language> language_{Language::English};
  std::atomic<uint64_t> generation_{1};
};

}  // namespace classlib

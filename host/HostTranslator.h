#pragma once
// The words of the host's own windows and menus in the language the user chose: the
// host's texts from its own table (HostTexts.h), every other text from the module's
// translator, whose language it sets too, so that the module's windows and the host's
// speak one language. Without a module translator only the host's texts are translated.
// Thread-safe as the module's translator is; the language is set on the GUI thread.

#include <atomic>
#include <string>
#include <string_view>

#include "host/HostOptions.h"
#include "platform/classlib/TranslatorClass.h"
#include "platform/runtime/TextTranslator.h"

namespace host {

class HostTranslator : public runtime::TextTranslator {
 public:
  explicit HostTranslator(classlib::TranslatorClass* module) : module_(module) {}

  void SetLanguage(Language language);
  Language GetLanguage() const { return language_.load(); }

  std::string Translate(std::string_view text) const override;
  uint64_t Generation() const override;

 private:
  classlib::TranslatorClass* module_;
  std::atomic<Language> language_{Language::English};
  std::atomic<uint64_t> switches_{0};
};

}  // namespace host

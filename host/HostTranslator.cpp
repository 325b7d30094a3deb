#include "host/HostTranslator.h"

#include "host/HostTexts.h"

namespace host {

void HostTranslator::SetLanguage(Language language) {
  language_ = language;
  ++switches_;
  if (module_ != nullptr) {
    module_->SetLanguage(language == Language::Indonesian
                             ? classlib::TranslatorClass::Language::Indonesian
                             : classlib::TranslatorClass::Language::English);
  }
}

std::string HostTranslator::Translate(std::string_view text) const {
  if (language_ == Language::English) return std::string(text);
  if (auto own = IndonesianHostText(text)) return std::string(*own);
  return module_ != nullptr ? module_->Translate(text) : std::string(text);
}

uint64_t HostTranslator::Generation() const {
  return switches_ + (module_ != nullptr ? module_->Generation() : 0);
}

}  // namespace host

#include <gtest/gtest.h>

#include "host/HostTexts.h"
#include "host/HostTranslator.h"

namespace {

TEST(HostTranslator, SpeaksTheHostsTextsAndTheModulesInTheChosenLanguage) {
  classlib::TranslatorClass module;
  module.AddTranslation("&Help", "&Bantuan");
  host::HostTranslator translator(&module);
  uint64_t before = translator.Generation();
  EXPECT_EQ(translator.Translate("&Help"), "&Help");
  EXPECT_EQ(translator.Translate(host::kPasswordPrompt), "Password:");

  translator.SetLanguage(host::Language::Indonesian);
  EXPECT_NE(translator.Generation(), before);
  EXPECT_EQ(module.GetLanguage(), classlib::TranslatorClass::Language::Indonesian);
  EXPECT_EQ(translator.Translate("&Help"), "&Bantuan");
  EXPECT_EQ(translator.Translate(host::kPasswordPrompt), "Kata Sandi:");
  EXPECT_EQ(translator.Translate("no such text"), "no such text");

  host::HostTranslator alone(nullptr);
  alone.SetLanguage(host::Language::Indonesian);
  EXPECT_EQ(alone.Translate("&Help"), "&Help");
  EXPECT_EQ(alone.Translate(host::kPasswordPrompt), "Kata Sandi:");
}

}  // namespace

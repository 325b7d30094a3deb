// The host's session of the module: the start, the translation table and the stop, each
// once and in that order, with the host's own managers; the module's translator reached
// through its export table. A module is started once per process, so each case that
// loads one plays in a process of its own.

#include <gtest/gtest.h>

#include "host/ModuleSession.h"
#include "platform/classlib/FileManager.h"
#include "platform/siblings/ModuleCalls.h"
#include "tests/support/FreshProcess.h"

namespace {

using testsupport::InFreshProcess;

std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const auto& call : siblings::ModuleCalls()) names.push_back(call.name);
  return names;
}

TEST(ModuleSession, StartsRegistersTheTableAndStopsOnceEachInOrder) {
  InFreshProcess([] {
    classlib::ErrorClass* errors = nullptr;
    classlib::INIClass* ini = nullptr;
    {
      auto session = host::ModuleSession::Start(TORVA_RECORDING_MODULE);
      ASSERT_TRUE(session) << session.Error();
      errors = &(*session)->Errors();
      ini = &(*session)->Ini();
      EXPECT_EQ(CallNames(), (std::vector<std::string>{"TORVA:INIT", "TORVATRANSLATOR"}));
      EXPECT_EQ(ini->FileName(), "torva.INI");
      EXPECT_EQ((*session)->Translator(), nullptr);  // this module offers none
    }
    ASSERT_EQ(CallNames(),
              (std::vector<std::string>{"TORVA:INIT", "TORVATRANSLATOR", "TORVA:KILL"}));
    EXPECT_EQ(siblings::ModuleCalls()[0].errors, errors);
    EXPECT_EQ(siblings::ModuleCalls()[0].ini, ini);
  });
}

TEST(ModuleSession, TheModuleTakesTheHostsManagersAndOffersItsTranslator) {
  InFreshProcess([] {
    auto session = host::ModuleSession::Start(host::ModuleLibrary::DefaultPath());
    ASSERT_TRUE(session) << session.Error();
    host::ModuleSession& module = **session;
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"QUARN:INIT", "BUKRA:INIT", "STOKA:INIT"}));
    for (const auto& call : siblings::ModuleCalls()) {
      EXPECT_EQ(call.errors, &module.Errors()) << call.name;
      EXPECT_EQ(call.ini, &module.Ini()) << call.name;
    }
    EXPECT_EQ(classlib::FileManager::ErrorsFor("RPTRTYPE"), &module.Errors());
    ASSERT_NE(module.Translator(), nullptr);
    EXPECT_EQ(module.Translator()->Count(), 1016u);  // TORVATRANSLATOR ran once
    EXPECT_EQ(module.Translator()->Lookup("&Masters"), "Data &Master");
    session = core::Result<std::unique_ptr<host::ModuleSession>>::Failure("ended");
    EXPECT_EQ(CallNames().back(), "STOKA:KILL");
    // The stop released the host's error manager, which no file may keep.
    EXPECT_EQ(classlib::FileManager::ErrorsFor("RPTRTYPE"), nullptr);
  });
}

TEST(ModuleSession, ALibraryThatIsNoModuleIsRefused) {
  auto refused = host::ModuleSession::Start(TORVA_PLATFORM_LIBRARY);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(), std::string(TORVA_PLATFORM_LIBRARY) + " has no export table");
  EXPECT_FALSE(host::ModuleSession::Start("/nonexistent/libtorva.so"));
  EXPECT_TRUE(siblings::ModuleCalls().empty());
}

}  // namespace

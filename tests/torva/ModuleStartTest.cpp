// The module's start and stop run once per process, so each case plays in a process of
// its own (a death-test child re-started from main), where the module is freshly loaded.

#include <gtest/gtest.h>

#include "platform/access/AccessSettings.h"
#include "platform/classlib/FileManager.h"
#include "platform/siblings/ModuleCalls.h"
#include "tests/support/FreshProcess.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"

namespace {

using testsupport::InFreshProcess;

std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const auto& call : siblings::ModuleCalls()) names.push_back(call.name);
  return names;
}

TEST(ModuleStart, NullManagersKeepTheModulesOwnAndPassOnAsNull) {
  InFreshProcess([] {
    torva::TORVA_INIT(nullptr, nullptr);
    EXPECT_EQ(torva::ErrorReference(), &torva::ModuleErrors());
    EXPECT_EQ(torva::IniReference(), &torva::ModuleIni());
    EXPECT_EQ(torva::IniReference()->FileName(), "torva.INI");
    EXPECT_EQ(classlib::FileManager::ErrorsFor("RPTRTYPE"), &torva::ModuleErrors());
    EXPECT_EQ(classlib::FileManager::ErrorsFor("VWITHPAID"), &torva::ModuleErrors());
    auto calls = siblings::ModuleCalls();
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"QUARN:INIT", "BUKRA:INIT", "STOKA:INIT"}));
    for (const auto& call : calls) {
      EXPECT_EQ(call.errors, nullptr) << call.name;
      EXPECT_EQ(call.ini, nullptr) << call.name;
    }
  });
}

TEST(ModuleStart, OnlyTheFirstStartAdoptsTheHostsManagers) {
  InFreshProcess([] {
    classlib::ErrorClass hostErrors, otherErrors;
    classlib::INIClass hostIni, otherIni;
    torva::TORVA_INIT(&hostErrors, &hostIni);
    torva::TORVA_INIT(&otherErrors, &otherIni);
    EXPECT_EQ(torva::ErrorReference(), &hostErrors);
    EXPECT_EQ(torva::IniReference(), &hostIni);
    EXPECT_EQ(classlib::FileManager::ErrorsFor("APSUPPLIER2"), &hostErrors);
    ASSERT_EQ(CallNames(), (std::vector<std::string>{"QUARN:INIT", "BUKRA:INIT", "STOKA:INIT"}));
    EXPECT_EQ(siblings::ModuleCalls()[1].errors, &hostErrors);
    EXPECT_EQ(siblings::ModuleCalls()[2].ini, &hostIni);
  });
}

TEST(ModuleStart, StopWorksOnceEvenBeforeTheStartAndStopsInStartOrder) {
  InFreshProcess([] {
    torva::TORVA_KILL();
    torva::TORVA_KILL();
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"QUARN:KILL", "BUKRA:KILL", "STOKA:KILL"}));
    siblings::ClearModuleCalls();
    torva::TORVA_INIT(nullptr, nullptr);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"QUARN:INIT", "BUKRA:INIT", "STOKA:INIT"}));
  });
}

TEST(ModuleStart, TheMatcherTheTranslatorAndTheAccessLibraryAreSetUpAtLoad) {
  InFreshProcess([] {
    EXPECT_EQ(accesslib::AccessSettings::Instance().DataPath(), "SEC");
    EXPECT_EQ(accesslib::AccessSettings::Instance().Font().typeface, "Ms Sans Serif");
    EXPECT_EQ(accesslib::AccessSettings::Instance().Font().size, 8);
    EXPECT_EQ(accesslib::AccessSettings::Instance().Font().weight, 400);
    EXPECT_EQ(torva::Fuzzy().GetOption(classlib::FuzzyClass::kIgnoreCase), 1);
    EXPECT_EQ(torva::Fuzzy().GetOption(classlib::FuzzyClass::kWordOnly), 0);
    EXPECT_EQ(torva::Translator().Count(), 0u);
    torva::TORVATRANSLATOR();
    EXPECT_EQ(torva::Translator().Count(), 1016u);
    torva::Translator().SetLanguage(classlib::TranslatorClass::Language::Indonesian);
    EXPECT_EQ(torva::Translator().Translate("&Insert"), "&Tambah");
    EXPECT_EQ(torva::Translator().Translate(" Grouping"), " Pengelompokan");
    EXPECT_EQ(torva::Translator().Translate("Grouping"), "Pengelompokan");
    EXPECT_EQ(torva::Translator().Translate("Not a window text"), "Not a window text");
    // Messages built with values find their key whatever the values are.
    EXPECT_EQ(torva::Translator().Translate(
                  "Payment Date must be between 01-12-2026 and 31-12-2026 for this period"),
              "Tanggal Pembayaran harus di antara 01-12-2026 dan 31-12-2026 untuk periode ini");
    EXPECT_EQ(torva::Translator().Translate("Commercial Standard Rate for Exchange Rate Period = "
                                            "12 had not been set."),
              "Kurs Standar Komersial untuk Periode Kurs = 12 belum diisi.");
    EXPECT_EQ(torva::Translator().Translate("3 Cash Disbursement has been created."),
              "3 Pengeluaran Kas sudah dibuat.");
    EXPECT_EQ(
        torva::Translator().Translate("WARNING: 2nd currency rate for period 12 unavailable."),
        "PERINGATAN: Kurs mata uang ke-2 untuk periode 12 tidak tersedia.");
    EXPECT_EQ(torva::Translator().Translate(
                  "The document has unsaved changes.|Press OK to save them first."),
              "Dokumen ini memiliki perubahan yang belum disimpan.|Tekan OK untuk menyimpannya "
              "terlebih dahulu.");
  });
}

TEST(ModuleStart, TheHostReachesTheStartByItsExportedNames) {
  const core::ExportTable* table = TorvaExportTable();
  for (const char* name : {"TORVA:INIT", "TORVA:KILL", "TORVATRANSLATOR"}) {
    EXPECT_NE(table->Find(name), nullptr) << name;
  }
  EXPECT_EQ(table->Find("torva:init")->signature, "(*ErrorClass,*INIClass)");
}

}  // namespace

// The host's menus: only what the module exports and can be called from a menu, grouped
// by menu, and every caption in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/HostTexts.h"
#include "host/MenuTable.h"
#include "host/ModuleSession.h"
#include "platform/ledger/SiblingExports.h"
#include "tests/support/FreshProcess.h"

namespace {

core::ProcedureValue Nothing(std::span<const core::ProcedureValue>) {
  return {};
}

std::vector<std::string> Names(const host::OfferedMenu& menu) {
  std::vector<std::string> names;
  for (const host::MenuEntry* entry : menu.entries) names.emplace_back(entry->exportedName);
  return names;
}

TEST(MenuTable, OffersOnlyTheExportedProceduresThatTakeNoArguments) {
  core::ExportTable exports;
  exports.Add({"TAPTRTYPE", "()", &Nothing});
  exports.Add({"TAPNUMBERING", "(STRING)", &Nothing});  // opened from the type list only
  exports.Add({"tapgroupa1", "()", &Nothing});
  exports.Add({"TAPSUPPLIER", "()", &Nothing});
  exports.Add({"FAPTRTYPE", "()", &Nothing});  // a form, which its list opens
  std::vector<host::OfferedMenu> menus = host::OfferedMenus(exports);
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].menu, host::Menu::Masters);
  EXPECT_EQ(Names(menus[0]), (std::vector<std::string>{"TAPSUPPLIER", "TAPGROUPA1"}));
  EXPECT_EQ(menus[0].entries[1]->submenu, "Group Segments");
  EXPECT_EQ(menus[1].menu, host::Menu::Setup);
  EXPECT_EQ(Names(menus[1]), (std::vector<std::string>{"TAPTRTYPE"}));
  EXPECT_TRUE(host::OfferedMenus(core::ExportTable()).empty());
}

// A sibling module's window stands in the menus when the sibling offers it, and its entry
// calls the sibling's procedure, never one of the module's of the same name.
TEST(MenuTable, OffersASiblingsWindowFromTheSiblingsTable) {
  core::ExportTable module;
  module.Add({"APPRE_BATCHPOST", "()", &Nothing});
  module.Add({"GLAPJOURNALS", "()", &Nothing});  // not the module's to offer
  std::vector<host::OfferedMenu> alone = host::OfferedMenus(module);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(Names(alone[0]), (std::vector<std::string>{"APPRE_BATCHPOST"}));

  std::vector<host::OfferedMenu> menus = host::OfferedMenus(module, siblings::SiblingExports());
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].menu, host::Menu::Process);
  EXPECT_EQ(Names(menus[0]), (std::vector<std::string>{"APPRE_BATCHPOST", "GLAPJOURNALS"}));
  const host::MenuEntry& ledger = *menus[0].entries[1];
  EXPECT_EQ(ledger.offeror, host::Offeror::Sibling);
  EXPECT_EQ(host::EntryProcedure(ledger, module, siblings::SiblingExports()),
            siblings::SiblingExports().Find("GLAPJOURNALS"));
  EXPECT_EQ(host::EntryProcedure(ledger, module, core::ExportTable()), nullptr);
}

// The module's own exports: the document lists a clerk enters and posts with stand on the
// Transactions menu.
TEST(MenuTable, TheModuleOffersItsDocumentListsUnderTransactions) {
  testsupport::InFreshProcess([] {
    auto session = host::ModuleSession::Start(host::ModuleLibrary::DefaultPath());
    ASSERT_TRUE(session) << session.Error();
    std::vector<std::string> transactions;
    for (const host::OfferedMenu& menu : host::OfferedMenus((*session)->Exports()))
      if (menu.menu == host::Menu::Transactions) transactions = Names(menu);
    for (const char* list : {"TAPPURCHASEINVOICE", "TAPCREDITNOTE", "TAPDEBITNOTE", "TAPPAYMENT"}) {
      EXPECT_NE(std::find(transactions.begin(), transactions.end(), list), transactions.end())
          << list;
    }
  });
}

TEST(MenuTable, NamesEachProcedureOnce) {
  std::set<std::string_view> names;
  for (const host::MenuEntry& entry : host::MenuEntries()) {
    EXPECT_TRUE(names.insert(entry.exportedName).second) << entry.exportedName;
  }
}

// Every caption is a text of the module's table or of the host's own, so that it shows in
// Indonesian too ("&Supplier" reads the same in both).
TEST(MenuTable, EveryCaptionHasItsIndonesianText) {
  testsupport::InFreshProcess([] {
    auto session = host::ModuleSession::Start(host::ModuleLibrary::DefaultPath());
    ASSERT_TRUE(session) << session.Error();
    const classlib::TranslatorClass& module = *(*session)->Translator();
    std::vector<std::string_view> captions;
    for (const host::MenuEntry& e : host::MenuEntries()) {
      captions.push_back(e.caption);
      if (!e.submenu.empty()) captions.push_back(e.submenu);
    }
    for (host::Menu m : {host::Menu::Masters, host::Menu::Transactions, host::Menu::Process,
                         host::Menu::Reports, host::Menu::Setup}) {
      captions.push_back(host::MenuCaption(m));
    }
    for (std::string_view caption : captions) {
      bool translated = host::IndonesianHostText(caption).has_value() ||
                        module.Lookup(caption) != caption || caption == "&Supplier";
      EXPECT_TRUE(translated) << caption;
    }
  });
}

}  // namespace

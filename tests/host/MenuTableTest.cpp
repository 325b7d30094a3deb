// The host's menus: only what the module exports and can be called from a menu, grouped
// by menu, every caption in both languages, and every entry opening on the demo company
// as its clerk logs in, its lists with rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <span>

#include "host/DemoSetUp.h"
#include "host/HostTexts.h"
#include "host/MenuTable.h"
#include "host/ModuleSession.h"
#include "host/UserLogin.h"
#include "platform/classlib/FileManager.h"
#include "platform/ledger/SiblingExports.h"
#include "platform/quarn/records/AP.h"
#include "platform/records/FileDefinition.h"
#include "platform/records/Schema.h"
#include "platform/runtime/Control.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ScriptedDriver.h"
#include "platform/runtime/Window.h"
#include "tests/support/Engines.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PassThroughRows.h"

namespace {

core::ProcedureValue Nothing(std::span<const core::ProcedureValue>) {
  return {};
}

std::vector<std::string> Names(const host::OfferedMenu& menu) {
  std::vector<std::string> names;
  for (const host::MenuEntry* entry : menu.entries) names.emplace_back(entry->exportedName);
  return names;
}

// A front end that opens one window and looks at it as a clerk would at a glance: how
// many rows its lists show once it stands open (waiting a moment for rows another thread
// brings), and every message shown on the way; then it closes the window (and whatever
// the close brings up), answering each question with its default button.
class FirstGlance : public runtime::UiDriver {
 public:
  struct Sight {
    bool opened = false;
    std::string caption;  // of the first window opened, as shown
    bool hasList = false;
    size_t rows = 0;                    // in its lists, together
    std::vector<std::string> messages;  // "Caption: text", shown before the glance
    std::string failure;                // why the play was ended, if it was
  };

  runtime::UserAction NextAction(runtime::Window& window) override {
    if (++actions_ > kMostActions) Abort("the window does not close");
    if (&window == first_ && !looked_) {
      Look(window);
      if (sight_.rows == 0 && sight_.hasList && wakes_ < kMostWakes && WaitForWake()) {
        ++wakes_;
        return runtime::UserAction::Woken();
      }
      looked_ = true;
    }
    return runtime::UserAction::CloseWindow();
  }
  void Wake(runtime::Window&) override {
    std::lock_guard lock(mutex_);
    woken_ = true;
    wakeUp_.notify_all();
  }
  void ActionRefused(runtime::Window&, const runtime::UserAction&,
                     const std::string& why) override {
    Abort("the window refused to close: " + why);
  }
  int Message(const runtime::MessageBox& box) override {
    if (!looked_) sight_.messages.push_back(box.caption + ": " + box.text);
    return box.defaultButton;
  }
  bool Stop(const std::string& text, runtime::Window*) override {
    sight_.messages.push_back("stop: " + text);
    return false;
  }
  int Popup(const std::vector<std::string>&, runtime::Window*) override { return 0; }
  void WindowOpened(runtime::Window& window) override {
    if (first_ != nullptr) return;
    first_ = &window;
    sight_.opened = true;
  }
  void WindowClosed(runtime::Window& window) override {
    if (&window == first_ && !looked_) Look(window);
    if (&window == first_) looked_ = true;
  }

  // Calls the procedure and tells what was seen.
  Sight Play(const core::ExportedProcedure& procedure) {
    runtime::DriverScope scope(*this);
    try {
      procedure.entry({});
    } catch (const runtime::ScriptAbort& ended) {
      sight_.failure = ended.what();
    }
    return sight_;
  }

 private:
  static constexpr int kMostActions = 20;
  static constexpr int kMostWakes = 10;

  void Look(runtime::Window& window) {
    sight_.caption = window.ShownCaption();
    sight_.hasList = false;
    sight_.rows = 0;
    for (const auto& control : window.Controls()) {
      if (control->Kind() != runtime::ControlKind::List || !control->IsVisible()) continue;
      sight_.hasList = true;
      sight_.rows += control->Rows();
    }
  }
  bool WaitForWake() {
    std::unique_lock lock(mutex_);
    bool woken = wakeUp_.wait_for(lock, std::chrono::seconds(2), [this] { return woken_; });
    woken_ = false;
    return woken;
  }
  [[noreturn]] void Abort(const std::string& why) { throw runtime::ScriptAbort(why); }

  runtime::Window* first_ = nullptr;
  bool looked_ = false;
  int actions_ = 0, wakes_ = 0;
  Sight sight_;
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  bool woken_ = false;
};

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

// The entries whose list opens without rows on the demo company by design, and why.
struct OpensEmpty {
  std::string_view exportedName;
  std::string_view why;
};
constexpr OpensEmpty kOpenEmptyByDesign[] = {
    // The demo's supplier trees name two segments each (Supplier Group Structure).
    {"TAPGROUPA3", "a segment the tree does not name"},
    {"TAPGROUPA4", "a segment the tree does not name"},
    {"TAPGROUPA5", "a segment the tree does not name"},
    {"TAPGROUPB3", "a segment the tree does not name"},
    {"TAPGROUPB4", "a segment the tree does not name"},
    {"TAPGROUPB5", "a segment the tree does not name"},
    {"APPRE_BATCHTAXINV", "lists the invoices its Process gathers, after the criteria"},
    {"APPRE_INVOICETOPROCESS", "lists the receivings its Process gathers, after the criteria"},
};

// The day the test logs in on: in the month the demo's documents stand in.
const core::Date kLoginDay = *core::Date::FromYmd(2026, 2, 20);

// The message an entry shows by design when it opens, when there is one on the login day.
// The invoicing from receivings proposes today as the invoice date and warns when the
// login's period does not hold it.
std::vector<std::string> MessagesOnOpening(std::string_view name) {
  core::Date today = core::Date::Today();
  bool todayInTheLoginsMonth =
      today.Year() == kLoginDay.Year() && today.Month() == kLoginDay.Month();
  if (name != "APPRE_INVOICETOPROCESS" || todayInTheLoginsMonth) return {};
  return {"Warning: Invoice date must be within 01-02-2026 and 28-02-2026 for this period."};
}

// The entries the demo's clerk may not open ("Access denied"), the supervisor's work: the
// supplier trees and journal types kept at set-up, the payment runs and approvals, the
// opening balances entered once when the books start, the processes of posting, period
// end, tax and rounding, and the settings. The supervisor opens them instead.
constexpr std::string_view kSupervisorsOnly[] = {
    "TAPTABLENAMES",
    "TAPSUPPLIERGROUPA",
    "TAPSUPPLIERGROUPB",
    "TAPGROUPA1",
    "TAPGROUPA2",
    "TAPGROUPA3",
    "TAPGROUPA4",
    "TAPGROUPA5",
    "TAPGROUPB1",
    "TAPGROUPB2",
    "TAPGROUPB3",
    "TAPGROUPB4",
    "TAPGROUPB5",
    "APTGLTYPE",
    "TPAYMENTRUN",
    "TAPAPPROVAL",
    "TAPPURCHASE",
    "TAPPAYMENT2",
    "APPRE_BATCHPOST",
    "APPRE_BATCHUNPOST",
    "CLOSE_PRD_AP",
    "REOPENPERIOD_AP",
    "FAPUFX",
    "PRE_CREATEAPTAXADJ",
    "AP_FIXDISCREPANCY",
    "APPRE_BATCHTAXINV",
    "AP_WRITEOFFADV",
    "TRPTRTYPE_MASTER",
    "APSETDEFAULT",
    "AP_WRITEOFFADVDEF",
    "APSETFIXDISCREPANCY",
};

// The entries that show the supplier the supplier list left, besides the supplier
// inquiries: the supplier's banks and period balances.
constexpr std::string_view kOfTheSupplierLeft[] = {"TAPSUPPLIERBANK", "TAPBALANCE"};

constexpr const char* kAccessDenied =
    "Access Restricted: Access denied !|You have no access to this window.";

bool Names(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool OpensEmptyByDesign(std::string_view name) {
  return std::any_of(std::begin(kOpenEmptyByDesign), std::end(kOpenEmptyByDesign),
                     [name](const OpensEmpty& entry) { return entry.exportedName == name; });
}

// The supplier the supplier list leaves for the supplier inquiries when the clerk has
// chosen none: the one it shows first.
constexpr const char* kInquiredSupplier = "select min(SuppID) from DBA.APSupplier";

class MenuOnTheDemoCompany : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  // As the login works in the demo's first company, in the month the demo's documents
  // stand in.
  static void LogIn(const char* login, const char* password) {
    auto opened = host::UserLogin::Open(login, password);
    ASSERT_TRUE(opened) << opened.Error();
    const host::LoginChoices& choices = opened->Choices();
    auto entity = std::find_if(choices.entities.begin(), choices.entities.end(),
                               [](const host::Choice& c) { return c.id == "SMJ"; });
    ASSERT_NE(entity, choices.entities.end());
    ASSERT_TRUE(opened
                    ->Context(0, static_cast<size_t>(entity - choices.entities.begin()),
                              choices.PeriodFor(kLoginDay), kLoginDay)
                    .Apply());
  }

  // What the entry shows when it is chosen first after the login: the record buffers
  // empty, but for the supplier inquiries, which show the supplier the supplier list left.
  static FirstGlance::Sight OpenFromTheMenu(const host::MenuEntry& entry,
                                            const core::ExportTable& module) {
    for (const records::FileDefinition* file : records::AllFiles())
      file->layout->Clear(file->buffer());
    if (entry.submenu == host::kSupplierInquiries ||
        Names(kOfTheSupplierLeft, entry.exportedName)) {
      quarn::APS4().SuppID = testsupport::PassThroughRows(kInquiredSupplier);
      EXPECT_EQ(classlib::FileManager::ForFile("APSUPPLIER").TryFetch("APS4:KEY1"),
                classlib::kNoError);
    }
    FirstGlance glance;
    return glance.Play(*host::EntryProcedure(entry, module, siblings::SiblingExports()));
  }
};

// Every entry the menus offer opens from the menu as the demo's clerk works: without a
// message, and a window with a list shows rows in it. What the clerk may not open is
// refused with the access message only, and opens so for the supervisor.
TEST_P(MenuOnTheDemoCompany, EveryEntryOpensWithoutAMessageAndItsListsWithRows) {
  if (!Ready()) return;
  testsupport::InFreshProcess([] {
    auto session = host::ModuleSession::Start(host::ModuleLibrary::DefaultPath());
    ASSERT_TRUE(session) << session.Error();
    const char *administrator = "the administrator's", *clerk = "the clerk's own";
    ASSERT_TRUE(host::SetUpDemoCompany(administrator, clerk));
    const core::ExportTable& module = (*session)->Exports();
    std::vector<const host::MenuEntry*> offered;
    for (const host::OfferedMenu& menu : host::OfferedMenus(module, siblings::SiblingExports()))
      offered.insert(offered.end(), menu.entries.begin(), menu.entries.end());

    for (bool supervisor : {false, true}) {
      LogIn(supervisor ? "ADMIN" : "CLERK", supervisor ? administrator : clerk);
      for (const host::MenuEntry* entry : offered) {
        bool clerksOwn = !Names(kSupervisorsOnly, entry->exportedName);
        if (supervisor && clerksOwn) continue;
        SCOPED_TRACE(std::string(entry->exportedName) + (supervisor ? " as ADMIN" : " as CLERK"));
        FirstGlance::Sight sight = OpenFromTheMenu(*entry, module);
        EXPECT_EQ(sight.failure, "");
        if (!supervisor && !clerksOwn) {
          EXPECT_EQ(sight.messages, std::vector<std::string>{kAccessDenied});
          EXPECT_FALSE(sight.opened);
          continue;
        }
        EXPECT_EQ(sight.messages, MessagesOnOpening(entry->exportedName)) << sight.caption;
        EXPECT_TRUE(sight.opened);
        if (sight.hasList && !OpensEmptyByDesign(entry->exportedName)) {
          EXPECT_GT(sight.rows, 0u) << sight.caption;
        }
      }
    }
  });
}

TORVA_FOR_EACH_ENGINE(MenuOnTheDemoCompany);

}  // namespace

// The host's desktop on the demo company, driven through its widgets as a user would: the
// login, the main window with the module's menus, a wrong password refused with nothing
// opened, the switch to Indonesian, the first run of a new database, and the File menu's
// password windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "DesktopTestEnvironment.h"
#include "UserPlay.h"
#include "host/DemoSetUp.h"
#include "host/HostTexts.h"
#include "host/MenuTable.h"
#include "host/StartPasswords.h"
#include "host/desktop/Desktop.h"
#include "host/desktop/LoginDialog.h"
#include "host/desktop/NewDatabaseDialog.h"
#include "platform/access/Access.h"
#include "platform/access/Login.h"
#include "platform/ledger/SiblingExports.h"

namespace {

using gui::testing::Snapshot;
using gui::testing::UserPlay;
using gui::testing::WhenShown;
using gui::testing::WidgetOf;
using host::desktop::Desktop;
using host::desktop::LoginDialog;
using host::testing::kAdminPassword;

const core::Date kToday = *core::Date::FromYmd(2026, 3, 15);

template <typename W>
W& Child(QWidget& parent, const char* name) {
  W* child = parent.findChild<W*>(QString::fromUtf8(name));
  if (child == nullptr) throw std::runtime_error(std::string("no widget ") + name);
  return *child;
}

void TypeInto(QWidget& parent, const char* field, const char* text) {
  auto& edit = Child<QLineEdit>(parent, field);
  edit.clear();
  QTest::keyClicks(&edit, QString::fromUtf8(text));
}

// Into a field of a runtime window, which takes what was typed when the field is left.
void ClickAndType(QDialog& dialog, const char* equate, const char* text) {
  auto& edit = WidgetOf<QLineEdit>(dialog, equate);
  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::keyClicks(&edit, QString::fromUtf8(text));
}

void Press(QWidget& dialog, QDialogButtonBox::StandardButton which) {
  QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

bool ShowsChoices(QWidget& dialog) {
  auto* site = dialog.findChild<QComboBox*>("site");
  return site != nullptr && site->isVisible();
}

std::vector<QString> MenuTitles(QMainWindow& window) {
  std::vector<QString> titles;
  for (QAction* action : window.menuBar()->actions()) titles.push_back(action->text());
  return titles;
}

QString ActionText(QMainWindow& window, const char* name) {
  return Child<QAction>(window, name).text();
}

class HostDesktop : public host::testing::DesktopTest {
 protected:
  // Logs in as the administrator would: login and password, then the site, entity and
  // period the window offers first, each step shown as a screenshot; `atChoices` sees the
  // second page.
  bool LogIn(Desktop& desktop, const std::function<void(QWidget&)>& atChoices = {}) {
    return LogInAs(desktop, "ADMIN", kAdminPassword, atChoices,
                   [](LoginDialog& dialog) { host::testing::TourImage(dialog, "login"); });
  }
  bool LogInAs(Desktop& desktop, const char* login, const char* password,
               const std::function<void(QWidget&)>& atChoices = {},
               const std::function<void(LoginDialog&)>& atCredentials = {}) {
    WhenShown<LoginDialog>([=](LoginDialog& dialog) {
      TypeInto(dialog, "login", login);
      TypeInto(dialog, "password", password);
      if (atCredentials) atCredentials(dialog);
      WhenShown(&ShowsChoices, [atChoices](QWidget& choices) {
        Snapshot(choices, "site-entity-period");
        if (atChoices) atChoices(choices);
        Press(choices, QDialogButtonBox::Ok);
      });
      Press(dialog, QDialogButtonBox::Ok);
    });
    return desktop.LogIn(kToday);
  }
};

TEST_F(HostDesktop, LogsInToTheDemoCompanyAndOffersTheModulesMenus) {
  WriteDemoCompany();
  Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  ASSERT_TRUE(LogIn(desktop, [](QWidget& choices) {
    auto& sites = Child<QComboBox>(choices, "site");
    ASSERT_EQ(sites.count(), 2);
    EXPECT_EQ(sites.itemText(1), "SBY  Surabaya");
    EXPECT_EQ(Child<QComboBox>(choices, "entity").currentText(),
              "CBN  PT Cahaya Bintang Nusantara");
    // The period the day falls in comes first.
    EXPECT_EQ(Child<QComboBox>(choices, "period").currentText(), "3  March 2026");
    Child<QComboBox>(choices, "entity").setCurrentIndex(1);
  }));
  host::desktop::MainWindow* window = desktop.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  host::testing::TourImage(*window, "main-window");

  std::vector<QString> expected{"&File"};
  for (const host::OfferedMenu& menu :
       host::OfferedMenus(host::testing::Module().Exports(), siblings::SiblingExports())) {
    expected.push_back(QString::fromUtf8(host::MenuCaption(menu.menu).data()));
    for (const host::MenuEntry* entry : menu.entries) {
      std::string name(entry->exportedName);
      EXPECT_EQ(ActionText(*window, name.c_str()).toStdString(), entry->caption) << name;
    }
  }
  expected.push_back("&Help");
  EXPECT_EQ(MenuTitles(*window), expected);
  EXPECT_EQ(ActionText(*window, "exit"), "E&xit");

  EXPECT_EQ(Global("GLO:CurrentLogin"), "ADMIN");
  EXPECT_EQ(Global("GLO:CurrentSiteID"), "JKT");
  EXPECT_EQ(Global("GLO:CurrentEntityID"), "SMJ");
  EXPECT_EQ(Global("GLO:CurrentPeriod"), "3");
  EXPECT_EQ(Global("GLO:SiteID1") + ".." + Global("GLO:SiteID2"), "JKT..SBY");
  EXPECT_EQ(Global("GLO:CCY1") + "/" + Global("GLO:CCY2"), "IDR/USD");
  core::LONG session = std::stoi(Global("AppNumQueue"));
  EXPECT_EQ(session, desktop.Login()->Session());
  EXPECT_EQ(accesslib::ds_CurrentLevel(session), 3);
  EXPECT_TRUE(Child<QLabel>(*window, "status").text().contains("SMJ  PT Sinar Maju Jaya"));
}

TEST_F(HostDesktop, AWrongPasswordIsRefusedAndNothingOpens) {
  WriteDemoCompany();
  Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  WhenShown<LoginDialog>([](LoginDialog& dialog) {
    TypeInto(dialog, "login", "ADMIN");
    TypeInto(dialog, "password", "not the password");
    Press(dialog, QDialogButtonBox::Ok);
    Snapshot(dialog, "refused");
    EXPECT_EQ(Child<QLabel>(dialog, "refusal").text().toStdString(), accesslib::kLoginRefused);
    EXPECT_TRUE(Child<QLineEdit>(dialog, "password").text().isEmpty());
    EXPECT_FALSE(ShowsChoices(dialog));
    Press(dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(desktop.LogIn(kToday));
  EXPECT_EQ(desktop.Window(), nullptr);
  EXPECT_FALSE(desktop.Login());
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
  }
  EXPECT_EQ(Global("AppNumQueue"), "0");
  EXPECT_EQ(Global("GLO:CurrentLogin"), "");
}

TEST_F(HostDesktop, SwitchingToIndonesianTranslatesTheMenusAndIsKept) {
  WriteDemoCompany();
  // As --lang id starts it: the login window speaks Indonesian already.
  translator_->SetLanguage(host::Language::Indonesian);
  WhenShown<LoginDialog>([](LoginDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "TORVA - Masuk");
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
              "Batal");
    Snapshot(dialog, "login-indonesian");
    Press(dialog, QDialogButtonBox::Cancel);
  });
  Desktop refused(host::testing::Module(), *translator_, driver_.get());
  EXPECT_FALSE(refused.LogIn(kToday));
  translator_->SetLanguage(host::Language::English);

  Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  ASSERT_TRUE(LogIn(desktop));
  host::desktop::MainWindow& window = *desktop.Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Child<QAction>(window, "language-id").trigger();
  std::vector<QString> expected{"&File"};
  for (const host::OfferedMenu& menu :
       host::OfferedMenus(host::testing::Module().Exports(), siblings::SiblingExports())) {
    expected.push_back(QString::fromStdString(
        host::testing::Module().Translator()->Lookup(host::MenuCaption(menu.menu))));
  }
  expected.push_back("&Bantuan");
  EXPECT_EQ(MenuTitles(window), expected);
  EXPECT_EQ(Child<QMenu>(window, "Set &Language").title(), "Atur &Bahasa");
  EXPECT_EQ(ActionText(window, "exit"), "Keluar");
  EXPECT_EQ(ActionText(window, "change-password"), "Ganti &Kata Sandi...");
  EXPECT_EQ(ActionText(window, "set-login-password"), "Atur Kata &Sandi Login...");
  EXPECT_EQ(ActionText(window, "about"), "&Tentang...");
  EXPECT_TRUE(Child<QLabel>(window, "status").text().startsWith("Kode Login: ADMIN"));
  EXPECT_TRUE(Child<QAction>(window, "language-id").isChecked());
  QMenu& file = Child<QMenu>(window, "&File");
  file.popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&file));
  host::testing::TourImage(file, "file-menu-indonesian");
  file.close();
  host::testing::TourImage(window, "main-window-indonesian");
  EXPECT_EQ(host::testing::Module().Ini().Fetch(Desktop::kSettingsSection, Desktop::kLanguageEntry),
            "id");
  EXPECT_EQ(Desktop::SavedLanguage(host::testing::Module().Ini()), host::Language::Indonesian);

  Child<QAction>(window, "language-en").trigger();
  EXPECT_EQ(MenuTitles(window).back(), "&Help");
  EXPECT_EQ(ActionText(window, "exit"), "E&xit");
}

TEST_F(HostDesktop, ANewDatabaseAsksForTheAdministratorsPasswordFirst) {
  unsetenv(host::kAdminPasswordVariable);
  Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  WhenShown<host::desktop::NewDatabaseDialog>([](host::desktop::NewDatabaseDialog& dialog) {
    struct Case {
      const char* password;
      const char* repeated;
      std::string_view refusal;
    } const refused[] = {{"short", "short", host::kPasswordTooShort},
                         {"a long password", "a long passwort", host::kPasswordsDiffer}};
    for (const Case& c : refused) {
      TypeInto(dialog, "password", c.password);
      TypeInto(dialog, "repeated", c.repeated);
      Press(dialog, QDialogButtonBox::Ok);
      EXPECT_EQ(Child<QLabel>(dialog, "refusal").text().toStdString(), c.refusal);
      EXPECT_TRUE(dialog.isVisible());
    }
    TypeInto(dialog, "password", "chosen at first run");
    TypeInto(dialog, "repeated", "chosen at first run");
    host::testing::TourImage(dialog, "first-run");
    Press(dialog, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(desktop.SetUpIfNew(), Desktop::SetUp::Ready);
  EXPECT_FALSE(host::IsNewDatabase().ValueOr(true));
  EXPECT_TRUE(accesslib::LogIn("ADMIN", "chosen at first run"));
  // A database with logins asks nothing.
  EXPECT_EQ(desktop.SetUpIfNew(), Desktop::SetUp::Ready);
}

TEST_F(HostDesktop, DecliningTheFirstRunLeavesTheDatabaseNew) {
  unsetenv(host::kAdminPasswordVariable);
  Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  WhenShown<host::desktop::NewDatabaseDialog>(
      [](host::desktop::NewDatabaseDialog& dialog) { Press(dialog, QDialogButtonBox::Cancel); });
  EXPECT_EQ(desktop.SetUpIfNew(), Desktop::SetUp::Declined);
  EXPECT_TRUE(host::IsNewDatabase().ValueOr(false));

  setenv(host::kAdminPasswordVariable, "from the environment", 1);
  Desktop given(host::testing::Module(), *translator_, driver_.get(),
                host::StartPasswords::FromEnvironment());
  EXPECT_EQ(std::getenv(host::kAdminPasswordVariable), nullptr);
  EXPECT_EQ(given.SetUpIfNew(), Desktop::SetUp::Ready);
  EXPECT_TRUE(accesslib::LogIn("ADMIN", "from the environment"));
}

TEST_F(HostDesktop, TheRunsPasswordsLeaveTheEnvironmentAlsoWhenTheDatabaseHasLogins) {
  WriteDemoCompany();
  setenv(host::kAdminPasswordVariable, "not the administrator's", 1);
  setenv(host::kClerkPasswordVariable, "not the clerk's either", 1);
  Desktop desktop(host::testing::Module(), *translator_, driver_.get(),
                  host::StartPasswords::FromEnvironment());
  EXPECT_EQ(std::getenv(host::kAdminPasswordVariable), nullptr);
  EXPECT_EQ(std::getenv(host::kClerkPasswordVariable), nullptr);
  EXPECT_EQ(desktop.SetUpIfNew(), Desktop::SetUp::Ready);
  EXPECT_FALSE(accesslib::LogIn("ADMIN", "not the administrator's"));
  EXPECT_FALSE(accesslib::LogIn("CLERK", "not the clerk's either"));
  EXPECT_TRUE(accesslib::LogIn("ADMIN", kAdminPassword));
}

TEST_F(HostDesktop, TheAdministratorGivesTheClerkAPasswordFromTheFileMenu) {
  WriteDemoCompany();  // the clerk has no password yet
  // The blank at the end is part of the password, in the window and at the login alike.
  const char* clerkPassword = "given by the administrator ";
  {
    Desktop desktop(host::testing::Module(), *translator_, driver_.get());
    ASSERT_TRUE(LogIn(desktop));
    host::desktop::MainWindow& window = *desktop.Window();
    EXPECT_EQ(ActionText(window, "change-password"), "Change &Password...");
    EXPECT_EQ(ActionText(window, "set-login-password"), "Set Login &Password...");
    EXPECT_TRUE(Child<QAction>(window, "set-login-password").isVisible());
    QString confirmation;
    UserPlay play(*driver_);
    play.Then("logins listed",
              [&](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Set Login Password");
                for (const char* entry : {"?NewPassword", "?Repeated"}) {
                  EXPECT_EQ(WidgetOf<QLineEdit>(d, entry).echoMode(), QLineEdit::Password) << entry;
                }
                auto& logins = WidgetOf<QTreeView>(d, "?Logins");
                ASSERT_EQ(logins.model()->rowCount(), 2);
                ASSERT_EQ(logins.model()->index(1, 0).data().toString(), "CLERK");
                QTest::mouseClick(logins.viewport(), Qt::LeftButton, {},
                                  logins.visualRect(logins.model()->index(1, 0)).center());
              })
        .Then("the clerk chosen",
              [&](QDialog& d) {
                ClickAndType(d, "?NewPassword", clerkPassword);
                ClickAndType(d, "?Repeated", clerkPassword);
                WhenShown<QMessageBox>([&](QMessageBox& box) {
                  confirmation = box.text();
                  box.defaultButton()->click();
                });
                QTest::mouseClick(&WidgetOf<QPushButton>(d, "?Set"), Qt::LeftButton);
              })
        .Then("the password set", [](QDialog& d) {
          EXPECT_TRUE(WidgetOf<QLineEdit>(d, "?NewPassword").text().isEmpty());
          EXPECT_TRUE(WidgetOf<QLineEdit>(d, "?Repeated").text().isEmpty());
          QTest::mouseClick(&WidgetOf<QPushButton>(d, "?Close"), Qt::LeftButton);
        });
    Child<QAction>(window, "set-login-password").trigger();
    host::testing::WaitForTheWindows(play);
    EXPECT_EQ(confirmation, "The password of CLERK has been set.");
  }

  EXPECT_FALSE(accesslib::LogIn("CLERK", "given by the administrator"));
  Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  ASSERT_TRUE(LogInAs(desktop, "CLERK", clerkPassword));
  host::desktop::MainWindow& window = *desktop.Window();
  EXPECT_TRUE(Child<QAction>(window, "change-password").isVisible());
  EXPECT_FALSE(Child<QAction>(window, "set-login-password").isVisible());
}

}  // namespace

// The README's tour: the transaction-type list opened from the Setup menu, a type added
// through its form and listed, the list again in Indonesian; the list and the form are
// saved as the tour's screenshots (TORVA_TOUR_IMAGES, see scripts/screenshots). The
// login and main-window images come from the desktop's own tests.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "DesktopTestEnvironment.h"
#include "UserPlay.h"
#include "host/desktop/Desktop.h"
#include "host/desktop/LoginDialog.h"

namespace {

using gui::testing::UserPlay;
using gui::testing::WhenShown;
using host::testing::WaitForTheWindows;

QPushButton* ButtonShowing(QDialog& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == text && button->isVisible()) return button;
  }
  return nullptr;
}

void Click(QDialog& dialog, const char* text) {
  QPushButton* button = ButtonShowing(dialog, QString::fromUtf8(text));
  ASSERT_NE(button, nullptr) << "no button " << text;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Whether some row of the dialog's list shows the text in its first column (any row, for
// no text).
bool ListShows(QDialog& dialog, const char* text, const char* equate = "?List") {
  auto* list = dialog.findChild<QAbstractItemView*>(equate);
  if (list == nullptr || list->model() == nullptr) return false;
  QAbstractItemModel& model = *list->model();
  if (text == nullptr) return model.rowCount() > 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.data(model.index(row, 0)).toString().trimmed() == QString::fromUtf8(text)) return true;
  }
  return false;
}

// The administrator logs in to the first site, entity and period offered.
bool LogInAsTheAdministrator(host::desktop::Desktop& desktop) {
  WhenShown<host::desktop::LoginDialog>([](host::desktop::LoginDialog& dialog) {
    QTest::keyClicks(dialog.findChild<QLineEdit*>("login"), "ADMIN");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("password"), host::testing::kAdminPassword);
    WhenShown([](QWidget& w) { return w.findChild<QWidget*>("site")->isVisible(); },
              [](QWidget& choices) {
                QTest::mouseClick(
                    choices.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
              });
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  return desktop.LogIn(*core::Date::FromYmd(2026, 3, 15));
}

class HostTour : public host::testing::DesktopTest {};

TEST_F(HostTour, TheTransactionTypesAndTheirForm) {
  WriteDemoCompany();
  host::desktop::Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  ASSERT_TRUE(LogInAsTheAdministrator(desktop));

  // A new type typed into the form is listed once the form closes.
  UserPlay play(*driver_);
  play.Then("transaction types",
            [](QDialog& list) {
              EXPECT_TRUE(QTest::qWaitFor([&list] { return ListShows(list, nullptr); }, 5000));
              host::testing::TourImage(list, "transaction-types");
              Click(list, "&Insert");
            })
      .Then("transaction type form",
            [](QDialog& form) {
              QTest::keyClicks(form.findChild<QLineEdit*>("?RPT1:TrType"), "A01");
              QTest::keyClicks(form.findChild<QLineEdit*>("?RPT1:Description"),
                               "Petty purchases");
              host::testing::TourImage(form, "transaction-type-form");
              Click(form, "OK");
            })
      .Then("back in the list", [](QDialog& list) {
        EXPECT_TRUE(ListShows(list, "A01"));
        Click(list, "E&xit");
      });
  desktop.Window()->findChild<QAction*>("TAPTRTYPE")->trigger();
  WaitForTheWindows(play);

  // In Indonesian the same list speaks the user's language.
  desktop.Window()->findChild<QAction*>("language-id")->trigger();
  UserPlay indonesian(*driver_);
  indonesian.Then("jenis transaksi", [](QDialog& list) {
    EXPECT_EQ(list.windowTitle().toStdString(), "Jenis Transaksi AP");
    EXPECT_NE(ButtonShowing(list, "&Tambah"), nullptr);
    // The rows come once the window has been shown.
    EXPECT_TRUE(QTest::qWaitFor([&list] { return ListShows(list, "A01"); }, 5000));
    host::testing::TourImage(list, "transaction-types-indonesian");
    Click(list, "Keluar");
  });
  desktop.Window()->findChild<QAction*>("TAPTRTYPE")->trigger();
  WaitForTheWindows(indonesian);
  desktop.Window()->findChild<QAction*>("language-en")->trigger();
}

// The Masters menu offers the supplier trees' lists; on the demo company they open with
// the trees' names as captions and list the demo's groups and codes.
TEST_F(HostTour, TheMastersMenuReachesTheSupplierTreesLists) {
  WriteDemoCompany();
  host::desktop::Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  ASSERT_TRUE(LogInAsTheAdministrator(desktop));
  auto* masters = desktop.Window()->findChild<QMenu*>("&Masters");
  ASSERT_NE(masters, nullptr);
  auto* segments = masters->findChild<QMenu*>("Group Segments");
  ASSERT_NE(segments, nullptr);
  for (const char* list : {"TAPSUPPLIERGROUPA", "TAPTABLENAMES"}) {
    auto* action = desktop.Window()->findChild<QAction*>(list);
    ASSERT_NE(action, nullptr) << list;
    EXPECT_TRUE(masters->actions().contains(action)) << list;
  }
  QAction* firstSegment = desktop.Window()->findChild<QAction*>("TAPGROUPA1");
  ASSERT_NE(firstSegment, nullptr);
  EXPECT_TRUE(segments->actions().contains(firstSegment));

  struct Opened {
    const char* action;
    const char* caption;
    const char* listed;
  } const opened[] = {{"TAPSUPPLIERGROUPA", "Supply", "1"},
                      {"TAPSUPPLIERGROUPB", "Location", "3"},
                      {"TAPGROUPA1", "Category", "GOODS"},
                      {"TAPGROUPB2", "Region", "EJV"}};
  for (const Opened& o : opened) {
    SCOPED_TRACE(o.action);
    UserPlay play(*driver_);
    play.Then(o.caption, [&o](QDialog& list) {
      EXPECT_EQ(list.windowTitle().toStdString(), o.caption);
      EXPECT_TRUE(QTest::qWaitFor([&] { return ListShows(list, o.listed, "?LIST"); }, 5000));
      Click(list, "E&xit");
    });
    desktop.Window()->findChild<QAction*>(o.action)->trigger();
    WaitForTheWindows(play);
  }
}

// The Masters menu opens the supplier master on the demo company: the supplier list with
// the demo's suppliers, then, for the supplier it last highlighted, its bank accounts and
// balances, and the AP G/L groups.
TEST_F(HostTour, TheMastersMenuOpensTheSupplierMaster) {
  WriteDemoCompany();
  host::desktop::Desktop desktop(host::testing::Module(), *translator_, driver_.get());
  ASSERT_TRUE(LogInAsTheAdministrator(desktop));
  auto* masters = desktop.Window()->findChild<QMenu*>("&Masters");
  ASSERT_NE(masters, nullptr);
  struct Opened {
    const char* action;
    const char* caption;
    const char* listed;
  } const opened[] = {{"TAPSUPPLIER", "Supplier", "S00001"},
                      {"TAPSUPPLIERBANK", "Browse Records...", "1"},
                      {"TAPBALANCE", "Browse Records...", "1"},
                      {"TAPGLGROUP", "AP G/L Integration Group", "LOCAL"}};
  for (const Opened& o : opened) {
    SCOPED_TRACE(o.action);
    QAction* action = desktop.Window()->findChild<QAction*>(o.action);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(masters->actions().contains(action));
    UserPlay play(*driver_);
    play.Then(o.caption, [&o](QDialog& list) {
      EXPECT_EQ(list.windowTitle().toStdString(), o.caption);
      EXPECT_TRUE(QTest::qWaitFor([&] { return ListShows(list, o.listed); }, 5000));
      Click(list, "E&xit");
    });
    action->trigger();
    WaitForTheWindows(play);
  }
}

}  // namespace

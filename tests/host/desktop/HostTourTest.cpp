// The README's tour: the transaction-type list opened from the Setup menu and its form,
// saved as the tour's screenshots (TORVA_TOUR_IMAGES, see scripts/screenshots). The
// login and main-window images come from the desktop's own tests. Until the module
// exports TAPTRTYPE the tour has nothing to show and skips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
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

class HostTour : public host::testing::DesktopTest {};

TEST_F(HostTour, TheTransactionTypesAndTheirForm) {
  if (host::testing::Module().Exports().Find("TAPTRTYPE") == nullptr) {
    GTEST_SKIP() << "the module exports no TAPTRTYPE yet";
  }
  WriteDemoCompany();
  host::desktop::Desktop desktop(host::testing::Module(), *translator_, driver_.get());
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
  ASSERT_TRUE(desktop.LogIn(*core::Date::FromYmd(2026, 3, 15)));

  UserPlay play(*driver_);
  play.Then("transaction types",
            [](QDialog& list) {
              host::testing::TourImage(list, "transaction-types");
              Click(list, "&Insert");
            })
      .Then("transaction type form",
            [](QDialog& form) {
              host::testing::TourImage(form, "transaction-type-form");
              QTest::keyClick(&form, Qt::Key_Escape);
            })
      .Then("back in the list", [](QDialog& list) { Click(list, "E&xit"); });
  desktop.Window()->findChild<QAction*>("TAPTRTYPE")->trigger();
  WaitForTheWindows(play);
}

}  // namespace

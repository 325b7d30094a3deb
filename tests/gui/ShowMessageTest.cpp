#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "UserPlay.h"
#include "gui/QtDriver.h"
#include "gui/ShowMessage.h"
#include "platform/runtime/MessageBox.h"

using gui::testing::Snapshot;
using gui::testing::WhenShown;
namespace button = runtime::button;

namespace {

QAbstractButton* ButtonReading(QMessageBox& box, const char* text) {
  for (QAbstractButton* b : box.buttons()) {
    if (b->text() == QString::fromUtf8(text)) return b;
  }
  ADD_FAILURE() << "the message has no button " << text;
  return nullptr;
}

struct Answer {
  const char* name;
  int buttons;
  int defaultButton;
  const char* icon;
  // What the user does: clicks the button reading this, or presses the key.
  const char* click;
  Qt::Key key;
  int expected;
  const char* defaultText;  // the button that shows as the default
};

void PrintTo(const Answer& a, std::ostream* out) {
  *out << a.name;
}

class ShowMessageAnswer : public ::testing::TestWithParam<Answer> {};

}  // namespace

TEST_P(ShowMessageAnswer, ReturnsTheButtonTheUserChose) {
  const Answer& a = GetParam();
  gui::QtDriver driver;
  runtime::DriverScope scope(driver);
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QString text, title, defaultText;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    Snapshot(box, a.name);
    shownIcon = box.icon();
    text = box.text();
    title = box.windowTitle();
    defaultText = box.defaultButton() != nullptr ? box.defaultButton()->text() : QString();
    if (a.click != nullptr) {
      if (QAbstractButton* b = ButtonReading(box, a.click)) QTest::mouseClick(b, Qt::LeftButton);
    } else {
      QTest::keyClick(&box, a.key);
    }
  });
  int chosen = runtime::Message("The type INV is used by 3 documents.|Delete it all the same?",
                                "Delete Type", a.icon, a.buttons, a.defaultButton);
  EXPECT_EQ(chosen, a.expected);
  EXPECT_EQ(text, "The type INV is used by 3 documents.\nDelete it all the same?");
  EXPECT_EQ(title, "Delete Type");
  EXPECT_EQ(shownIcon, std::string(a.icon) == runtime::icon::kQuestion ? QMessageBox::Question
                                                                       : QMessageBox::Warning);
  EXPECT_EQ(defaultText.toStdString(), a.defaultText);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ShowMessageAnswer,
    ::testing::Values(
        Answer{"YesClicked", button::kYes | button::kNo, button::kNo, runtime::icon::kQuestion,
               "&Yes", Qt::Key_unknown, button::kYes, "&No"},
        Answer{"EnterTakesTheDefault", button::kYes | button::kNo | button::kCancel, button::kNo,
               runtime::icon::kQuestion, nullptr, Qt::Key_Return, button::kNo, "&No"},
        Answer{"EscapeCancels", button::kOk | button::kCancel, 0, runtime::icon::kExclamation,
               nullptr, Qt::Key_Escape, button::kCancel, "OK"},
        Answer{"RetryClicked", button::kAbort | button::kRetry | button::kIgnore, 0,
               runtime::icon::kExclamation, "&Retry", Qt::Key_unknown, button::kRetry, "&Abort"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowMessage, TheStopPromptEndsTheProgramOnlyWhenTheUserAborts) {
  gui::QtDriver driver;
  runtime::DriverScope scope(driver);
  for (const char* answer : {"&Ignore", "&Abort"}) {
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      Snapshot(box, std::string("stop-") + (answer[1] == 'A' ? "abort" : "ignore"));
      text = box.text();
      // The prompt cannot be closed without an answer.
      EXPECT_EQ(box.escapeButton(), nullptr);
      if (QAbstractButton* b = ButtonReading(box, answer)) QTest::mouseClick(b, Qt::LeftButton);
    });
    bool stopped = false;
    try {
      runtime::Stop("The table DummyTotals cannot be opened.");
    } catch (const runtime::ProgramStop&) {
      stopped = true;
    }
    EXPECT_EQ(text, "The table DummyTotals cannot be opened.");
    EXPECT_EQ(stopped, answer[1] == 'A') << answer;
  }
}

TEST(ShowMessage, APopupMenuGivesTheNumberOfTheEntryChosen) {
  gui::QtDriver driver;
  runtime::DriverScope scope(driver);
  const std::vector<std::string> entries{"&Insert", "-", "&Change", "~&Delete"};

  WhenShown<QMenu>([](QMenu& menu) {
    Snapshot(menu, "popup");
    ASSERT_EQ(menu.actions().size(), 4);
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
    // An entry that cannot be chosen shows greyed, without its mark.
    EXPECT_EQ(menu.actions()[3]->text(), "&Delete");
    EXPECT_FALSE(menu.actions()[3]->isEnabled());
    menu.setActiveAction(menu.actions()[2]);
    QTest::keyClick(&menu, Qt::Key_Return);
  });
  EXPECT_EQ(runtime::Popup(entries), 3);

  WhenShown<QMenu>([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
  EXPECT_EQ(runtime::Popup(entries), 0);
}

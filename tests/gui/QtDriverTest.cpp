/*
 * Drives Qt dialogs with a user's clicks and keys and checks both sides of the driver: what the
 * widgets show, and which events and values the program gets. Each test installs a QtDriver
 * through a DriverScope, queues steps on a UserPlay and then calls RunWindow, inside whose loop
 * the steps run. Steps and window handler take turns: a step acts, the handler answers the events,
 * and the next step looks at the result. They share the test's local variables by reference, and
 * the recorded events are compared once the loop has ended.
 */
#include "gui/QtDriver.h"

// Mouse input goes through the window system's path, as a user's does, so that a window
// under a modal one does not take it.
#define QTEST_QPA_MOUSE_HANDLING

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <thread>

#include "GuiFixtures.h"
#include "TestTranslator.h"
#include "UserPlay.h"
#include "gui/QueueModel.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ToolbarButtons.h"

using gui::QtDriver;
using gui::testing::BrowseFixture;
using gui::testing::FormFixture;
using gui::testing::RunWindow;
using gui::testing::UserPlay;
using gui::testing::WidgetOf;
using gui::testing::WithoutFocusEvents;
using runtime::Window;
using Events = std::vector<std::string>;
namespace event = runtime::event;

namespace {

// Parse's result is dereferenced at once, so the text has to be a well-formed decimal such as
// "1500.5".
core::Decimal Amount(const char* text) {
  return *core::Decimal::Parse(text);
}

// The tests count on this order. The program numbers the rows from 1 (INV 1, RET 2, ADJ 3), while
// the view's model numbers the same rows 0, 1 and 2.
void AddTypes(BrowseFixture& f) {
  f.rows.Add({"INV", "Purchase invoice", Amount("1500.5")});
  f.rows.Add({"RET", "Purchase return", Amount("20")});
  f.rows.Add({"ADJ", "Adjustment", Amount("300")});
}

// Takes the row as the model counts it, from 0. The point is in the viewport's coordinates, so the
// click has to be sent to view.viewport() and not to the view itself.
QPoint RowCentre(QTreeView& view, int row) {
  return view.visualRect(view.model()->index(row, 0)).center();
}

void Click(QWidget& widget) {
  QTest::mouseClick(&widget, Qt::LeftButton);
}

void DoubleClickRow(QTreeView& view, int row) {
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, RowCentre(view, row));
}

// Clicks into a field and types over what it shows.
void TypeInto(QWidget& field, const QString& text) {
  Click(field);
  // Selects the old text so that the first key typed replaces it; without this "RET" would be
  // added to what the field already shows.
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&field, text);
}

// The equate is looked up in the window at hand, so the same test works for a form and for the
// lookup nested in it. Without an equate the event matches whatever field it belongs to.
bool Is(const Window& w, int eventNumber, const char* equate = nullptr) {
  return w.Event() == eventNumber && (equate == nullptr || w.Field() == w.Equate(equate));
}

QString Text(QDialog& d, const char* equate) {
  return WidgetOf<QLineEdit>(d, equate).text();
}

// Types a text of any script a character at a time, as an input method gives it (QTest's
// keyClicks sends Latin-1 only).
void TypeCharacters(QWidget& field, const QString& text) {
  Click(field);
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  // toUcs4 yields whole code points, so an emoji, which is two UTF-16 units, arrives as one key
  // event and not as two surrogate halves.
  for (char32_t character : text.toUcs4()) {
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                        Qt::NoModifier);
  }
}

// The line at the foot of the window that says why an input was refused.
QString StatusText(QDialog& d) {
  return WidgetOf<QStatusBar>(d, "StatusText").currentMessage();
}

}  // namespace

TEST(QtDriver, ListShowsItsQueueAndSendsTheRowsTheUserChooses) {
  QtDriver driver;
  // Locals are destroyed in reverse order, so the play and the fixture's window go first, then
  // this scope, and the driver last. Keep the driver declared above everything that uses it.
  runtime::DriverScope scope(driver);
  BrowseFixture f;
  AddTypes(f);
  const runtime::Control& list = f.window["?List"];
  UserPlay play(driver);
  play.Then("list shown",
            [&](QDialog& d) {
              auto& view = WidgetOf<QTreeView>(d, "?List");
              QAbstractItemModel& rows = *view.model();
              ASSERT_EQ(rows.rowCount(), 3);
              ASSERT_EQ(rows.columnCount(), 3);
              EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString(), "Description");
              EXPECT_EQ(rows.index(1, 1).data().toString(), "Purchase return");
              // The picture formats the amount; the column's alignment places it.
              EXPECT_EQ(rows.index(0, 2).data().toString(), "1,500.50");
              auto alignment = rows.index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
              // The role's value can hold a vertical alignment as well, so the mask leaves just
              // the horizontal part to compare.
              EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
              QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowCentre(view, 1));
            })
      .Then("second row chosen",
            [&](QDialog& d) {
              EXPECT_EQ(list.Selection(), 2u);
              // Row 2 of the view is not the chosen one yet, so the double-click gives two events:
              // NewSelection for the program's row 3, then Accepted ?List.
              DoubleClickRow(WidgetOf<QTreeView>(d, "?List"), 2);
            })
      .Then("third row double-clicked",
            [&](QDialog& d) {
              EXPECT_EQ(list.Selection(), 3u);
              QTest::keyClick(&WidgetOf<QTreeView>(d, "?List"), Qt::Key_Insert);
            })
      .Then("insert pressed",
            [&](QDialog& d) {
              QTest::keyClick(&WidgetOf<QTreeView>(d, "?List"), Qt::Key_F8, Qt::ControlModifier);
            })
      .Then("rights key pressed",
            [&](QDialog& d) {
              auto& view = WidgetOf<QTreeView>(d, "?List");
              QHeaderView& header = *view.header();
              // Section 1 of the header is column 2 for the program, as PressedColumn shows in the
              // next step. The 10 pixels keep the click off the section's edge, where a press
              // would begin a column resize.
              QTest::mouseClick(
                  header.viewport(), Qt::LeftButton, {},
                  QPoint(header.sectionViewportPosition(1) + 10, header.height() / 2));
              // The click goes to the program, which keeps the order of its rows.
              EXPECT_EQ(view.model()->index(1, 1).data().toString(), "Purchase return");
              // This click follows the header's in the same step, and the expected list holds them
              // in that order: HeaderPressed, then NewSelection for the program's row 1.
              QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowCentre(view, 0));
            })
      .Then("header clicked, first row chosen", [&](QDialog& d) {
        EXPECT_EQ(list.PressedColumn(), 2u);
        EXPECT_EQ(list.Selection(), 1u);
        Click(WidgetOf<QPushButton>(d, "?Close"));
      });

  // The loop ends on the Close button's Accepted event, not on the close-window event, which is
  // why the expected list has no CloseWindow at its end.
  Events events = RunWindow(f.window, [](Window& w) { return !Is(w, event::kAccepted, "?Close"); });
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", "NewSelection ?List", "NewSelection ?List", "Accepted ?List",
                    "AlertKey ?List Insert", "AlertKey ?List Ctrl+F8", "HeaderPressed ?List",
                    "NewSelection ?List", "Accepted ?Close"}));
  // RunWindow has closed the window by now, and the driver must have let go of its dialog.
  EXPECT_EQ(driver.DialogOf(f.window), nullptr);
}

TEST(QtDriver, ModelChangesReachTheWidgets) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  FormFixture f;
  UserPlay play(driver);
  play.Then("values shown",
            [&](QDialog& d) {
              EXPECT_EQ(d.windowTitle(), "Record Will Be Added");
              EXPECT_EQ(Text(d, "?Type"), "INV");
              EXPECT_EQ(Text(d, "?Amount"), "1,234.50");
              EXPECT_FALSE(WidgetOf<QLineEdit>(d, "?Amount").isEnabled());
              // isHidden reports the widget's own hidden state, where isVisible would depend on
              // its parents as well.
              EXPECT_TRUE(WidgetOf<QCheckBox>(d, "?Blocked").isHidden());
              EXPECT_EQ(WidgetOf<QComboBox>(d, "?Kind").currentText(), "Invoice");
              EXPECT_TRUE(WidgetOf<QRadioButton>(d, "?TaxCalc:Exclude").isChecked());
              EXPECT_EQ(WidgetOf<QLabel>(d, "?Total").text(), "99.95");
              Click(WidgetOf<QPushButton>(d, "?LookupType"));
            })
      .Then("changes shown", [&](QDialog& d) {
        EXPECT_EQ(WidgetOf<QLabel>(d, "?Type:Prompt").text(), "&Code:");
        EXPECT_TRUE(WidgetOf<QLineEdit>(d, "?Amount").isEnabled());
        EXPECT_TRUE(WidgetOf<QLineEdit>(d, "?Type").isReadOnly());
        EXPECT_FALSE(WidgetOf<QCheckBox>(d, "?Blocked").isHidden());
        EXPECT_TRUE(WidgetOf<QCheckBox>(d, "?Blocked").isChecked());
        EXPECT_EQ(WidgetOf<QLineEdit>(d, "?Description").palette().color(QPalette::Text),
                  QColor(Qt::red));
        EXPECT_EQ(WidgetOf<QComboBox>(d, "?Kind").currentText(), "Return");
        EXPECT_TRUE(WidgetOf<QRadioButton>(d, "?TaxCalc:Include").isChecked());
        EXPECT_EQ(WidgetOf<QProgressBar>(d, "?Progress").value(), 40);
        // Page 1 of the tab widget, counted from 0, is ?Tab:More, which the handler hid.
        EXPECT_FALSE(WidgetOf<QTabWidget>(d, "?Sheet").isTabVisible(1));
        EXPECT_EQ(QApplication::focusWidget(), &WidgetOf<QLineEdit>(d, "?Description"));
        QTest::keyClick(&d, Qt::Key_Escape);
      });

  Events events = RunWindow(f.window, [&](Window& w) {
    // This event is taken before the first step runs, so what is set here is what "values shown"
    // finds.
    if (Is(w, event::kOpenWindow)) {
      w.SetCaption("Record Will Be Added");
      f.type = "INV";
      f.amount = Amount("1234.5");
      f.total = Amount("99.95");
      // Display follows the assignments, so the values it puts into the widgets are the new ones:
      // 1234.5 shows as "1,234.50".
      w.Display();
      w["?Amount"].Disable();
      w["?Blocked"].Hide();
    }
    // The button serves as a signal between step and handler: the first step's click brings the
    // program here, and "changes shown" then looks for the results. A change added here belongs in
    // that step's checks too.
    if (Is(w, event::kAccepted, "?LookupType")) {
      w["?Type:Prompt"].SetText("&Code:");
      w["?Type"].SetReadOnly(true);
      w["?Amount"].Enable();
      w["?Blocked"].Unhide();
      w["?Description"].SetFontColor(runtime::kColorRed);
      w["?Tab:More"].Hide();
      w["?Progress"].SetValue(core::Value(40));
      f.blocked = 1;
      // The drop list's variable holds the entry's number counted from 1: the fixture's initial 1
      // showed "Invoice", and 2 shows "Return".
      f.kind = 2;
      // The radio buttons share this one variable: the initial "E" had ?TaxCalc:Exclude checked,
      // and "I" moves the check to ?TaxCalc:Include.
      f.taxCalc = "I";
      w.Display();
      w.Select(w.Equate("?Description"));
    }
    return !Is(w, event::kCloseWindow);
  });
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", "Accepted ?LookupType", "CloseWindow"}));
}

TEST(QtDriver, TypedTextIsSentWhenTheFieldIsLeftOrEnterPressed) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  FormFixture f;
  UserPlay play(driver);
  play.Then("form shown",
            [&](QDialog& d) {
              TypeInto(WidgetOf<QLineEdit>(d, "?Type"), "RET");
              // Leaving the field is what sends its text. The key goes to the widget that has the
              // focus, as a user's would, so the click in TypeInto must have moved the focus
              // first.
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            })
      .Then("type left with Tab",
            [&](QDialog& d) {
              EXPECT_EQ(std::string(f.type), "RET");
              TypeInto(WidgetOf<QLineEdit>(d, "?Amount"), "1234.5");
              // Enter does two things here: it ends the amount and presses OK, so Accepted ?Amount
              // is followed by Accepted ?OK in the expected list.
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            })
      .Then("amount ended with Enter", [&](QDialog& d) {
        EXPECT_EQ(core::Decimal(f.amount), Amount("1234.5"));
        // The window shows what it took, under the field's picture.
        EXPECT_EQ(Text(d, "?Amount"), "1,234.50");
        d.close();
      });

  // With no handler given, the loop runs on past Accepted ?OK and ends at the close-window event
  // that d.close() brings.
  Events events = RunWindow(f.window);
  EXPECT_EQ(WithoutFocusEvents(events), (Events{"OpenWindow", "Accepted ?Type", "Accepted ?Amount",
                                                "Accepted ?OK", "CloseWindow"}));
}

TEST(QtDriver, ChecksRadiosDropListsTabsAndSpinsSendWhatTheUserChose) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  FormFixture f;
  UserPlay play(driver);
  play.Then("form shown", [&](QDialog& d) { Click(WidgetOf<QCheckBox>(d, "?Blocked")); })
      .Then("blocked checked",
            [&](QDialog& d) {
              EXPECT_EQ(f.blocked, 1);
              Click(WidgetOf<QRadioButton>(d, "?TaxCalc:Include"));
            })
      .Then("tax included",
            [&](QDialog& d) {
              EXPECT_EQ(std::string(f.taxCalc), "I");
              // The user drops the list down and clicks the third entry.
              auto& kind = WidgetOf<QComboBox>(d, "?Kind");
              Click(kind);
              // The box has been clicked open by now, so its list can say where entry 2 lies. The
              // model counts from 0 and the bound variable from 1, so the third entry becomes kind
              // 3.
              QAbstractItemView& entries = *kind.view();
              QTest::mouseClick(entries.viewport(), Qt::LeftButton, {},
                                entries.visualRect(entries.model()->index(2, 0)).center());
            })
      .Then("payment chosen",
            [&](QDialog& d) {
              EXPECT_EQ(f.kind, 3);
              QTabBar& tabs = *WidgetOf<QTabWidget>(d, "?Sheet").tabBar();
              // The tab bar counts from 0 and Choice from 1: a click on tab 1 makes the sheet's
              // choice 2.
              QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
            })
      .Then("second tab in front",
            [&](QDialog& d) {
              EXPECT_EQ(f.window["?Sheet"].Choice(), 2);
              TypeInto(WidgetOf<QSpinBox>(d, "?Days"), "45");
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            })
      .Then("days typed", [&](QDialog& d) {
        EXPECT_EQ(f.days, 45);
        auto& note = WidgetOf<QPlainTextEdit>(d, "?Note");
        TypeInto(note, "Line one");
        // Enter breaks the line in a text box rather than pressing OK.
        QTest::keyClick(&note, Qt::Key_Return);
        QTest::keyClicks(&note, "Line two");
        // F5 presses Cancel on this form. The note still has the focus, so its text is sent first,
        // and the list ends with Accepted ?Note, Accepted ?Cancel.
        QTest::keyClick(&note, Qt::Key_F5);
      });

  Events events =
      RunWindow(f.window, [](Window& w) { return !Is(w, event::kAccepted, "?Cancel"); });
  EXPECT_EQ(std::string(f.note), "Line one\nLine two");
  // One choice in the drop list gives two events, NewSelection and then Accepted. The check box,
  // radio button, spin box and text box give Accepted alone, and the tab gives NewSelection alone.
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", "Accepted ?Blocked", "Accepted ?TaxCalc", "NewSelection ?Kind",
                    "Accepted ?Kind", "NewSelection ?Sheet", "Accepted ?Days", "Accepted ?Note",
                    "Accepted ?Cancel"}));
}

TEST(QtDriver, AnEntryTakesAsManyCharactersOfAnyScriptAsItsFieldHoldsAndSaysWhyNoMore) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  FormFixture f;
  // Each of these characters takes three bytes in UTF-8, and the emoji below take four bytes or
  // two UTF-16 units each, so a limit counted in bytes or units instead of characters would fail
  // the checks that follow.
  const QString two = QString::fromUtf8("供应");
  const QString six = QString::fromUtf8("供应商发票供");
  const QString fiveEmoji = QString::fromUtf8("😀😀😀😀😀");  // ten UTF-16 units
  UserPlay play(driver);
  play.Then("form shown",
            [&](QDialog& d) {
              auto& type = WidgetOf<QLineEdit>(d, "?Type");  // @s5 over CSTRING(6)
              TypeCharacters(type, six);
              EXPECT_EQ(type.text(), six.left(5)) << "the sixth character is refused";
              EXPECT_EQ(StatusText(d), "the field takes at most 5 characters, not 6");
              // The field is full with five characters. Selecting them makes the insert below
              // replace them, so the five emoji are measured as 5 and not as 5 more.
              type.selectAll();
              type.insert(fiveEmoji);
              EXPECT_EQ(type.text(), fiveEmoji);
              type.insert(QString::fromUtf8("é"));
              EXPECT_EQ(type.text(), fiveEmoji) << "a sixth pasted is refused too";
              // Typing starts by selecting everything, so the two characters replace the emoji and
              // are what OK finds in the field.
              TypeCharacters(type, two);
              Click(WidgetOf<QPushButton>(d, "?OK"));
            })
      .Then("two characters taken", [&](QDialog& d) {
        EXPECT_EQ(std::string(f.type), "供应");
        EXPECT_EQ(StatusText(d), "") << "the user's next action clears the reason";
        QTabBar& tabs = *WidgetOf<QTabWidget>(d, "?Sheet").tabBar();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
        // A text box holds to its field as well: CSTRING(201) takes 200 characters.
        auto& note = WidgetOf<QPlainTextEdit>(d, "?Note");
        Click(note);
        // These 200 characters fill the field exactly, so the single emoji after them would be the
        // 201st. It is refused alone, and the text already there stays.
        note.insertPlainText(QString(200, QChar(0x4F9B)));
        note.insertPlainText(QString::fromUtf8("😀"));
        EXPECT_EQ(note.toPlainText(), QString(200, QChar(0x4F9B)));
        EXPECT_EQ(StatusText(d), "the field takes at most 200 characters, not 201");
        Click(WidgetOf<QPushButton>(d, "?OK"));
      });

  Events events = RunWindow(f.window, [&](Window& w) {
    if (Is(w, event::kAccepted, "?OK")) w.StartAcceptAll();
    // Completed ends the loop only once the note is filled. The first OK comes while the note is
    // still blank, so the window stays open for the second step, whose OK then ends the loop.
    return !Is(w, event::kCompleted) || f.note.IsBlank();
  });
  EXPECT_EQ(std::string(f.type), "供应");
  // Length counts characters here: the text is 200 characters long, though it takes 600 bytes in
  // UTF-8.
  EXPECT_EQ(f.note.Length(), 200u);
  EXPECT_EQ(events.back(), "Completed");
}

TEST(QtDriver, TheCloseBoxAndEscapeAskTheWindowWhichDecides) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  FormFixture f;
  UserPlay play(driver);
  play.Then("form shown", [&](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); })
      .Then("escape refused", [&](QDialog& d) {
        EXPECT_TRUE(d.isVisible());
        d.close();
      });
  int closes = 0;
  // Escape brings the first CloseWindow: closes becomes 1, the handler returns true and the dialog
  // stays. d.close() brings the second, closes becomes 2 and the loop ends. The && keeps other
  // events out of the count.
  Events events = RunWindow(
      f.window, [&](Window& w) { return !(Is(w, event::kCloseWindow) && ++closes == 2); });
  EXPECT_EQ(WithoutFocusEvents(events), (Events{"OpenWindow", "CloseWindow", "CloseWindow"}));
  EXPECT_EQ(driver.DialogOf(f.window), nullptr);
}

TEST(QtDriver, ALookupOpenedFromAFormNestsAndBlocksTheForm) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  FormFixture form;
  BrowseFixture lookup;
  AddTypes(lookup);
  // Kept from the first step on, because the lookup's step is given the lookup's dialog and still
  // has to reach the form under it. The form's loop is running all through the steps, so the
  // pointer stays good.
  QDialog* formDialog = nullptr;
  UserPlay play(driver);
  play.Then("form shown",
            [&](QDialog& d) {
              formDialog = &d;
              Click(WidgetOf<QPushButton>(d, "?LookupType"));
            })
      .Then("lookup over the form",
            [&](QDialog& d) {
              EXPECT_EQ(QApplication::activeModalWidget(), &d);
              EXPECT_TRUE(formDialog->isVisible());
              // The form waits for its lookup: a click on it does nothing.
              Click(WidgetOf<QPushButton>(*formDialog, "?OK"));
              DoubleClickRow(WidgetOf<QTreeView>(d, "?List"), 1);
            })
      .Then("type taken from the lookup", [&](QDialog& d) {
        EXPECT_EQ(&d, formDialog);
        EXPECT_EQ(Text(d, "?Type"), "RET");
        QTest::keyClick(&d, Qt::Key_Escape);
      });

  Events lookupEvents;
  Events events = RunWindow(form.window, [&](Window& w) {
    if (Is(w, event::kAccepted, "?LookupType")) {
      // The lookup's loop runs inside the form's handler, so the form takes no further event until
      // the lookup has returned.
      lookupEvents = RunWindow(lookup.window, [&](Window& l) {
        if (!Is(l, event::kAccepted, "?List")) return true;
        // Selection counts from 1 and the queue is indexed by the same number: the double-click on
        // the view's row 1 makes it 2, which is the RET row.
        form.type = std::string(lookup.rows[l["?List"].Selection()].type);
        return false;
      });
      // The lookup wrote to the form's bound variable, so the form has to be displayed again for
      // the step to find "RET" in ?Type.
      w.Display();
    }
    return !Is(w, event::kCloseWindow);
  });
  EXPECT_EQ(WithoutFocusEvents(lookupEvents),
            (Events{"OpenWindow", "NewSelection ?List", "Accepted ?List"}));
  // There is no Accepted ?OK here, which proves that the click on the form under the open lookup
  // did nothing.
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", "Accepted ?LookupType", "CloseWindow"}));
}

// Who posts the refresh while the list waits for the user.
struct Poster {
  const char* name;
  void (*post)(Window& window);
};

// GoogleTest finds this function by the argument's type and prints the poster's name where it
// would otherwise print the struct's raw bytes.
void PrintTo(const Poster& p, std::ostream* out) {
  *out << p.name;
}

class QtDriverWake : public ::testing::TestWithParam<Poster> {};

TEST_P(QtDriverWake, AnEventPostedWhileTheWindowWaitsIsTakenAtOnce) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  BrowseFixture f;
  UserPlay play(driver);
  // The step gives no user input of its own, so the posted event alone has to wake the waiting
  // window and end the loop.
  play.Then("list waits", [&](QDialog&) { GetParam().post(f.window); });
  Events events = RunWindow(f.window, [](Window& w) { return !Is(w, event::kBrowseRefresh); });
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", runtime::EventName(event::kBrowseRefresh)}));
}

// The last argument makes each poster's name the ending of its test's name, so the names must
// differ from one another and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Posters, QtDriverWake,
                         ::testing::Values(Poster{"AnotherThread",
                                                  [](Window& w) {
                                                    // The handle is fetched on the window's own thread
                                                    // and captured by value, so the other thread works
                                                    // with the handle and never touches the window.
                                                    std::thread other([handle = w.Handle()] {
                                                      handle.Post(event::kBrowseRefresh);
                                                    });
                                                    // Joining here means the event has been posted
                                                    // before the step ends, and the thread cannot
                                                    // outlive the window.
                                                    other.join();
                                                  }},
                                           Poster{"ATimerOfThisThread",
                                                  [](Window& w) {
                                                    // The event comes 20 ms later, after the step has
                                                    // returned. The captured reference is still good
                                                    // then, because the handler keeps the loop running
                                                    // until this very event.
                                                    QTimer::singleShot(20, [&w] {
                                                      w.Post(event::kBrowseRefresh);
                                                    });
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns in a group show their headers under one band with the group's header; the
// header grows to two rows while a group stands, and back when the groups go.
TEST(QtDriver, AListsColumnGroupsShowAboveTheirColumnsInTheirLanguage) {
  gui::testing::TestTranslator translator({{"Amounts", "Jumlah"}, {"Type", "Jenis"}});
  translator.SetIndonesian(true);
  QtDriver driver;
  runtime::DriverScope scope(driver);
  BrowseFixture f;
  AddTypes(f);
  f.window.SetTranslator(&translator);
  // The group's columns count from 1 and include both ends, so 2 to 3 means sections 1 and 2 of
  // the model; the first and last roles below give those section numbers.
  f.window["?List"].SetColumnGroups({{2, 3, "Amounts"}});
  int groupedHeight = 0;
  UserPlay play(driver);
  play.Then("grouped",
            [&](QDialog& d) {
              auto& view = WidgetOf<QTreeView>(d, "?List");
              QAbstractItemModel& m = *view.model();
              // Column 0 lies outside the group and has no group header at all, which is an
              // invalid value and not an empty text.
              EXPECT_FALSE(m.headerData(0, Qt::Horizontal, gui::QueueModel::kGroupHeaderRole).isValid());
              for (int section : {1, 2}) {
                EXPECT_EQ(m.headerData(section, Qt::Horizontal, gui::QueueModel::kGroupHeaderRole)
                              .toString(),
                          "Jumlah");
                EXPECT_EQ(m.headerData(section, Qt::Horizontal, gui::QueueModel::kGroupFirstRole),
                          QVariant(1));
                EXPECT_EQ(m.headerData(section, Qt::Horizontal, gui::QueueModel::kGroupLastRole),
                          QVariant(2));
              }
              // The translator was given no entry for this header, so it stays as written.
              EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Description");
              groupedHeight = view.header()->sizeHint().height();
              // The header paints its band without fault.
              EXPECT_FALSE(view.header()->grab().isNull());
              Click(WidgetOf<QPushButton>(d, "?Close"));
            })
      .Then("groups gone", [&](QDialog& d) {
        auto& view = WidgetOf<QTreeView>(d, "?List");
        EXPECT_FALSE(
            view.model()->headerData(1, Qt::Horizontal, gui::QueueModel::kGroupHeaderRole).isValid());
        EXPECT_LT(view.header()->sizeHint().height(), groupedHeight);
        // A header with a band has two rows, so it must be at least twice as high as the single
        // row left now that the groups are gone.
        EXPECT_GE(groupedHeight, 2 * view.header()->sizeHint().height());
        Click(WidgetOf<QPushButton>(d, "?Close"));
      });

  int closes = 0;
  RunWindow(f.window, [&](Window& w) {
    if (!Is(w, event::kAccepted, "?Close")) return true;
    w["?List"].SetColumnGroups({});
    w.Display();
    // The first Close takes the groups away and keeps the window open, as 1 < 2; the second ends
    // the loop, as 2 < 2 is false.
    return ++closes < 2;
  });
  EXPECT_EQ(closes, 2);
}

TEST(QtDriver, ASwitchOfLanguageShowsEveryOpenWindowInTheNewLanguage) {
  // The texts are matched whole, with the & that marks the shortcut letter, so a translation can
  // mark a letter of its own.
  gui::testing::TestTranslator translator({{"Fixture Types", "Jenis Transaksi"},
                                           {"Fixture Type", "Jenis"},
                                           {"&Search:", "&Cari:"},
                                           {"Description", "Keterangan"},
                                           {"&Insert", "&Tambah"},
                                           {"&Description:", "&Keterangan:"}});
  QtDriver driver;
  runtime::DriverScope scope(driver);
  BrowseFixture list;
  FormFixture form;
  list.window.SetTranslator(&translator);
  form.window.SetTranslator(&translator);
  UserPlay play(driver);
  play.Then("list in English",
            [&](QDialog& d) {
              EXPECT_EQ(d.windowTitle(), "Fixture Types");
              Click(WidgetOf<QPushButton>(d, "?Insert"));
            })
      .Then("form in English",
            [&](QDialog& d) {
              EXPECT_EQ(WidgetOf<QLabel>(d, "?Description:Prompt").text(), "&Description:");
              // The language changes while both windows are open, the form waiting for the user
              // and the list held in its handler, and the refresh has to reach both. The results
              // are looked at in the next step.
              translator.SetIndonesian(true);
              runtime::RefreshAllWindows();
            })
      .Then("form in Indonesian",
            [&](QDialog& d) {
              EXPECT_EQ(d.windowTitle(), "Jenis");
              EXPECT_EQ(WidgetOf<QLabel>(d, "?Description:Prompt").text(), "&Keterangan:");
              // The list below, which is not waiting, shows the new language as well.
              QDialog& below = *driver.DialogOf(list.window);
              EXPECT_EQ(below.windowTitle(), "Jenis Transaksi");
              EXPECT_EQ(WidgetOf<QPushButton>(below, "?Insert").text(), "&Tambah");
              QTest::keyClick(&d, Qt::Key_Escape);
            })
      .Then("list in Indonesian", [&](QDialog& d) {
        EXPECT_EQ(WidgetOf<QLabel>(d, "?Locator:Prompt").text(), "&Cari:");
        auto& view = WidgetOf<QTreeView>(d, "?List");
        EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Keterangan");
        Click(WidgetOf<QPushButton>(d, "?Close"));
      });

  RunWindow(list.window, [&](Window& w) {
    // The form runs inside the list's handler and ends at its own close-window event, which Escape
    // brings. The list's loop then goes on until its Close button.
    if (Is(w, event::kAccepted, "?Insert")) RunWindow(form.window);
    return !Is(w, event::kAccepted, "?Close");
  });
}

namespace {

// A list row that carries its own colours and icon. The brace lists given to rows.Add follow the
// order of these members, so a member moved or put in between changes what they fill. kColorNone
// gives the row no colour of its own, and icon 0 gives it no picture.
struct StateRow {
  core::CSTRING<6> type;
  core::LONG foreground = runtime::kColorNone, background = runtime::kColorNone;
  core::LONG selectedForeground = runtime::kColorNone, selectedBackground = runtime::kColorNone;
  core::CSTRING<11> state;
  core::LONG icon = 0;
};

}  // namespace

TEST(QtDriver, ListColoursIconsHeadersAndTheWindowSizeFollowTheModel) {
  QTemporaryDir images;
  QImage tick(16, 16, QImage::Format_ARGB32);
  tick.fill(Qt::darkGreen);
  ASSERT_TRUE(tick.save(images.filePath("Approved.png")));

  QtDriver driver;
  driver.Images().AddFolder(images.path().toStdString());
  runtime::DriverScope scope(driver);
  // The colour fields take no columns of their own: the checks below find the row's colours on
  // column 0 and the icon on column 1.
  runtime::Queue<StateRow> rows{{{"Type", &StateRow::type},
                                 {"Foreground", &StateRow::foreground},
                                 {"Background", &StateRow::background},
                                 {"SelectedForeground", &StateRow::selectedForeground},
                                 {"SelectedBackground", &StateRow::selectedBackground},
                                 {"State", &StateRow::state},
                                 {"Icon", &StateRow::icon}}};
  rows.Add({"INV", runtime::kColorRed, runtime::kColorWhite, runtime::kColorWhite,
            runtime::kColorBlue, "Approved", 1});
  rows.Add({"RET", runtime::kColorNone, runtime::kColorNone, runtime::kColorNone,
            runtime::kColorNone, "Open", 0});
  Window window("fixture$gui", "P1$STATEWINDOW");
  window["?States"].SetFrom(rows);
  // Icon number 1, which the INV row holds in its icon field, stands for this name. The ~ is not
  // part of the file's name.
  window["?States"].SetIconName(1, "~Approved.png");
  window.SetResizable(true, 300, 200);

  UserPlay play(driver);
  play.Then("states shown",
            [&](QDialog& d) {
              QAbstractItemModel& m = *WidgetOf<QTreeView>(d, "?States").model();
              EXPECT_EQ(m.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                        QColor(Qt::red));
              EXPECT_EQ(m.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                        QColor(Qt::white));
              EXPECT_EQ(m.index(0, 0)
                            .data(gui::QueueModel::kSelectedBackgroundRole)
                            .value<QBrush>()
                            .color(),
                        QColor(Qt::blue));
              // RET was added with kColorNone, so the model gives no brush, and the view's own
              // colour is left in force.
              EXPECT_FALSE(m.index(1, 0).data(Qt::ForegroundRole).isValid());
              EXPECT_FALSE(m.index(0, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
              EXPECT_FALSE(m.index(1, 1).data(Qt::DecorationRole).isValid());
              // 300 is the least width the window asked for; the layout may need more, so the
              // check is not for equality.
              EXPECT_GE(d.minimumWidth(), 300);
              Click(WidgetOf<QPushButton>(d, "?Close"));
            })
      .Then("rows, header and size changed", [&](QDialog& d) {
        QAbstractItemModel& m = *WidgetOf<QTreeView>(d, "?States").model();
        EXPECT_EQ(m.rowCount(), 3);
        EXPECT_EQ(m.index(2, 0).data().toString(), "ADJ");
        EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Approval");
        EXPECT_EQ(d.size(), QSize(640, 420));
        d.resize(700, 480);
      });

  Events events = RunWindow(window, [&](Window& w) {
    if (Is(w, event::kAccepted, "?Close")) {
      rows.Add({"ADJ", runtime::kColorNone, runtime::kColorNone, runtime::kColorNone,
                runtime::kColorNone, "Posted", 0});
      w["?States"].SetHeader(2, "Approval");
      w.SetSize(640, 420);
      w.Display();
    }
    // The loop ends at the first kSized, so the program's own SetSize above must not bring one:
    // the step after it still has to run, and its resize to 700 by 480 is the one recorded.
    return !Is(w, event::kSized);
  });
  // The user's resize reaches the window as its new size.
  EXPECT_EQ(window.Width(), 700);
  EXPECT_EQ(window.Height(), 480);
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", "Accepted ?Close", runtime::EventName(event::kSized)}));
}

TEST(QtDriver, TheToolbarShowsTheFramesButtonsTheWindowUses) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  BrowseFixture f;
  AddTypes(f);
  UserPlay play(driver);
  play.Then("toolbar shown", [&](QDialog& d) {
    auto& toolbar = WidgetOf<QToolBar>(d, "Toolbar");
    QStringList texts;
    for (QAction* a : toolbar.actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Top", "Page Down", "Insert"}));
    // The toolbar keeps the order in which the handler gave the buttons, so action 2 is Insert.
    // The click goes to the button widget that the toolbar made for that action.
    Click(*toolbar.widgetForAction(toolbar.actions()[2]));
  });
  Events events = RunWindow(f.window, [](Window& w) {
    if (Is(w, event::kOpenWindow)) {
      namespace toolbar = runtime::toolbar;
      // Set while the open-window event is handled, so the toolbar is filled before the step looks
      // at it.
      w.SetToolbarButtons({toolbar::kTop, toolbar::kPageDown, toolbar::kInsert});
    }
    return !Is(w, event::kAccepted);
  });
  // A toolbar button is no control of the window, so EventText finds no equate for it and writes
  // the button's number.
  EXPECT_EQ(WithoutFocusEvents(events),
            (Events{"OpenWindow", "Accepted " + std::to_string(runtime::toolbar::kInsert)}));
}

// A window the user may not resize takes the height its shown controls need: a group that
// hides gives its rows back and the buttons under it move up, and showing it again brings
// back the height and the buttons' place (the invoicing process's tax-invoice group).
TEST(QtDriver, AFixedWindowShrinksAndGrowsWithAGroupThatHidesAndShows) {
  QtDriver driver;
  runtime::DriverScope scope(driver);
  Window window("fixture$gui", "P1$GROUPWINDOW");
  int shownHeight = 0;
  int shownButtonTop = 0;
  // mapTo measures from the dialog's top edge whatever container holds the button, so readings
  // from different steps can be compared.
  auto buttonTop = [](QDialog& d) {
    QPushButton& button = WidgetOf<QPushButton>(d, "?Close");
    return button.mapTo(&d, QPoint(0, 0)).y();
  };

  UserPlay play(driver);
  play.Then("group shown",
            [&](QDialog& d) {
              // Sizes depend on the font and the style, so the later steps compare with these two
              // readings and not with fixed numbers.
              shownHeight = d.height();
              shownButtonTop = buttonTop(d);
              EXPECT_TRUE(WidgetOf<QLineEdit>(d, "?TaxNo").isVisible());
              Click(WidgetOf<QPushButton>(d, "?Create"));
            })
      .Then("group hidden",
            [&](QDialog& d) {
              EXPECT_FALSE(WidgetOf<QLineEdit>(d, "?TaxNo").isVisible());
              // The layout takes the change when the event loop next runs.
              EXPECT_TRUE(QTest::qWaitFor([&] { return d.height() < shownHeight; }, 2000));
              // Read after the wait above, since until the layout has run the button is still in
              // its old place.
              EXPECT_LT(buttonTop(d), shownButtonTop);
              Click(WidgetOf<QPushButton>(d, "?Create"));
            })
      .Then("group shown again", [&](QDialog& d) {
        // The height must come back exactly. The wait ends as soon as it does, and gives up after
        // 2000 ms.
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.height() == shownHeight; }, 2000));
        EXPECT_EQ(buttonTop(d), shownButtonTop);
        Click(WidgetOf<QPushButton>(d, "?Close"));
      });

  RunWindow(window, [&](Window& w) {
    if (Is(w, event::kAccepted, "?Create")) {
      // The one button turns the group's state over: the first click hides it and the second shows
      // it again.
      w["?Tax"].SetHidden(!w["?Tax"].Hidden());
      w.Display();
    }
    return !Is(w, event::kAccepted, "?Close");
  });
}

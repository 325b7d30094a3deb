#pragma once
// The user's part in a GUI test. Each time the Qt driver waits for the user, the next
// step runs inside the nested event loop and acts on the window's widgets with QTest, as
// a user would; the window is saved as a screenshot first. A step that leaves the window
// waiting for longer than a few seconds fails the test and closes the window, so a
// broken front end fails rather than hangs.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "gui/QtDriver.h"

// Qt texts in test failures as the text they hold.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace gui::testing {

// Saves the widget as <test>-<nn>-<name>.png in the GUI artefacts folder.
void Snapshot(QWidget& widget, const std::string& name);

// The first widget of the dialog named after the equate.
template <typename W>
W& WidgetOf(QDialog& dialog, const char* equate) {
  W* widget = dialog.findChild<W*>(QString::fromUtf8(equate));
  if (widget == nullptr) throw std::runtime_error(std::string("no widget for ") + equate);
  return *widget;
}

// Runs `answer` on the next modal dialog or popup menu of type W that comes up; fails the
// test when none does in time.
void WhenShown(const std::function<bool(QWidget&)>& isIt, std::function<void(QWidget&)> answer);

template <typename W>
void WhenShown(std::function<void(W&)> answer) {
  WhenShown([](QWidget& w) { return qobject_cast<W*>(&w) != nullptr; },
            [answer = std::move(answer)](QWidget& w) { answer(*qobject_cast<W*>(&w)); });
}

class UserPlay {
 public:
  using Step = std::function<void(QDialog& dialog)>;

  explicit UserPlay(QtDriver& driver);
  ~UserPlay();
  UserPlay(const UserPlay&) = delete;
  UserPlay& operator=(const UserPlay&) = delete;

  UserPlay& Then(std::string name, Step step);
  size_t Left() const { return steps_.size(); }

 private:
  struct Named {
    std::string name;
    Step step;
  };
  void Waiting(runtime::Window* window);
  void Play(size_t wait, QPointer<QDialog> dialog);

  QtDriver& driver_;
  std::unique_ptr<QObject> context_;
  std::deque<Named> steps_;
  size_t waits_ = 0;
};

}  // namespace gui::testing

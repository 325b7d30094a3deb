#include "gui/QtDriver.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "gui/QtText.h"
#include "gui/ShowMessage.h"
#include "gui/ShowPopup.h"
#include "gui/WindowView.h"
#include "platform/runtime/MessageBox.h"

namespace gui {

using runtime::UserAction;
using runtime::Window;

namespace {
constexpr std::chrono::milliseconds kNoWait{0};
}

QtDriver::QtDriver(QObject* parent) : QObject(parent) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    throw std::logic_error("the Qt front end needs a QApplication");
  }
  CheckThread("made");
  // Keys reach the window before its widgets, as the runtime's alerted keys do.
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (WindowView* view = ViewOfWidget(now)) view->FocusMoved(now);
  });
}

QtDriver::~QtDriver() {
  qApp->removeEventFilter(this);
  stack_.clear();
  views_.clear();
}

void QtDriver::CheckThread(const char* what) const {
  if (QThread::currentThread() != thread()) {
    throw std::logic_error(std::string("the Qt front end works on the GUI thread only; it was ") +
                           what + " on another");
  }
}

WindowView* QtDriver::Find(const Window* window) const {
  auto it = views_.find(window);
  return it != views_.end() ? it->second.get() : nullptr;
}

WindowView* QtDriver::ViewOfWidget(const QWidget* widget) const {
  if (widget == nullptr) return nullptr;
  const QWidget* dialog = widget->window();
  for (WindowView* view : stack_) {
    if (view == dialog) return view;
  }
  return nullptr;
}

QWidget* QtDriver::ParentFor(const Window* window) const {
  if (WindowView* view = Find(window)) return view;
  if (!stack_.empty()) return stack_.back();
  return QApplication::activeWindow();
}

QDialog* QtDriver::DialogOf(const Window& window) const {
  return Find(&window);
}

void QtDriver::RefreshTexts() {
  for (WindowView* view : stack_) view->ShowTexts();
}

void QtDriver::DropAllPendingActions() {
  for (WindowView* view : stack_) view->DropPendingActions();
}

UserAction QtDriver::NextAction(Window& window) {
  CheckThread("asked for the user's action");
  for (;;) {
    WindowView* view = Find(&window);
    if (view == nullptr) {
      throw std::logic_error("the Qt front end shows no window " + window.Label());
    }
    if (auto action = view->TakeAction()) return *action;
    if (view->TakeWake()) return UserAction::Woken();
    if (window.WaitForPostedEvent(kNoWait)) return UserAction::Woken();

    QEventLoop loop;
    view->SetWaitingLoop(&loop);
    // An event posted on this thread while the loop runs (by a timer, by the host)
    // wakes no driver: it is seen before the loop goes to sleep.
    auto idle = connect(QAbstractEventDispatcher::instance(),
                        &QAbstractEventDispatcher::aboutToBlock, &loop, [this, &window] {
                          WindowView* waiting = Find(&window);
                          if (waiting != nullptr && window.WaitForPostedEvent(kNoWait)) {
                            waiting->WakeUp();
                          }
                        });
    emit WaitingForUser(&window);
    loop.exec();
    disconnect(idle);
    if (WindowView* still = Find(&window)) {
      still->SetWaitingLoop(nullptr);
    } else {
      return UserAction::Woken();
    }
  }
}

void QtDriver::Wake(Window& window) {
  // From any thread: the wake is handed to the GUI thread, where the window's view is
  // looked up again, as the window may have closed in between.
  const Window* key = &window;
  QMetaObject::invokeMethod(
      this,
      [this, key] {
        if (WindowView* view = Find(key)) view->WakeUp();
      },
      Qt::QueuedConnection);
}

void QtDriver::ActionRefused(Window& window, const UserAction& action, const std::string& why) {
  WindowView* view = Find(&window);
  if (view != nullptr) {
    view->Refused(action);
    // A refused text says why; the other refusals are of controls the user sees are
    // not there to use.
    if (action.kind == UserAction::Kind::Type) view->ShowStatus(ToQString(why));
  }
  QApplication::beep();
}

void QtDriver::InputRejected(Window& window, runtime::Control&, const std::string& why) {
  if (WindowView* view = Find(&window)) view->ShowStatus(ToQString(why));
  QApplication::beep();
}

int QtDriver::Message(const runtime::MessageBox& box) {
  CheckThread("asked to show a message");
  DropAllPendingActions();
  return ShowOver(box, ParentFor(box.window));
}

int QtDriver::ShowOver(const runtime::MessageBox& box, QWidget* parent) {
  int chosen = ShowMessage(box, parent);
  // The window under the box takes the user's input again, whatever the window system
  // activates once the box has gone.
  if (parent != nullptr) parent->activateWindow();
  return chosen;
}

bool QtDriver::Stop(const std::string& text, Window* window) {
  CheckThread("asked to show the stop prompt");
  DropAllPendingActions();
  auto shown = [window](const char* t) {
    return window != nullptr ? window->Translate(t) : std::string(t);
  };
  runtime::MessageBox box;
  box.text = text;
  box.caption = shown("Stop");
  box.icon = runtime::icon::kHand;
  box.buttons = runtime::button::kAbort | runtime::button::kIgnore;
  box.defaultButton = runtime::button::kAbort;
  box.buttonTexts = {shown("&Abort"), shown("&Ignore")};
  box.window = window;
  return ShowOver(box, ParentFor(window)) == runtime::button::kAbort;
}

int QtDriver::Popup(const std::vector<std::string>& entries, Window* window) {
  CheckThread("asked to show a popup menu");
  DropAllPendingActions();
  return ShowPopup(entries, ParentFor(window));
}

void QtDriver::WindowOpened(Window& window) {
  CheckThread("asked to show a window");
  if (Find(&window) != nullptr) return;
  QWidget* below = ParentFor(nullptr);
  auto view = std::make_unique<WindowView>(window, images_);
  WindowView* shown = view.get();
  // Input meant for the windows below is not taken once this one has come up.
  DropAllPendingActions();
  views_.emplace(&window, std::move(view));
  stack_.push_back(shown);
  if (below != nullptr) {
    // Kept above the window that opened it, and centred over it, without Qt owning it.
    shown->winId();
    if (below->windowHandle() != nullptr) {
      shown->windowHandle()->setTransientParent(below->windowHandle());
    }
    if (window.Width() <= 0) shown->adjustSize();
    shown->move(below->frameGeometry().center() - shown->rect().center());
  }
  shown->show();
  shown->activateWindow();
}

void QtDriver::WindowClosed(Window& window) {
  auto it = views_.find(&window);
  if (it == views_.end()) return;
  std::erase(stack_, it->second.get());
  // Out of the map first: the focus moving on while the dialog goes finds only the
  // windows that stay.
  auto node = views_.extract(it);
  node.mapped().reset();
  if (!stack_.empty()) stack_.back()->activateWindow();
}

void QtDriver::WindowChanged(Window& window, runtime::WindowChange change) {
  // The language is the process's: when one window shows new texts, the windows below
  // it, which are not taking events now, show them too.
  if (change == runtime::WindowChange::Texts) {
    RefreshTexts();
    return;
  }
  if (WindowView* view = Find(&window)) view->ShowWindowChange(change);
}

void QtDriver::ControlChanged(Window& window, runtime::Control& control, unsigned changes) {
  if (WindowView* view = Find(&window)) view->ShowControl(control, changes);
}

bool QtDriver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  WindowView* view = ViewOfWidget(static_cast<QWidget*>(watched));
  return view != nullptr && view->TakeKey(*static_cast<QKeyEvent*>(event));
}

}  // namespace gui

#pragma once
// The desktop front end of the window runtime: each open window is a Qt dialog laid out
// from its resource (WindowView), the window's event loop waits for the user in a nested
// Qt event loop (so a lookup opened from a form nests inside it), widget signals become
// the runtime's user actions, the model's changes reach the widgets, and message boxes,
// the stop prompt and popup menus are Qt's. Made on the GUI thread after the QApplication
// and used there; only Wake may be called from other threads.

#include <QObject>
#include <map>
#include <memory>

#include "gui/ImageLibrary.h"
#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Window.h"

class QDialog;

namespace gui {

class WindowView;

class QtDriver : public QObject, public runtime::UiDriver {
  Q_OBJECT

 public:
  explicit QtDriver(QObject* parent = nullptr);
  ~QtDriver() override;
  QtDriver(const QtDriver&) = delete;
  QtDriver& operator=(const QtDriver&) = delete;

  // Where the images windows name are found.
  ImageLibrary& Images() { return images_; }
  // Has every open window show its texts again through its translator: after the
  // language changed, also the windows that are not waiting for the user.
  void RefreshTexts();
  // The dialog that shows the window, or none.
  QDialog* DialogOf(const runtime::Window& window) const;

  runtime::UserAction NextAction(runtime::Window& window) override;
  void Wake(runtime::Window& window) override;
  void ActionRefused(runtime::Window& window, const runtime::UserAction& action,
                     const std::string& why) override;
  void InputRejected(runtime::Window& window, runtime::Control& control,
                     const std::string& why) override;
  int Message(const runtime::MessageBox& box) override;
  bool Stop(const std::string& text, runtime::Window* window) override;
  int Popup(const std::vector<std::string>& entries, runtime::Window* window) override;
  void WindowOpened(runtime::Window& window) override;
  void WindowClosed(runtime::Window& window) override;
  void WindowChanged(runtime::Window& window, runtime::WindowChange change) override;
  void ControlChanged(runtime::Window& window, runtime::Control& control,
                      unsigned changes) override;

 signals:
  // The window's event loop now waits for the user (its nested loop runs).
  void WaitingForUser(runtime::Window* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowView* Find(const runtime::Window* window) const;
  WindowView* ViewOfWidget(const QWidget* widget) const;
  QWidget* ParentFor(const runtime::Window* window) const;
  // Shows the message box over the parent, which is active again afterwards.
  int ShowOver(const runtime::MessageBox& box, QWidget* parent);
  void DropAllPendingActions();
  void CheckThread(const char* what) const;

  ImageLibrary images_;
  std::map<const runtime::Window*, std::unique_ptr<WindowView>> views_;
  std::vector<WindowView*> stack_;  // oldest first
};

}  // namespace gui

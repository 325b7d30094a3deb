#pragma once
// One open window of the runtime shown as a Qt dialog: the control views laid out from
// the window's resource under the toolbar buttons the window uses, above a status line,
// the actions the user took that the window's event loop has not yet taken, and the
// model's changes shown again. Made, fed and destroyed by QtDriver on the GUI thread.

#include <QDialog>
#include <QEventLoop>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/UiDriver.h"
#include "platform/runtime/Window.h"

class QKeyEvent;
class QStatusBar;
class QToolBar;

namespace gui {

class ControlView;
class ImageLibrary;

class WindowView : public QDialog {
 public:
  WindowView(runtime::Window& window, const ImageLibrary& images);
  ~WindowView() override;

  runtime::Window& GetWindow() const { return window_; }
  ControlView* ViewOf(int number) const;
  const ImageLibrary& Images() const { return images_; }

  // The user's input as actions for the window's event loop, oldest first. An action
  // ends the wait of the loop that waits for the user.
  void Act(const runtime::UserAction& action);
  std::optional<runtime::UserAction> TakeAction();
  // Input given before a message or another window came up in between is dropped, as
  // a click that a message box took away.
  void DropPendingActions();
  // Ends a wait with no action: an event was posted to the window.
  void WakeUp();
  bool TakeWake();
  void SetWaitingLoop(QEventLoop* loop) { loop_ = loop; }

  // The model's changes.
  void ShowControl(runtime::Control& control, unsigned changes);
  void ShowWindowChange(runtime::WindowChange change);
  // Every caption, text, tip and header again, through the window's translator.
  void ShowTexts();
  // The runtime refused an action: the control shows the model's state again.
  void Refused(const runtime::UserAction& action);
  // A line at the foot of the window that tells the user why an input was refused;
  // hidden while empty, and emptied by the user's next action.
  void ShowStatus(const QString& text);

  // Keys and focus changes of the dialog's widgets, from the driver's filter. TakeKey
  // is true when the key went to the window rather than to the widget.
  bool TakeKey(const QKeyEvent& event);
  void FocusMoved(QWidget* now);

  // While the model's changes are shown, the widgets' signals are not the user's.
  bool Applying() const { return applying_ > 0 || closing_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class ApplyingScope;

  void ShowCaption();
  void ShowToolbar();
  void ShowSize();
  void ShowFocus();
  ControlView* ViewOwning(QWidget* widget) const;
  bool RuntimeTakesKey(int code, const ControlView* focus, bool& pressesFocus) const;

  runtime::Window& window_;
  const ImageLibrary& images_;
  QWidget* content_ = nullptr;
  QToolBar* toolbar_ = nullptr;                      // the frame's record buttons the window uses
  QStatusBar* status_ = nullptr;
  std::vector<std::unique_ptr<ControlView>> views_;  // by control number - 1
  std::deque<runtime::UserAction> pending_;
  bool woken_ = false;
  QEventLoop* loop_ = nullptr;
  int applying_ = 0;
  bool closing_ = false;
  ControlView* focusView_ = nullptr;
  QSize lastSize_;
};

}  // namespace gui

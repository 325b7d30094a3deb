#pragma once
// What shows one control of a window: the widget made for the control's kind, the
// user's input on it turned into runtime actions, and the model's changes shown on it
// again. One subclass per kind of widget; made by MakeControlView, owned by the
// WindowView. Used on the GUI thread only.

#include <QWidget>

#include "platform/runtime/Control.h"
#include "platform/runtime/UiDriver.h"

namespace gui {

class ImageLibrary;
class WindowView;

class ControlView {
 public:
  ControlView(runtime::Control& control, WindowView& window);
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  runtime::Control& GetControl() const { return control_; }
  int Number() const { return control_.Number(); }
  // The widget the layout places; named after the control's equate.
  QWidget* Widget() const { return widget_; }
  // Where the layout places the controls inside this one (containers only).
  virtual QWidget* ChildArea() const { return nullptr; }
  // The widget a prompt before the control leads to with its access key.
  virtual QWidget* FocusWidget() const { return widget_; }
  // The control the window's focus is on while Qt's focus is in this widget.
  virtual int FocusNumber() const { return Number(); }

  // Shows what changed (runtime::change bits; ~0u shows everything).
  void Show(unsigned changes);
  // Sends what the user typed and has not yet sent.
  virtual void CommitInput() {}
  // Enter stays in the control (a multi-line text) rather than going to the window.
  virtual bool KeepsEnter() const { return false; }
  // Enter on the control presses it (a button with the focus).
  virtual bool PressesOnEnter() const { return false; }
  // Qt's focus follows the window's focus to the control.
  virtual void TakeFocus();
  // Tells the user why the control refused what was typed: the window's status text,
  // and a beep.
  void ShowRefusal(const std::string& why) const;

 protected:
  void SetWidget(QWidget* widget);
  void Act(const runtime::UserAction& action) const;
  // True while the model's changes are being shown: a widget's signals are then not the
  // user's, and its handlers send no action.
  bool Applying() const;
  WindowView& Window() const { return window_; }
  const ImageLibrary& Images() const;

  virtual void ShowList() {}
  virtual void ShowPicture() {}
  virtual void ShowValue() {}
  virtual void ShowSelection() {}
  // Enabled, hidden and skipped; subclasses add read-only where the widget has it.
  virtual void ShowState();
  // The tip; subclasses add their captions.
  virtual void ShowTexts();
  virtual void ShowColours();

 private:
  runtime::Control& control_;
  WindowView& window_;
  QWidget* widget_ = nullptr;
  Qt::FocusPolicy focusPolicy_ = Qt::NoFocus;  // the widget's own, which skip narrows
};

}  // namespace gui

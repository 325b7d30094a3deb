#include "gui/WindowView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "gui/ControlView.h"
#include "gui/ImageLibrary.h"
#include "gui/LayOutControls.h"
#include "gui/MakeControlView.h"
#include "gui/QtText.h"
#include "gui/RuntimeKey.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ToolbarButtons.h"

namespace gui {

namespace key = runtime::key;
using runtime::UserAction;

namespace {

// "PageUp" reads "Page Up" on its button.
std::string ToolbarButtonText(std::string_view name) {
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && name[i] >= 'A' && name[i] <= 'Z') text += ' ';
    text += name[i];
  }
  return text;
}

}  // namespace

// Marks the time the model's changes are shown, so that the signals the widgets emit
// meanwhile are not taken for the user's input.
class WindowView::ApplyingScope {
 public:
  explicit ApplyingScope(WindowView& view) : view_(view) { ++view_.applying_; }
  ~ApplyingScope() { --view_.applying_; }
  ApplyingScope(const ApplyingScope&) = delete;
  ApplyingScope& operator=(const ApplyingScope&) = delete;

 private:
  WindowView& view_;
};

WindowView::WindowView(runtime::Window& window, const ImageLibrary& images)
    : window_(window), images_(images) {
  setObjectName(ToQString(window.Label()));
  // The window that called this one waits for it, as the runtime's windows do.
  setWindowModality(Qt::ApplicationModal);
  content_ = new QWidget(this);
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("Toolbar"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setMenuBar(toolbar_);
  outer->addWidget(content_);
  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("StatusText"));
  status_->setSizeGripEnabled(false);
  status_->hide();
  outer->addWidget(status_);

  ApplyingScope applying(*this);
  std::vector<runtime::Control*> topLevel;
  for (const auto& control : window.Controls()) {
    // A control's parent comes before it, so a tab or a radio finds its sheet or option.
    views_.push_back(MakeControlView(*control, *this));
    if (control->Parent() == nullptr) topLevel.push_back(control.get());
  }
  LayOutControls(*this, *content_, topLevel);
  for (const auto& view : views_) view->Show(~0u);
  ShowCaption();
  ShowToolbar();
  ShowSize();
}

WindowView::~WindowView() {
  // The widgets go first, while their views still exist; nothing they signal on the way
  // out is taken for input.
  closing_ = true;
  delete toolbar_;
  delete content_;
  views_.clear();
}

ControlView* WindowView::ViewOf(int number) const {
  if (number < 1 || number > static_cast<int>(views_.size())) return nullptr;
  return views_[static_cast<size_t>(number - 1)].get();
}

void WindowView::Act(const UserAction& action) {
  if (closing_) return;
  if (action.kind != UserAction::Kind::Resize) ShowStatus(QString());
  // Only the last size of a drag matters.
  if (action.kind == UserAction::Kind::Resize && !pending_.empty() &&
      pending_.back().kind == UserAction::Kind::Resize) {
    pending_.back() = action;
  } else {
    pending_.push_back(action);
  }
  if (loop_ != nullptr) loop_->quit();
}

std::optional<UserAction> WindowView::TakeAction() {
  if (pending_.empty()) return std::nullopt;
  UserAction action = pending_.front();
  pending_.pop_front();
  return action;
}

void WindowView::DropPendingActions() {
  pending_.clear();
}

void WindowView::WakeUp() {
  woken_ = true;
  if (loop_ != nullptr) loop_->quit();
}

bool WindowView::TakeWake() {
  return std::exchange(woken_, false);
}

void WindowView::ShowControl(runtime::Control& control, unsigned changes) {
  ApplyingScope applying(*this);
  if (ControlView* view = ViewOf(control.Number())) view->Show(changes);
}

void WindowView::ShowWindowChange(runtime::WindowChange change) {
  ApplyingScope applying(*this);
  switch (change) {
    case runtime::WindowChange::Caption:
    case runtime::WindowChange::Icon:
      ShowCaption();
      break;
    case runtime::WindowChange::Size:
      ShowSize();
      break;
    case runtime::WindowChange::Focus:
      ShowFocus();
      break;
    case runtime::WindowChange::Texts:
      ShowTexts();
      break;
    case runtime::WindowChange::Toolbar:
      ShowToolbar();
      break;
  }
}

void WindowView::ShowTexts() {
  ApplyingScope applying(*this);
  ShowCaption();
  ShowToolbar();
  for (const auto& view : views_) view->Show(runtime::change::kText);
}

void WindowView::Refused(const UserAction& action) {
  ApplyingScope applying(*this);
  ControlView* view = ViewOf(action.control);
  if (view == nullptr) return;
  view->Show(~0u);
  // A refused radio or tab leaves its option or sheet as it was.
  if (runtime::Control* parent = view->GetControl().Parent()) {
    if (ControlView* parentView = ViewOf(parent->Number())) parentView->Show(~0u);
  }
}

void WindowView::ShowStatus(const QString& text) {
  status_->showMessage(text);
  status_->setVisible(!text.isEmpty());
}

void WindowView::ShowCaption() {
  setWindowTitle(ToQString(window_.ShownCaption()));
  setWindowIcon(images_.Icon(window_.Icon()));
}

void WindowView::ShowToolbar() {
  toolbar_->clear();
  for (int button : window_.ToolbarButtons()) {
    std::string_view name = runtime::ToolbarButtonName(button);
    QAction* action = toolbar_->addAction(images_.Icon(name),
                                          ToQString(window_.Translate(ToolbarButtonText(name))));
    action->setObjectName(ToQString(name));
    connect(action, &QAction::triggered, this, [this, button] {
      if (!Applying()) Act(UserAction::ToolbarButton(button));
    });
  }
  toolbar_->setVisible(!window_.ToolbarButtons().empty());
}

void WindowView::ShowSize() {
  if (window_.Resizable()) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setSizeGripEnabled(true);
    QSize least = layout()->minimumSize();
    setMinimumSize(std::max(least.width(), window_.MinWidth()),
                   std::max(least.height(), window_.MinHeight()));
    if (window_.Width() > 0 && window_.Height() > 0) resize(window_.Width(), window_.Height());
  } else {
    // A window the user may not resize keeps the size its controls need.
    setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
}

void WindowView::ShowFocus() {
  if (ControlView* view = ViewOf(window_.FocusField())) view->TakeFocus();
}

ControlView* WindowView::ViewOwning(QWidget* widget) const {
  for (QWidget* w = widget; w != nullptr && w != this; w = w->parentWidget()) {
    for (const auto& view : views_) {
      if (view->Widget() == w || view->FocusWidget() == w) return view.get();
    }
  }
  return nullptr;
}

void WindowView::FocusMoved(QWidget* now) {
  if (closing_) return;
  ControlView* view = ViewOwning(now);
  if (view == focusView_) return;
  ControlView* left = std::exchange(focusView_, view);
  // Leaving a field sends what was typed there, whoever moved the focus.
  if (left != nullptr) left->CommitInput();
  if (Applying() || view == nullptr) return;
  if (view->FocusNumber() != window_.FocusField()) Act(UserAction::FocusOn(view->FocusNumber()));
}

bool WindowView::RuntimeTakesKey(int code, const ControlView* focus, bool& pressesFocus) const {
  pressesFocus = false;
  const runtime::Control* control = focus != nullptr ? &focus->GetControl() : nullptr;
  if (window_.IsAlerted(code) || (control != nullptr && control->IsAlerted(code))) return true;
  for (const auto& c : window_.Controls()) {
    const auto& keys = c->Keys();
    if (std::find(keys.begin(), keys.end(), code) != keys.end() && c->IsVisible() &&
        c->IsEnabled()) {
      return true;
    }
  }
  if (code == key::kEsc) return true;
  if (code == key::kEnter) {
    if (focus != nullptr && focus->KeepsEnter()) return false;
    pressesFocus = focus != nullptr && focus->PressesOnEnter();
    return true;
  }
  return false;
}

bool WindowView::TakeKey(const QKeyEvent& event) {
  if (closing_) return false;
  std::optional<int> code = RuntimeKey(event.key(), event.modifiers());
  if (!code) return false;
  ControlView* focus = ViewOwning(QApplication::focusWidget());
  bool pressesFocus = false;
  if (!RuntimeTakesKey(*code, focus, pressesFocus)) return false;
  if (pressesFocus) {
    Act(UserAction::PressButton(focus->Number()));
    return true;
  }
  // Escape leaves what was typed; every other key of the window takes it first.
  if (*code != key::kEsc && focus != nullptr) focus->CommitInput();
  Act(UserAction::PressKey(*code, focus != nullptr ? focus->FocusNumber() : 0));
  return true;
}

void WindowView::closeEvent(QCloseEvent* event) {
  // The window decides whether it closes; the close box only asks.
  event->ignore();
  Act(UserAction::CloseWindow());
}

void WindowView::reject() {
  Act(UserAction::CloseWindow());
}

void WindowView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  lastSize_ = size();
}

void WindowView::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  QSize before = std::exchange(lastSize_, event->size());
  if (Applying() || !isVisible() || !window_.Resizable() || !before.isValid() ||
      before == lastSize_) {
    return;
  }
  Act(UserAction::ResizeTo(lastSize_.width(), lastSize_.height()));
}

}  // namespace gui

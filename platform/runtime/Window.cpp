#include "platform/runtime/Window.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/core/Text.h"
#include "platform/runtime/EventQueue.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ResourceLibrary.h"
#include "platform/runtime/TextTranslator.h"
#include "platform/runtime/ToolbarButtons.h"

namespace runtime {

namespace {

// Every open window of the process, so that other threads can find one to post to.
struct OpenRegistry {
  std::mutex mutex;
  std::vector<std::shared_ptr<EventQueue>> queues;
};

OpenRegistry& Registry() {
  static OpenRegistry registry;
  return registry;
}

std::vector<Window*>& ThreadWindows() {
  thread_local std::vector<Window*> windows;
  return windows;
}

bool IsListLike(ControlKind kind) {
  return kind == ControlKind::List || kind == ControlKind::DropList || kind == ControlKind::Combo;
}

bool IsTyped(ControlKind kind) {
  return kind == ControlKind::Entry || kind == ControlKind::Text || kind == ControlKind::Spin ||
         kind == ControlKind::Combo;
}

std::string Describe(const Control& c) {
  return c.Equate().empty() ? "control " + std::to_string(c.Number()) : c.Equate();
}

}  // namespace

bool WindowHandle::Post(int event, int control) const {
  return queue_ && queue_->Post(WindowEvent{event, control, 0, false});
}

bool WindowHandle::IsOpen() const {
  return queue_ && queue_->IsOpen();
}
std::string WindowHandle::Caption() const {
  return queue_ ? queue_->Caption() : "";
}
std::string WindowHandle::Label() const {
  return queue_ ? queue_->Label() : "";
}
std::string WindowHandle::Resource() const {
  return queue_ ? queue_->Resource() : "";
}

std::vector<WindowHandle> OpenWindows() {
  OpenRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  std::vector<WindowHandle> handles;
  for (const auto& q : r.queues) handles.emplace_back(q);
  return handles;
}

std::optional<WindowHandle> FindOpenWindow(std::string_view name) {
  std::vector<WindowHandle> all = OpenWindows();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (it->Caption() == name || core::EqualsIgnoreCase(it->Label(), name) ||
        core::EqualsIgnoreCase(it->Resource(), name)) {
      return *it;
    }
  }
  return std::nullopt;
}

Window* TopWindow() {
  auto& windows = ThreadWindows();
  return windows.empty() ? nullptr : windows.back();
}

void RefreshAllWindows() {
  // An event numbered 0 only wakes the loop, which then shows the new texts.
  for (const WindowHandle& h : OpenWindows()) h.Post(0);
}

Window::Window(const WindowDefinition& definition)
    : resource_(definition.resource),
      label_(definition.label),
      caption_(definition.caption),
      icon_(definition.icon),
      alerts_(definition.alerts),
      queue_(std::make_shared<EventQueue>(definition.resource, definition.label)) {
  CollectControls(definition);
  queue_->SetCaption(caption_);
}

Window::Window(std::string_view resource, std::string_view label)
    : Window(ResourceLibrary::Instance().Window(resource, label)) {}

Window::~Window() {
  Close();
}

void Window::CollectControls(const WindowDefinition& definition) {
  controls_.reserve(definition.controls.size());
  for (size_t i = 0; i < definition.controls.size(); ++i) {
    controls_.push_back(
        std::make_unique<Control>(*this, static_cast<int>(i + 1), definition.controls[i]));
  }
  for (size_t i = 0; i < definition.controls.size(); ++i) {
    int parent = definition.controls[i].parent;
    if (parent < 0) continue;
    controls_[i]->parent_ = controls_[static_cast<size_t>(parent)].get();
    controls_[static_cast<size_t>(parent)]->children_.push_back(controls_[i].get());
  }
}

void Window::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  queue_->SetCaption(ShownCaption());
  NotifyWindow(WindowChange::Caption);
}

std::string Window::ShownCaption() const {
  return Translate(caption_);
}

void Window::SetIcon(std::string icon) {
  if (icon == icon_) return;
  icon_ = std::move(icon);
  NotifyWindow(WindowChange::Icon);
}

void Window::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  NotifyWindow(WindowChange::Size);
}

void Window::SetResizable(bool resizable, int minWidth, int minHeight) {
  resizable_ = resizable;
  minWidth_ = minWidth;
  minHeight_ = minHeight;
  NotifyWindow(WindowChange::Size);
}

void Window::SetToolbarButtons(std::vector<int> buttons) {
  if (buttons == toolbarButtons_) return;
  toolbarButtons_ = std::move(buttons);
  NotifyWindow(WindowChange::Toolbar);
}

Control& Window::At(int number) const {
  Control* c = FindNumber(number);
  if (c == nullptr) {
    throw std::out_of_range("window " + label_ + " of " + resource_ + " has no control " +
                            std::to_string(number));
  }
  return *c;
}

Control& Window::operator[](std::string_view equate) const {
  Control* c = Find(equate);
  if (c == nullptr) {
    throw std::out_of_range("window " + label_ + " of " + resource_ + " has no control " +
                            std::string(equate));
  }
  return *c;
}

Control* Window::Find(std::string_view equate) const {
  for (const auto& c : controls_) {
    if (core::EqualsIgnoreCase(c->Equate(), equate)) return c.get();
  }
  return nullptr;
}

Control* Window::FindNumber(int number) const {
  if (number < 1 || number > static_cast<int>(controls_.size())) return nullptr;
  return controls_[static_cast<size_t>(number - 1)].get();
}

void Window::BindVariable(std::string_view use, const Variable& variable) {
  bool bound = false;
  for (const auto& c : controls_) {
    if (!c->UseName().empty() && core::EqualsIgnoreCase(c->UseName(), use)) {
      c->Bind(variable);
      bound = true;
    }
  }
  if (!bound) {
    throw std::invalid_argument("window " + label_ + " of " + resource_ + " has no control using " +
                                std::string(use));
  }
}

bool Window::UsesName(std::string_view use) const {
  return std::any_of(controls_.begin(), controls_.end(), [&](const auto& c) {
    return !c->UseName().empty() && core::EqualsIgnoreCase(c->UseName(), use);
  });
}

void Window::Open() {
  if (open_) return;
  driver_ = CurrentDriver();
  if (driver_ == nullptr) {
    throw std::logic_error("no UI driver on this thread to open window " + label_ + " of " +
                           resource_);
  }
  open_ = true;
  ThreadWindows().push_back(this);
  queue_->SetCaption(ShownCaption());
  queue_->Open(
      *this, *driver_,
      {WindowEvent{event::kOpenWindow, 0, 0, false}, WindowEvent{event::kGainFocus, 0, 0, false}});
  {
    OpenRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    r.queues.push_back(queue_);
  }
  driver_->WindowOpened(*this);
}

void Window::Close() {
  if (!open_) return;
  open_ = false;
  acceptAll_ = false;
  queue_->Close();
  {
    OpenRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.queues, queue_);
  }
  auto& windows = ThreadWindows();
  bool wasTop = !windows.empty() && windows.back() == this;
  std::erase(windows, this);
  driver_->WindowClosed(*this);
  // The window below takes the focus back, as it does when a dialog over it closes.
  if (wasTop && !windows.empty()) windows.back()->Post(event::kGainFocus);
}

void Window::Post(int eventNumber, int control) {
  queue_->Post(WindowEvent{eventNumber, control, 0, false});
}

void Window::Enqueue(WindowEvent e) {
  queue_->Post(e);
}

bool Window::WaitForPostedEvent(std::chrono::milliseconds timeout) const {
  return queue_->WaitForEvent(timeout);
}

bool Window::WaitForPostFromAnotherThread(std::chrono::milliseconds timeout) const {
  return queue_->WaitForPostFromAnotherThread(timeout);
}

bool Window::Accept() {
  while (open_) {
    if (translator_ != nullptr && translator_->Generation() != shownGeneration_) RefreshTexts();
    std::optional<WindowEvent> e = queue_->TryPop();
    if (!e && acceptAll_) e = NextAcceptAllEvent();
    if (!e) {
      UserAction action = driver_->NextAction(*this);
      if (!open_) break;
      if (auto why = Apply(action)) driver_->ActionRefused(*this, action, *why);
      continue;
    }
    if (e->number == 0) continue;
    if (e->number == event::kAccepted) {
      Control* c = FindNumber(e->control);
      if (c != nullptr && c->HasPendingInput()) {
        if (auto why = c->TakeInput()) {
          // What the user typed does not read under the field's picture or does not fit
          // its variable: the field keeps it, and the user learns why.
          e->number = event::kRejected;
          driver_->InputRejected(*this, *c, *why);
          if (acceptAll_) EndAcceptAll();
        }
      }
    }
    current_ = *e;
    return true;
  }
  return false;
}

std::optional<WindowEvent> Window::NextAcceptAllEvent() {
  while (acceptAllNext_ < controls_.size()) {
    Control& c = *controls_[acceptAllNext_++];
    // Fields on a tab that is not in front take part; hidden and disabled ones do not.
    if (!TakesInput(c.Kind()) || c.IsHiddenInWindow() || !c.IsEnabled()) continue;
    if (c.Required() && core::Trim(c.ScreenText()).empty()) {
      EndAcceptAll();
      Select(c.Number());
      return std::nullopt;
    }
    return WindowEvent{event::kAccepted, c.Number(), 0, true};
  }
  acceptAll_ = false;
  return WindowEvent{event::kCompleted, 0, 0, true};
}

void Window::StartAcceptAll() {
  acceptAll_ = true;
  acceptAllNext_ = 0;
}

void Window::EndAcceptAll() {
  acceptAll_ = false;
}

void Window::Display(int control) {
  if (control == 0) {
    for (const auto& c : controls_) c->Refresh();
    return;
  }
  Control& c = At(control);
  c.Refresh();
  for (Control* child : c.Children()) Display(child->Number());
}

void Window::Update(int control) {
  if (control == 0) {
    for (const auto& c : controls_) c->TakeInput();
    return;
  }
  Control& c = At(control);
  c.TakeInput();
  for (Control* child : c.Children()) Update(child->Number());
}

void Window::Select(int control) {
  Control* c = FindNumber(control);
  if (c == nullptr) return;
  if (acceptAll_) EndAcceptAll();
  auto bringToFront = [](Control* tab) {
    auto tabs = tab->Parent()->Tabs();
    auto at = std::find(tabs.begin(), tabs.end(), tab);
    tab->Parent()->SetChoice(static_cast<int>(at - tabs.begin()) + 1);
  };
  if (c->Kind() == ControlKind::Tab && c->Parent() != nullptr) {
    bringToFront(c);
    return;
  }
  // Selecting a field on a tab behind brings the tab to the front, as the user would.
  for (Control* tab = c->EnclosingTab(); tab != nullptr && tab->Parent() != nullptr;
       tab = tab->EnclosingTab()) {
    bringToFront(tab);
  }
  focus_ = control;
  NotifyWindow(WindowChange::Focus);
  Enqueue(WindowEvent{event::kSelected, control, 0, false});
}

void Window::MoveFocus(int control) {
  if (control == focus_) return;
  focus_ = control;
  NotifyWindow(WindowChange::Focus);
  Enqueue(WindowEvent{event::kSelected, control, 0, false});
}

void Window::Alert(int key) {
  if (!IsAlerted(key)) alerts_.push_back(key);
}

void Window::RemoveAlert(int key) {
  std::erase(alerts_, key);
}

bool Window::IsAlerted(int key) const {
  return std::find(alerts_.begin(), alerts_.end(), key) != alerts_.end();
}

void Window::SetTranslator(const TextTranslator* translator) {
  translator_ = translator;
  RefreshTexts();
}

std::string Window::Translate(std::string_view text) const {
  return translator_ != nullptr ? translator_->Translate(text) : std::string(text);
}

void Window::RefreshTexts() {
  shownGeneration_ = translator_ != nullptr ? translator_->Generation() : 0;
  queue_->SetCaption(ShownCaption());
  NotifyWindow(WindowChange::Texts);
}

void Window::Notify(Control& control, unsigned changes) {
  if (open_) driver_->ControlChanged(*this, control, changes);
}

void Window::NotifyWindow(WindowChange change) {
  if (open_) driver_->WindowChanged(*this, change);
}

std::optional<std::string> Window::CheckUsable(const Control* c, bool typing) const {
  if (c == nullptr) return std::string("the window has no such control");
  if (!c->IsVisible()) return Describe(*c) + " is hidden";
  if (!c->IsEnabled()) return Describe(*c) + " is disabled";
  if (typing && c->ReadOnly()) return Describe(*c) + " is read-only";
  return std::nullopt;
}

std::optional<std::string> Window::Apply(const UserAction& a) {
  using Kind = UserAction::Kind;
  Control* c = FindNumber(a.control);
  auto wrongKind = [&](const char* wanted) {
    return std::optional<std::string>(Describe(*c) + " is a " +
                                      std::string(ControlKindName(c->Kind())) + ", not " + wanted);
  };
  switch (a.kind) {
    case Kind::None:
      return std::nullopt;
    case Kind::Type: {
      if (auto why = CheckUsable(c, true)) return why;
      if (!IsTyped(c->Kind())) return wrongKind("a field to type into");
      // An entry takes no more characters than it may hold, as a screen's entry does.
      if (auto why = c->RefusalOfTyped(a.text)) return why;
      MoveFocus(c->Number());
      c->SetScreenText(a.text, true);
      Enqueue(WindowEvent{event::kAccepted, c->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::Press: {
      if (auto why = CheckUsable(c, false)) return why;
      if (c->Kind() != ControlKind::Button) return wrongKind("a button");
      MoveFocus(c->Number());
      Enqueue(WindowEvent{event::kAccepted, c->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::Key:
      return ApplyKey(a.key, a.control != 0 ? a.control : focus_);
    case Kind::ChooseRow:
    case Kind::DoubleClickRow: {
      if (auto why = CheckUsable(c, false)) return why;
      if (c->Kind() != ControlKind::List) return wrongKind("a list");
      if (a.row < 1 || a.row > c->Rows()) {
        return Describe(*c) + " has no row " + std::to_string(a.row) + " (it shows " +
               std::to_string(c->Rows()) + ")";
      }
      MoveFocus(c->Number());
      c->SetSelection(a.row);
      if (c->Use().IsBound()) c->SetValue(c->From()->Field(a.row, c->ValueField()));
      Enqueue(WindowEvent{event::kNewSelection, c->Number(), 0, false});
      if (a.kind == Kind::DoubleClickRow) return ApplyKey(key::kMouseLeft2, c->Number());
      return std::nullopt;
    }
    case Kind::ChooseEntry: {
      if (auto why = CheckUsable(c, false)) return why;
      if (c->Kind() != ControlKind::DropList && c->Kind() != ControlKind::Combo) {
        return wrongKind("a drop list");
      }
      if (a.row < 1 || a.row > c->Rows()) {
        return Describe(*c) + " has no entry " + std::to_string(a.row) + " (it holds " +
               std::to_string(c->Rows()) + ")";
      }
      MoveFocus(c->Number());
      c->SetSelection(a.row);
      if (auto r = c->SetValue(c->From()->Field(a.row, c->ValueField())); !r) return r.Error();
      Enqueue(WindowEvent{event::kNewSelection, c->Number(), 0, false});
      Enqueue(WindowEvent{event::kAccepted, c->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::ChooseTab: {
      if (c == nullptr) return CheckUsable(c, false);
      if (c->Kind() != ControlKind::Tab || c->Parent() == nullptr) return wrongKind("a tab");
      Control* sheet = c->Parent();
      if (c->Hidden()) return Describe(*c) + " is hidden";
      if (auto why = CheckUsable(sheet, false)) return why;
      auto tabs = sheet->Tabs();
      int number = static_cast<int>(std::find(tabs.begin(), tabs.end(), c) - tabs.begin()) + 1;
      sheet->SetChoice(number);
      Enqueue(WindowEvent{event::kNewSelection, sheet->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::SetCheck: {
      if (auto why = CheckUsable(c, true)) return why;
      if (c->Kind() != ControlKind::Check) return wrongKind("a check box");
      MoveFocus(c->Number());
      if (auto r = c->SetValue(core::Value(a.on ? c->TrueValue() : c->FalseValue())); !r) {
        return r.Error();
      }
      Enqueue(WindowEvent{event::kAccepted, c->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::ChooseRadio: {
      if (auto why = CheckUsable(c, true)) return why;
      if (c->Kind() != ControlKind::Radio || c->Parent() == nullptr) return wrongKind("a radio");
      Control* option = c->Parent();
      MoveFocus(option->Number());
      if (auto r = option->SetValue(core::Value(c->RadioValue())); !r) return r.Error();
      Enqueue(WindowEvent{event::kAccepted, option->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::Focus: {
      if (auto why = CheckUsable(c, false)) return why;
      MoveFocus(c->Number());
      return std::nullopt;
    }
    case Kind::Close:
      Enqueue(WindowEvent{event::kCloseWindow, 0, 0, false});
      return std::nullopt;
    case Kind::Resize:
      if (!resizable_) return std::string("the window cannot be resized");
      SetSize(a.width, a.height);
      Enqueue(WindowEvent{event::kSized, 0, 0, false});
      return std::nullopt;
    case Kind::HeaderClick: {
      if (auto why = CheckUsable(c, false)) return why;
      if (c->Kind() != ControlKind::List) return wrongKind("a list");
      if (a.row < 1 || a.row > c->Format().Columns().size()) {
        return Describe(*c) + " has no column " + std::to_string(a.row);
      }
      c->pressedColumn_ = a.row;
      Enqueue(WindowEvent{event::kHeaderPressed, c->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::Scroll: {
      if (auto why = CheckUsable(c, false)) return why;
      if (c->Kind() != ControlKind::List) return wrongKind("a list");
      if (a.key < event::kScrollUp || a.key > event::kScrollBottom) {
        return std::to_string(a.key) + " is not a scroll event";
      }
      Enqueue(WindowEvent{a.key, c->Number(), 0, false});
      return std::nullopt;
    }
    case Kind::Toolbar:
      if (!toolbar::IsToolbarButton(a.control)) {
        return std::to_string(a.control) + " is not a toolbar button";
      }
      if (std::find(toolbarButtons_.begin(), toolbarButtons_.end(), a.control) ==
          toolbarButtons_.end()) {
        return "the toolbar button " + std::string(ToolbarButtonName(a.control)) +
               " is not in use in this window";
      }
      Enqueue(WindowEvent{event::kAccepted, a.control, 0, false});
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> Window::ApplyKey(int key, int control) {
  Control* c = FindNumber(control);
  if ((c != nullptr && c->IsAlerted(key)) || IsAlerted(key)) {
    Enqueue(WindowEvent{event::kAlertKey, c != nullptr ? c->Number() : 0, key, false});
    return std::nullopt;
  }
  for (const auto& hot : controls_) {
    const auto& keys = hot->Keys();
    if (std::find(keys.begin(), keys.end(), key) != keys.end() && hot->IsVisible() &&
        hot->IsEnabled()) {
      Enqueue(WindowEvent{event::kAccepted, hot->Number(), 0, false});
      return std::nullopt;
    }
  }
  if (key == key::kEsc) {
    Enqueue(WindowEvent{event::kCloseWindow, 0, 0, false});
  } else if (key == key::kMouseLeft2 && c != nullptr && IsListLike(c->Kind())) {
    Enqueue(WindowEvent{event::kAccepted, c->Number(), 0, false});
  } else if (key == key::kEnter) {
    for (const auto& b : controls_) {
      if (b->IsDefaultButton() && b->IsVisible() && b->IsEnabled()) {
        Enqueue(WindowEvent{event::kAccepted, b->Number(), 0, false});
        break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace runtime

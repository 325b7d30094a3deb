#include "platform/quarn/browse/BrowseEvents.h"

#include <stdexcept>

#include "platform/classlib/WindowComponent.h"
#include "platform/classlib/WindowManager.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"

namespace quarn {

using Action = QRBBUTTONS::Action;

namespace {

using Step = BrowseEvents::Step;

// The roads to each move: a scroll of the list, a key pressed in it, a toolbar button (in the
// order the toolbar shows them).
struct Road {
  int scroll;
  int key;
  int toolbarButton;
  Step step;
};
constexpr Road kRoads[] = {
    {runtime::event::kScrollTop, runtime::key::kHome, runtime::toolbar::kTop, Step::Top},
    {runtime::event::kPageUp, runtime::key::kPageUp, runtime::toolbar::kPageUp, Step::PageUp},
    {runtime::event::kScrollUp, runtime::key::kUp, runtime::toolbar::kUp, Step::Up},
    {runtime::event::kScrollDown, runtime::key::kDown, runtime::toolbar::kDown, Step::Down},
    {runtime::event::kPageDown, runtime::key::kPageDown, runtime::toolbar::kPageDown,
     Step::PageDown},
    {runtime::event::kScrollBottom, runtime::key::kEnd, runtime::toolbar::kBottom, Step::Bottom},
};

// The move the road takes, given its member (a scroll, a key or a toolbar button).
std::optional<Step> StepBy(int Road::*road, int value) {
  for (const Road& r : kRoads) {
    if (r.*road == value) return r.step;
  }
  return std::nullopt;
}

}  // namespace

// Hands the window's close event to the browse, which keeps its list format then.
class BrowseEvents::CloseHandler : public classlib::WindowComponent {
 public:
  explicit CloseHandler(BrowseEvents& events) : events_(events) {}
  int TakeEvent() override {
    runtime::Window& w = events_.Window();
    if (w.Event() == runtime::event::kCloseWindow && w.Field() == 0) {
      events_.browse_.WindowClosing();
    }
    return classlib::level::kBenign;
  }

 private:
  BrowseEvents& events_;
};

BrowseEvents::BrowseEvents(Browse& browse) : browse_(browse) {}
BrowseEvents::~BrowseEvents() = default;

runtime::Window& BrowseEvents::Window() const {
  if (manager_ == nullptr) throw std::logic_error("the list has no window manager");
  return manager_->GetWindow();
}

void BrowseEvents::SetList(int listControl) {
  list_ = listControl;
  if (!closeHandler_ && manager_ != nullptr) {
    closeHandler_ = std::make_unique<CloseHandler>(*this);
    manager_->AddItem(*closeHandler_);
  }
}

void BrowseEvents::SetUpdate(int insertButton, int insertKey, int changeButton, int changeKey,
                             int deleteButton, int deleteKey) {
  buttons_.SetUpdate(insertButton, insertKey, changeButton, changeKey, deleteButton, deleteKey);
}

void BrowseEvents::SetSelect(int selectButton, int selectKey, bool selecting) {
  buttons_.SetSelect(selectButton, selectKey, selecting);
  // Outside a lookup there is nothing to select.
  if (selectButton != 0 && !selecting) Window().At(selectButton).Hide();
}

void BrowseEvents::SetClose(int closeButton, int closeKey) {
  buttons_.SetClose(closeButton, closeKey);
}

std::vector<int> BrowseEvents::AlertedKeys() const {
  std::vector<int> keys;
  for (const Road& road : kRoads) keys.push_back(road.key);
  for (int key : buttons_.Keys()) keys.push_back(key);
  return keys;
}

void BrowseEvents::Act(Action action, bool byKey) {
  int button = buttons_.Button(action);
  if (byKey && button != 0) {
    // A key presses the button, so that the window's handling of the button (its
    // rights) applies to the key too.
    runtime::Control& b = Window().At(button);
    if (b.IsVisible() && b.IsEnabled()) Window().Post(runtime::event::kAccepted, button);
    return;
  }
  switch (action) {
    // A list without update buttons (a lookup) inserts, changes and deletes nothing.
    case Action::Insert:
      if (buttons_.HasUpdate()) browse_.InsertRow();
      break;
    case Action::Change:
      if (buttons_.HasUpdate()) browse_.ChangeRow();
      break;
    case Action::Delete:
      if (buttons_.HasUpdate()) browse_.DeleteRow();
      break;
    case Action::Select:
      if (!buttons_.Selecting() || !browse_.ChooseRow()) break;
      manager_->response = runtime::kRequestCompleted;
      Window().Post(runtime::event::kCloseWindow);
      break;
    case Action::Close:
      manager_->response = runtime::kRequestCancelled;
      Window().Post(runtime::event::kCloseWindow);
      break;
    case Action::None:
      break;
  }
}

int BrowseEvents::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  if (field == 0) return classlib::level::kBenign;
  if (locator_ != nullptr && field == locator_->Entry()) {
    browse_.LocateText(locator_->Text());
    return classlib::level::kBenign;  // the window's other lists locate too
  }
  if (locator_ != nullptr && field == locator_->ClearButton()) {
    locator_->Clear();
    browse_.Unlocate();
    return classlib::level::kBenign;
  }
  if (field == list_) {
    // A double-click on a row that the list does not alert.
    Act(buttons_.ForKey(runtime::key::kMouseLeft2), true);
    return classlib::level::kNotify;
  }
  Action action = buttons_.ForButton(field);
  if (action == Action::None) return classlib::level::kBenign;
  Act(action, false);
  return classlib::level::kNotify;
}

int BrowseEvents::TakeFieldEvent() {
  runtime::Window& w = Window();
  if (list_ == 0 || w.Field() != list_) return classlib::level::kBenign;
  runtime::Control& list = w.At(list_);
  if (auto step = StepBy(&Road::scroll, w.Event())) {
    browse_.Go(*step);
    return classlib::level::kBenign;
  }
  switch (w.Event()) {
    case runtime::event::kNewSelection:
      browse_.SelectionMoved(list.Selection());
      break;
    case runtime::event::kHeaderPressed:
      browse_.SortOn(static_cast<int>(list.PressedColumn()));
      break;
    case runtime::event::kAlertKey:
      if (auto step = StepBy(&Road::key, w.Keycode())) {
        browse_.Go(*step);
      } else {
        Act(buttons_.ForKey(w.Keycode()), true);
      }
      break;
    default:
      break;
  }
  return classlib::level::kBenign;
}

bool BrowseEvents::TakeToolbar(int button) {
  using namespace runtime::toolbar;
  if (auto step = StepBy(&Road::toolbarButton, button)) {
    browse_.Go(*step);
    return true;
  }
  switch (button) {
    case kInsert:
      Act(Action::Insert, true);
      return buttons_.Button(Action::Insert) != 0;
    case kChange:
      Act(Action::Change, true);
      return buttons_.Button(Action::Change) != 0;
    case kDelete:
      Act(Action::Delete, true);
      return buttons_.Button(Action::Delete) != 0;
    case kSelect:
      if (!buttons_.Selecting()) return false;
      Act(Action::Select, true);
      return true;
    default:
      return false;
  }
}

std::vector<int> BrowseEvents::ToolbarButtons() const {
  using namespace runtime::toolbar;
  std::vector<int> buttons;
  for (const Road& road : kRoads) buttons.push_back(road.toolbarButton);
  if (buttons_.Button(Action::Insert) != 0) buttons.push_back(kInsert);
  if (buttons_.Button(Action::Change) != 0) buttons.push_back(kChange);
  if (buttons_.Button(Action::Delete) != 0) buttons.push_back(kDelete);
  if (buttons_.Selecting()) buttons.push_back(kSelect);
  return buttons;
}

}  // namespace quarn

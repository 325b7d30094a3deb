#include "gui/MakeControlView.h"

#include "gui/ButtonView.h"
#include "gui/CheckView.h"
#include "gui/ChoiceView.h"
#include "gui/EntryView.h"
#include "gui/GroupView.h"
#include "gui/ImageView.h"
#include "gui/LabelView.h"
#include "gui/ListView.h"
#include "gui/OptionView.h"
#include "gui/ProgressView.h"
#include "gui/RadioView.h"
#include "gui/SheetView.h"
#include "gui/SpinView.h"
#include "gui/TabView.h"
#include "gui/TextBoxView.h"

namespace gui {

std::unique_ptr<ControlView> MakeControlView(runtime::Control& control, WindowView& window) {
  using runtime::ControlKind;
  switch (control.Kind()) {
    case ControlKind::Prompt:
    case ControlKind::String:
      return std::make_unique<LabelView>(control, window);
    case ControlKind::Entry:
      return std::make_unique<EntryView>(control, window);
    case ControlKind::Text:
      return std::make_unique<TextBoxView>(control, window);
    case ControlKind::Spin:
      return std::make_unique<SpinView>(control, window);
    case ControlKind::Check:
      return std::make_unique<CheckView>(control, window);
    case ControlKind::Option:
      return std::make_unique<OptionView>(control, window);
    case ControlKind::Radio:
      return std::make_unique<RadioView>(control, window);
    case ControlKind::DropList:
    case ControlKind::Combo:
      return std::make_unique<ChoiceView>(control, window);
    case ControlKind::List:
      return std::make_unique<ListView>(control, window);
    case ControlKind::Button:
      return std::make_unique<ButtonView>(control, window);
    case ControlKind::Image:
      return std::make_unique<ImageView>(control, window);
    case ControlKind::Sheet:
      return std::make_unique<SheetView>(control, window);
    case ControlKind::Tab:
      return std::make_unique<TabView>(control, window);
    case ControlKind::Group:
    case ControlKind::Region:
      return std::make_unique<GroupView>(control, window);
    case ControlKind::Progress:
      return std::make_unique<ProgressView>(control, window);
  }
  return std::make_unique<LabelView>(control, window);
}

}  // namespace gui

#include "gui/LayOutControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/ButtonView.h"
#include "gui/ControlView.h"
#include "gui/LabelView.h"
#include "gui/TabView.h"
#include "gui/WindowView.h"

namespace gui {

namespace {

using runtime::Control;
using runtime::ControlKind;

// Fields a prompt before them names.
bool IsField(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::Spin:
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Check:
    case ControlKind::Progress:
      return true;
    case ControlKind::String:
      return !c.UseName().empty();
    default:
      return false;
  }
}

class AreaLayout {
 public:
  AreaLayout(WindowView& window, QWidget& area)
      : window_(window), column_(new QVBoxLayout(&area)) {}

  void Add(const std::vector<Control*>& controls) {
    for (size_t i = 0; i < controls.size(); ++i) i = AddFrom(controls, i);
    // Without anything to take the height, the fields stay at the top and a last row
    // of buttons at the bottom.
    if (stretches_) return;
    if (buttons_ != nullptr) {
      column_->insertStretch(column_->indexOf(buttons_), 1);
    } else {
      column_->addStretch(1);
    }
  }

 private:
  ControlView& View(const Control& c) const { return *window_.ViewOf(c.Number()); }

  // Lays out the control at `i` (and the ones it takes along); the last index used.
  size_t AddFrom(const std::vector<Control*>& controls, size_t i) {
    const Control& c = *controls[i];
    ControlView& view = View(c);
    switch (c.Kind()) {
      case ControlKind::Prompt: {
        auto& prompt = static_cast<LabelView&>(view);
        if (i + 1 < controls.size() && IsField(*controls[i + 1])) {
          ControlView& field = View(*controls[i + 1]);
          prompt.SetBuddy(field.FocusWidget());
          return AddFieldRow(prompt.Widget(), controls, i + 1);
        }
        // A small button between the prompt and its field (the search entry's clear
        // button) stands in the field's row, before it.
        if (i + 2 < controls.size() && controls[i + 1]->Kind() == ControlKind::Button &&
            static_cast<ButtonView&>(View(*controls[i + 1])).IsFieldButton() &&
            IsField(*controls[i + 2])) {
          ControlView& field = View(*controls[i + 2]);
          prompt.SetBuddy(field.FocusWidget());
          auto* row = new QHBoxLayout;
          row->addWidget(View(*controls[i + 1]).Widget());
          row->addWidget(field.Widget(), 1);
          Form().addRow(prompt.Widget(), row);
          return i + 2;
        }
        AddSpanningRow(prompt.Widget());
        return i;
      }
      case ControlKind::Button:
        AddButton(view.Widget());
        return i;
      case ControlKind::List:
      case ControlKind::Text:
        AddWide(view.Widget(), true);
        return i;
      case ControlKind::Sheet:
        for (Control* tab : c.Children()) {
          auto& tabView = static_cast<TabView&>(View(*tab));
          tabView.AddToSheet();
          AreaLayout(window_, *tabView.ChildArea()).Add(tab->Children());
        }
        AddWide(view.Widget(), true);
        return i;
      case ControlKind::Group:
      case ControlKind::Region:
      case ControlKind::Option:
        AreaLayout(window_, *view.ChildArea()).Add(c.Children());
        AddWide(view.Widget(), false);
        return i;
      case ControlKind::Image:
        AddWide(view.Widget(), false);
        return i;
      case ControlKind::String:
        if (!IsField(c)) {
          AddSpanningRow(view.Widget());
          return i;
        }
        return AddFieldRow(nullptr, controls, i);
      default:
        return AddFieldRow(nullptr, controls, i);
    }
  }

  // The field at `i` in a form row, with its prompt, and the "..." button after it.
  size_t AddFieldRow(QWidget* prompt, const std::vector<Control*>& controls, size_t i) {
    QWidget* field = View(*controls[i]).Widget();
    auto* button = i + 1 < controls.size() && controls[i + 1]->Kind() == ControlKind::Button
                       ? static_cast<ButtonView*>(&View(*controls[i + 1]))
                       : nullptr;
    QFormLayout& form = Form();
    if (button != nullptr && button->IsFieldButton()) {
      auto* row = new QHBoxLayout;
      row->addWidget(field);
      row->addWidget(button->Widget());
      row->addStretch(1);
      prompt != nullptr ? form.addRow(prompt, row) : form.addRow(QString(), row);
      return i + 1;
    }
    prompt != nullptr ? form.addRow(prompt, field) : form.addRow(QString(), field);
    return i;
  }

  QFormLayout& Form() {
    buttons_ = nullptr;
    if (form_ == nullptr) {
      form_ = new QFormLayout;
      form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
      column_->addLayout(form_);
    }
    return *form_;
  }

  void AddSpanningRow(QWidget* widget) { Form().addRow(widget); }

  void AddButton(QWidget* button) {
    form_ = nullptr;
    if (buttons_ == nullptr) {
      buttons_ = new QHBoxLayout;
      buttons_->addStretch(1);
      column_->addLayout(buttons_);
    }
    buttons_->addWidget(button);
  }

  void AddWide(QWidget* widget, bool stretch) {
    form_ = nullptr;
    buttons_ = nullptr;
    column_->addWidget(widget, stretch ? 1 : 0);
    stretches_ = stretches_ || stretch;
  }

  WindowView& window_;
  QVBoxLayout* column_;
  QFormLayout* form_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  bool stretches_ = false;
};

}  // namespace

void LayOutControls(WindowView& window, QWidget& area, const std::vector<Control*>& controls) {
  AreaLayout(window, area).Add(controls);
}

}  // namespace gui

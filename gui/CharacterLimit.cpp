#include "gui/CharacterLimit.h"

#include "gui/ControlView.h"
#include "gui/QtText.h"

namespace gui {

CharacterLimit::CharacterLimit(const ControlView& view, QObject* parent)
    : QValidator(parent), view_(view) {}

QValidator::State CharacterLimit::validate(QString& input, int&) const {
  if (view_.GetControl().MaxLength() == 0) return Acceptable;
  if (auto why = view_.GetControl().RefusalOfTyped(ToStdString(input))) {
    view_.ShowRefusal(*why);
    return Invalid;
  }
  return Acceptable;
}

}  // namespace gui

#pragma once
// Holds a line edit to the characters its control may take (Control::MaxLength), counted
// as the runtime counts them: in characters of any script. Qt's own maximum length counts
// UTF-16 units, which would let an emoji count twice. An edit that would make the text too
// long is refused whole, and the window's status text says why. GUI thread only.

#include <QValidator>

namespace gui {

class ControlView;

class CharacterLimit : public QValidator {
 public:
  CharacterLimit(const ControlView& view, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  const ControlView& view_;
};

}  // namespace gui

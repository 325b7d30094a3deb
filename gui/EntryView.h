#pragma once
// An entry field as a line edit. What the user types is sent when the field is left or
// a key goes to the window (Enter, a hot key), not at every keystroke, as the runtime
// takes a field's input when it is accepted; it is held to the characters the control
// takes (CharacterLimit). GUI thread only.

#include <QLineEdit>

#include "gui/ControlView.h"

namespace gui {

class EntryView : public ControlView {
 public:
  EntryView(runtime::Control& control, WindowView& window);

  void CommitInput() override;

 protected:
  void ShowPicture() override;
  void ShowValue() override;
  void ShowState() override;

 private:
  QLineEdit* edit_;
  QString shown_;  // the text last shown or sent
};

// Sizes and aligns a field for its picture: numbers to the right, the width the picture
// shows. Shared by the fields that show a value under a picture.
void FitToPicture(QWidget& field, const core::Picture* picture);

}  // namespace gui

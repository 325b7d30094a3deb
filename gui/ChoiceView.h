#pragma once
// A drop list or a combo as a combo box over the control's queue (through QueueModel);
// a list of several columns drops down as a table. Choosing an entry sends its row; a
// combo's typed text is sent when the field is left. GUI thread only.

#include <QComboBox>

#include "gui/ControlView.h"

namespace gui {

class QueueModel;

class ChoiceView : public ControlView {
 public:
  ChoiceView(runtime::Control& control, WindowView& window);

  void CommitInput() override;

 protected:
  void ShowList() override;
  void ShowValue() override;
  void ShowSelection() override;
  void ShowState() override;
  void ShowTexts() override;

 private:
  bool Editable() const { return combo_->isEditable(); }
  void ShowEditText();

  QComboBox* combo_;
  QueueModel* model_;
  QString shown_;
};

}  // namespace gui

#include "gui/ChoiceView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

#include "gui/CharacterLimit.h"
#include "gui/QtText.h"
#include "gui/QueueModel.h"
#include "gui/WindowView.h"
#include "platform/core/Text.h"

namespace gui {

ChoiceView::ChoiceView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), combo_(new QComboBox) {
  SetWidget(combo_);
  combo_->setEditable(control.Kind() == runtime::ControlKind::Combo);
  // The entries are the program's queue; what the user types never becomes one.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  model_ = new QueueModel(control, window.Images(), combo_);
  if (control.Format().Columns().size() > 1) {
    auto* table = new QTreeView;
    table->setHeaderHidden(true);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    combo_->setView(table);
  }
  combo_->setModel(model_);
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
    if (Applying() || index < 0) return;
    Act(runtime::UserAction::SelectEntry(Number(), static_cast<size_t>(index) + 1));
  });
  if (combo_->lineEdit() != nullptr) {
    combo_->lineEdit()->setValidator(new CharacterLimit(*this, combo_));
    QObject::connect(combo_->lineEdit(), &QLineEdit::editingFinished, combo_, [this] {
      if (!Applying()) CommitInput();
    });
  }
}

void ChoiceView::CommitInput() {
  if (!Editable() || combo_->currentText() == shown_) return;
  shown_ = combo_->currentText();
  Act(runtime::UserAction::TypeText(Number(), ToStdString(shown_)));
}

void ChoiceView::ShowList() {
  model_->Reload();
  if (auto* table = qobject_cast<QTreeView*>(combo_->view())) {
    for (int column = 0; column < model_->columnCount(); ++column) {
      table->resizeColumnToContents(column);
    }
  }
}

void ChoiceView::ShowValue() {
  if (Editable()) ShowEditText();
}

void ChoiceView::ShowSelection() {
  size_t row = GetControl().Selection();
  combo_->setCurrentIndex(row > 0 && row <= GetControl().Rows() ? static_cast<int>(row) - 1 : -1);
  // A combo shows its variable's value, which need not be one of its entries.
  if (Editable()) ShowEditText();
}

void ChoiceView::ShowEditText() {
  shown_ = ToQString(core::Trim(GetControl().ScreenText()));
  combo_->setEditText(shown_);
}

void ChoiceView::ShowState() {
  ControlView::ShowState();
  if (combo_->lineEdit() != nullptr) combo_->lineEdit()->setReadOnly(GetControl().ReadOnly());
}

void ChoiceView::ShowTexts() {
  ControlView::ShowTexts();
  model_->HeadersChanged();
}

}  // namespace gui

#pragma once
// Paints a list cell with what the queue asks beyond Qt's plain roles: the colours of a
// selected cell and the indent of a tree column's level. Used on the GUI thread only.

#include <QStyledItemDelegate>

namespace gui {

class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace gui

#include "gui/CellDelegate.h"

#include <QBrush>
#include <cstdlib>

#include "gui/QueueModel.h"

namespace gui {

namespace {
constexpr int kIndentPerLevel = 16;
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  QVariant foreground = index.data(QueueModel::kSelectedForegroundRole);
  if (foreground.canConvert<QBrush>()) {
    option->palette.setBrush(QPalette::HighlightedText, foreground.value<QBrush>());
  }
  QVariant background = index.data(QueueModel::kSelectedBackgroundRole);
  if (background.canConvert<QBrush>()) {
    option->palette.setBrush(QPalette::Highlight, background.value<QBrush>());
  }
  // A negative level marks a collapsed node; its depth is the same.
  int level = std::abs(index.data(QueueModel::kTreeLevelRole).toInt());
  if (level > 1) option->rect.adjust((level - 1) * kIndentPerLevel, 0, 0, 0);
}

}  // namespace gui

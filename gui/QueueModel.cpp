/*
 * Answers a view's questions from the control's live queue. data() checks the index with Reads(),
 * turns it into the runtime's 1-based row and column, and fetches text, icon, colours, tree level
 * or tip through the column's format. Only the row and column counts are cached; after
 * construction they change in Reload() alone, inside a model reset, so a view keeps one shape
 * between resets while the queue may already differ. Compare() serves sorting and reads queue
 * fields, not shown text.
 */
#include "gui/QueueModel.h"

#include <QBrush>
#include <QIcon>

#include "gui/ImageLibrary.h"
#include "gui/QtText.h"
#include "platform/core/Text.h"

namespace gui {

// 'D' is placed like 'R'; a code not listed here, 0 included, falls back to left.
Qt::Alignment ColumnAlignment(char alignment) {
  switch (alignment) {
    case 'R':
    case 'D':
      return Qt::AlignRight | Qt::AlignVCenter;
    case 'C':
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

QueueModel::QueueModel(const runtime::Control& control, const ImageLibrary& images, QObject* parent)
    : QAbstractTableModel(parent), control_(control), images_(images) {
  rows_ = static_cast<int>(control_.Rows());
  columns_ = static_cast<int>(control_.Format().Columns().size());
}

void QueueModel::Reload() {
  // The counts must change between the begin and end calls: views drop their indexes at the reset
  // and ask for the new shape after it.
  beginResetModel();
  rows_ = static_cast<int>(control_.Rows());
  columns_ = static_cast<int>(control_.Format().Columns().size());
  endResetModel();
}

void QueueModel::HeadersChanged() {
  // The section range is inclusive, so without columns it would run from 0 to -1.
  if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

int QueueModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : rows_;
}

int QueueModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

bool QueueModel::Reads(const QModelIndex& index) const {
  // Checked against the live counts, not rows_: if rows_ is 10 and the queue was cut to 6, rows 6
  // to 9 are still valid to Qt but no longer readable.
  return index.isValid() && index.row() < static_cast<int>(control_.Rows()) &&
         index.column() < static_cast<int>(control_.Format().Columns().size());
}

int QueueModel::Compare(const QModelIndex& left, const QModelIndex& right) const {
  // Cells that cannot be read compare as equal, so neither sorts before the other.
  if (!Reads(left) || !Reads(right)) return 0;
  const runtime::ListColumn& format =
      control_.Format().Columns()[static_cast<size_t>(left.column())];
  const runtime::QueueBase& queue = *control_.From();
  // Field numbers are 1-based; 0 or one past the queue's fields leaves nothing to compare.
  if (format.valueField == 0 || format.valueField > queue.FieldCount()) return 0;
  return runtime::CompareValues(
      queue.Field(static_cast<size_t>(left.row()) + 1, format.valueField),
      queue.Field(static_cast<size_t>(right.row()) + 1, format.valueField));
}

QVariant QueueModel::data(const QModelIndex& index, int role) const {
  if (!Reads(index)) return {};
  size_t row = static_cast<size_t>(index.row()) + 1;
  size_t column = static_cast<size_t>(index.column()) + 1;
  const runtime::ListColumn& format = control_.Format().Columns()[column - 1];
  auto colour = [&](int value) -> QVariant {
    auto c = ToQColor(value);
    // An empty value, unlike a brush, lets the view use its own colour.
    return c ? QVariant(QBrush(*c)) : QVariant();
  };
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Pictures pad numbers to their width; the column's alignment places them instead.
      return ToQString(core::Trim(control_.CellText(row, column)));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(ColumnAlignment(format.alignment));
    case Qt::DecorationRole: {
      QIcon icon = images_.Icon(control_.CellIcon(row, column));
      return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ForegroundRole:
      return colour(control_.CellColour(row, column).foreground);
    case Qt::BackgroundRole:
      return colour(control_.CellColour(row, column).background);
    case kSelectedForegroundRole:
      return colour(control_.CellColour(row, column).selectedForeground);
    case kSelectedBackgroundRole:
      return colour(control_.CellColour(row, column).selectedBackground);
    case kTreeLevelRole:
      // A column without a usable tree field still answers with a number, level 0.
      if (format.treeField == 0 || format.treeField > control_.From()->FieldCount()) return 0;
      return static_cast<int>(control_.From()->Field(row, format.treeField).AsNumber().ToInteger());
    case Qt::ToolTipRole:
      if (format.tipField == 0 || format.tipField > control_.From()->FieldCount()) return {};
      return ToQString(core::Trim(control_.From()->Field(row, format.tipField).AsText()));
    default:
      return {};
  }
}

QVariant QueueModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(control_.Format().Columns().size())) {
    return {};
  }
  const runtime::ListColumn& format = control_.Format().Columns()[static_cast<size_t>(section)];
  if (role == Qt::DisplayRole) {
    return ToQString(control_.ShownHeader(static_cast<size_t>(section) + 1));
  }
  if (role == kGroupHeaderRole || role == kGroupFirstRole || role == kGroupLastRole) {
    const runtime::ListColumnGroup* group = control_.GroupOf(static_cast<size_t>(section) + 1);
    if (group == nullptr) return {};
    if (role == kGroupHeaderRole) return ToQString(control_.ShownGroupHeader(*group));
    // Groups count columns from 1 and Qt sections from 0: a group of columns 3 to 5 answers 2 and
    // 4.
    return static_cast<int>(role == kGroupFirstRole ? group->first : group->last) - 1;
  }
  if (role == Qt::TextAlignmentRole) {
    // A header alignment of 0 means none was set, so the header follows its column.
    char alignment = format.headerAlignment != 0 ? format.headerAlignment : format.alignment;
    return QVariant::fromValue(ColumnAlignment(alignment));
  }
  return {};
}

}  // namespace gui

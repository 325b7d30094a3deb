#pragma once
// The rows of a list, drop-list or combo control as a Qt item model. It reads the
// control's queue through the control's column format each time a view asks, so the
// queue stays the only copy of the rows; Reload() is called when the model says the
// queue, its columns or headers changed. Used on the window's (GUI) thread only.

#include <QAbstractTableModel>

#include "platform/runtime/Control.h"

namespace gui {

class ImageLibrary;

class QueueModel : public QAbstractTableModel {
 public:
  // The colours a selected cell asks for, and a tree column's level.
  static constexpr int kSelectedForegroundRole = Qt::UserRole + 1;
  static constexpr int kSelectedBackgroundRole = Qt::UserRole + 2;
  static constexpr int kTreeLevelRole = Qt::UserRole + 3;
  // A section's column group: its header as shown, and its first and last sections. No
  // value for a column in no group.
  static constexpr int kGroupHeaderRole = Qt::UserRole + 4;
  static constexpr int kGroupFirstRole = Qt::UserRole + 5;
  static constexpr int kGroupLastRole = Qt::UserRole + 6;

  QueueModel(const runtime::Control& control, const ImageLibrary& images, QObject* parent);

  void Reload();
  void HeadersChanged();
  // The order of two cells of one column by their queue values, as the runtime sorts.
  int Compare(const QModelIndex& left, const QModelIndex& right) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The index still reads a row of the queue: the program may have shortened the queue
  // before it had the window show it again.
  bool Reads(const QModelIndex& index) const;

  const runtime::Control& control_;
  const ImageLibrary& images_;
  int rows_ = 0;
  int columns_ = 0;
};

// Qt's alignment for a column alignment of the list format ('L', 'R', 'C', 'D').
Qt::Alignment ColumnAlignment(char alignment);

}  // namespace gui

#pragma once
// The rows of a QueueModel in the order of a clicked header, compared as the runtime
// sorts a queue (numbers by value, texts as the runtime compares them); unsorted, the
// queue's own order. Maps view rows to queue positions and back. GUI thread only.

#include <QSortFilterProxyModel>

namespace gui {

class QueueModel;

class QueueSortModel : public QSortFilterProxyModel {
 public:
  QueueSortModel(QueueModel& source, QObject* parent);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  QueueModel& source_;
};

}  // namespace gui

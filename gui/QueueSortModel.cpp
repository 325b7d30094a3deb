/*
 * Orders rows by handing each comparison to the source model, so stored queue values decide rather
 * than shown text.
 */
#include "gui/QueueSortModel.h"

#include "gui/QueueModel.h"

namespace gui {

QueueSortModel::QueueSortModel(QueueModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
  setSourceModel(&source);
  setDynamicSortFilter(false);
}

bool QueueSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  return source_.Compare(left, right) < 0;
}

}  // namespace gui

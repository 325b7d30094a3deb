#include "gui/GroupedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "gui/QueueModel.h"

namespace gui {

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As a tree view's own header.
  setSectionsMovable(true);
  setStretchLastSection(true);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

bool GroupedHeader::HasGroups() const {
  if (model() == nullptr) return false;
  for (int section = 0; section < count(); ++section) {
    if (model()->headerData(section, orientation(), QueueModel::kGroupFirstRole).isValid()) {
      return true;
    }
  }
  return false;
}

QSize GroupedHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  if (HasGroups()) size.setHeight(size.height() * 2);
  return size;
}

void GroupedHeader::GroupsChanged() {
  updateGeometry();
  emit geometriesChanged();
  viewport()->update();
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const QAbstractItemModel* rows = model();
  QVariant first = rows ? rows->headerData(logicalIndex, orientation(), QueueModel::kGroupFirstRole)
                        : QVariant();
  if (!first.isValid()) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  int last = rows->headerData(logicalIndex, orientation(), QueueModel::kGroupLastRole).toInt();
  int bandHeight = rect.height() / 2;
  QHeaderView::paintSection(painter, rect.adjusted(0, bandHeight, 0, 0), logicalIndex);

  // The band is drawn whole across the group and clipped to this section, so the sections
  // together show one band with its header centred over them.
  int left = sectionViewportPosition(first.toInt());
  int right = sectionViewportPosition(last) + sectionSize(last);
  QStyleOptionHeader band;
  initStyleOption(&band);
  band.rect = QRect(left, rect.top(), right - left, bandHeight);
  band.section = first.toInt();
  band.text = rows->headerData(logicalIndex, orientation(), QueueModel::kGroupHeaderRole).toString();
  band.textAlignment = Qt::AlignCenter;
  band.position = QStyleOptionHeader::Middle;
  painter->save();
  painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), bandHeight));
  style()->drawControl(QStyle::CE_Header, &band, painter, this);
  painter->restore();
}

}  // namespace gui

#pragma once
// The header of a list whose columns stand in groups: a grouped column's own header in the
// lower half, and above it one band across the group's columns with the group's header,
// as the model's group roles give them (QueueModel). Columns in no group keep the whole
// height. GUI thread only.

#include <QHeaderView>

namespace gui {

class GroupedHeader : public QHeaderView {
 public:
  explicit GroupedHeader(QWidget* parent);

  // Whether any column stands in a group, so that the header shows two rows.
  bool HasGroups() const;
  QSize sizeHint() const override;
  // The model's groups changed: the header takes its new height and paints again.
  void GroupsChanged();

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace gui

#pragma once
// A list control as a table view over the control's queue (through QueueModel), with
// the format's columns, headers, column groups (GroupedHeader), alignments, colours and
// icons. Moving to a row sends the row chosen, a double-click sends the double-click. A
// header click sorts the rows shown, in the view only; the program's next reload shows
// its own order again. Rows are always sent by their position in the queue. GUI thread
// only.

#include <QTreeView>
#include <string>
#include <vector>

#include "gui/ControlView.h"

namespace gui {

class GroupedHeader;
class QueueModel;

class ListView : public ControlView {
 public:
  ListView(runtime::Control& control, WindowView& window);

  // The queue position (1-based) a row of the view shows, or 0.
  size_t QueueRow(const QModelIndex& index) const;
  QModelIndex IndexOfQueueRow(size_t row) const;

 protected:
  void ShowList() override;
  void ShowSelection() override;
  void ShowTexts() override;

 private:
  void SizeColumns();

  QTreeView* view_;
  GroupedHeader* header_;
  QueueModel* model_;
  std::string sizedFormat_;  // the format the columns were last sized for
  std::vector<runtime::ListColumnGroup> shownGroups_;
  size_t chosenRow_ = 0;     // the row last shown or sent as chosen
};

}  // namespace gui

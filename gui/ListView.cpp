#include "gui/ListView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "gui/CellDelegate.h"
#include "gui/GroupedHeader.h"
#include "gui/QueueModel.h"
#include "gui/WindowView.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"

namespace gui {

namespace {
constexpr int kRowsShown = 10;
}

ListView::ListView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), view_(new QTreeView) {
  SetWidget(view_);
  header_ = new GroupedHeader(view_);
  view_->setHeader(header_);
  model_ = new QueueModel(control, window.Images(), view_);
  view_->setModel(model_);
  view_->setItemDelegate(new CellDelegate(view_));
  view_->setRootIsDecorated(false);
  view_->setUniformRowHeights(true);
  view_->setAllColumnsShowFocus(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setMinimumHeight(view_->fontMetrics().height() * kRowsShown);
  // The program keeps the rows in its order (a browse sorts on the server, over every row,
  // not only those shown), so a header click goes to the program instead of sorting here.
  view_->setSortingEnabled(false);
  view_->header()->setSectionsClickable(true);
  QObject::connect(view_->header(), &QHeaderView::sectionClicked, view_, [this](int section) {
    if (Applying() || section < 0) return;
    Act(runtime::UserAction::ClickHeader(Number(), static_cast<size_t>(section) + 1));
  });
  // Scrolling past the last row shown asks the program for the rows after it (a browse
  // reads its list a page at a time).
  QObject::connect(view_->verticalScrollBar(), &QScrollBar::actionTriggered, view_, [this](int action) {
    if (Applying()) return;
    QScrollBar* bar = view_->verticalScrollBar();
    bool atEnd = bar->sliderPosition() >= bar->maximum();
    if (!atEnd) return;
    if (action == QAbstractSlider::SliderSingleStepAdd) {
      Act(runtime::UserAction::ScrollList(Number(), runtime::event::kScrollDown));
    } else if (action == QAbstractSlider::SliderPageStepAdd || action == QAbstractSlider::SliderMove ||
               action == QAbstractSlider::SliderToMaximum) {
      Act(runtime::UserAction::ScrollList(Number(), runtime::event::kPageDown));
    }
  });

  QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, view_,
                   [this](const QModelIndex& current) {
                     size_t row = QueueRow(current);
                     if (Applying() || row == 0 || row == chosenRow_) return;
                     chosenRow_ = row;
                     Act(runtime::UserAction::SelectRow(Number(), row));
                   });
  QObject::connect(view_, &QTreeView::doubleClicked, view_, [this](const QModelIndex& index) {
    size_t row = QueueRow(index);
    if (Applying() || row == 0) return;
    // The click before the double-click chose the row already; what is left to send is
    // the double-click itself.
    if (row == chosenRow_) {
      Act(runtime::UserAction::PressKey(runtime::key::kMouseLeft2, Number()));
    } else {
      chosenRow_ = row;
      Act(runtime::UserAction::DoubleClick(Number(), row));
    }
  });
}

size_t ListView::QueueRow(const QModelIndex& index) const {
  return index.isValid() ? static_cast<size_t>(index.row()) + 1 : 0;
}

QModelIndex ListView::IndexOfQueueRow(size_t row) const {
  if (row == 0 || row > static_cast<size_t>(model_->rowCount())) return {};
  return model_->index(static_cast<int>(row) - 1, 0);
}

void ListView::ShowList() {
  model_->Reload();
  std::string format = GetControl().Format().Text();
  if (format != sizedFormat_) {
    sizedFormat_ = format;
    SizeColumns();
  }
  if (GetControl().ColumnGroups() != shownGroups_) {
    shownGroups_ = GetControl().ColumnGroups();
    header_->GroupsChanged();
  }
}

void ListView::SizeColumns() {
  // Format widths are in dialog units, a quarter of an average character each.
  int character = view_->fontMetrics().averageCharWidth();
  const auto& columns = GetControl().Format().Columns();
  bool headers = false;
  int total = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    int width = columns[i].width * character / 4 + character;
    view_->header()->resizeSection(static_cast<int>(i), width);
    total += width;
    headers = headers || !columns[i].header.empty();
  }
  view_->setHeaderHidden(!headers);
  // The window opens wide enough to show every column.
  int frame = 2 * view_->frameWidth() + view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  view_->setMinimumWidth(total + frame);
}

void ListView::ShowSelection() {
  chosenRow_ = GetControl().Selection();
  QModelIndex index = IndexOfQueueRow(chosenRow_);
  if (!index.isValid()) {
    view_->selectionModel()->clear();
    return;
  }
  view_->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  view_->scrollTo(index);
}

void ListView::ShowTexts() {
  ControlView::ShowTexts();
  model_->HeadersChanged();
}

}  // namespace gui

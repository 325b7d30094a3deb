#include "torva/lookups/ScheduleList.h"

#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/RightsCheckedBrowse.h"
#include "torva/lookups/ScheduleDocument.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::ColumnUse;

constexpr const char* kTotal = "?LOC:Total";
constexpr const char* kList = "?List";
constexpr const char* kInsert = "?Insert";
constexpr const char* kChange = "?Change";
constexpr const char* kDelete = "?Delete";
// The Amount column of the list.
constexpr size_t kAmountColumn = 3;
// The rights' positions in the list "Access|Insert|Change|Delete".
constexpr size_t kInsertRight = 1, kChangeRight = 2, kDeleteRight = 3;

}  // namespace

ListProfile ScheduleListProfile(std::string_view procedure, std::string_view resource,
                                const ScheduleTable& table, std::string_view rightsKey,
                                void (*form)()) {
  bool editable = form != nullptr;
  quarn::BrowseProfile browse{
      .file = table.file,
      .alias = table.alias,
      .columns = {{.field = table.fields.siteID, .use = ColumnUse::Read, .key = table.key},
                  {.field = table.fields.sys, .use = ColumnUse::Read},
                  {.field = table.fields.no},
                  {.field = table.fields.dueDate},
                  {.field = table.fields.amount},
                  {.field = table.fields.remarks}},
      .filterScope = editable ? std::array<int, 3>{2, 0, 1} : std::array<int, 3>{1, 0, 1},
      .buttons = editable ? quarn::BrowseButtons{.insert = kInsert,
                                                 .change = kChange,
                                                 .remove = kDelete,
                                                 .close = "?Close"}
                          : quarn::BrowseButtons{.close = "?Close"},
      .form = form,
  };
  RightsProfile rights;
  if (editable) {
    rights = {.key = rightsKey,
              .rights = {{kInsertRight, "Insert", {kInsert}},
                         {kChangeRight, "Change", {kChange}},
                         {kDeleteRight, "Delete", {kDelete}}}};
  }
  return ListProfile{.procedure = procedure,
                     .resource = resource,
                     .rights = std::move(rights),
                     .files = {"DUMMYTOTALS", "RPTRANSHDR", "RPPMTALLOCATION"},
                     .browses = {std::move(browse)}};
}

ScheduleList::ScheduleList(const ListProfile& profile, runtime::Window& window,
                           const ScheduleTable& table)
    : ListWindow(profile, window), table_(table) {
  window.Bind("LOC:Total", total_);
}

std::unique_ptr<quarn::QRBSQL1> ScheduleList::MakeBrowse(size_t index) {
  if (!Editable()) return ListWindow::MakeBrowse(index);
  // Every return from the form has the window read the schedule's total again.
  return std::make_unique<RightsCheckedBrowse>(Rights(), [this] { ShowTotal(); });
}

quarn::BrowseSetUp ScheduleList::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  setUp.whereClause = table_.DocumentWhere();
  return setUp;
}

int ScheduleList::OpenedList() {
  std::string_view picture = ScheduleAmountPicture();
  Window()[kTotal].SetPicture(picture);
  Window()[kList].SetColumnPicture(kAmountColumn, picture);
  ShowTotal();
  if (Editable()) {
    approved_ = DocumentApproved();
    // The first instalment is selected when the rows are read: the list's rule sees it
    // as it sees every later selection.
    Window().Post(runtime::event::kNewSelection, Window().Equate(kList));
  }
  return kBenign;
}

void ScheduleList::ShowTotal() {
  total_ = table_.Total();
  if (Window().IsOpen()) Window().Display(Window().Equate(kTotal));
}

int ScheduleList::TakeEvent() {
  if (!Editable()) return ListWindow::TakeEvent();
  ShowTotal();
  FollowDocument();
  int result = ListWindow::TakeEvent();
  if (HasWindow() && Window().IsOpen() && Window().Event() == runtime::event::kGainFocus) {
    // Regaining the focus lifted the rights' effects before applying them again, which
    // enabled the buttons the document's state disables.
    FollowDocument();
    if (!approved_) FollowSelectedInstalment();
    Rights().Apply(Window());
  }
  return result;
}

int ScheduleList::TakeFieldEvent() {
  int result = ListWindow::TakeFieldEvent();
  if (Editable() && !approved_ && Window().Field() == Window().Equate(kList)) {
    FollowSelectedInstalment();
  }
  return result;
}

void ScheduleList::FollowDocument() {
  runtime::Window& w = Window();
  if (approved_) {
    w[kInsert].Disable();
    w[kDelete].Disable();
    return;
  }
  w[kInsert].SetDisabled(!BelowNetAmount(total_.Value()));
  w[kDelete].Enable();
}

void ScheduleList::FollowSelectedInstalment() {
  runtime::Window& w = Window();
  if (table_.allocated && Browse().Selected() != 0) {
    const quarn::InstalmentFields& selected = table_.instalment();
    w[kChange].SetDisabled(InstalmentAllocated(selected.SiteID.View(), selected.Sys, selected.No_));
  }
  w[kInsert].SetDisabled(!BelowNetAmount(total_.Value()));
}

}  // namespace torva

// The frame tests' list of AP transaction types: rights, a Print button, a sort drop list,
// the form for insert, change and delete, and Select for a caller that chooses a type.

#include "FrameFixtures.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "torva/frame/ListWindow.h"

namespace frametest {
namespace {

using accesslib::RightEffect;
using quarn::ColumnUse;

size_t loads = 0;

const torva::ListProfile kProfile{
    .procedure = "FrameTypeList",
    .resource = "fixture$frame",
    .rights = {.key = kListRightsKey,
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}},
                          {4, "Print", {"?Print"}, RightEffect::Hidden}}},
    .browses = {{.file = "RPTRTYPE",
                 .alias = "RPT1",
                 .columns = {{.field = "RPT1:TrType", .key = "RPT1:PK"},
                             {.field = "RPT1:Description"},
                             {.field = "RPT1:EntityID", .key = "RPT1:FK_EntityID"}},
                 .globalFilter = "RPT1.\"RP_\" = 0 ",
                 .buttons = {.insert = "?Insert",
                             .change = "?Change",
                             .remove = "?Delete",
                             .select = "?Select",
                             .close = "?Close"},
                 .form = &FrameTypeForm}},
    .sortChoices = {{"Type", "RPT1:TrType"}, {"Description", "RPT1:Description"}},
    .printButtons = {{"?Print", kReportID, "Frame Types"}},
    .reloadWhenResized = true,
};

class CountingBrowse : public quarn::QRBSQL1 {
 public:
  void BrowseRecordsFound() override { ++loads; }
  void BrowseNoRecordsFound() override { ++loads; }
};

class TypeList : public torva::ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t /*index*/) override {
    return std::make_unique<CountingBrowse>();
  }
};

}  // namespace

size_t ListLoads() { return loads; }

void FrameTypeList() { classlib::RunWindow<TypeList>(kProfile); }

}  // namespace frametest

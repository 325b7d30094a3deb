// The frame tests' list of AP transaction types: rights, a Print button, a sort drop list,
// the form for insert, change and delete, and Select for a caller that chooses a type.

#include "FrameFixtures.h"
#include "platform/classlib/RelationManager.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Queue.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"

namespace frametest {
namespace {

using classlib::level::kBenign;

size_t loads = 0;

struct TypeRow {
  core::CSTRING<6> trType;
  core::CSTRING<41> description;
  core::CSTRING<11> entity;
  core::BYTE mark = 0;
  core::CSTRING<1024> position;
};

class CountingBrowse : public quarn::QRBSQL1 {
 public:
  void BrowseRecordsFound() override { ++loads; }
  void BrowseNoRecordsFound() override { ++loads; }
};

class TypeList : public torva::ListWindow {
 public:
  TypeList(runtime::Window& window, runtime::QueueBase& rows)
      : ListWindow("FrameTypeList", window), rows_(rows) {
    UseRights(kListRightsKey, kListRights);
    Rights().Govern(window.Equate("?Insert"), 1, accesslib::RightEffect::Disabled);
    Rights().Govern(window.Equate("?Change"), 2, accesslib::RightEffect::Disabled);
    Rights().Govern(window.Equate("?Delete"), 3, accesslib::RightEffect::Disabled);
    Rights().Govern(window.Equate("?Print"), 4, accesslib::RightEffect::Hidden);
    UsePrintButton(window.Equate("?Print"), kReportID, "Frame Types");
    ReloadWhenResized();
  }

  int Init() override {
    runtime::Window& w = Window();
    if (int result = OpenList({&types_}); result != kBenign) return result;
    AddListBrowse(browse_, types_.Me());
    browse_.SetUpView(types_.Me(), "RPT1", rows_, 4, 5, w.Equate("?List"));
    browse_.AddSelectField(1, "RPT1:TrType", "RPT1:PK", "RPT1");
    browse_.AddSelectField(2, "RPT1:Description", "", "RPT1");
    browse_.AddSelectField(3, "RPT1:EntityID", "RPT1:FK_EntityID", "RPT1");
    browse_.AddQueueField(1, "RPT1:TrType", 1, 0);
    browse_.AddQueueField(2, "RPT1:Description", 2, 0);
    browse_.AddQueueField(3, "RPT1:EntityID", 3, 0);
    browse_.SetUpFilters("RPT1.\"RP_\" = 0 ");
    browse_.SetUpdateProcedure(&FrameTypeForm);
    InitUpdateButtons(browse_, w.Equate("?Insert"), w.Equate("?Change"), w.Equate("?Delete"));
    InitSelectAndClose(browse_, w.Equate("?Select"), w.Equate("?Close"));
    SetSortChoices(w.Equate("?SortList"), w.Equate("?SortButton"),
                   {{"Type", "RPT1:TrType"}, {"Description", "RPT1:Description"}});
    ShowList(browse_);
    return kBenign;
  }

 private:
  runtime::QueueBase& rows_;
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  CountingBrowse browse_;
};

}  // namespace

size_t ListLoads() { return loads; }

void FrameTypeList() {
  runtime::Queue<TypeRow> rows({{"RPT1:TrType", &TypeRow::trType},
                                {"RPT1:Description", &TypeRow::description},
                                {"RPT1:EntityID", &TypeRow::entity},
                                {"Mark", &TypeRow::mark},
                                {"Position", &TypeRow::position}});
  runtime::Window window("fixture$frame", "P1$BROWSEWINDOW");
  TypeList manager(window, rows);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace frametest

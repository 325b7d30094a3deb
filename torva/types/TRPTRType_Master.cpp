// TRPTRTYPE_MASTER: the transaction types of both sides, the AR types on the first tab and
// the AP types on the second; the tab in front decides which side the list shows and
// which form Insert, Change and Delete open. Each tab has its own Print, Numbering and
// Copy Users for its side.

#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingWindows.h"
#include "torva/types/TypeBrowse.h"
#include "torva/types/TypeListWindow.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;

constexpr core::SHORT kARSide = 1, kAPSide = 0;

std::string SideFilter(core::SHORT side) { return "RPT1.\"RP_\" = " + std::to_string(side); }

std::string SelectedType() { return quarn::RPT1().TrType.Str(); }

// Positions 7 to 9 are empty; the AP tab's rights are bits 10 to 12.
const ListProfile kProfile{
    .procedure = "TRPTRType_Master",
    .resource = "torva$torva172",
    .rights = {.key = "TRPTRType",
               .rights = {{1, "Insert_AR", {"?Insert"}},
                          {2, "Change_AR", {"?Change"}},
                          {3, "Delete_AR", {"?Delete"}},
                          {4, "CopyUsers_AR", {"?CopyUsersAR"}, RightEffect::Hidden},
                          {5, "Numbering_AR", {"?NumberingAR"}, RightEffect::Hidden},
                          {6, "Print_AR", {"?PrintAR"}, RightEffect::Hidden},
                          {10, "CopyUsers_AP", {"?CopyUsersAP"}, RightEffect::Hidden},
                          {11, "Numbering_AP", {"?NumberingAP"}, RightEffect::Hidden},
                          {12, "Print_AP", {"?PrintAP"}, RightEffect::Hidden}}},
    .browses = {TypeBrowseProfile(true, SideFilter(kARSide))},
    .calls = {{"?NumberingAR", [] { TARNUMBERING(); }},
              {"?CopyUsersAR", [] { PRECOPYARTYPEUSERS(SelectedType()); }},
              {"?NumberingAP", [] { TAPNUMBERING(SelectedType()); }},
              {"?CopyUsersAP", [] { PRECOPYAPTYPEUSER(SelectedType()); }}},
    // Each tab prints its own side's list.
    .printButtons = {{"?PrintAR", "1510036", "Master AR Transaction Type"},
                     {"?PrintAP", "1010031", "Master AP Transaction Types"}},
};

class TypeMaster : public TypeListWindow {
 public:
  TypeMaster(const ListProfile& profile, runtime::Window& window)
      : TypeListWindow(profile, window, {"?NumberingAR", "?NumberingAP"}) {}

  int TakeFieldEvent() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = TypeListWindow::TakeFieldEvent();
    if (field == w.Equate("?Sheet") && w.Event() == runtime::event::kNewSelection) TakeTabChange();
    return result;
  }

 protected:
  // The list shows the side of the tab in front, and its form.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = TypeListWindow::SetUpOf(index);
    setUp.globalFilter = SideFilter(side_);
    setUp.form = [this] { FSELECTTRTYPE(side_); };
    return setUp;
  }

 private:
  // The first tab shows the AR side, the other the AP side.
  void TakeTabChange() {
    side_ = Window()["?Sheet"].Choice() == 1 ? kARSide : kAPSide;
    SetUpAgain(0);
    Browse().Reset(1);
    Browse().ResetQueue();
    Window().Post(runtime::event::kNewSelection, Window().Equate("?List"));
  }

  core::SHORT side_ = kARSide;
};

const ExportRegistration kExport("TRPTRTYPE_MASTER", "()", &ExportedWindow<&TRPTRTYPE_MASTER>);

}  // namespace

void TRPTRTYPE_MASTER() { classlib::RunWindow<TypeMaster>(kProfile); }

}  // namespace torva

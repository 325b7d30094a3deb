// TRPTRTYPE_MASTER: the transaction types of both sides, the AR types on the first tab and
// the AP types on the second; the tab in front decides which side the list shows and
// which form Insert, Change and Delete open. Each tab has its own Print, Numbering and
// Copy Users for its side.

#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeListWindow.h"
#include "torva/numbering/NumberingWindows.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;

// Positions 7 to 9 are empty; the AP tab's rights are bits 10 to 12. Empty positions
// follow up to 32.
const std::string kRights =
    "Access|Insert_AR|Change_AR|Delete_AR|CopyUsers_AR|Numbering_AR|Print_AR||||CopyUsers_AP|"
    "Numbering_AP|Print_AP" +
    std::string(19, '|');

constexpr core::SHORT kARSide = 1, kAPSide = 0;

class TypeMaster : public TypeListWindow {
 public:
  explicit TypeMaster(runtime::Window& window) : TypeListWindow("TRPTRType_Master", window) {}

  int Init() override {
    runtime::Window& w = Window();
    UseTypeRights("TRPTRType", kRights);
    Rights().Govern(w.Equate("?CopyUsersAR"), 4, RightEffect::Hidden);
    Rights().Govern(w.Equate("?NumberingAR"), 5, RightEffect::Hidden);
    Rights().Govern(w.Equate("?PrintAR"), 6, RightEffect::Hidden);
    Rights().Govern(w.Equate("?CopyUsersAP"), 10, RightEffect::Hidden);
    Rights().Govern(w.Equate("?NumberingAP"), 11, RightEffect::Hidden);
    Rights().Govern(w.Equate("?PrintAP"), 12, RightEffect::Hidden);
    // Each tab prints its own side's list.
    UsePrintButton(w.Equate("?PrintAR"), "1510036", "Master AR Transaction Type");
    UsePrintButton(w.Equate("?PrintAP"), "1010031", "Master AP Transaction Types");
    if (int result = OpenTypeList(true, SideFilter()); result != kBenign) return result;
    Browse().SetUpdateProcedure([this] { FSELECTTRTYPE(side_); });
    ShowList(Browse());
    return kBenign;
  }

  int TakeFieldEvent() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = TypeListWindow::TakeFieldEvent();
    if (field == w.Equate("?Sheet") && w.Event() == runtime::event::kNewSelection) {
      TakeTabChange();
    } else if (field == w.Equate("?List")) {
      arType_ = apType_ = quarn::RPT1().TrType.View();
      ShowNumberingFor({"?NumberingAR", "?NumberingAP"});
    }
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = TypeListWindow::TakeAccepted();
    if (result != kBenign || w.AcceptAll()) return result;
    if (field == w.Equate("?NumberingAR")) {
      CallWithWindowUpdated([] { TARNUMBERING(); });
    } else if (field == w.Equate("?CopyUsersAR")) {
      CallWithWindowUpdated([this] { PRECOPYARTYPEUSERS(arType_.Clipped()); });
    } else if (field == w.Equate("?NumberingAP")) {
      CallWithWindowUpdated([this] { TAPNUMBERING(apType_.Clipped()); });
    } else if (field == w.Equate("?CopyUsersAP")) {
      CallWithWindowUpdated([this] { PRECOPYAPTYPEUSER(apType_.Clipped()); });
    }
    return result;
  }

 private:
  std::string SideFilter() const { return "RPT1.\"RP_\" = " + std::to_string(side_); }

  // The first tab shows the AR side, the other the AP side.
  void TakeTabChange() {
    side_ = Window()["?Sheet"].Choice() == 1 ? kARSide : kAPSide;
    SetUpBrowse(true, SideFilter());
    Browse().Reset(1);
    Browse().ResetQueue();
    Window().Post(runtime::event::kNewSelection, Window().Equate("?List"));
  }

  core::SHORT side_ = kARSide;
  core::STRING<5> arType_, apType_;
};

const ExportRegistration kExport("TRPTRTYPE_MASTER", "()", &ExportedWindow<&TRPTRTYPE_MASTER>);

}  // namespace

void TRPTRTYPE_MASTER() {
  runtime::Window window("torva$torva172", "P1$BROWSEWINDOW");
  TypeMaster manager(window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva

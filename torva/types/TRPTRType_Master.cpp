// TRPTRTYPE_MASTER: the transaction types of both sides, the AR types on the first tab and
// the AP types on the second; the tab in front decides which side the list shows and
// which form Insert, Change and Delete open. Each tab has its own Print, Numbering and
// Copy Users for its side.

#include "platform/classlib/RelationManager.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/PrintButton.h"
#include "platform/runtime/BoundNames.h"
#include "torva/types/TypeBrowse.h"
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

class TypeMaster : public ListWindow {
 public:
  TypeMaster(runtime::Window& window, TypeQueue& queue)
      : ListWindow("TRPTRType_Master", window), queue_(queue) {}

  int Init() override {
    runtime::Window& w = Window();
    w.Bind("LOC:Locator", locatorText_);
    UseRights("TRPTRType", kRights);
    Rights().Govern(w.Equate("?Insert"), 1, RightEffect::Disabled);
    Rights().Govern(w.Equate("?Change"), 2, RightEffect::Disabled);
    Rights().Govern(w.Equate("?Delete"), 3, RightEffect::Disabled);
    Rights().Govern(w.Equate("?CopyUsersAR"), 4, RightEffect::Hidden);
    Rights().Govern(w.Equate("?NumberingAR"), 5, RightEffect::Hidden);
    Rights().Govern(w.Equate("?PrintAR"), 6, RightEffect::Hidden);
    Rights().Govern(w.Equate("?CopyUsersAP"), 10, RightEffect::Hidden);
    Rights().Govern(w.Equate("?NumberingAP"), 11, RightEffect::Hidden);
    Rights().Govern(w.Equate("?PrintAP"), 12, RightEffect::Hidden);
    if (int result = OpenList({&types_}); result != kBenign) return result;
    AddListBrowse(browse_, types_.Me());
    SetUpBrowse();
    browse_.SetUpdateProcedure([this] { FSELECTTRTYPE(side_); });
    InitUpdateButtons(browse_, w.Equate("?Insert"), w.Equate("?Change"), w.Equate("?Delete"));
    InitSelectAndClose(browse_, w.Equate("?Select"), w.Equate("?Close"));
    browse_.InitLocator(200, w.Equate("?LOC:Locator"), locator_, "@D10-",
                        w.Equate("?LocatorPrompt"), w.Equate("?ClearLocator"));
    ShowList(browse_);
    return kBenign;
  }

  int TakeFieldEvent() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = ListWindow::TakeFieldEvent();
    if (field == w.Equate("?Sheet") && w.Event() == runtime::event::kNewSelection) {
      TakeTabChange();
    } else if (field == w.Equate("?List")) {
      arType_ = apType_ = quarn::RPT1().TrType.View();
      bool draws = DrawsNumbers(quarn::RPT1().Numbering);
      w["?NumberingAR"].SetDisabled(!draws);
      w["?NumberingAP"].SetDisabled(!draws);
    }
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    // The AR tab prints the AR list, the AP tab the AP list, before the window manager.
    if (!w.AcceptAll() && field == w.Equate("?PrintAR")) {
      PrintButton("1510036", "Master AR Transaction Type", runtime::BoundNames());
    } else if (!w.AcceptAll() && field == w.Equate("?PrintAP")) {
      PrintButton("1010031", "Master AP Transaction Types", runtime::BoundNames());
    }
    int result = ListWindow::TakeAccepted();
    if (result != kBenign || w.AcceptAll()) return result;
    if (field == w.Equate("?NumberingAR")) {
      CallWithWindowUpdated([] { CallExported("TARNUMBERING"); });
    } else if (field == w.Equate("?CopyUsersAR")) {
      CallWithWindowUpdated([this] { PRECOPYARTYPEUSERS(arType_.Clipped()); });
    } else if (field == w.Equate("?NumberingAP")) {
      CallWithWindowUpdated([this] {
        const core::ProcedureValue arguments[] = {apType_.Clipped()};
        CallExported("TAPNUMBERING", arguments);
      });
    } else if (field == w.Equate("?CopyUsersAP")) {
      CallWithWindowUpdated([this] { PRECOPYAPTYPEUSER(apType_.Clipped()); });
    }
    return result;
  }

 private:
  void SetUpBrowse() {
    browse_.SetUp(types_.Me(), queue_, Window().Equate("?List"), true,
                  "RPT1.\"RP_\" = " + std::to_string(side_));
  }

  // The first tab shows the AR side, the other the AP side.
  void TakeTabChange() {
    side_ = Window()["?Sheet"].Choice() == 1 ? kARSide : kAPSide;
    SetUpBrowse();
    browse_.Reset(1);
    browse_.ResetQueue();
    Window().Post(runtime::event::kNewSelection, Window().Equate("?List"));
  }

  template <typename Call>
  void CallWithWindowUpdated(Call call) {
    Update();
    call();
    Reset();
  }

  TypeQueue& queue_;
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  TypeBrowse browse_;
  quarn::QRBLOCMANAGER locator_;
  core::CSTRING<201> locatorText_;
  core::SHORT side_ = kARSide;
  core::STRING<5> arType_, apType_;
};

const ExportRegistration kExport("TRPTRTYPE_MASTER", "()", &ExportedWindow<&TRPTRTYPE_MASTER>);

}  // namespace

void TRPTRTYPE_MASTER() {
  TypeQueue queue;
  runtime::Window window("torva$torva172", "P1$BROWSEWINDOW");
  TypeMaster manager(window, queue);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva

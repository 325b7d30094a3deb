// TAPTRTYPE: the list of the AP transaction types. The form inserts, changes and deletes
// them; Numbering opens the counters of a type that draws numbers, Copy Users gives the
// type's users to another type, Print lists the types.

#include "platform/classlib/RelationManager.h"
#include "platform/quarn/browse/QRBLOCMANAGER.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeBrowse.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;

// Positions 1 to 6, then empty positions up to 32.
const std::string kRights =
    "Access|Insert|Change|Delete|CopyUsers|Numbering|Print" + std::string(25, '|');

class APTypeList : public ListWindow {
 public:
  APTypeList(runtime::Window& window, TypeQueue& queue)
      : ListWindow("TAPTRType", window), queue_(queue) {}

  int Init() override {
    runtime::Window& w = Window();
    w.Bind("LOC:Locator", locatorText_);
    UseRights("TAPTRType", kRights);
    Rights().Govern(w.Equate("?Insert"), 1, RightEffect::Disabled);
    Rights().Govern(w.Equate("?Change"), 2, RightEffect::Disabled);
    Rights().Govern(w.Equate("?Delete"), 3, RightEffect::Disabled);
    Rights().Govern(w.Equate("?CopyUsers"), 4, RightEffect::Disabled);
    Rights().Govern(w.Equate("?Numbering"), 5, RightEffect::Hidden);
    Rights().Govern(w.Equate("?Print"), 6, RightEffect::Hidden);
    UsePrintButton(w.Equate("?Print"), "1010031", "Master AP Transaction Types");
    if (int result = OpenList({&types_}); result != kBenign) return result;
    AddListBrowse(browse_, types_.Me());
    browse_.SetUp(types_.Me(), queue_, w.Equate("?List"), false, "RPT1.\"RP_\" = 0 ");
    browse_.SetUpdateProcedure(&FAPTRTYPE);
    InitUpdateButtons(browse_, w.Equate("?Insert"), w.Equate("?Change"), w.Equate("?Delete"));
    InitSelectAndClose(browse_, w.Equate("?Select"), w.Equate("?Close"));
    browse_.InitLocator(200, w.Equate("?LOC:Locator"), locator_, "@D10-",
                        w.Equate("?LocatorPrompt"), w.Equate("?ClearLocator"));
    SetSortChoices(w.Equate("?SortList"), w.Equate("?SortButton"),
                   {{"Type", "RPT1:TrType"},
                    {"Description", "RPT1:Description"},
                    {"Transcode", "RPT1:TransCode"},
                    {"Approval Set", "RPT1:AppSetID"},
                    {"Tax Calc", "RPT1:TaxCalc"},
                    {"System", "RPT1:System_"},
                    {"Entity ID", "RPT1:EntityID"}});
    ShowList(browse_);
    return kBenign;
  }

  int TakeFieldEvent() override {
    int result = ListWindow::TakeFieldEvent();
    // Manual types draw no numbers, so they have no counters to show.
    if (Window().Field() == Window().Equate("?List")) {
      Window()["?Numbering"].SetDisabled(!DrawsNumbers(quarn::RPT1().Numbering));
    }
    return result;
  }

  int TakeAccepted() override {
    int field = Window().Field();
    int result = ListWindow::TakeAccepted();
    if (result != kBenign || Window().AcceptAll()) return result;
    if (field == Window().Equate("?Numbering")) {
      CallForSelectedType([](const std::string& type) {
        const core::ProcedureValue arguments[] = {type};
        CallExported("TAPNUMBERING", arguments);
      });
    } else if (field == Window().Equate("?CopyUsers")) {
      CallForSelectedType([](const std::string& type) { PRECOPYAPTYPEUSER(type); });
    }
    return result;
  }

 private:
  template <typename Call>
  void CallForSelectedType(Call call) {
    Update();
    call(quarn::RPT1().TrType.Str());
    Reset();
  }

  TypeQueue& queue_;
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  TypeBrowse browse_;
  quarn::QRBLOCMANAGER locator_;
  core::CSTRING<201> locatorText_;
};

const ExportRegistration kExport("TAPTRTYPE", "()", &ExportedWindow<&TAPTRTYPE>);

}  // namespace

void TAPTRTYPE() {
  TypeQueue queue;
  runtime::Window window("torva$torva037", "P1$BROWSEWINDOW");
  APTypeList manager(window, queue);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva

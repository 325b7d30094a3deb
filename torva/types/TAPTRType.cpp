// TAPTRTYPE: the list of the AP transaction types. The form inserts, changes and deletes
// them; Numbering opens the counters of a type that draws numbers, Copy Users gives the
// type's users to another type, Print lists the types.

#include "platform/quarn/records/RP.h"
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

// Positions 1 to 6, then empty positions up to 32.
const std::string kRights =
    "Access|Insert|Change|Delete|CopyUsers|Numbering|Print" + std::string(25, '|');

class APTypeList : public TypeListWindow {
 public:
  explicit APTypeList(runtime::Window& window) : TypeListWindow("TAPTRType", window) {}

  int Init() override {
    runtime::Window& w = Window();
    UseTypeRights("TAPTRType", kRights);
    Rights().Govern(w.Equate("?CopyUsers"), 4, RightEffect::Disabled);
    Rights().Govern(w.Equate("?Numbering"), 5, RightEffect::Hidden);
    Rights().Govern(w.Equate("?Print"), 6, RightEffect::Hidden);
    UsePrintButton(w.Equate("?Print"), "1010031", "Master AP Transaction Types");
    if (int result = OpenTypeList(false, "RPT1.\"RP_\" = 0 "); result != kBenign) return result;
    Browse().SetUpdateProcedure(&FAPTRTYPE);
    SetSortChoices(w.Equate("?SortList"), w.Equate("?SortButton"),
                   {{"Type", "RPT1:TrType"},
                    {"Description", "RPT1:Description"},
                    {"Transcode", "RPT1:TransCode"},
                    {"Approval Set", "RPT1:AppSetID"},
                    {"Tax Calc", "RPT1:TaxCalc"},
                    {"System", "RPT1:System_"},
                    {"Entity ID", "RPT1:EntityID"}});
    ShowList(Browse());
    return kBenign;
  }

  int TakeFieldEvent() override {
    int result = TypeListWindow::TakeFieldEvent();
    if (Window().Field() == Window().Equate("?List")) ShowNumberingFor({"?Numbering"});
    return result;
  }

  int TakeAccepted() override {
    int field = Window().Field();
    int result = TypeListWindow::TakeAccepted();
    if (result != kBenign || Window().AcceptAll()) return result;
    std::string type = quarn::RPT1().TrType.Str();
    if (field == Window().Equate("?Numbering")) {
      CallWithWindowUpdated([&type] { TAPNUMBERING(type); });
    } else if (field == Window().Equate("?CopyUsers")) {
      CallWithWindowUpdated([&type] { PRECOPYAPTYPEUSER(type); });
    }
    return result;
  }
};

const ExportRegistration kExport("TAPTRTYPE", "()", &ExportedWindow<&TAPTRTYPE>);

}  // namespace

void TAPTRTYPE() {
  runtime::Window window("torva$torva037", "P1$BROWSEWINDOW");
  APTypeList manager(window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace torva

// TAPTRTYPE: the list of the AP transaction types. The form inserts, changes and deletes
// them; Numbering opens the counters of a type that draws numbers, Copy Users gives the
// type's users to another type, Print lists the types.

#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/numbering/NumberingWindows.h"
#include "torva/types/TypeBrowse.h"
#include "torva/types/TypeListWindow.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;

quarn::BrowseProfile APTypes() {
  quarn::BrowseProfile browse = TypeBrowseProfile(false, "RPT1.\"RP_\" = 0 ");
  browse.form = &FAPTRTYPE;
  return browse;
}

const ListProfile kProfile{
    .procedure = "TAPTRType",
    .resource = "torva$torva037",
    .rights = {.key = "TAPTRType",
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}},
                          {4, "CopyUsers", {"?CopyUsers"}},
                          {5, "Numbering", {"?Numbering"}, RightEffect::Hidden},
                          {6, "Print", {"?Print"}, RightEffect::Hidden}}},
    .browses = {APTypes()},
    .sortChoices = {{"Type", "RPT1:TrType"},
                    {"Description", "RPT1:Description"},
                    {"Transcode", "RPT1:TransCode"},
                    {"Approval Set", "RPT1:AppSetID"},
                    {"Tax Calc", "RPT1:TaxCalc"},
                    {"System", "RPT1:System_"},
                    {"Entity ID", "RPT1:EntityID"}},
    .calls = {{"?Numbering", [] { TAPNUMBERING(quarn::RPT1().TrType.Str()); }},
              {"?CopyUsers", [] { PRECOPYAPTYPEUSER(quarn::RPT1().TrType.Str()); }}},
    .printButtons = {{"?Print", "1010031", "Master AP Transaction Types"}},
};

class APTypeList : public TypeListWindow {
 public:
  APTypeList(const ListProfile& profile, runtime::Window& window)
      : TypeListWindow(profile, window, {"?Numbering"}) {}
};

const ExportRegistration kExport("TAPTRTYPE", "()", &ExportedWindow<&TAPTRTYPE>);

}  // namespace

void TAPTRTYPE() { classlib::RunWindow<APTypeList>(kProfile); }

}  // namespace torva

// Select_ContraAccList_AP: the entries of the contra-account lists released for AP (their
// module text names "AP") whose account is not blocked and belongs to an entity of the
// login's range; limited further to the login's own entities (QEV_CounterAcc_UserLimited
// 1, which the database reads inside the filter) and to the document header's entity
// (AP_FILTER_CONTRA_TO_HDR_ENTITY 1, RPT:EntityID).

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "Select_ContraAccList_AP",
    .resource = "torva$torva147",
    .browses = {{.file = "INRP_CONTRAACCLIST",
                 .alias = "INRP",
                 .columns = {{.field = "INRP:ListID",
                              .use = ColumnUse::Read,
                              .key = "INRP:INRP_ContraAccList"},
                             {.field = "INRP:Code", .key = "INRP:FK_to_GLCOA2"},
                             {.field = "INRP:COAID", .key = "INRP:FK_to_GLCOA"},
                             {.field = "INRP:Description"},
                             {.field = "GLC7:COAID", .use = ColumnUse::Read, .key = "GLC7:KEY1"},
                             {.field = "GLC7:EntityID", .use = ColumnUse::Read}},
                 .joins = {{.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"INRP:COAID"}}},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Account Code", "INRP:Code"},
                    {"Account ID", "INRP:COAID"},
                    {"Description", "INRP:Description"}},
};

class ContraAccountPicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    std::string from = core::SqlEscape(quarn::GLO_Entity1().View());
    std::string to = core::SqlEscape(quarn::GLO_Entity2().View());
    std::string login = core::SqlEscape(quarn::CurrentLoginText());
    setUp.globalFilter =
        "GLC7.\"Blocked\" <> 1 and GLC7.\"EntityID\" between '" + from + "' and  '" + to +
        "' and locate (INRP.\"Module_\",'AP') > 0 and "
        "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=0 or "
        "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=1 and exists (select 1 from "
        "DBA.LoginEntities where EntityID=GLC7.\"EntityID\" and LoginID='" +
        login + "')))";
    if (CompanySettingNumber("AP_FILTER_CONTRA_TO_HDR_ENTITY", "0") == core::Decimal(1)) {
      setUp.globalFilter +=
          " and GLC7.\"EntityID\" = '" + core::SqlEscape(quarn::RPT().EntityID.View()) + "'";
    } else {
      setUp.globalFilter += " and GLC7.\"EntityID\" between '" + from + "' and '" + to + "'";
    }
    return setUp;
  }
};

const ExportRegistration kExport("SELECT_CONTRAACCLIST_AP", "()",
                                 &ExportedWindow<&SELECT_CONTRAACCLIST_AP>);

}  // namespace

void SELECT_CONTRAACCLIST_AP() {
  classlib::RunWindow<ContraAccountPicker>(kProfile);
}

}  // namespace torva

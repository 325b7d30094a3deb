// SELECT_CONTRAACCLIST_AP_FILTER(sort column, no locate): the contra accounts an
// adjustment may post against: entries of the AP contra-account lists whose account is
// open and ordinary, in the login's entity range (and the login's own entities under
// QEV_CounterAcc_UserLimited 1, or the document's entity under
// AP_FILTER_CONTRA_TO_HDR_ENTITY 1), and allowed to the login for adjustments where the
// company limits them by user. Opened from a typed code it starts located on it.

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::ColumnUse;

constexpr core::SHORT kByAccountID = 2;

const ListProfile kProfile{
    .procedure = "Select_ContraAccList_AP_Filter",
    .resource = "torva$torva164",
    .browses = {{.file = "INRP_CONTRAACCLIST",
                 .alias = "INRP",
                 .list = "?LIST",
                 .columns = {{.field = "INRP:Code", .key = "INRP:FK_to_GLCOA2"},
                             {.field = "INRP:COAID", .key = "INRP:FK_to_GLCOA"},
                             {.field = "INRP:Description"},
                             {.field = "GLC7:EntityID", .use = ColumnUse::Hidden},
                             {.field = "GLC7:Blocked", .use = ColumnUse::Hidden},
                             {.field = "GLC7:SystemAcc_", .use = ColumnUse::Hidden},
                             {.field = "INRP:ListID",
                              .use = ColumnUse::Read,
                              .key = "INRP:INRP_ContraAccList"},
                             {.field = "GLC7:COAID", .use = ColumnUse::Read, .key = "GLC7:KEY1"}},
                 .joins = {{.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"INRP:COAID"}}},
                 .locator = quarn::BrowseLocator{.entry = "?LOCATOR",
                                                 .prompt = "?SEARCHPROMPT",
                                                 .clear = "?BUTTONLOCATORCLEAR"},
                 .buttons = {.select = "?SELECT", .close = "?EXIT"}}},
    .sortChoices = {{"Account Code", "INRP:Code"},
                    {"Account ID", "INRP:COAID"},
                    {"Description", "INRP:Description"}},
    .sortList = "?SORTLIST",
    .sortButton = "?SORTBUTTON",
};

class ContraAccountFilterPicker : public ListWindow {
 public:
  ContraAccountFilterPicker(const ListProfile& profile, runtime::Window& window,
                            core::SHORT sortColumn, core::SHORT noLocate)
      : ListWindow(profile, window), sortColumn_(sortColumn), locate_(noLocate == 0) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    std::string inRange = "GLC7.\"EntityID\" between '" +
                          core::SqlEscape(quarn::GLO_Entity1().Clipped()) + "' and '" +
                          core::SqlEscape(quarn::GLO_Entity2().Clipped()) + "'";
    std::string login = core::SqlEscape(quarn::CurrentLoginText());
    // The adjustment limit: where the company limits the adjustments' contra accounts by
    // user, only the lists the login is named for. The database function takes the login
    // as the suite holds it, in its twelve characters.
    std::string limit = "DBA.IsValidLimitAdjByUser(INRP.\"ListID\",'" +
                        core::SqlEscape(quarn::GLO_CurrentLogin().Padded()) + "') = 1";
    setUp.globalFilter =
        "GLC7.\"Blocked\" = 0 and GLC7.\"SystemAcc_\" = 0 and " + inRange +
        " and locate (INRP.\"Module_\",'AP') > 0 and "
        "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=0 or "
        "(GetConfig('QEV_CounterAcc_UserLimited','G','G',0)=1 and exists (select 1 from "
        "DBA.LoginEntities where EntityID=GLC7.\"EntityID\" and LoginID='" +
        login + "'))) and " + limit + " and " +
        (CompanySettingNumber("AP_FILTER_CONTRA_TO_HDR_ENTITY", "0") == core::Decimal(1)
             ? "GLC7.\"EntityID\" = '" + core::SqlEscape(quarn::RPT().EntityID.Clipped()) + "'"
             : inRange);
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    if (locate_) {
      locator_ = sortColumn_ == kByAccountID ? std::to_string(quarn::RPT().COAID)
                                             : quarn::INRP().Code.Clipped();
      if (sortColumn_ >= 1 && sortColumn_ <= 3) {
        Browse().SetSortColumn(sortColumn_);
        Browse().ApplyOrder(0);
      }
    }
    w["?LOCATOR"].SetValue(core::Value(locator_));
    w.Post(runtime::event::kAccepted, Control("?LOCATOR"));
    return kBenign;
  }

 private:
  const core::SHORT sortColumn_;
  const bool locate_;
  std::string locator_;
};

const ExportRegistration kExport("SELECT_CONTRAACCLIST_AP_FILTER", "(SHORT,SHORT)",
                                 &ExportedCall<&Select_ContraAccList_AP_Filter>);

}  // namespace

void Select_ContraAccList_AP_Filter(core::SHORT sortColumn, core::SHORT noLocate) {
  classlib::RunWindow<ContraAccountFilterPicker>(kProfile, sortColumn, noLocate);
}

}  // namespace torva

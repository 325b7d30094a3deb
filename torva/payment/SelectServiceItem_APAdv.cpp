// SelectServiceItem_APAdv: the service or cost items that are not blocked and belong to a
// write-off G/L group (X 6), limited to the groups the login's entities use when items are
// limited by user; the write-off of advance rests takes its item from here.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AdvanceWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "SelectServiceItem_APAdv",
    .resource = "torva$torva182",
    .browses =
        {{.file = "INITEM",
          .alias = "INI26",
          .columns = {{.field = "INI26:ItemID", .key = "INI26:KEY1"},
                      {.field = "INI26:Description", .key = "INI26:KEY2"},
                      {.field = "ING:ID", .use = ColumnUse::Read}},
          .joins = {{.key = "ING:KEY1", .alias = "ING", .linkingFields = {"INI26:GL_GroupID"}}},
          .locator = quarn::BrowseLocator{},
          .buttons = {.select = "?Select", .close = "?Exit"}}},
    .sortChoices = {{"Item ID", "INI26:ItemID"}, {"Description", "INI26:Description"}},
    .reloadWhenResized = true,
};

class WriteOffItemLookup : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    std::string limited = core::SqlString(quarn::GETCONFIG("QEV_Item_UserLimited", "G", "G", "0"));
    setUp.globalFilter =
        "INI26.\"ItemType\" = 3 AND (INI26.\"Blocked\" = 0 OR INI26.\"Blocked\" IS NULL) AND (" +
        limited + "='0' OR (" + limited +
        "='1' AND EXISTS (SELECT 1 FROM DBA.INGLGroupDtl ING2 WHERE ING2.\"ID\" = ING.\"ID\" AND "
        "EXISTS (SELECT 1 FROM DBA.LoginEntities WHERE EntityID = ING2.\"EntityID\" AND LoginID "
        "= " +
        core::SqlString(quarn::GLO_CurrentLogin().Clipped()) + ")))) AND ING.\"X\" = 6";
    return setUp;
  }
};

const ExportRegistration kExport("SELECTSERVICEITEM_APADV", "()",
                                 &ExportedWindow<&SELECTSERVICEITEM_APADV>);

}  // namespace

void SELECTSERVICEITEM_APADV() {
  classlib::RunWindow<WriteOffItemLookup>(kProfile);
}

}  // namespace torva

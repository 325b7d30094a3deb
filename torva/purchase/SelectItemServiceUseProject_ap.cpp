// SelectItemServiceUseProject_ap(project, budget mode): the service items on the project's
// cost sheet that are not blocked, with the budget's quantity, unit, currency and unit
// price; when the company limits item lookups to the login (QEV_Item_UserLimited 1), only
// items whose G/L group is set up for one of the login's entities. A choice leaves the
// item in the INItem buffer. Without the UnitPrice right the price column has no width.

#include <string>
#include <vector>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

// The list's columns, from 1.
constexpr size_t kQuantityColumn = 3;
// Counted from 1 in the order of the profile's columns, so moving a column there means changing
// this number; HidePriceWithoutRight subtracts 1 to index the format's vector.
constexpr size_t kUnitPriceColumn = 6;
constexpr size_t kUnitPriceRight = 1;

// The joins form a chain: PXP2 is found by the row's project, INI26 by its item, and ING by the
// G/L group of that INI26 record. The filter built in SetUpOf names INI26 and ING, so both must
// stay joined under these aliases.
const ListProfile kProfile{
    .procedure = "SelectItemServiceUseProject_ap",
    .resource = "torva$torva204",
    .rights = {.key = "SelectItemServiceUseProject_ap", .rights = {{kUnitPriceRight, "UnitPrice"}}},
    .browses = {{.file = "VPRPROJECTITEMCS_ITEMGROUPID",
                 .alias = "vPRCS2",
                 .columns = {{.field = "vPRCS2:ItemID"},
                             {.field = "vPRCS2:Description"},
                             {.field = "vPRCS2:QT"},
                             {.field = "vPRCS2:Purchase_Unit"},
                             {.field = "PXP2:Ccy_BudgetRemain"},
                             {.field = "vPRCS2:Unit_Price"},
                             {.field = "INI26:ItemID", .use = quarn::ColumnUse::Hidden},
                             {.field = "ING:ID", .use = quarn::ColumnUse::Read}},
                 .joins = {{.key = "PXP2:KEY1", .alias = "PXP2", .linkingFields = {"vPRCS2:PROJECTID"}},
                           {.key = "INI26:KEY1", .alias = "INI26", .linkingFields = {"vPRCS2:ItemID"}},
                           {.key = "ING:KEY1", .alias = "ING", .linkingFields = {"INI26:GL_GroupID"}}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Item ID", "vPRCS2:ItemID"},
                    {"Description", "vPRCS2:Description"},
                    {"Qty", "vPRCS2:QT"},
                    {"Unit", "vPRCS2:Purchase_Unit"},
                    {"Ccy", "PXP2:Ccy_BudgetRemain"},
                    {"Unit Price", "vPRCS2:Unit_Price"}},
};

class ProjectItemPicker : public ListWindow {
 public:
  ProjectItemPicker(const ListProfile& profile, runtime::Window& window, std::string projectID)
      : ListWindow(profile, window), projectID_(std::move(projectID)) {}

  // The price is hidden after the base class has handled the event, so a format set during that
  // handling does not leave it visible.
  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    HidePriceWithoutRight();
    return result;
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The base set-up is kept and only its global filter replaced. Escaping keeps a quote in the
    // project ID inside the SQL literal.
    setUp.globalFilter = "vPRCS2.\"PROJECTID\" = '" + core::SqlEscape(projectID_) + "' and " +
                         UsableServiceItem("INI26", "ING");
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    w.SetCaption("Select Item for Project = " + projectID_);
    runtime::Control& list = w["?List"];
    // A price setting of 4 gives four decimals and any other value two, so 12.5 shows as 12.5000
    // or 12.50; the quantity below follows its own setting by the same rule, compared as text.
    list.SetColumnPicture(kUnitPriceColumn,
                          quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2");
    list.SetColumnPicture(kQuantityColumn, quarn::GETCONFIG("AP_QtyFormat", "G", "G", "2") == "4" ? "@n-25.4"
                                                                                   : "@n-25.2");
    // Runs after the pictures are set, because it reads the whole format and writes it back.
    HidePriceWithoutRight();
    return ListWindow::OpenedList();
  }

 private:
  void HidePriceWithoutRight() {
    if (!HasRights() || Rights().Holds(kUnitPriceRight)) return;
    runtime::Control& list = Window()["?List"];
    runtime::ListFormat format = list.Format();
    std::vector<runtime::ListColumn>& columns = format.Columns();
    // Column 6 sits at index 5, so a format with fewer than six columns is left alone. A width
    // that is already 0 also ends here, which keeps TakeEvent from setting the same format again
    // after each event.
    if (columns.size() < kUnitPriceColumn || columns[kUnitPriceColumn - 1].width == 0) return;
    columns[kUnitPriceColumn - 1].width = 0;
    list.SetFormat(format.Text());
  }

  std::string projectID_;
};

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  SelectItemServiceUseProject_ap(core::TextArgument(arguments, 0),
                                 static_cast<core::LONG>(core::NumberArgument(arguments, 1)));
  return {};
}

// The prototype must list the arguments in the order Exported reads them: the text at 0, the
// number at 1.
const ExportRegistration kExport("SELECTITEMSERVICEUSEPROJECT_AP", "(STRING,LONG)", &Exported);

}  // namespace

// The budget mode does not change the list.
void SelectItemServiceUseProject_ap(std::string_view projectID, core::LONG /*budgetMode*/) {
  // Clipping drops the trailing blanks of a padded ID before it goes into the filter and the
  // caption.
  classlib::RunWindow<ProjectItemPicker>(kProfile, std::string(core::Clip(projectID)));
}

}  // namespace torva

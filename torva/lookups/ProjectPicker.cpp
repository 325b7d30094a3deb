#include "torva/lookups/ProjectPicker.h"

#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "torva/lookups/FilterValues.h"

namespace torva {

ListProfile ProjectPickerProfile(std::string_view procedure, std::string_view resource,
                                 std::string fixedFilter) {
  using quarn::ColumnUse;
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .browses =
          {{.file = "PXPROJECTS",
            .alias = "PXP2",
            .columns = {{.field = "PXP2:ProjectID", .key = "PXP2:KEY1"},
                        {.field = "PXP2:Description"},
                        {.field = "PXP2:GroupID", .key = "PXP2:FK_PXPROJECTS_REF_PXPROJECTSGROUP"},
                        {.field = "GLC5:Description"},
                        {.field = "GLC8:Description"},
                        {.field = "PXP2:Closed", .use = ColumnUse::Hidden},
                        {.field = "GLC8:CC_No", .use = ColumnUse::Read, .key = "GLC8:KEY1"},
                        {.field = "GLC8:CC_ID", .use = ColumnUse::Read},
                        {.field = "GLC5:No_", .use = ColumnUse::Read, .key = "GLC5:KEY1"}},
            .joins = {{.key = "GLC8:KEY1",
                       .alias = "GLC8",
                       .linkingFields = {"PXP2:CC_No", "PXP2:CC_ID"}},
                      {.key = "GLC5:KEY1", .alias = "GLC5", .linkingFields = {"GLC8:CC_No"}}},
            .globalFilter = std::move(fixedFilter),
            .locator = quarn::BrowseLocator{},
            .buttons = {.select = "?Select", .close = "?Close"}}},
  };
}

ProjectPicker::ProjectPicker(const ListProfile& profile, runtime::Window& window,
                             std::string_view date)
    : ListWindow(profile, window), date_(core::Clip(date)) {}

// Open projects; with the date limit on and a date given, those whose range holds it and
// those whose budget use does not go by date. A date that is no day number limits
// nothing, as no date does.
quarn::BrowseSetUp ProjectPicker::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  core::Decimal day = core::Value(date_).AsNumber();
  bool dayNumber =
      day >= core::Decimal(core::Date::kFirstDay) && day <= core::Decimal(core::Date::kLastDay);
  if (!date_.empty() && CompanySettingNumber("IN_FilterProjectID", "0") == core::Decimal(1) &&
      dayNumber) {
    std::string d = FilterDate(core::Date(static_cast<int32_t>(day.ToInteger())));
    setUp.globalFilter += " and ((PXP2.ProjectStartDate <= '" + d +
                          "' and PXP2.ProjectEndDate >= '" + d +
                          "' and PXP2.use_budget <> 0 and PXP2.use_budget <> 5) or "
                          "PXP2.\"Use_Budget\"=0 or PXP2.\"Use_Budget\"=5)";
  }
  setUp.globalFilter += MoreFilter();
  return setUp;
}

// The sort drop list offers nothing; its button reads the list again.
int ProjectPicker::OpenedList() {
  Browses()->SetSortChoices(Control("?SortList"), Control("?SortButton"), {});
  return ListWindow::OpenedList();
}

}  // namespace torva

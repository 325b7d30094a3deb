#include "torva/supplier/ExtraFieldList.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/runtime/Globals.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {

ListProfile ExtraFieldListProfile(std::string_view procedure, std::string_view resource) {
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      // The four lists share their rights.
      .rights = {.key = "ItemSize",
                 .rights = {{1, "Insert", {"?Insert"}},
                            {2, "Change", {"?Change"}},
                            {3, "Delete", {"?Delete"}}}},
      .browses = {{.file = "APSUPPEXTFIELDS",
                   .alias = "APS5",
                   .columns = {{.field = "APS5:ID", .key = "APS5:APSuppExtFields"},
                               {.field = "APS5:Description"},
                               {.field = "APS5:ExtFieldsType", .use = quarn::ColumnUse::Read}},
                   .locator = quarn::BrowseLocator{},
                   .buttons = {.insert = "?Insert",
                               .change = "?Change",
                               .remove = "?Delete",
                               .select = "?Select",
                               .close = "?Close"}}},
      .sortChoices = {{"ID", "APS5:ID"}, {"Description", "APS5:Description"}},
  };
}

ExtraFieldRange ExtraFieldRangeOf(core::SHORT field) {
  std::string n = std::to_string(field);
  std::string_view entity = quarn::GLO_CurrentEntityID().View();
  return {quarn::GETENTCONFIG(entity, "SupExt" + n + "F", "0"),
          quarn::GETENTCONFIG(entity, "SupExt" + n + "T", "9999999")};
}

quarn::BrowseSetUp ExtraFieldList::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  setUp.whereClause = "APS5.\"ExtFieldsType\" = " + std::to_string(field_);
  if (request == runtime::kSelectRecord) {
    ExtraFieldRange range = ExtraFieldRangeOf(field_);
    setUp.whereClause += " and APS5.\"ID\" >= '" + core::SqlEscape(range.from) +
                         "' and APS5.\"ID\" <= '" + core::SqlEscape(range.to) + "'";
  }
  core::SHORT field = field_;
  setUp.form = [field] { FAPCUSTEXTRAFIELDS(field); };
  return setUp;
}

}  // namespace torva

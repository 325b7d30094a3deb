#include "torva/types/TypeBrowse.h"

namespace torva {

using quarn::ColumnUse;

quarn::BrowseProfile TypeBrowseProfile(bool withSide, std::string globalFilter) {
  quarn::BrowseProfile browse{
      .file = "RPTRTYPE",
      .alias = "RPT1",
      .columns = {{.field = "RPT1:TrType", .key = "RPT1:PK"},
                  {.field = "RPT1:Description"},
                  {.field = "RPT1:TransCode", .key = "RPT1:Code"},
                  {.field = "RPT1:AppSetID"},
                  {.field = "RPT1:TaxCalc"},
                  {.field = "RPT1:System_"},
                  {.field = "RPT1:EntityID", .key = "RPT1:FK_EntityID"},
                  {.field = "RPT1:Numbering", .use = ColumnUse::Hidden}},
      .globalFilter = std::move(globalFilter),
      .locator = quarn::BrowseLocator{},
      .buttons = {.insert = "?Insert",
                  .change = "?Change",
                  .remove = "?Delete",
                  .select = "?Select",
                  .close = "?Close"},
  };
  if (withSide) browse.columns.push_back({.field = "RPT1:RP_", .use = ColumnUse::Hidden});
  return browse;
}

bool DrawsNumbers(const core::STRING<1>& numbering) { return numbering.View() != "1"; }

}  // namespace torva

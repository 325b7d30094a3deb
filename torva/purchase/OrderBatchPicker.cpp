/*
 * Describes the two order lists, with and without a project, and narrows them to the current
 * invoice. The profiles are fixed and shared, while SetUpOf builds the filter from the invoice
 * header buffer and the login's globals, which therefore must be filled before the list is set up.
 * The profile given to the constructor and its withProject flag have to agree, since one decides
 * the columns and the other the rows.
 */
#include "torva/purchase/OrderBatchPicker.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"

namespace torva {
namespace {

using quarn::BrowseColumn;
using quarn::ColumnUse;

// The supplier join comes second because it links on PST2:SuppID, which the first join supplies.
quarn::BrowseProfile Browse(bool withProject) {
  quarn::BrowseProfile browse{
      .file = "VSO_BATCH_SHIPPEDCOMPLETED",
      .alias = "vSO3",
      .columns = {{.field = "vSO3:TRNo", .key = "vSO3:Key_"},
                  {.field = "PST2:TrManualRef"},
                  {.field = "APS4:SuppName"},
                  {.field = "PST2:CurrencyID"},
                  {.field = "PST2:TOP_ID"}},
      .joins = {{.key = "PST2:KEY1", .alias = "PST2", .linkingFields = {"vSO3:SiteID", "vSO3:Sys"}},
                {.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"PST2:SuppID"}}},
      .locator = quarn::BrowseLocator{},
      .buttons = {.select = "?Select", .close = "?Close"}};
  if (withProject) browse.columns.push_back({.field = "vSO3:ProjectID"});
  // Kept out of sight; it is the column SetUpOf compares with the invoice's entity.
  browse.columns.push_back({.field = "PST2:EntityID", .use = ColumnUse::Hidden});
  return browse;
}

ListProfile Profile(bool withProject) {
  ListProfile profile{.procedure = withProject ? "Select_POBatchShipProject" : "Select_POBatchShip",
                      .resource = withProject ? "torva$torva125" : "torva$torva078",
                      .browses = {Browse(withProject)},
                      .sortChoices = {{"Order No", "vSO3:TRNo"},
                                      {"Manual Ref", "PST2:TrManualRef"},
                                      {"Supplier Name", "APS4:SuppName"},
                                      {"Currency", "PST2:CurrencyID"},
                                      {"TOP ID", "PST2:TOP_ID"}}};
  if (withProject) profile.sortChoices.emplace_back("Project ID", "vSO3:ProjectID");
  return profile;
}

// Padding is clipped before escaping, and the escaping keeps an apostrophe in the value from
// ending the SQL literal.
std::string Quoted(std::string_view value) {
  return "'" + core::SqlEscape(core::Clip(value)) + "'";
}

}  // namespace

// Both profiles are built on the first call and live until the program ends, so a window may hold
// the reference.
const ListProfile& OrderBatchProfile(bool withProject) {
  static const ListProfile withoutOne = Profile(false);
  static const ListProfile withOne = Profile(true);
  return withProject ? withOne : withoutOne;
}

// The entity's orders dated on or before the invoice, of the login's site when the
// login's A/P settings limit the site; orders of every supplier.
quarn::BrowseSetUp OrderBatchPicker::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  const quarn::RPTransHdr& invoice = quarn::RPT();
  std::string filter =
      "vSO3.\"TransCode\" = 51 and vSO3.\"TRDate\" <= '" + invoice.TrDate.ToIso() + "'";
  // In SQL a null compared with <>'' is not true, so orders with a null project drop out of the
  // first list and the second must ask for null by name.
  filter += withProject_ ? " and vSO3.\"ProjectID\" <>''"
                         : " and (vSO3.\"ProjectID\" is null or vSO3.\"ProjectID\" =' ')";
  filter += " and PST2.\"EntityID\" = " + Quoted(invoice.EntityID.View());
  if (quarn::GLO_APSiteIDLimited() == 1) {
    filter += " and vSO3.\"SiteID\"=" + Quoted(quarn::GLO_CurrentSiteID().View());
  }
  // Replaces only the global filter; the rest of the base class's set-up stands.
  setUp.globalFilter = filter;
  return setUp;
}

}  // namespace torva

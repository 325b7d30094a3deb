/*
 * Builds the window description of an adjustment form as plain data, from the facts its kind
 * supplies. Rights and drop lists are gathered in local values first, because their content
 * depends on the kind, and are then moved into the returned profile. The table, file list, lookups
 * and browses are the same for each kind.
 */
#include "torva/adjustment/AdjustmentFormProfile.h"

#include "torva/frame/DropLists.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/purchase/HeaderFormParts.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {

// Each right keeps the position its kind gives it, paired with its name; the profile's own order
// plays no part in the numbering.
FormProfile AdjustmentFormProfile(const AdjustmentKind& kind) {
  RightsProfile rights{.key = kind.rightsKey};
  for (const auto& [position, name] : kind.rights) rights.rights.push_back({position, name});
  // Both type lists write RPT:TrType. The control state hides the second on a new document and the
  // first on a stored one, so one shows at a time.
  std::vector<DropListProfile> dropLists = {
      CurrencyDropList("?RPT:CurrencyID", "RPT:CurrencyID"),
      LoginTypeDropList("?TrTypeStr", {}, {{"RPU:TrType", "RPT:TrType"}}, TypeShown::Description),
      LoginTypeDropList("?TrTypeStr2", {}, {{"RPU:TrType", "RPT:TrType"}}, TypeShown::Description),
      LoginEntityDropList()};
  // Appended last, so the four shared lists keep their places: a kind without the request has
  // four, one with it five. The chosen type goes to RPT:PriceID, leaving the document's own
  // RPT:TrType untouched.
  if (kind.coupleRequest) {
    // The couple's credit adjustment types: numbered by their counter, of the login at
    // the current site, no system type, of the login's entities.
    dropLists.push_back(LoginTypeDropList(
        "?LOC:ToCrTypeStr",
        "RPT1:Numbering <> 1 and RPT1:TransCode=11 and RPU:LoginID=Glo:CurrentLogin and "
        "RPT1:SiteID=Glo:CurrentSiteID and RPT1:System_=0 and ((RPT1:EntityID>=Glo:Entity1 and "
        "RPT1:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and RPT1:EntityID=''))",
        {{"RPU:TrType", "RPT:PriceID"}}, TypeShown::Description));
  }
  // The designated initializers must follow the member order of FormProfile. Lookups are told
  // apart by position, so the null entries hold their places and must stay.
  return FormProfile{
      .procedure = kind.procedure,
      .resource = kind.resource,
      .rights = std::move(rights),
      .table = "RPTRANSHDR",
      .files = {"RPTRTYPE", "RPTRTYPEUSERS", "RPTRANSHDR2", "PXENTITY", "PXCURRENCY", "APSUPPLIER",
                "PXXRPERIOD", "PXXRATE", "RPPMTSCH", "RPPMTALLOCATION", "CATRHDR",
                "RPTRHDRAPPROVAL", "PXAPPROVALSET", "PXAPPROVALSETDTL", "PXPERIOD", "PXSETUP",
                "PXHEADER1", "PXHEADER2", "PXHEADER3", "PXHEADER4", "PXADDITIONALREMARKS",
                "INRP_CONTRAACCLIST", "INRP_CONTRAACCLISTUSERS", "GLCOA", "GLCOSTCENTER",
                "RPTRANSDTL"},
      .firstField = "?RPT:TrDate",
      .history = {{"?RPT:TrDate", 10}, {"?RPT:TrManualRef", 8}, {"?RPT:TrManualRef2", 9}},
      // The rate period and the contra account take arguments: the form's Run gives them.
      .lookups = {nullptr, &SELECTXPERIOD_AP, &SELECTSUPPLIER_AP, nullptr, &TPXHEADER1P,
                  &TPXHEADER2P, &TPXHEADER3P, &TPXHEADER4P},
      .fieldLookups = {{.control = "?RPT:XRPeriodTax",
                        .button = "?CallLookup:3",
                        .lookup = 2,
                        .file = "PXXRPERIOD",
                        .keyField = "PXX3:XRPeriod",
                        .key = "PXX3:KEY1"}},
      .details = {ApprovalRowsBrowse("SQL16"), RemarksBrowse("SQL24")},
      .dropLists = std::move(dropLists),
      .quickEntrySetting = kind.quickFormKey,
  };
}

}  // namespace torva

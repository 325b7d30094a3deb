/*
 * Builds the description of the allocation list as plain data, which the caller's browse then
 * works from. The join reaches each allocation's instalment through PMA:SchSiteID, PMA:SchSys and
 * PMA:SchNo_, and the hidden PMA columns carry the allocation's key with its row.
 */
#include "torva/payment/AllocationList.h"

namespace torva {

quarn::BrowseProfile AllocationListBrowse(quarn::BrowseButtons buttons, void (*form)(),
                                          AllocationListColumns columns) {
  using quarn::ColumnUse;
  quarn::BrowseProfile profile{
      .file = "RPPMTALLOCATION",
      .alias = "PMA",
      .columns = {{.field = "vIn3:TRNo", .key = "vIn3:FK_to_ARCollectionDtl"},
                  {.field = "vIn3:No_"},
                  {.field = "vIn3:Duedate"},
                  {.field = "vIn3:TRManualRef"},
                  {.field = "vIn3:CurrencyID"},
                  {.field = "PMA:Amount"},
                  {.field = "PMA:SiteID", .use = ColumnUse::Hidden, .key = "PMA:RPPmtAllocation"},
                  {.field = "PMA:CATRSys", .use = ColumnUse::Hidden},
                  {.field = "PMA:CA_DetSys", .use = ColumnUse::Hidden},
                  {.field = "PMA:No_", .use = ColumnUse::Hidden}},
      .joins = {{.key = "vIn3:PK",
                 .alias = "vIn3",
                 .linkingFields = {"PMA:SchSiteID", "PMA:SchSys", "PMA:SchNo_"}}},
      .buttons = buttons,
      .form = form,
  };
  if (columns == AllocationListColumns::WithJournal) {
    // The offset counts the six shown columns, so PMA:GLJournalNo lands at index 6, right after
    // PMA:Amount and before the hidden PMA:SiteID. A column added or removed ahead of it must move
    // this number too.
    auto amount = profile.columns.begin() + 6;
    profile.columns.insert(amount, {.field = "PMA:GLJournalNo"});
    profile.columns.push_back({.field = "PMA:TrNo", .use = ColumnUse::Hidden});
    profile.columns.push_back({.field = "PMA:FromMovt", .use = ColumnUse::Hidden});
  }
  return profile;
}

}  // namespace torva

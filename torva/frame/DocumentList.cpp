#include "torva/frame/DocumentList.h"

#include "platform/runtime/Queue.h"

namespace torva {
namespace {

// The queue fields of the status flags; each icon number follows its flag.
constexpr size_t kVoidField = 1, kPostedField = 3, kPrintedField = 5, kApprovedField = 7;
constexpr int kBlankIcon = 1;

}  // namespace

quarn::BrowseProfile DocumentListBrowse(std::vector<quarn::BrowseColumn> own, int order) {
  std::vector<quarn::BrowseColumn> columns{{.field = "RPT:Void_", .icon = true},
                                           {.field = "RPT:Posted", .icon = true},
                                           {.field = "RPT:Printed", .icon = true},
                                           {.field = "RPT:Approved", .icon = true},
                                           {.field = "RPT:EntityID"},
                                           {.field = "RPT:SiteID", .key = "RPT:PK"},
                                           {.field = "RPT:TrDate"},
                                           {.field = "RPT:TrNo", .key = "RPT:No_"},
                                           {.field = "RPT:TrManualRef"},
                                           {.field = "RPT:TrManualRef2"},
                                           {.field = "APS4:SuppName"},
                                           {.field = "RPT:CurrencyID"},
                                           {.field = "RPT:NetAmt"}};
  columns.insert(columns.end(), own.begin(), own.end());
  return {.file = "RPTRANSHDR",
          .alias = "RPT",
          .list = "?LIST",
          .columns = std::move(columns),
          .joins = {{.key = "RPT1:PK", .alias = "RPT1", .linkingFields = {"RPT:TrType"}},
                    {.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"RPT:SuppID"}}},
          .order = order,
          .locator =
              quarn::BrowseLocator{
                  .entry = "?LOCATOR", .prompt = "?SEARCHPROMPT", .clear = "?BUTTONLOCATORCLEAR"},
          .buttons = {.insert = "?INSERT",
                      .change = "?CHANGE",
                      .remove = "?DELETE",
                      .select = "?SELECT",
                      .close = "?EXIT"},
          .toolbarTarget = true};
}

std::vector<std::pair<std::string, std::string>> DocumentSortChoices(
    std::vector<std::pair<std::string, std::string>> own) {
  std::vector<std::pair<std::string, std::string>> choices{{"Entity ID", "RPT:EntityID"},
                                                           {"Site ID", "RPT:SiteID"},
                                                           {"Date", "RPT:TrDate"},
                                                           {"No", "RPT:TrNo"},
                                                           {"Manual Ref", "RPT:TrManualRef"},
                                                           {"Supplier Name", "APS4:SuppName"},
                                                           {"Ccy", "RPT:CurrencyID"},
                                                           {"Net Amount", "RPT:NetAmt"}};
  choices.insert(choices.end(), own.begin(), own.end());
  return choices;
}

void StatusIconBrowse::UpdateQueue(size_t position) {
  QRBSQL1::UpdateQueue(position);
  runtime::QueueBase& queue = *Queue();
  auto icon = [&](size_t field, int shown) {
    bool set = queue.Field(position, field).IsTrue();
    queue.SetField(position, field + 1, core::Value(set ? shown : kBlankIcon));
  };
  icon(kVoidField, icons_.voided);
  icon(kPostedField, icons_.posted);
  icon(kPrintedField, icons_.printed);
  icon(kApprovedField, icons_.approved);
}

}  // namespace torva

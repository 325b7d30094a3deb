/*
 * Builds what the document lists share: the browse over RPTRANSHDR, the sort choices and the
 * display format, each with the list's own part put after the shared one. The order of the shared
 * columns ties them together: the queue is laid out in it, the format shows the columns in it, and
 * StatusIconBrowse finds flags and icons by their place in the queue. A column moved or added in
 * one place must follow in the others.
 */
#include "torva/frame/DocumentList.h"

#include <string>

#include "platform/quarn/Globals.h"
#include "platform/runtime/Queue.h"

namespace torva {
namespace {

// The queue fields of the status flags; each icon number follows its flag.
constexpr size_t kVoidField = 1, kPostedField = 3, kPrintedField = 5, kApprovedField = 7;
constexpr int kBlankIcon = 1;

}  // namespace

quarn::BrowseProfile DocumentListBrowse(std::vector<quarn::BrowseColumn> own, int order) {
  // An icon column takes two queue fields, the flag and then its icon number, so these four fill
  // fields 1 to 8. They stay first and in this order because the field constants above count on
  // it.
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
  // The list's own columns go last, so the field numbers of the shared ones do not shift.
  columns.insert(columns.end(), own.begin(), own.end());
  // The join aliases must match the column prefixes: APS4:SuppName is read through the supplier
  // row found by RPT:SuppID.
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
  // The second text of each pair is the sort field, written with the same alias as in
  // DocumentListBrowse.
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

std::string DocumentListFormat(const DocumentColumnWidths& w, bool otherRefShown,
                               bool netAmountShown, std::string_view own) {
  auto width = [](int value) { return std::to_string(value); };
  // A setting of 4 gives four decimals; every other value gives two.
  std::string amount = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
  // A column that is not shown keeps its place with width 0, so the columns after it still line up
  // with the queue. With w.voided at 10 the text starts "10C|M~V~I@s1@"; the shared part ends in
  // "@", so `own` starts directly with its first width.
  return width(w.voided) + "C|M~V~I@s1@" + width(w.posted) + "C|M~P~I@s1@" + width(w.printed) +
         "C|M~Pr~I@s1@" + width(w.approved) + "C|M~A~I@s1@" + width(w.entity) +
         "L(2)|M~Entity ID~@s10@" + width(w.site) + "L(2)|M~Site ID~@s10@" + width(w.date) +
         "L(2)|M~Date~@d6-@" + width(w.number) + "L(2)|M~No~@s15@" + width(w.manualRef) +
         "L(2)|M~Manual Ref.~@s25@" + (otherRefShown ? "70" : "0") + "L(2)|M~Other Ref.~@s25@" +
         width(w.supplier) + "L(2)|M~Supplier Name~@s50@" + width(w.currency) + "L(2)|M~Ccy~@s3@" +
         (netAmountShown ? width(w.netAmount) : "0") + "R(2)|M~Net Amount~" + amount + "@" +
         std::string(own);
}

void StatusIconBrowse::UpdateQueue(size_t position) {
  // The base call comes first, because the flags are read back from the queue row below.
  QRBSQL1::UpdateQueue(position);
  runtime::QueueBase& queue = *Queue();
  auto icon = [&](size_t field, int shown) {
    // With icons_.posted at 3, a posted row gets 3 in field 4 and an unposted one gets 1.
    bool set = queue.Field(position, field).IsTrue();
    queue.SetField(position, field + 1, core::Value(set ? shown : kBlankIcon));
  };
  icon(kVoidField, icons_.voided);
  icon(kPostedField, icons_.posted);
  icon(kPrintedField, icons_.printed);
  icon(kApprovedField, icons_.approved);
}

}  // namespace torva

/*
 * Turns the marking of one session's rows into SQL sent straight to the work table, so the marks
 * live in the database and the lists show a copy of them. Statements that change marks leave the
 * reading again to their callers, except the double click, which resets its own browse. The count
 * and the net share one row condition, so both describe the same rows. Beside them stand the
 * common browse layout, the rate period query and the supplier lookup.
 */
#include "torva/purchase/InvoicingSession.h"

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Globals.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {

// The text begins with " and", so it can only follow a condition already in the where clause.
std::string InvoicingSession::WithoutPlaceholder() const {
  return placeholder_ == Placeholder::Kept ? " and TRNo <> '0'" : "";
}

// The database inverts each row by its own value: a document with rows marked 1 and 0 ends with 0
// and 1, not with one common mark.
void InvoicingSession::Flip(std::string_view trNo) const {
  quarn::SendStatement(
      "update DBA.APInvoiceToProcess set Selected=(if Selected=0 then 1 else 0 endif) where "
      "Trno='" +
      core::SqlEscape(trNo) + "' and SessionID=" + std::to_string(number_));
}

// The number is taken from the queue before the reset rebuilds it.
bool InvoicingSession::FlipHighlighted(quarn::QRBSQL1& browse, size_t numberField) const {
  size_t row = browse.Selected();
  if (row == 0) return false;
  Flip(browse.Queue()->Field(row, numberField).AsText());
  browse.ResetQueue();
  browse.SelectRow(row);
  return true;
}

// Rows already in the wanted state are left out: marking session 7 sends Selected=1 where
// SessionID=7 and Selected=0.
void InvoicingSession::MarkAll(bool marked) const {
  quarn::SendStatement(
      "update DBA.APInvoiceToProcess set Selected=" + std::string(marked ? "1" : "0") +
      " where SessionID=" + std::to_string(number_) + " and Selected=" + (marked ? "0" : "1") +
      WithoutPlaceholder());
}

core::LONG InvoicingSession::MarkedCount() const {
  return quarn::QueryCount("select  Count(*) from  DBA.APInvoicetoProcess where SessionID=" +
                               std::to_string(number_) + " and Selected=1" + WithoutPlaceholder(),
                           quarn::SqlFailure::Stop());
}

core::Decimal InvoicingSession::MarkedNet() const {
  return quarn::QueryNumber("select  Sum(NetAmt) from  DBA.APInvoicetoProcess where SessionID=" +
                                std::to_string(number_) + " and Selected=1" + WithoutPlaceholder(),
                            quarn::SqlFailure::Stop());
}

// Both ends count: a period from the 1st to the 31st holds a date on either day.
core::LONG RatePeriodHolding(std::string_view table, std::string_view rateType, core::Date date) {
  return static_cast<core::LONG>(
      quarn::QueryNumber("select XRPeriod from DBA." + std::string(table) + " where XRType = '" +
                         core::SqlEscape(core::Clip(rateType)) + "' and '" + date.ToIso() +
                         "' between Date1 and Date2")
          .ToInteger());
}

quarn::BrowseProfile SessionRowsBrowse(std::string_view list,
                                       std::vector<quarn::BrowseColumn> shown,
                                       std::optional<quarn::BrowseLocator> locator,
                                       std::string_view closeButton) {
  // The mark must stay first. With the icon number after it, the first shown column becomes queue
  // field 3, on which the double click relies; the key columns go last so that they do not shift
  // it.
  std::vector<quarn::BrowseColumn> columns{{.field = "API:Selected", .icon = true}};
  columns.insert(columns.end(), shown.begin(), shown.end());
  columns.push_back({.field = "API:SessionID", .use = quarn::ColumnUse::Hidden});
  columns.push_back({.field = "API:SiteID", .use = quarn::ColumnUse::Read});
  columns.push_back({.field = "API:Sys", .use = quarn::ColumnUse::Read});
  return {
      .file = "APINVOICETOPROCESS",
      .alias = "API",
      .list = list,
      .columns = std::move(columns),
      .joins = {{.key = "INT4:KEY1", .alias = "INT4", .linkingFields = {"API:SiteID", "API:Sys"}}},
      .globalFilter = quarn::kNoRows,
      .locator = std::move(locator),
      .buttons = {.close = closeButton}};
}

// The code travels both ways in the APS4 buffer, and the request must be set before the call. When
// the user cancels, the caller's code stays as it was.
bool LookUpSupplier(core::CSTRING<11>& supplier) {
  quarn::APS4().SuppID = supplier.View();
  runtime::GlobalRequest() = runtime::kSelectRecord;
  SELECTSUPPLIER_AP();
  if (runtime::GlobalResponse() != runtime::kRequestCompleted) return false;
  supplier = quarn::APS4().SuppID.View();
  return true;
}

// The base fills the row first, since the icon is derived from the mark it reads.
void MarkedSessionRows::UpdateQueue(size_t position) {
  QRBSQL1::UpdateQueue(position);
  bool marked = !Queue()->Field(position, 1).AsNumber().IsZero();
  Queue()->SetField(position, 2, core::Value(marked ? 1 : 0));
}

}  // namespace torva

#include "torva/purchase/InvoicingSession.h"

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"

namespace torva {

std::string InvoicingSession::WithoutPlaceholder() const {
  return placeholder_ == Placeholder::Kept ? " and TRNo <> '0'" : "";
}

void InvoicingSession::Flip(std::string_view trNo) const {
  quarn::SendStatement(
      "update DBA.APInvoiceToProcess set Selected=(if Selected=0 then 1 else 0 endif) where "
      "Trno='" +
      core::SqlEscape(trNo) + "' and SessionID=" + std::to_string(number_));
}

bool InvoicingSession::FlipHighlighted(quarn::QRBSQL1& browse, size_t numberField) const {
  size_t row = browse.Selected();
  if (row == 0) return false;
  Flip(browse.Queue()->Field(row, numberField).AsText());
  browse.ResetQueue();
  browse.SelectRow(row);
  return true;
}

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

core::LONG RatePeriodHolding(std::string_view table, std::string_view rateType, core::Date date) {
  return static_cast<core::LONG>(
      quarn::QueryNumber("select XRPeriod from DBA." + std::string(table) + " where XRType = '" +
                         core::SqlEscape(core::Clip(rateType)) + "' and '" + date.ToIso() +
                         "' between Date1 and Date2")
          .ToInteger());
}

void MarkedSessionRows::UpdateQueue(size_t position) {
  QRBSQL1::UpdateQueue(position);
  bool marked = !Queue()->Field(position, 1).AsNumber().IsZero();
  Queue()->SetField(position, 2, core::Value(marked ? 1 : 0));
}

}  // namespace torva

#include "torva/purchase/InvoicingSession.h"

#include "platform/core/SqlText.h"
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

void InvoicingSession::MarkAll(bool marked) const {
  quarn::SendStatement("update DBA.APInvoiceToProcess set Selected=" +
                       std::string(marked ? "1" : "0") + " where SessionID=" +
                       std::to_string(number_) + " and Selected=" + (marked ? "0" : "1") +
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

void MarkedSessionRows::UpdateQueue(size_t position) {
  QRBSQL1::UpdateQueue(position);
  bool marked = !Queue()->Field(position, 1).AsNumber().IsZero();
  Queue()->SetField(position, 2, core::Value(marked ? 1 : 0));
}

}  // namespace torva

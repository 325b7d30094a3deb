/*
 * Holds what the writers of single documents share: a counter that continues a type's stored
 * numbering, a header filled with the clerk's usual values, and the steps that store, number and
 * post a document. A writer typically draws a number, builds the header, enters the document and
 * finally leaves the counter.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/RP.h"

namespace demo {

// RowExists leaves the row it fetched in the file's buffer, so NextNo is read from there at once,
// before another use of that buffer.
TypeCounter::TypeCounter(std::string type) : type_(std::move(type)) {
  if (RowExists<quarn::RPNumbering>("RPNUMBERING", "RPN:PK", Find())) {
    next_ = static_cast<quarn::RPNumbering*>(classlib::FileManager::ForFile("RPNUMBERING").Buffer())
                ->NextNo;
  }
}

// The type is captured by value, so the function does not depend on the counter's lifetime. It
// fills the key both for lookups and for a new row.
std::function<void(quarn::RPNumbering&)> TypeCounter::Find() const {
  return [type = type_](quarn::RPNumbering& row) {
    row.TrType = type;
    row.SeqSet = "";
  };
}

// With 5 digits, 42 becomes "00042". The min keeps the unsigned subtraction from wrapping when the
// counter is longer than the digits; it then stays whole.
std::string TypeCounter::Draw(int digits) {
  std::string counter = std::to_string(next_++);
  counter.insert(0, static_cast<size_t>(digits) - std::min(counter.size(), size_t(digits)), '0');
  return type_ + counter;
}

// Draws change only the member, so without this call a later counter of the type would start from
// the old stored number.
server::Status TypeCounter::Leave() const {
  if (!RowExists<quarn::RPNumbering>("RPNUMBERING", "RPN:PK", Find())) {
    quarn::RPNumbering counter;
    Find()(counter);
    counter.NextNo = next_;
    return AddRow("RPNUMBERING", counter);
  }
  return ChangeRow<quarn::RPNumbering>("RPNUMBERING", "RPN:PK", Find(),
                                       [&](quarn::RPNumbering& row) { row.NextNo = next_; });
}

quarn::RPTransHdr ClerksHeader(const ClerkEntry& entry, const DemoSupplier& supplier) {
  const DemoEntity& entity = kEntities[0];
  quarn::RPTransHdr header;
  header.SiteID = entity.siteID;
  header.PeriodID = entry.month;
  header.EntityID = entity.entityID;
  header.XRPeriod = entry.month;
  header.XRPeriodTax = kPeriods + entry.month;
  header.TrManualRef = entry.reference;
  header.Note = entry.remarks;
  header.TrDate = *core::Date::FromYmd(kYear, entry.month, entry.day);
  header.TrType = entry.type;
  header.TransCode = entry.kind;
  header.SuppID = supplier.suppID;
  header.TOP_days = static_cast<core::SHORT>(supplier.creditDays);
  header.TaxCalc = "E";
  header.CurrencyID = kHomeCurrency;
  header.EntryTime_DATE = header.TrDate;
  header.Added_by = kClerk;
  return header;
}

// The insert gives the document its Sys, which the approval row and the details need. The number
// comes last, so a waiting document already has its approval row when it becomes numbered.
server::Status EnterDocument(quarn::RPTransHdr& document, const DocumentEntry& entry) {
  if (server::Status s = InsertRow("RPTRANSHDR", document); !s) return s;
  if (entry.waiting) {
    quarn::RPTrHdrApproval approver;
    approver.SiteID = document.SiteID;
    approver.Sys = document.Sys;
    approver.ApproverNo = 1;
    approver.ApproverID = kClerk;
    if (server::Status s = AddRow("RPTRHDRAPPROVAL", approver); !s) return s;
  }
  if (entry.details) {
    if (server::Status s = entry.details(document); !s) return s;
  }
  // The row is read again and only TrNo is changed, so whatever the details wrote to the stored
  // header is kept.
  if (server::Status s = ChangeRow<quarn::RPTransHdr>(
          "RPTRANSHDR", "RPT:PK",
          [&](quarn::RPTransHdr& row) {
            row.SiteID = document.SiteID;
            row.Sys = document.Sys;
          },
          [&](quarn::RPTransHdr& row) { row.TrNo = entry.number; });
      !s)
    return s;
  document.TrNo = entry.number;
  if (!entry.posted) return server::Status::Ok();
  return PostDocument(document, entry.what);
}

}  // namespace demo

#pragma once
// The two tables that hold payment schedules, as the schedule windows name them: the
// instalments of invoices and credit adjustments (RPPmtSch) and the new payment schedule
// of debit adjustments (RPPmtSchTemp). One family of windows runs over either; what
// differs between the tables is data here, with the two sums every schedule window asks
// of the document in the RPTransHdr buffer. Constants; the queries run on the calling
// thread with its buffers.

#include <string>
#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/RP.h"

namespace torva {

// The record fields and, with "?" in front, the form's entries, by what they hold.
struct InstalmentNames {
  std::string_view siteID, sys, no, dueDate, amount, remarks;
};

struct ScheduleTable {
  std::string_view file;      // "RPPMTSCH"
  std::string_view alias;     // "RPP": the record prefix, the alias in the list's SQL
  std::string_view sqlTable;  // "RPPmtSch", as the module's SQL text names it
  std::string_view key;       // "RPP:PK"
  InstalmentNames fields;
  InstalmentNames entries;
  quarn::InstalmentFields& (*instalment)();  // this thread's buffer
  // Whether allocations pay the table's instalments: an allocated one cannot be changed
  // from its list nor deleted.
  bool allocated;

  // The where clause of the document's instalments: RPP."SITEID" ='JKT' AND RPP."SYS" =12.
  std::string DocumentWhere() const;
  // The sum of the document's instalments, 0 without any. A failed query stops the
  // program (the runtime's stop prompt).
  core::Decimal Total() const;
  // The sum of the instalments of the buffer's document other than the buffer's one.
  // A failed query stops the program too.
  core::Decimal OtherInstalments() const;
};

extern const ScheduleTable kPaymentSchedule;
extern const ScheduleTable kNewPaymentSchedule;

}  // namespace torva

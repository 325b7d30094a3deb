#pragma once
// A session of an invoicing process in the work table APInvoiceToProcess, as both
// processes' lists mark and count it: a double click flips every row of one document
// number, Select All and Deselect All the whole session, and the totals are the count and
// net of the marked rows. The newer process keeps a placeholder row ('0') per session,
// which no statement here touches. One per window, on its thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"
#include "platform/core/FixedString.h"
#include "platform/quarn/browse/BrowseProfile.h"
#include "platform/quarn/browse/QRBSQL1.h"

namespace torva {

class InvoicingSession {
 public:
  // The older process's sessions have no placeholder, and its statements do not name it.
  enum class Placeholder { Kept, None };

  InvoicingSession(core::LONG number, Placeholder placeholder)
      : number_(number), placeholder_(placeholder) {}

  core::LONG Number() const { return number_; }
  void SetNumber(core::LONG number) { number_ = number; }

  // Each statement shows the driver's message ("File Error") when it fails.
  void Flip(std::string_view trNo) const;
  // The double click on the list's highlighted row: its number (queue field numberField)
  // flipped, the rows read again and the same position highlighted; false when no row is.
  bool FlipHighlighted(quarn::QRBSQL1& browse, size_t numberField) const;
  void MarkAll(bool marked) const;

  // The marked rows and their net total; a failure stops the program.
  core::LONG MarkedCount() const;
  core::Decimal MarkedNet() const;

 private:
  // " and TRNo <> '0'" where the session has a placeholder.
  std::string WithoutPlaceholder() const;

  core::LONG number_;
  Placeholder placeholder_;
};

// The exchange-rate period of the rate type (of "PXXRPeriod", or "PXXRPeriodTax"
// for the tax rate periods) that holds the date, the first the database gives; 0 when
// none does.
core::LONG RatePeriodHolding(std::string_view table, std::string_view rateType, core::Date date);

// The list of a session's rows: the mark's icon column, the shown columns given, then the
// session and the row's key (site, Sys), by which the receiving is joined for its date and
// manual reference (INT4). Its rows are none until the window names its session.
quarn::BrowseProfile SessionRowsBrowse(std::string_view list,
                                       std::vector<quarn::BrowseColumn> shown,
                                       std::optional<quarn::BrowseLocator> locator,
                                       std::string_view closeButton);

// The supplier lookup opened on the code; true, with the code chosen, when the user chose.
bool LookUpSupplier(core::CSTRING<11>& supplier);

// A session's list, whose marked rows show the tick: the mark is queue field 1 and its
// icon number the field after it.
class MarkedSessionRows : public quarn::QRBSQL1 {
 public:
  void UpdateQueue(size_t position) override;
};

}  // namespace torva

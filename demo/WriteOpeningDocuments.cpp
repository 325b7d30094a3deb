// The demo's opening balances at the first entity's site in the opening-balance period:
// the supplier invoices still open when the books start (type OB, without lines, each
// with its instalments), one of them in dollars, and the payments already made against
// them, all approved, one invoice and one payment posted in the AP posting batch against
// the G/L groups' temporary account. The opening lists show them when the current period
// is the opening one.

#include <array>
#include <string>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoLedger.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

using core::Decimal;

struct DemoOpening {
  int transCode;  // 1 invoice, 12 payment
  const char* number;
  const char* reference;
  int supplier;  // SupplierAt's number
  const char* currency;
  long long net;
  int day;
  bool posted;
};

const std::array<DemoOpening, 5> kOpenings{{
    {1, "OB/2601/001", "INV-2512-118", 0, "IDR", 27'750'000, 2, true},
    {1, "OB/2601/002", "INV-2512-131", 2, "IDR", 8'325'000, 2, false},
    {1, "OB/2601/003", "CI-2025-884", 1, "USD", 4'200, 3, false},
    {12, "OBP/2601/001", "TRF-2512-044", 0, "IDR", 5'000'000, 4, true},
    {12, "OBP/2601/002", "TRF-2512-052", 2, "IDR", 1'500'000, 4, false},
}};

// An invoice falls due in two instalments, the first half after the supplier's terms.
server::Status WriteInstalments(const quarn::RPTransHdr& invoice) {
  Decimal net = invoice.NetAmt.Value();
  Decimal first = (net / Decimal(2)).Round(2);
  core::Date due = invoice.TrDate + invoice.TOP_days;
  for (auto [date, amount] : {std::pair{due, first}, std::pair{due + 30, net - first}}) {
    quarn::RPPmtSch instalment;
    instalment.SiteID = invoice.SiteID;
    instalment.Sys = invoice.Sys;
    instalment.DueDate = date;
    instalment.Amount = amount;
    instalment.Remarks = "Opening balance";
    if (server::Status s = InsertRow("RPPMTSCH", instalment); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteOpening(const DemoOpening& o) {
  const DemoEntity& entity = kEntities[0];
  DemoSupplier supplier = SupplierAt(o.supplier);
  quarn::RPTransHdr document;
  document.SiteID = entity.siteID;
  document.PeriodID = kOpeningPeriod;
  document.EntityID = entity.entityID;
  document.XRPeriod = kOpeningPeriod;
  document.XRPeriodTax = kPeriods + kOpeningPeriod;
  document.TrManualRef = o.reference;
  document.TrDate = *core::Date::FromYmd(kYear, 1, o.day);
  document.TrType = TypeCode(o.transCode == 1 ? "OB" : "PY", entity);
  document.TransCode = static_cast<core::SHORT>(o.transCode);
  document.SuppID = supplier.suppID;
  document.TOP_days = static_cast<core::SHORT>(supplier.creditDays);
  document.TaxCalc = "N";
  document.CurrencyID = o.currency;
  document.Taxable = Decimal(o.net);
  document.NetAmt = Decimal(o.net);
  document.EntryTime_DATE = document.TrDate;
  document.Added_by = kClerk;
  // Written without a number and without approval rows, then numbered: it stands approved.
  if (server::Status s = InsertRow("RPTRANSHDR", document); !s) return s;
  if (o.transCode == 1) {
    if (server::Status s = WriteInstalments(document); !s) return s;
  }
  if (server::Status s = ChangeRow<quarn::RPTransHdr>(
          "RPTRANSHDR", "RPT:PK",
          [&](quarn::RPTransHdr& row) {
            row.SiteID = document.SiteID;
            row.Sys = document.Sys;
          },
          [&](quarn::RPTransHdr& row) { row.TrNo = o.number; });
      !s)
    return s;
  document.TrNo = o.number;
  return o.posted ? PostDocument(document, "opening document") : server::Status::Ok();
}

}  // namespace

server::Status WriteOpeningDocuments() {
  for (const DemoOpening& o : kOpenings) {
    if (server::Status s = WriteOpening(o); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo

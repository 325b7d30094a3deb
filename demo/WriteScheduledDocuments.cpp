// The demo's payment schedules and the documents around them. The first invoice of each
// entity in each month is paid in two instalments, the first when its terms fall due and
// the balance a month later, and carries a remark on its header and on its first line.
// In the second month each entity also has, against that invoice's supplier, a credit note
// with its payment schedule, a debit note with its new payment schedule, and a payment of
// the invoice's first instalment allocated to it. Their numbers are drawn as their types
// number (continuous, or periodic by the period), and the counters left after them.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "demo/DemoAccounts.h"
#include "demo/DemoCounters.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoTypes.h"
#include "demo/DemoWriters.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

using core::Decimal;

// The month whose documents settle and adjust their invoices.
constexpr int kSettlementMonth = 2;
// The balance of a scheduled invoice falls due a month after its first instalment.
constexpr int kBalanceDays = 30;
// The adjustments follow their invoice within the month.
constexpr int kAdjustmentDays = 5;

int PlacesOf(const quarn::RPTransHdr& document) {
  return document.CurrencyID == kHomeCurrency ? 0 : 2;
}

const DemoTypeKind& KindOf(int transCode) {
  for (const DemoTypeKind& k : kTypeKinds) {
    if (k.transCode == transCode && k.side == 0 && k.numbering != '1') return k;
  }
  throw std::logic_error("the demo has no numbered AP type of kind " + std::to_string(transCode));
}

const DemoEntity& EntityOf(const quarn::RPTransHdr& document) {
  for (const DemoEntity& e : kEntities) {
    if (document.EntityID == e.entityID) return e;
  }
  throw std::logic_error("the demo has no entity " + document.EntityID.Str());
}

// A type's next number in the period: the sequence set of its method is none for
// continuous numbering and the period's four digits for periodic numbering.
std::string DrawNumber(DemoCounters& counters, const DemoTypeKind& kind, const DemoEntity& entity,
                       int period) {
  std::string set = kind.numbering == '3' ? std::to_string(10000 + period).substr(1) : "";
  return counters.Draw(TypeCode(kind.kind, entity), set, kind.counterLength);
}

template <typename Instalment>
server::Status AddInstalment(std::string_view file, const quarn::RPTransHdr& document,
                             core::Date due, const Decimal& amount, std::string_view remarks,
                             Instalment instalment) {
  instalment.SiteID = document.SiteID;
  instalment.Sys = document.Sys;
  instalment.DueDate = due;
  instalment.Amount = amount;
  instalment.Remarks = remarks;
  return InsertRow(file, instalment);
}

server::Status WriteRemarks(const quarn::RPTransHdr& invoice) {
  quarn::PXAdditionalRemarks remark;
  remark.SiteID = invoice.SiteID;
  remark.Sys = invoice.Sys;
  remark.App = "RP";
  remark.Remarks = "Goods received complete at the " + std::string(EntityOf(invoice).siteName) +
                   " warehouse; delivery note " + invoice.TrManualRef.Str() + ".";
  if (server::Status s = AddRow("PXADDITIONALREMARKS", remark); !s) return s;
  remark.Remarks = "Pay by transfer to the supplier's account on record.";
  if (server::Status s = AddRow("PXADDITIONALREMARKS", remark); !s) return s;
  quarn::PXAdditionalRemarksDetail line;
  line.SiteID = invoice.SiteID;
  line.Sys = invoice.Sys;
  line.LineNo = 1;
  line.App = "RP";
  line.Remarks = "Checked against the purchase order; quantities agree.";
  return AddRow("PXADDITIONALREMARKSDETAIL", line);
}

// Two instalments: half when the terms fall due, the balance a month later.
server::Status WriteInvoiceSchedule(const quarn::RPTransHdr& invoice) {
  Decimal net = invoice.NetAmt.Value();
  Decimal first = (net / Decimal(2)).Round(PlacesOf(invoice));
  core::Date due = invoice.TrDate + invoice.TOP_days;
  if (server::Status s =
          AddInstalment("RPPMTSCH", invoice, due, first, "First half", quarn::RPPmtSch{});
      !s) {
    return s;
  }
  return AddInstalment("RPPMTSCH", invoice, due + kBalanceDays, net - first, "Balance",
                       quarn::RPPmtSch{});
}

// A document of the kind against the invoice's supplier, dated in the invoice's month.
quarn::RPTransHdr DocumentFor(const quarn::RPTransHdr& invoice, int transCode,
                              DemoCounters& counters) {
  const DemoEntity& entity = EntityOf(invoice);
  const DemoTypeKind& kind = KindOf(transCode);
  quarn::RPTransHdr document = invoice;
  document.Sys = 0;
  document.TrType = TypeCode(kind.kind, entity);
  document.TransCode = static_cast<core::SHORT>(transCode);
  document.TrNo = DrawNumber(counters, kind, entity, invoice.PeriodID);
  document.TrManualRef = invoice.TrNo;
  document.TrDate = std::min(invoice.TrDate + kAdjustmentDays, invoice.TrDate.LastDayOfMonth());
  document.EntryTime_DATE = document.TrDate;
  document.TaxCalc = std::string(1, kind.taxCalc);
  return document;
}

// An adjustment of a share of the invoice's taxable amount, with VAT, on the contra account.
quarn::RPTransHdr Adjustment(const quarn::RPTransHdr& invoice, int transCode, int percent,
                             std::string_view contra, DemoCounters& counters) {
  quarn::RPTransHdr adjustment = DocumentFor(invoice, transCode, counters);
  int places = PlacesOf(invoice);
  Decimal taxable = (invoice.Taxable.Value() * Decimal(percent) / Decimal(100)).Round(places);
  Decimal tax = (taxable * Decimal(kVatPercent) / Decimal(100)).Round(places);
  adjustment.Taxable = taxable;
  adjustment.Tax = tax;
  adjustment.NetAmt = taxable + tax;
  adjustment.COAID = AccountID(EntityOf(invoice), contra);
  return adjustment;
}

server::Status WriteSettlements(const quarn::RPTransHdr& invoice, DemoCounters& counters) {
  quarn::RPTransHdr credit = Adjustment(invoice, 11, 5, "6-1200", counters);
  if (server::Status s = InsertRow("RPTRANSHDR", credit); !s) return s;
  if (server::Status s =
          AddInstalment("RPPMTSCH", credit, credit.TrDate + credit.TOP_days, credit.NetAmt.Value(),
                        "Freight charged later", quarn::RPPmtSch{});
      !s) {
    return s;
  }
  quarn::RPTransHdr debit = Adjustment(invoice, 32, 3, "5-1000", counters);
  if (server::Status s = InsertRow("RPTRANSHDR", debit); !s) return s;
  if (server::Status s = AddInstalment("RPPMTSCHTEMP", debit, debit.TrDate, debit.NetAmt.Value(),
                                       "Claim for damaged goods", quarn::RPPmtSchTemp{});
      !s) {
    return s;
  }

  // The payment settles the first instalment, the one numbered 1.
  Decimal first = (invoice.NetAmt.Value() / Decimal(2)).Round(PlacesOf(invoice));
  bool dollars = invoice.CurrencyID != kHomeCurrency;
  quarn::RPTransHdr payment = DocumentFor(invoice, 12, counters);
  payment.TrDate = invoice.TrDate.LastDayOfMonth();
  payment.EntryTime_DATE = payment.TrDate;
  payment.TrManualRef = "TRF/" + invoice.TrNo.Str();
  payment.Taxable = first;
  payment.Tax = Decimal();
  payment.NetAmt = first;
  payment.COAID = AccountID(EntityOf(invoice), dollars ? "1-1210" : "1-1200");
  // The allocation is the payment's own, written before the payment stands approved at
  // its number (an approved document's allocations stay as they are).
  quarn::RPPmtAllocation allocation;
  allocation.SiteID = payment.SiteID;
  allocation.TrNo = payment.TrNo;
  allocation.TrDate = payment.TrDate;
  allocation.DateAllocated = payment.TrDate;
  allocation.SchSiteID = invoice.SiteID;
  allocation.SchSys = invoice.Sys;
  allocation.SchNo_ = 1;
  allocation.Amount = first;
  if (server::Status s = AddRow("RPPMTALLOCATION", allocation); !s) return s;
  return InsertRow("RPTRANSHDR", payment);
}

// The first invoice of each entity in each month, in the order they were written.
server::Status FirstInvoicesOfTheMonths(std::vector<quarn::RPTransHdr>& firsts) {
  std::set<std::pair<std::string, core::LONG>> months;
  classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
  const quarn::RPTransHdr& header = quarn::RPT();
  headers.Set("RPT:PK");
  int read = classlib::kNoError;
  while ((read = headers.TryNext()) == classlib::kNoError) {
    if (header.TransCode == 1 && months.insert({header.EntityID.Str(), header.PeriodID}).second) {
      firsts.push_back(header);
    }
  }
  if (read != classlib::kRecordNotAvailable) {
    return server::Status::Failure("RPTRANSHDR: " + headers.ErrorMessage());
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteScheduledDocuments() {
  std::vector<quarn::RPTransHdr> invoices;
  if (server::Status s = FirstInvoicesOfTheMonths(invoices); !s) return s;
  DemoCounters counters;
  for (const quarn::RPTransHdr& invoice : invoices) {
    if (server::Status s = WriteInvoiceSchedule(invoice); !s) return s;
    if (server::Status s = WriteRemarks(invoice); !s) return s;
    if (invoice.PeriodID == kSettlementMonth) {
      if (server::Status s = WriteSettlements(invoice, counters); !s) return s;
    }
  }
  return counters.Write();
}

}  // namespace demo

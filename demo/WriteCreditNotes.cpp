// The demo's credit adjustments in February at the first entity's site, beside the credit
// notes that settle the scheduled invoices: a volume rebate waiting for the clerk's
// approval, a freight refund approved and split over the departments and the offices of
// its contra account, and a price correction approved and posted in the AP posting batch.
// Their numbers follow the type's counter, which is left after them. And the forms the
// credit adjustment list's print buttons print on, with the reprint's caption.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "demo/DemoAccounts.h"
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

constexpr int kMonth = 2;
constexpr int kVatPercent = 11;
constexpr int kCounterDigits = 6;

// A share of the taxable amount on one cost centre of a number of the contra account.
struct DemoShare {
  core::LONG number;
  const char* centre;
  int percent;
};

enum class State { Waiting, Approved, Posted };

struct DemoCredit {
  const char* reference;
  const char* remarks;
  int supplier;  // SupplierAt's number
  long long taxable;
  int day;
  const char* contra;
  State state;
  std::vector<DemoShare> split;
};

const std::array<DemoCredit, 3> kCredits{{
    {"RB/2602/01", "Volume rebate, January deliveries", 0, 2'500'000, 12, "6-1100",
     State::Waiting, {}},
    {"FR/2602/07", "Freight refund, short shipment", 2, 1'200'000, 16, "6-1200", State::Approved,
     {{1, "PUR", 60}, {1, "OPS", 40}, {2, "JKT", 100}}},
    {"PC/2602/03", "Price correction, invoiced above the order", 3, 800'000, 18, "6-1100",
     State::Posted, {}},
}};

std::string CreditType() {
  return TypeCode("CN", kEntities[0]);
}

server::Status WriteSplit(const quarn::RPTransHdr& credit, const DemoCredit& c) {
  for (const DemoShare& share : c.split) {
    quarn::RPTRCCDtl row;
    row.SiteID = credit.SiteID;
    row.Sys = credit.Sys;
    row.CC_No = share.number;
    row.CC_ID = share.centre;
    row.Pct_ = 1;
    row.Pct = Decimal(share.percent);
    Decimal amount = Decimal(c.taxable) * Decimal(share.percent) / Decimal(100);
    row.Amount = amount;
    row.Amount1 = amount;
    row.Amount2 = (amount / Decimal(RupiahPerDollar(kMonth))).Round(4);
    if (server::Status s = AddRow("RPTRCCDTL", row); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteCredit(const DemoCredit& c, const std::string& number) {
  const DemoEntity& entity = kEntities[0];
  DemoSupplier supplier = SupplierAt(c.supplier);
  quarn::RPTransHdr credit =
      ClerksHeader({11, CreditType(), kMonth, c.day, c.reference, c.remarks}, supplier);
  Decimal tax = Decimal(c.taxable) * Decimal(kVatPercent) / Decimal(100);
  credit.Taxable = Decimal(c.taxable);
  credit.Tax = tax;
  credit.NetAmt = Decimal(c.taxable) + tax;
  credit.COAID = AccountID(entity, c.contra);
  return EnterDocument(
      credit, {.number = number,
               .waiting = c.state == State::Waiting,
               .posted = c.state == State::Posted,
               .what = "credit adjustment",
               .details = [&c](const quarn::RPTransHdr& stored) { return WriteSplit(stored, c); }});
}

// The credit adjustment list's printouts: the credit note on its five forms and the
// reprint.
constexpr std::array<std::pair<const char*, const char*>, 6> kListForms{{
    {"1000021", "Print"},
    {"1000021R", "Reprint"},
    {"1000022", "Credit Note"},
    {"1000023", "Debit Memo"},
    {"1000024", "Tax Form"},
    {"1000025", "Copy"},
}};

}  // namespace

server::Status WriteCreditNotes() {
  if (server::Status s = WriteListPrintouts("AP_CreditNote.rpt", kListForms); !s) return s;
  TypeCounter counter(CreditType());
  for (const DemoCredit& c : kCredits) {
    if (server::Status s = WriteCredit(c, counter.Draw(kCounterDigits)); !s) return s;
  }
  return counter.Leave();
}

}  // namespace demo

// The demo's purchase returns in February at the first entity's site, each the AP side of
// goods sent back to a local supplier and carrying the number of its inventory return:
// damaged paper waiting for the clerk's approval while its inventory return is not
// posted yet, surplus toner approved with its inventory return posted, so that it may be
// posted, and a returned chair approved and posted in the AP posting batch. Their
// numbers follow the type's counter, which is left after them. And the forms the return
// list's print buttons print on, with the reprint's caption.

#include <array>
#include <string>
#include <utility>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoItems.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

using core::Decimal;

constexpr int kMonth = 2;
constexpr int kCounterDigits = 6;
// The inventory returns' keys, clear of the receivings'.
constexpr core::LONG kFirstInventorySys = 7201;

enum class State { Waiting, Approved, Posted };

struct DemoReturn {
  const char* reference;
  const char* remarks;
  std::string_view itemID;
  int quantity;
  int day;
  State state;
};

const std::array<DemoReturn, 3> kReturns{{
    {"RT/2602/01", "Paper damaged in transit", "PAPER-A4", 20, 11, State::Waiting},
    {"RT/2602/02", "Toner ordered twice", "TONER-85A", 2, 17, State::Approved},
    {"RT/2602/03", "Chair with a broken base", "CHAIR-OFC", 1, 23, State::Posted},
}};

std::string ReturnType() {
  return TypeCode("PR", kEntities[0]);
}

const DemoItem& ItemOf(std::string_view itemID) {
  for (const DemoItem& item : kItems)
    if (item.itemID == itemID) return item;
  return kItems[0];
}

// The first local supplier: the returns go back to it.
DemoSupplier LocalSupplier() {
  for (int n = 0;; ++n) {
    DemoSupplier supplier = SupplierAt(n);
    if (supplier.currencyID == kHomeCurrency) return supplier;
  }
}

// The return's one line of the item sent back, with its VAT; the header's totals are the
// database's, kept from its lines.
server::Status WriteLine(const quarn::RPTransHdr& document, const DemoItem& item, int quantity) {
  Decimal taxable = Decimal(item.priceRupiah) * Decimal(quantity);
  Decimal tax = (taxable * Decimal(kVatPercent) / Decimal(100)).Round(0);
  quarn::RPTransDtl line;
  line.LineNo = 1;
  line.TransCode = 2;
  line.ItemID = item.itemID;
  line.PeriodID = kMonth;
  line.QT = Decimal(quantity);
  line.Qty = Decimal(quantity);
  line.UnitID = item.unitID;
  line.Description = item.description;
  line.UnitPrice = Decimal(item.priceRupiah);
  line.GrossAmt = taxable;
  line.Taxable = taxable;
  line.TaxAmt = tax;
  line.NetAmt = taxable + tax;
  line.LineType = "N";
  return WriteDocumentLine(document, line);
}

// The inventory module's return of the goods, carrying the AP return's number.
server::Status WriteInventoryReturn(const quarn::RPTransHdr& document, core::LONG sys,
                                    bool posted) {
  quarn::INTransHdr inventory;
  inventory.SiteID = document.SiteID;
  inventory.Sys = sys;
  inventory.PeriodID = kMonth;
  inventory.EntityID = document.EntityID;
  inventory.TrNo = "IR-" + document.TrNo.Clipped();
  inventory.TrManualRef = document.TrManualRef.Clipped();
  inventory.TrDate = document.TrDate;
  inventory.Transcode = 2;
  inventory.Approved = 1;
  inventory.Posted = posted ? 1 : 0;
  inventory.SuppID = document.SuppID.Clipped();
  inventory.CurrencyID = document.CurrencyID.Clipped();
  inventory.TaxCalc = document.TaxCalc.Clipped();
  inventory.InvoiceNo = document.TrNo.Clipped();
  return AddRow("INTRANSHDR", inventory);
}

server::Status WriteReturn(const DemoReturn& r, const std::string& number,
                           core::LONG inventorySys) {
  const DemoItem& item = ItemOf(r.itemID);
  quarn::RPTransHdr document =
      ClerksHeader({2, ReturnType(), kMonth, r.day, r.reference, r.remarks}, LocalSupplier());
  DocumentEntry entry{.number = number,
                      .waiting = r.state == State::Waiting,
                      .posted = r.state == State::Posted,
                      .what = "purchase return",
                      .details = [&](const quarn::RPTransHdr& stored) {
                        return WriteLine(stored, item, r.quantity);
                      }};
  if (server::Status s = EnterDocument(document, entry); !s) return s;
  // Its inventory return carries its number; posted once the AP return may be.
  return WriteInventoryReturn(document, inventorySys, r.state != State::Waiting);
}

// The return list's printouts: the return on its five forms and the reprint.
constexpr std::array<std::pair<const char*, const char*>, 6> kListForms{{
    {"1000011", "Print"},
    {"1000011R", "Reprint"},
    {"1000012", "Return Note"},
    {"1000013", "Delivery"},
    {"1000014", "Tax Form"},
    {"1000015", "Copy"},
}};

}  // namespace

server::Status WritePurchaseReturns() {
  if (server::Status s = WriteListPrintouts("AP_PurchaseReturn.rpt", kListForms); !s) return s;
  TypeCounter counter(ReturnType());
  core::LONG inventorySys = kFirstInventorySys;
  for (const DemoReturn& r : kReturns) {
    if (server::Status s = WriteReturn(r, counter.Draw(kCounterDigits), inventorySys++); !s)
      return s;
  }
  return counter.Leave();
}

}  // namespace demo

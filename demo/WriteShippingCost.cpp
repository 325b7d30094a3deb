// The shipping cost of purchases in the demo company: a G/L group of the shipping-cost
// kind with its service item, each entity's shipping-cost set-up, and an invoice of the
// first entity's receiving supplier that bills the freight of that receiving, spread by
// quantity, numbered and waiting for its approval chain: approving it carries the cost to
// the receiving as an adjustment-in, unapproving voids it again.

#include <string>
#include <vector>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoTypes.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"
#include "server/Database.h"
#include "server/routines/SqlText.h"

namespace demo {
namespace {

using core::Decimal;

constexpr std::string_view kShippingItem = "SRV-SHIPPING";
constexpr int kInvoiceMonth = 7;
constexpr long long kFreightRupiah = 30'000'000;  // in the band the administrator approves

// The freight with its VAT, as the demo's invoices are taxed.
Decimal FreightTax() { return Decimal(kFreightRupiah) * Decimal(kVatPercent) / Decimal(100); }

struct Receiving {
  std::string trNo, suppID;
};

// The entity's first goods receiving, as the line sources wrote it.
core::Result<Receiving> FirstReceiving(const DemoEntity& entity) {
  using R = core::Result<Receiving>;
  auto db = server::Database::Open();
  if (!db) return R::Failure(db.Error());
  static const server::SqlText kFirst(
      "SELECT {TrNo}, {SuppID} FROM {INTransHdr} WHERE {EntityID} = ? AND {Transcode} = 1 AND "
      "{Approved} = 1 ORDER BY {SiteID}, {Sys}");
  std::vector<server::SqlValue> key{server::SqlValue::Text(std::string(entity.entityID))};
  auto found = (*db)->Query(kFirst.For(**db), key);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R::Failure("The demo entity has no receiving");
  return R(Receiving{std::string(core::Clip(found->rows[0][0].AsText())),
                     std::string(core::Clip(found->rows[0][1].AsText()))});
}

server::Status WriteShippingCostInvoice(const DemoEntity& entity, const Receiving& receiving) {
  core::Date date = *core::Date::FromYmd(kYear, kInvoiceMonth, 15);
  quarn::RPTransHdr header;
  header.SiteID = entity.siteID;
  header.PeriodID = kInvoiceMonth;
  header.EntityID = entity.entityID;
  header.XRPeriod = kInvoiceMonth;
  header.XRPeriodTax = kPeriods + kInvoiceMonth;
  // Entered under a temporary number, numbered once its approval chain is built.
  header.TrNo = ":" + std::string(entity.siteID) + "SHIP";
  header.TrManualRef = "FREIGHT/" + receiving.trNo;
  header.TrDate = date;
  header.TrType = TypeCode(kPurchaseInvoiceKind, entity);
  header.TransCode = 1;
  header.SuppID = receiving.suppID;
  header.SUPPTAXTO = receiving.suppID;
  header.TaxCalc = "E";
  header.TaxInvoiceDate = date;
  header.CurrencyID = kHomeCurrency;
  header.EntryTime_DATE = date;
  header.Added_by = std::string(kAdministrator);
  header.COAID = AccountID(entity, "2-1100");
  if (server::Status s = InsertRow("RPTRANSHDR", header); !s) return s;

  quarn::RPTransDtl line;
  line.SiteID = header.SiteID;
  line.Sys = header.Sys;
  line.TransCode = 1;
  line.ItemID = kShippingItem;
  line.Description = "Freight of " + receiving.trNo;
  line.PeriodID = kInvoiceMonth;
  line.QT = Decimal(1);
  line.Qty = Decimal(1);
  line.UnitID = "JOB";
  line.UnitPrice = Decimal(kFreightRupiah);
  line.GrossAmt = Decimal(kFreightRupiah);
  line.Taxable = Decimal(kFreightRupiah);
  line.TaxAmt = FreightTax();
  line.NetAmt = Decimal(kFreightRupiah) + FreightTax();
  line.LineType = "N";
  line.ALLOCATESUPPID = receiving.suppID;
  line.ALLOCATETRNO = receiving.trNo;
  line.ALLOCATEBASEDON = 1;
  if (server::Status s = InsertRow("RPTRANSDTL", line); !s) return s;
  quarn::RPTransTaxDtl tax;
  tax.SiteID = line.SiteID;
  tax.Sys = line.Sys;
  tax.LineNo = line.LineNo;
  tax.TypeID = kVatType;
  tax.TaxAmt = FreightTax();
  if (server::Status s = AddRow("RPTRANSTAXDTL", tax); !s) return s;

  quarn::RPPmtSch instalment;
  instalment.SiteID = header.SiteID;
  instalment.Sys = header.Sys;
  instalment.No_ = 1;
  instalment.DueDate = *core::Date::FromYmd(kYear, kInvoiceMonth + 1, 15);
  instalment.Amount = line.NetAmt.Value();
  if (server::Status s = AddRow("RPPMTSCH", instalment); !s) return s;

  if (server::Status s = BuildApprovalChain(header, line.NetAmt.Value()); !s) return s;
  return ChangeRow<quarn::RPTransHdr>(
      "RPTRANSHDR", "RPT:PK",
      [&](quarn::RPTransHdr& row) {
        row.SiteID = header.SiteID;
        row.Sys = header.Sys;
      },
      [&](quarn::RPTransHdr& row) { row.TrNo = "SHIP/" + std::string(entity.siteID) + "/0001"; });
}

}  // namespace

server::Status WriteShippingCost() {
  if (server::Status s =
          WriteSpecialItem({"SHIPCOST", "Shipping cost of purchases", 4, kShippingItem,
                            "Shipping cost of goods received", "JOB", kVatGroup});
      !s)
    return s;
  for (const DemoEntity& entity : kEntities) {
    quarn::INShippingCost setUp;
    setUp.EntityID = entity.entityID;
    setUp.COAID = AccountID(entity, "6-1200");
    setUp.Description = "Freight in";
    if (server::Status s = AddRow("INSHIPPINGCOST", setUp); !s) return s;
  }
  auto receiving = FirstReceiving(kEntities[0]);
  if (!receiving) return server::Status::Failure(receiving.Error());
  return WriteShippingCostInvoice(kEntities[0], *receiving);
}

}  // namespace demo

// The demo's purchase invoices: spread over the entities, the months of the year and the
// suppliers, each with its item lines, exclusive VAT on the taxed items, its approval
// chain, and its number drawn as the type's numbering draws it (type, sequence set,
// counter). The counters are
// left where the next number of each sequence set follows the books' last one.

#include <vector>

#include "demo/DemoAccounts.h"
#include "demo/DemoCounters.h"
#include "demo/DemoItems.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoTypes.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/core/Time.h"
#include "platform/quarn/records/RP.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"

namespace demo {
namespace {

using core::Decimal;

std::string TwoDigits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The YYMM numbering of a purchase invoice: the type, the year's last two digits and
// the month, then the counter with the type's length.
std::string DrawNumber(DemoCounters& counters, const std::string& type, int month, int digits) {
  return counters.Draw(type, TwoDigits(kYear % 100) + TwoDigits(month), digits);
}

int TypeCounterLength() {
  for (const DemoTypeKind& k : kTypeKinds) {
    if (k.kind == kPurchaseInvoiceKind) return k.counterLength;
  }
  return 5;
}

// One line: the item bought, its quantity and price in the document's currency, and the
// VAT of a taxed item, rounded to the currency's places.
quarn::RPTransDtl MakeLine(int document, int line, int period, bool dollars) {
  const DemoItem& item = kItems[static_cast<size_t>(document * 3 + line * 5) % kItems.size()];
  int places = dollars ? 2 : 0;
  Decimal price(item.priceRupiah);
  if (dollars) price = (price / Decimal(RupiahPerDollar(period))).Round(places);
  Decimal quantity(1 + (document + line * 3) % 12);
  Decimal gross = (quantity * price).Round(places);
  Decimal tax;
  if (item.taxGroup == kVatGroup) {
    tax = (gross * Decimal(kVatPercent) / Decimal(100)).Round(places);
  }
  quarn::RPTransDtl row;
  row.TransCode = 1;
  row.ItemID = item.itemID;
  row.PeriodID = period;
  row.QT = quantity;
  row.Qty = quantity;
  row.UnitID = item.unitID;
  row.Description = item.description;
  row.UnitPrice = price;
  row.GrossAmt = gross;
  row.Taxable = gross;
  row.TaxAmt = tax;
  row.NetAmt = gross + tax;
  row.LineType = "N";
  return row;
}

server::Status WriteInvoice(int document, const BookSizes& sizes, DemoCounters& counters) {
  const DemoEntity& entity = kEntities[static_cast<size_t>(document) % kEntities.size()];
  DemoSupplier supplier = SupplierAt((document * 7) % sizes.suppliers);
  bool dollars = supplier.currencyID != kHomeCurrency;
  int month = 1 + (document / static_cast<int>(kEntities.size())) % kPeriods;
  int day = 1 + (document * 7) % core::DaysInMonth(kYear, month);
  std::string type = TypeCode(kPurchaseInvoiceKind, entity);

  quarn::RPTransHdr header;
  header.SiteID = entity.siteID;
  header.PeriodID = month;
  header.EntityID = entity.entityID;
  header.XRPeriod = month;
  header.XRPeriodTax = kPeriods + month;
  // Entered under a temporary number, numbered once its approval chain is built, as the
  // invoice form does.
  std::string number = DrawNumber(counters, type, month, TypeCounterLength());
  header.TrNo = ":" + std::string(entity.siteID) + std::to_string(document + 1);
  header.TrManualRef = "INV/" + TwoDigits(month) + "/" + std::to_string(document + 1);
  header.TrDate = *core::Date::FromYmd(kYear, month, day);
  header.TrType = type;
  header.TransCode = 1;
  header.SuppID = supplier.suppID;
  header.TOP_days = static_cast<core::SHORT>(supplier.creditDays);
  header.TaxCalc = "E";
  header.TaxInvoiceDate = header.TrDate;
  header.CurrencyID = supplier.currencyID;
  header.EntryTime_DATE = header.TrDate;
  header.EntryTime_TIME = *core::Time::FromHms(10, document % 60, 0);
  header.Added_by = std::string(kAdministrator);
  header.COAID = AccountID(entity, dollars ? "2-1110" : "2-1100");

  // The header's totals are the database's, kept from the lines as they are written.
  if (server::Status s = InsertRow("RPTRANSHDR", header); !s) return s;
  Decimal net;
  for (int line = 0; line < sizes.linesPerDocument; ++line) {
    quarn::RPTransDtl row = MakeLine(document, line, month, dollars);
    if (server::Status s = WriteDocumentLine(header, row); !s) return s;
    net += row.NetAmt.Value();
  }
  Decimal home = dollars ? net * Decimal(RupiahPerDollar(month)) : net;
  if (server::Status s = BuildApprovalChain(header, home); !s) return s;
  return ChangeRow<quarn::RPTransHdr>(
      "RPTRANSHDR", "RPT:PK",
      [&](quarn::RPTransHdr& row) {
        row.SiteID = header.SiteID;
        row.Sys = header.Sys;
      },
      [&](quarn::RPTransHdr& row) { row.TrNo = number; });
}

}  // namespace

server::Status WriteDocumentLine(const quarn::RPTransHdr& header, quarn::RPTransDtl& line) {
  line.SiteID = header.SiteID;
  line.Sys = header.Sys;
  if (server::Status s = InsertRow("RPTRANSDTL", line); !s) return s;
  if (line.TaxAmt.Value().IsZero()) return server::Status::Ok();
  quarn::RPTransTaxDtl tax;
  tax.SiteID = line.SiteID;
  tax.Sys = line.Sys;
  tax.LineNo = line.LineNo;
  tax.TypeID = kVatType;
  tax.TaxAmt = line.TaxAmt.Value();
  return AddRow("RPTRANSTAXDTL", tax);
}

server::Status BuildApprovalChain(const quarn::RPTransHdr& header, const core::Decimal& home) {
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  std::vector<server::SqlValue> arguments{
      server::SqlValue::Text(header.SiteID.Clipped()), server::SqlValue::Integer(header.Sys),
      server::SqlValue::Text(header.TrType.Clipped()), server::SqlValue::Number(home.Round(4))};
  auto built = server::RoutineRegistry::Call(**db, "RPCreate_RPTransHdr_Approval", arguments);
  return built ? server::Status::Ok() : server::Status::Failure(built.Error());
}

server::Status WriteBooks(const BookSizes& sizes) {
  if (sizes.suppliers <= 0 && sizes.documents > 0) {
    return server::Status::Failure("Books with documents need suppliers.");
  }
  DemoCounters counters;
  for (int document = 0; document < sizes.documents; ++document) {
    if (server::Status s = WriteInvoice(document, sizes, counters); !s) return s;
  }
  return counters.Write();
}

}  // namespace demo

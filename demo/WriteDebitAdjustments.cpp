// The demo's debit adjustment in entry: in March, the first entity's debit note against
// its first local supplier on the contra account 6-1200, split over both of the account's
// cost-centre numbers, asking for a couple credit adjustment to the next local supplier
// with the couple's two instalments; it waits for the clerk under the approval set of
// the entity's debit notes. Its number follows the debit notes the books drew. And the
// printouts of the debit adjustment list's buttons.

#include <array>
#include <string>
#include <utility>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

using core::Decimal;

constexpr int kEntryMonth = 3;
constexpr std::string_view kDebitApprovalSet = "ADJ";
constexpr std::string_view kContraAccount = "6-1200";

// The first two local suppliers: the document's and the couple's.
std::pair<DemoSupplier, DemoSupplier> LocalSuppliers() {
  DemoSupplier found[2];
  int taken = 0;
  for (int n = 0; taken < 2; ++n) {
    DemoSupplier supplier = SupplierAt(n);
    if (supplier.currencyID == kHomeCurrency) found[taken++] = supplier;
  }
  return {found[0], found[1]};
}

// The type's next number, and its counter moved past it.
server::Status DrawNumber(const std::string& type, std::string& number) {
  return ChangeRow<quarn::RPNumbering>(
      "RPNUMBERING", "RPN:PK",
      [&](quarn::RPNumbering& row) {
        row.TrType = type;
        row.SeqSet = "";
      },
      [&](quarn::RPNumbering& row) {
        std::string counter = std::to_string(row.NextNo++);
        number = type + std::string(6 - std::min<size_t>(6, counter.size()), '0') + counter;
      });
}

server::Status WriteSplit(const quarn::RPTransHdr& document) {
  struct Share {
    core::LONG number;
    const char* centre;
    int percent;
  };
  for (const Share& share : {Share{1, "PUR", 60}, Share{1, "OPS", 40}, Share{2, "JKT", 100}}) {
    quarn::RPTRCCDtl line;
    line.SiteID = document.SiteID;
    line.Sys = document.Sys;
    line.CC_No = share.number;
    line.CC_ID = share.centre;
    line.Pct_ = 1;
    line.Pct = Decimal(share.percent);
    line.Amount = document.Taxable.Value() * Decimal(share.percent) / Decimal(100);
    line.Amount1 = line.Amount.Value();
    line.Amount2 = (line.Amount.Value() / Decimal(RupiahPerDollar(kEntryMonth))).Round(4);
    if (server::Status s = AddRow("RPTRCCDTL", line); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteCoupleSchedule(const quarn::RPTransHdr& document) {
  Decimal first(1'000'000);
  const std::pair<Decimal, const char*> instalments[] = {
      {first, "Couple: first instalment"}, {document.NetAmt.Value() - first, "Couple: balance"}};
  int days = 14;
  for (const auto& [amount, remarks] : instalments) {
    quarn::RPPmtSchTemp instalment;
    instalment.SiteID = document.SiteID;
    instalment.Sys = document.Sys;
    instalment.DueDate = document.TrDate + days;
    instalment.Amount = amount;
    instalment.Remarks = remarks;
    if (server::Status s = InsertRow("RPPMTSCHTEMP", instalment); !s) return s;
    days += 30;
  }
  return server::Status::Ok();
}

// The debit adjustment list's printouts: the debit note on its five forms and the
// reprint.
constexpr std::array<std::pair<const char*, const char*>, 6> kListForms{{
    {"1000016", "Print"},
    {"1000016R", "Reprint"},
    {"1000017", "Debit Note"},
    {"1000018", "Claim"},
    {"1000019", "Tax Form"},
    {"1000020", "Copy"},
}};

}  // namespace

server::Status WriteDebitAdjustments() {
  if (server::Status s = WriteListPrintouts("AP_DebitNote.rpt", kListForms); !s) return s;
  const DemoEntity& entity = kEntities[0];
  if (server::Status s = WriteClerkApprovalSet(kDebitApprovalSet, "Debit adjustments: the clerk",
                                               TypeCode("DN", entity));
      !s)
    return s;
  auto [own, couple] = LocalSuppliers();
  quarn::RPTransHdr document;
  document.SiteID = entity.siteID;
  document.PeriodID = kEntryMonth;
  document.EntityID = entity.entityID;
  document.XRPeriod = kEntryMonth;
  document.XRPeriodTax = 12 + kEntryMonth;
  document.TrType = TypeCode("DN", entity);
  document.TransCode = 32;
  std::string number;
  if (server::Status s = DrawNumber(document.TrType.Clipped(), number); !s) return s;
  // Numbered once its approval chain stands: a numbered document without approval rows
  // counts as approved.
  document.TrNo = "";
  document.TrDate = *core::Date::FromYmd(kYear, kEntryMonth, 16);
  document.EntryTime_DATE = document.TrDate;
  document.SuppID = own.suppID;
  document.CurrencyID = kHomeCurrency;
  document.TaxCalc = "E";
  document.Taxable = Decimal(1'500'000);
  document.Tax = Decimal(150'000);
  document.NetAmt = Decimal(1'650'000);
  document.COAID = AccountID(entity, kContraAccount);
  document.ContraListID = std::string(entity.entityID) + "-" + std::string(kContraAccount);
  document.Note = "Price difference on the March delivery, moved to the group's buyer.";
  document.CustSellTo = couple.suppID;
  document.PriceID = TypeCode("CN", entity);
  document.Added_by = kClerk;
  if (server::Status s = InsertRow("RPTRANSHDR", document); !s) return s;
  if (server::Status s = WriteSplit(document); !s) return s;
  if (server::Status s = WriteCoupleSchedule(document); !s) return s;
  if (server::Status s = BuildApprovalChain(document, document.NetAmt.Value()); !s) return s;
  return ChangeRow<quarn::RPTransHdr>(
      "RPTRANSHDR", "RPT:PK",
      [&](quarn::RPTransHdr& row) {
        row.SiteID = document.SiteID;
        row.Sys = document.Sys;
      },
      [&](quarn::RPTransHdr& row) { row.TrNo = number; });
}

}  // namespace demo

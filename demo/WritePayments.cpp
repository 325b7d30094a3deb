// The demo's payments that wait for approval: a payment type of the first entity whose
// approval set asks the clerk and then the administrator, in turn, and three February
// payments of it at Jakarta (one waiting for both approvers, one the clerk has approved,
// one void), in rupiah and in dollars; and a void payment of the system's own payment
// type (a live one would be posted by the database as soon as it stood approved, in a
// journal the batch runs never take back). The month's payments of the type without
// approval (written with the settlements) stand approved and posted beside them.

#include <array>
#include <string>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoLedger.h"
#include "demo/DemoPaymentType.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

using core::Decimal;

constexpr int kMonth = 2;

std::string PaymentType() {
  return TypeCode("PA", kEntities[0]);
}
// The type of the payments the system makes itself (the list's second tab).
std::string SystemPaymentType() {
  return TypeCode("PS", kEntities[0]);
}

server::Status WriteType(const std::string& code, bool system) {
  const DemoEntity& entity = kEntities[0];
  quarn::RPTRType type = PaymentTypeRow(
      entity, code, system ? "System payment" : "Supplier payment, two approvers", "1");
  type.System_ = system ? 1 : 0;
  if (!system) type.AppSetID = kPaymentApprovalSet;
  if (server::Status s = AddRow("RPTRTYPE", type); !s) return s;
  return AddTypeUsers<quarn::RPTrTypeUsers>("RPTRTYPEUSERS", code);
}

server::Status WritePaymentTypes() {
  for (bool system : {false, true}) {
    if (server::Status s = WriteType(system ? SystemPaymentType() : PaymentType(), system); !s)
      return s;
  }
  return server::Status::Ok();
}

struct DemoPayment {
  bool system;
  const char* number;
  int supplier;  // SupplierAt's number
  long long amount;
  int day;
  bool clerkApproved;
  bool voided;
};

constexpr std::array<DemoPayment, 4> kPayments{{
    {false, "PA1-2602-001", 0, 12'500'000, 20, false, false},
    {false, "PA1-2602-002", 6, 1'800, 24, true, false},
    {false, "PA1-2602-003", 1, 3'250'000, 25, false, true},
    {true, "PS1-2602-001", 6, 950, 26, false, true},
}};

server::Status WritePayment(const DemoPayment& p) {
  const DemoEntity& entity = kEntities[0];
  DemoSupplier supplier = SupplierAt(p.supplier);
  bool dollars = supplier.currencyID != kHomeCurrency;
  quarn::RPTransHdr payment;
  payment.SiteID = entity.siteID;
  payment.PeriodID = kMonth;
  payment.EntityID = entity.entityID;
  payment.XRPeriod = kMonth;
  payment.XRPeriodTax = kPeriods + kMonth;
  payment.TrManualRef = std::string("TRF/") + p.number;
  payment.TrDate = *core::Date::FromYmd(kYear, kMonth, p.day);
  payment.TrType = p.system ? SystemPaymentType() : PaymentType();
  payment.TransCode = 12;
  payment.SuppID = supplier.suppID;
  payment.TOP_days = static_cast<core::SHORT>(supplier.creditDays);
  payment.TaxCalc = "N";
  payment.CurrencyID = supplier.currencyID;
  payment.Taxable = Decimal(p.amount);
  payment.NetAmt = Decimal(p.amount);
  payment.EntryTime_DATE = payment.TrDate;
  payment.Added_by = kClerk;
  payment.COAID = AccountID(entity, dollars ? "1-1210" : "1-1200");
  if (server::Status s = InsertRow("RPTRANSHDR", payment); !s) return s;
  Decimal home = dollars ? Decimal(p.amount) * Decimal(RupiahPerDollar(kMonth)) : Decimal(p.amount);
  // The chain is built while the payment has no number yet (a numbered payment without
  // approval rows stands approved); the number follows.
  if (server::Status s = BuildApprovalChain(payment, home); !s) return s;
  if (server::Status s = ChangeRow<quarn::RPTransHdr>(
          "RPTRANSHDR", "RPT:PK",
          [&](quarn::RPTransHdr& row) {
            row.SiteID = payment.SiteID;
            row.Sys = payment.Sys;
          },
          // A void payment is numbered void, so that it never stands approved.
          [&](quarn::RPTransHdr& row) {
            row.TrNo = p.number;
            row.Void_ = p.voided ? 1 : 0;
          });
      !s)
    return s;
  if (p.clerkApproved) {
    if (server::Status s = ChangeRow<quarn::RPTrHdrApproval>(
            "RPTRHDRAPPROVAL", "RPA:PK",
            [&](quarn::RPTrHdrApproval& row) {
              row.SiteID = payment.SiteID;
              row.Sys = payment.Sys;
              row.ApproverNo = 1;
            },
            [&](quarn::RPTrHdrApproval& row) {
              row.Approved = 1;
              row.ApprovedDate = payment.TrDate;
            });
        !s)
      return s;
  }
  return server::Status::Ok();
}

// The payment list's printouts: the payment on its five forms and the reprint.
server::Status RegisterPaymentReports() {
  static constexpr std::array<std::pair<const char*, const char*>, 6> kLabels{{
      {"1000006", "Print"},
      {"1000006R", "Reprint"},
      {"1000007", "Voucher"},
      {"1000008", "Receipt"},
      {"1000009", "Cheque"},
      {"1000010", "Transfer"},
  }};
  return WriteListPrintouts("AP_Payment.rpt", kLabels);
}

}  // namespace

server::Status WritePayments() {
  if (server::Status s = WritePaymentTypes(); !s) return s;
  for (const DemoPayment& p : kPayments) {
    if (server::Status s = WritePayment(p); !s) return s;
  }
  return RegisterPaymentReports();
}

}  // namespace demo

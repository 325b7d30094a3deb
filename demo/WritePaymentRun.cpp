// What the payment run opens on in the demo company: the first entity's cash side as the
// run pays through it (a cash-disbursement type on the cash on hand, a bank-disbursement
// type on the rupiah bank and an issue-check type on the dollar bank, both banks' accounts
// with their banks, and a check book of the dollar bank), the system payment type the
// database pays the run's lines with, and a new run at Jakarta on the last day of the
// settlement month whose sheet takes that month's open instalments in rupiah and dollars.
// Its sheet is filled, confirmed and paid from the run list; a line of the first rupiah
// supplier may be paid by Return, with that supplier's return of February still open
// (WritePurchaseReturns).

#include <string>
#include <tuple>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoPaymentType.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"

namespace demo {
namespace {

constexpr int kRunMonth = 2;

server::Status WriteSystemPaymentType(const DemoEntity& entity) {
  quarn::RPTRType type = PaymentTypeRow(entity, TypeCode("PT", entity), "Payment run payment", "4");
  type.CL = 4;
  type.System_ = 1;
  return AddRow("RPTRTYPE", type);
}

struct CashType {
  const char* kind;  // of the code
  const char* docType;
  const char* description;
  std::string_view account;
};

server::Status WriteCashTypes(const DemoEntity& entity) {
  for (const CashType& t : {CashType{"CD", "2", "Cash disbursement", "1-1100"},
                            CashType{"BD", "4", "Bank disbursement (IDR)", "1-1200"},
                            CashType{"CK", "8", "Issue check (USD)", "1-1210"}}) {
    quarn::CATrType type;
    std::string code = TypeCode(t.kind, entity);
    type.TrType = code;
    type.Description = t.description;
    type.DocType = t.docType;
    type.Numbering = "4";
    type.CL = 4;
    type.COAID = AccountID(entity, t.account);
    type.XRType = kCommercialRateType;
    if (server::Status s = AddRow("CATRTYPE", type); !s) return s;
    if (server::Status s = AddTypeUsers<quarn::CATRTypeUsers>("CATRTYPEUSERS", code); !s) return s;
  }
  // The cash accounts pay in the home currency without being tied to it.
  for (std::string_view account : {"1-1100", "1-1200"}) {
    if (server::Status s = ChangeRow<quarn::GLCOA>(
            "GLCOA", "GLC7:KEY1", [&](quarn::GLCOA& row) { row.COAID = AccountID(entity, account); },
            [&](quarn::GLCOA& row) { row.CurrencyID = kHomeCurrency; });
        !s)
      return s;
  }
  return server::Status::Ok();
}

server::Status WriteBankAccounts(const DemoEntity& entity) {
  for (auto [account, bank, name] : {std::tuple{"1-1200", "BCA", "BCA Jakarta (IDR)"},
                                     std::tuple{"1-1210", "MANDIRI", "Mandiri Jakarta (USD)"}}) {
    quarn::CACASHACCOUNTS cash;
    cash.COAID = AccountID(entity, account);
    cash.CB_ = 2;
    cash.BankID = bank;
    cash.BankDescription = name;
    if (server::Status s = AddRow("CACASHACCOUNTS", cash); !s) return s;
  }
  for (int n = 1; n <= 10; ++n) {
    quarn::CA_CHECKBOOK entry;
    entry.COAID = AccountID(entity, "1-1210");
    entry.CheckNo = "MDR-" + std::string(n < 10 ? "000" : "00") + std::to_string(n);
    entry.Status = 0;
    if (server::Status s = AddRow("CA_CHECKBOOK", entry); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WritePaymentRun() {
  const DemoEntity& entity = kEntities[0];
  if (server::Status s = WriteSystemPaymentType(entity); !s) return s;
  if (server::Status s = WriteCashTypes(entity); !s) return s;
  if (server::Status s = WriteBankAccounts(entity); !s) return s;
  quarn::APCollection run;
  run.SiteID = entity.siteID;
  run.EntityID = entity.entityID;
  run.CollectionDate = core::Date::LastDayOfMonth(kYear, kRunMonth);
  run.DaysAhead = 0;
  run.TrManualRef = "RUN/2602";
  run.Note = "Payments due in February";
  return AddRow("APCOLLECTION", run);
}

}  // namespace demo

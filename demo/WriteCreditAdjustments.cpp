// The demo's credit adjustments at Jakarta in February: the contra account 6-1200 of the
// first entity analysed by departments and offices (with a template that halves it over
// two departments), the entity's contra lists given to the clerk and the administrator,
// a manual credit type asking both in turn and a system one beside the automatic type
// every entity has; then an adjustment waiting for approval, one split over the cost
// centres that the clerk has approved, and one of the automatic type approved and posted.
// Tax adjustments are the ones the tax adjustment run makes on the books.

#include <array>
#include <string>

#include "demo/DemoAccounts.h"
#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoLedger.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"

namespace demo {
namespace {

using core::Decimal;

constexpr int kMonth = 2;
constexpr std::string_view kSplitAccount = "6-1200";
constexpr std::string_view kPlainAccount = "6-1100";

server::Status WriteCostCentreAccount() {
  const DemoEntity& entity = kEntities[0];
  core::LONG coaid = AccountID(entity, kSplitAccount);
  const std::pair<core::LONG, const char*> allowed[] = {{1, "PUR"}, {1, "OPS"}, {2, "JKT"},
                                                        {2, "SBY"}};
  for (core::LONG number : {1, 2}) {
    quarn::GLCOACCDTL detail;
    detail.COAID = coaid;
    detail.CC_No = number;
    if (server::Status s = AddRow("GLCOACCDTL", detail); !s) return s;
  }
  for (auto [number, id] : allowed) {
    quarn::GLCOACC centre;
    centre.COAID = coaid;
    centre.CC_No = number;
    centre.CC_ID = id;
    if (server::Status s = AddRow("GLCOACC", centre); !s) return s;
  }
  quarn::PXCCTpl tpl;
  tpl.TemplateID = "HALF";
  tpl.Description = "Purchasing and operations";
  tpl.COAID = coaid;
  if (server::Status s = AddRow("PXCCTPL", tpl); !s) return s;
  core::SHORT line = 0;
  for (const char* id : {"PUR", "OPS"}) {
    quarn::PXCCTplDtl detail;
    detail.TemplateID = tpl.TemplateID;
    detail.LineNo = ++line;
    detail.CC_No = 1;
    detail.CC_ID = id;
    detail.Pct = Decimal(50);
    detail.COAID = coaid;
    if (server::Status s = AddRow("PXCCTPLDTL", detail); !s) return s;
  }
  for (std::string_view code : {kSplitAccount, kPlainAccount}) {
    for (std::string_view login : {kAdministrator, kClerk}) {
      quarn::INRP_CONTRAACCLISTUSERS user;
      user.ListID = std::string(entity.entityID) + "-" + std::string(code);
      user.LoginID = login;
      if (server::Status s = AddRow("INRP_CONTRAACCLISTUSERS", user); !s) return s;
    }
  }
  return server::Status::Ok();
}

std::string ManualType() { return TypeCode("CM", kEntities[0]); }
std::string SystemType() { return TypeCode("CS", kEntities[0]); }

server::Status WriteCreditTypes() {
  const DemoEntity& entity = kEntities[0];
  for (bool system : {false, true}) {
    quarn::RPTRType type;
    type.TrType = system ? SystemType() : ManualType();
    type.SiteID = entity.siteID;
    type.Description = system ? "System credit note" : "Credit note, two approvers";
    type.Numbering = "1";
    type.TransCode = 11;
    type.DrCr = "C";
    type.XRType = kCommercialRateType;
    type.XRTypeTax = kTaxRateType;
    type.TaxCalc = "E";
    type.EntityID = entity.entityID;
    type.System_ = system ? 1 : 0;
    if (!system) type.AppSetID = kPaymentApprovalSet;
    if (server::Status s = AddRow("RPTRTYPE", type); !s) return s;
    for (std::string_view login : {kAdministrator, kClerk}) {
      quarn::RPTrTypeUsers user;
      user.TrType = type.TrType;
      user.LoginID = login;
      if (server::Status s = AddRow("RPTRTYPEUSERS", user); !s) return s;
    }
  }
  return server::Status::Ok();
}

enum class Stage { Waiting, ClerkApproved, Posted };

struct DemoCredit {
  Stage stage;
  const char* number;
  int supplier;  // SupplierAt's number
  long long taxable;
  int day;
  std::string_view account;
};

// Within the payments' period and the home currency, so that the rate is the period's own.
constexpr std::array<DemoCredit, 3> kCredits{{
    {Stage::Waiting, "CM1-2602-001", 0, 2'500'000, 12, kPlainAccount},
    {Stage::ClerkApproved, "CM1-2602-002", 0, 4'000'000, 14, kSplitAccount},
    {Stage::Posted, "CN1-2602-001", 1, 1'200'000, 16, kPlainAccount},
}};

server::Status WriteSplit(const quarn::RPTransHdr& header) {
  const std::tuple<core::LONG, const char*, int> shares[] = {
      {1, "PUR", 60}, {1, "OPS", 40}, {2, "JKT", 100}};
  for (auto [number, id, pct] : shares) {
    quarn::RPTRCCDtl row;
    row.SiteID = header.SiteID.View();
    row.Sys = header.Sys;
    row.CC_No = number;
    row.CC_ID = id;
    row.Pct_ = 1;
    row.Pct = Decimal(pct);
    row.Amount = (header.Taxable.Value() * Decimal(pct) / Decimal(100)).Round(4);
    row.Amount1 = row.Amount.Value();
    if (server::Status s = AddRow("RPTRCCDTL", row); !s) return s;
  }
  return server::Status::Ok();
}

server::Status Post(const quarn::RPTransHdr& header) {
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  std::vector<server::SqlValue> arguments{
      server::SqlValue::Text(std::string(header.SiteID.View())),
      server::SqlValue::Integer(header.Sys), server::SqlValue::Text(std::string(kAdministrator)),
      server::SqlValue::Text(std::string(kPostingBatch))};
  auto posted = server::RoutineRegistry::Call(**db, "RP_CreateGL_No", arguments);
  if (!posted) return server::Status::Failure("the demo credit note cannot be posted: " + posted.Error());
  return server::Status::Ok();
}

server::Status WriteCredit(const DemoCredit& c) {
  const DemoEntity& entity = kEntities[0];
  DemoSupplier supplier = SupplierAt(c.supplier);
  bool manual = c.stage == Stage::Waiting || c.stage == Stage::ClerkApproved;
  quarn::RPTransHdr header;
  header.SiteID = entity.siteID;
  header.PeriodID = kMonth;
  header.EntityID = entity.entityID;
  header.XRPeriod = kMonth;
  header.XRPeriodTax = kPeriods + kMonth;
  header.TrDate = *core::Date::FromYmd(kYear, kMonth, c.day);
  header.TrType = manual ? ManualType() : TypeCode("CN", entity);
  header.TransCode = 11;
  header.SuppID = supplier.suppID;
  header.TOP_days = static_cast<core::SHORT>(supplier.creditDays);
  header.CurrencyID = kHomeCurrency;
  header.TaxCalc = "E";
  Decimal taxable(c.taxable);
  Decimal tax = taxable / Decimal(10);
  header.Taxable = taxable;
  header.Tax = tax;
  header.NetAmt = taxable + tax;
  header.EntryTime_DATE = header.TrDate;
  header.Added_by = kClerk;
  header.COAID = AccountID(entity, c.account);
  header.ContraListID = std::string(entity.entityID) + "-" + std::string(c.account);
  if (server::Status s = InsertRow("RPTRANSHDR", header); !s) return s;
  if (c.account == kSplitAccount) {
    if (server::Status s = WriteSplit(header); !s) return s;
  }
  if (manual) {
    // The chain is built while the document has no number (a numbered document without
    // approval rows stands approved); the number follows.
    if (server::Status s = BuildApprovalChain(header, header.NetAmt.Value()); !s) return s;
  }
  if (server::Status s = ChangeRow<quarn::RPTransHdr>(
          "RPTRANSHDR", "RPT:PK",
          [&](quarn::RPTransHdr& row) {
            row.SiteID = header.SiteID;
            row.Sys = header.Sys;
          },
          [&](quarn::RPTransHdr& row) { row.TrNo = c.number; });
      !s)
    return s;
  if (c.stage == Stage::ClerkApproved) {
    if (server::Status s = ChangeRow<quarn::RPTrHdrApproval>(
            "RPTRHDRAPPROVAL", "RPA:PK",
            [&](quarn::RPTrHdrApproval& row) {
              row.SiteID = header.SiteID;
              row.Sys = header.Sys;
              row.ApproverNo = 1;
            },
            [&](quarn::RPTrHdrApproval& row) {
              row.Approved = 1;
              row.ApprovedDate = header.TrDate;
            });
        !s)
      return s;
  }
  if (c.stage == Stage::Posted) return Post(header);
  return server::Status::Ok();
}

}  // namespace

server::Status WriteCreditAdjustments() {
  if (server::Status s = WriteCostCentreAccount(); !s) return s;
  if (server::Status s = WriteCreditTypes(); !s) return s;
  for (const DemoCredit& c : kCredits) {
    if (server::Status s = WriteCredit(c); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo

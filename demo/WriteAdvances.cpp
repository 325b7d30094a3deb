// The demo's advances and their allocations, on the books of the last posted IDR purchase
// invoice's supplier and month: an advance of 10,000,000 paid against an order, used for
// 4,000,000 by a later invoice's own advance line (kept in its form, booked by its journal
// when it was posted) and for 5,999,999.99 by another invoice's line from the advance list
// ("DP to pay", booked at once by its own journal), leaving a rest of 0.01 for the advance
// rounding write-off.

#include <string>
#include <vector>

#include "demo/DemoCompany.h"
#include "demo/DemoLedger.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Decimal.h"
#include "platform/quarn/records/IN.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace demo {
namespace {

using server::SqlValue;

constexpr std::string_view kAdvanceItem = "ADV-DP";
// A service without tax: the advances carry no tax either.
constexpr std::string_view kServiceItem = "SRV-RICE";
constexpr std::string_view kAdvanceNo = "PA-DEMO-1";

struct Template {
  SqlValue site, sys;
};

server::Status WriteAdvanceItem() {
  quarn::INItem item;
  item.ItemID = kAdvanceItem;
  item.Description = "Down payment to suppliers";
  item.ItemType = 3;
  item.GL_GroupID = "ADVANCE";
  item.PurchaseCcy = "IDR";
  return AddRow("INITEM", item);
}

// A new purchase invoice under the temporary number of trNo (":" before it, so that it
// waits for approval) like the template's (its
// supplier, entity, type, month and date), without tax; its Sys.
core::Result<long long> AddInvoice(server::Connection& c, const Template& t,
                                   const std::string& trNo, const std::string& orderNo) {
  using R = core::Result<long long>;
  static const server::SqlText kCopy(
      "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {TrNo}, {TrDate}, {TrType}, {TransCode}, "
      "{SuppID}, {CurrencyID}, {EntityID}, {PeriodID}, {XRPeriod}, {XRPeriodTax}, {TaxCalc}, "
      "{Approved}, {Posted}, {Void_}, {OrderNo}, {TOP_ID}, {Taxable}, {Tax}, {NetAmt}) SELECT "
      "{SiteID}, (SELECT max(m.{Sys}) + 1 FROM {RPTransHdr} m WHERE m.{SiteID} = ?), ?, "
      "{TrDate}, {TrType}, 1, {SuppID}, {CurrencyID}, {EntityID}, {PeriodID}, {XRPeriod}, "
      "{XRPeriodTax}, 'N', 0, 0, 0, ?, {TOP_ID}, 0, 0, 0 FROM {RPTransHdr} WHERE {SiteID} = ? "
      "AND {Sys} = ?");
  if (server::Status s =
          c.Execute(kCopy.For(c), std::vector<SqlValue>{t.site, SqlValue::Text(":" + trNo),
                                                        SqlValue::Text(orderNo), t.site, t.sys});
      !s)
    return R::Failure(s.Message());
  static const server::SqlText kSys("SELECT {Sys} FROM {RPTransHdr} WHERE {TrNo} = ?");
  auto sys = c.Query(kSys.For(c), std::vector<SqlValue>{SqlValue::Text(":" + trNo)});
  if (!sys || sys->rows.empty()) return R::Failure("the demo invoice " + trNo + " was not added");
  return R(sys->rows[0][0].AsInteger());
}

server::Status AddLine(server::Connection& c, const Template& t, long long sys, long long lineNo,
                       std::string_view item, const core::Decimal& amount,
                       const std::string& orderNo = "") {
  static const server::SqlText kLine(
      "INSERT INTO {RPTransDtl} ({SiteID}, {Sys}, {LineNo}, {TransCode}, {ItemID}, {PeriodID}, "
      "{Qty}, {UnitPrice}, {Taxable}, {TaxAmt}, {NetAmt}, {OrderNo}) SELECT {SiteID}, {Sys}, ?, 1, "
      "?, {PeriodID}, 1, ?, ?, 0, ?, ? FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  SqlValue value = SqlValue::Number(amount);
  return c.Execute(
      kLine.For(c),
      std::vector<SqlValue>{SqlValue::Integer(lineNo), SqlValue::Text(std::string(item)), value,
                            value, value, SqlValue::Text(orderNo), t.site, SqlValue::Integer(sys)});
}

// Approved at its number (it needs no approver at its amount), then posted.
server::Status Post(server::Connection& c, const Template& t, long long sys,
                    const std::string& trNo) {
  static const server::SqlText kNumber(
      "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  if (server::Status s =
          c.Execute(kNumber.For(c),
                    std::vector<SqlValue>{SqlValue::Text(trNo), t.site, SqlValue::Integer(sys)});
      !s)
    return s;
  auto posted = server::RoutineRegistry::Call(
      c, "RP_CreateGL_No",
      std::vector<SqlValue>{t.site, SqlValue::Integer(sys),
                            SqlValue::Text(std::string(kAdministrator)),
                            SqlValue::Text(std::string(kPostingBatch))});
  if (!posted) return server::Status::Failure("the demo advance invoices: " + posted.Error());
  return server::Status::Ok();
}

server::Status Allocate(server::Connection& c, const Template& t, long long sys,
                        const core::Decimal& amount, int fromMovt) {
  static const server::SqlText kUse(
      "INSERT INTO {RPAdvAllocation} ({SiteID}, {Sys}, {LineNo}, {AdvTrNo}, {AdvLineNo}, "
      "{Amount}, {DateAllocated}, {FromMovt}) SELECT {SiteID}, {Sys}, 2, ?, 1, ?, {TrDate}, ? FROM "
      "{RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  return c.Execute(
      kUse.For(c),
      std::vector<SqlValue>{SqlValue::Text(std::string(kAdvanceNo)), SqlValue::Number(amount),
                            SqlValue::Integer(fromMovt), t.site, SqlValue::Integer(sys)});
}

}  // namespace

server::Status WriteAdvances(const BookSizes& sizes) {
  if (server::Status s = WriteAdvanceItem(); !s) return s;
  if (sizes.postedMonths <= 0) return server::Status::Ok();
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  server::Connection& c = **db;
  static const server::SqlText kTemplate(
      "SELECT {SiteID}, {Sys}, {EntityID}, {PeriodID} FROM {RPTransHdr} WHERE {TransCode} = 1 AND "
      "{Posted} = 1 AND {CurrencyID} = 'IDR' ORDER BY {PeriodID} DESC, {SiteID}, {Sys}");
  auto first = c.Query(kTemplate.For(c));
  if (!first) return server::Status::Failure(first.Error());
  if (first->rows.empty()) return server::Status::Ok();
  const server::SqlRow& row = first->rows[0];
  Template t{row[0], row[1]};

  auto advance = AddInvoice(c, t, std::string(kAdvanceNo), "PO-ADV-1");
  if (!advance) return server::Status::Failure(advance.Error());
  if (server::Status s =
          AddLine(c, t, *advance, 1, kAdvanceItem, core::Decimal(10'000'000), "PO-ADV-1");
      !s)
    return s;
  if (server::Status s = Post(c, t, *advance, std::string(kAdvanceNo)); !s) return s;

  // Settled in the invoice's own form, then booked with it.
  auto own = AddInvoice(c, t, "PI-DEMO-ADV1", "");
  if (!own) return server::Status::Failure(own.Error());
  if (server::Status s = AddLine(c, t, *own, 1, kServiceItem, core::Decimal(15'000'000)); !s)
    return s;
  if (server::Status s = AddLine(c, t, *own, 2, kAdvanceItem, core::Decimal(-4'000'000)); !s)
    return s;
  if (server::Status s = Allocate(c, t, *own, core::Decimal(4'000'000), 0); !s) return s;
  if (server::Status s = Post(c, t, *own, "PI-DEMO-ADV1"); !s) return s;

  // Settled from the advance list once posted, booked at once in the invoice's month.
  auto listed = AddInvoice(c, t, "PI-DEMO-ADV2", "");
  if (!listed) return server::Status::Failure(listed.Error());
  core::Decimal used = *core::Decimal::Parse("5999999.99");
  if (server::Status s = AddLine(c, t, *listed, 1, kServiceItem, core::Decimal(8'000'000)); !s)
    return s;
  if (server::Status s = AddLine(c, t, *listed, 2, kAdvanceItem, core::Decimal() - used); !s)
    return s;
  if (server::Status s = Post(c, t, *listed, "PI-DEMO-ADV2"); !s) return s;
  if (server::Status s = Allocate(c, t, *listed, used, 1); !s) return s;
  auto booked = server::RoutineRegistry::Call(
      c, "APFXGLAdvAllocation",
      std::vector<SqlValue>{t.site, SqlValue::Integer(*listed), SqlValue::Integer(1),
                            SqlValue::Integer(2), SqlValue::Text(std::string(kAdvanceNo)), row[2],
                            row[3], SqlValue::Text(std::string(kAdministrator)),
                            SqlValue::Text(std::string(kPostingBatch))});
  if (!booked) return server::Status::Failure("the demo advance allocation: " + booked.Error());
  return server::Status::Ok();
}

}  // namespace demo

// The demo's payments as the clerk leaves them at the end of the posted months: each
// payment of those months is posted with the invoice instalment it pays booked in its
// journal; and a dollar payment of a later month pays part of a posted dollar invoice's
// open instalment in itself and part from the supplier statement, booked in a realised
// exchange journal of its own, leaving the invoice partly paid; then the unrealised
// exchange run at the end of each posted month, so that the supplier statement shows the
// unrealised differences and their reversals.

#include <string>
#include <vector>

#include "demo/DemoCompany.h"
#include "demo/DemoFacts.h"
#include "demo/DemoLedger.h"
#include "demo/DemoReports.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/PX.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace demo {
namespace {

constexpr std::string_view kRealisedJournalType = "RFX";

server::Status Call(server::Connection& c, const char* routine,
                    std::vector<server::SqlValue> arguments, const std::string& what) {
  auto called = server::RoutineRegistry::Call(c, routine, arguments);
  if (!called) return server::Status::Failure("the demo " + what + ": " + called.Error());
  return server::Status::Ok();
}

server::Status WriteRealisedJournalType(server::Connection& c) {
  static const server::SqlText kType(
      "INSERT INTO {GLJournalType} ({JournalType}, {Description}, {Numbering}, {CL}, {System_}, "
      "{Budget_}, {SystemType}, {UFX_}) VALUES (?, 'AP realised exchange', '1', 7, 1, 0, 'AP', 0)");
  static const server::SqlText kSetting(
      "UPDATE {APTableNames} SET {RealizedJournalType} = ? WHERE {ID} = 1");
  std::vector<server::SqlValue> type{server::SqlValue::Text(std::string(kRealisedJournalType))};
  if (server::Status s = c.Execute(kType.For(c), type); !s) return s;
  return c.Execute(kSetting.For(c), type);
}

server::Status PostPayments(server::Connection& c, int months) {
  static const server::SqlText kPayments(
      "SELECT p.{SiteID}, p.{Sys}, p.{TrNo} FROM {RPTransHdr} p WHERE p.{TransCode} = 12 AND "
      "p.{PeriodID} <= ? AND p.{Approved} = 1 AND p.{Posted} = 0 ORDER BY p.{SiteID}, p.{Sys}");
  auto payments =
      c.Query(kPayments.For(c), std::vector<server::SqlValue>{server::SqlValue::Integer(months)});
  if (!payments) return server::Status::Failure(payments.Error());
  for (const server::SqlRow& p : payments->rows) {
    std::string number(core::Clip(p[2].AsText()));
    if (server::Status s = Call(c, "RP_CreateGL_No",
                                {p[0], p[1], server::SqlValue::Text(std::string(kAdministrator)),
                                 server::SqlValue::Text(std::string(kPostingBatch))},
                                "payment " + number + " cannot be posted");
        !s)
      return s;
  }
  return server::Status::Ok();
}

// A dollar payment in the month after a posted dollar invoice with an open instalment
// (made from a posted payment's row), for that instalment's open rest: half allocated in
// the payment itself and booked when it is posted, a quarter then allocated from the
// statement and booked in a journal of its own; the invoice stays partly paid.
server::Status AllocateFromTheStatement(server::Connection& c, int months) {
  static const server::SqlText kOpen(
      "SELECT i.{SiteID}, i.{Sys}, i.{No_}, i.{Discrepancy}, i.{PeriodID}, i.{EntityID}, "
      "i.{SuppID}, i.{CurrencyID}, (SELECT min(p.{Sys}) FROM {RPTransHdr} p WHERE p.{SiteID} = "
      "i.{SiteID} AND p.{TransCode} = 12 AND p.{Posted} = 1), i.{TRNo} FROM {vInvoiceToPay} i JOIN "
      "{RPTransHdr} d ON d.{SiteID} = i.{SiteID} AND d.{Sys} = i.{Sys} AND d.{Posted} = 1 WHERE "
      "i.{CurrencyID} = 'USD' AND i.{Discrepancy} > 0 AND i.{PeriodID} < ? ORDER BY i.{PeriodID}, "
      "i.{SiteID}, i.{Sys}, i.{No_}");
  auto open =
      c.Query(kOpen.For(c), std::vector<server::SqlValue>{server::SqlValue::Integer(months)});
  if (!open) return server::Status::Failure(open.Error());
  if (open->rows.empty() || open->rows[0][8].IsNull()) return server::Status::Ok();
  const server::SqlRow& o = open->rows[0];
  core::Decimal rest = o[3].AsDecimal();
  core::Decimal half = (rest / core::Decimal(2)).Round(2);
  core::Decimal quarter = (rest / core::Decimal(4)).Round(2);
  long long period = o[4].AsInteger() + 1;
  std::string number = "PY-FX-" + std::string(core::Clip(o[9].AsText()));
  if (number.size() > 15) number = number.substr(0, 15);

  static const server::SqlText kAllocate(
      "INSERT INTO {RPPmtAllocation} ({SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, "
      "{SchSiteID}, {SchSys}, {SchNo_}, {Amount}, {FromMovt}, {PrimedByForm}) "
      "SELECT ?, 0, 0, coalesce(max({No_}), 0) + 1, ?, ?, ?, ?, ?, ?, ? FROM {RPPmtAllocation} "
      "WHERE {SiteID} = ? AND {CATRSys} = 0 AND {CA_DetSys} = 0");
  auto allocate = [&](const core::Decimal& amount, int fromMovt) {
    return c.Execute(kAllocate.For(c),
                     std::vector<server::SqlValue>{o[0], server::SqlValue::Text(number), o[0], o[1],
                                                   o[2], server::SqlValue::Number(amount),
                                                   server::SqlValue::Integer(fromMovt),
                                                   server::SqlValue::Integer(fromMovt), o[0]});
  };
  // The payment's own allocation, before the payment stands approved at its number.
  if (server::Status s = allocate(half, 0); !s) return s;

  auto columns = c.Query("SELECT * FROM " + c.QuoteIdentifier("RPTransHdr") + " WHERE 1 = 0");
  if (!columns) return server::Status::Failure(columns.Error());
  std::string names, values;
  std::vector<server::SqlValue> bound;
  for (const std::string& column : columns->columns) {
    std::string lower = core::Lower(column), value = c.QuoteIdentifier(column);
    auto set = [&](server::SqlValue v) {
      value = "?";
      bound.push_back(std::move(v));
    };
    if (lower == "sys") {
      value = "(SELECT max(m.{Sys}) + 1 FROM {RPTransHdr} m WHERE m.{SiteID} = ?)";
      bound.push_back(o[0]);
    }
    if (lower == "trno") set(server::SqlValue::Text(number));
    if (lower == "netamt" || lower == "taxable") set(server::SqlValue::Number(rest));
    if (lower == "tax") set(server::SqlValue::Number(core::Decimal()));
    if (lower == "periodid" || lower == "xrperiod") set(server::SqlValue::Integer(period));
    if (lower == "entityid") set(o[5]);
    if (lower == "suppid") set(o[6]);
    if (lower == "currencyid") set(o[7]);
    if (lower == "posted") value = "0";
    if (lower == "trdate") {
      value = "(SELECT r.{Date1} FROM {PXXRPeriod} r WHERE r.{XRPeriod} = ?)";
      bound.push_back(server::SqlValue::Integer(period));
    }
    names += (names.empty() ? "" : ", ") + c.QuoteIdentifier(column);
    values += (values.empty() ? "" : ", ") + value;
  }
  bound.push_back(o[0]);
  bound.push_back(o[8]);
  std::string copy =
      server::SqlText::Spell(c, "INSERT INTO {RPTransHdr} (" + names + ") SELECT " + values +
                                    " FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
  if (server::Status s = c.Execute(copy, bound); !s) return s;
  static const server::SqlText kCopied("SELECT {Sys} FROM {RPTransHdr} WHERE {TrNo} = ?");
  auto copied =
      c.Query(kCopied.For(c), std::vector<server::SqlValue>{server::SqlValue::Text(number)});
  if (!copied || copied->rows.empty())
    return server::Status::Failure("the demo payment " + number + " is missing");
  if (server::Status s =
          Call(c, "RP_CreateGL_No",
               {o[0], copied->rows[0][0], server::SqlValue::Text(std::string(kAdministrator)),
                server::SqlValue::Text(std::string(kPostingBatch))},
               "payment " + number + " cannot be posted");
      !s)
    return s;
  if (server::Status s = allocate(quarter, 1); !s) return s;
  static const server::SqlText kMade(
      "SELECT {No_} FROM {RPPmtAllocation} WHERE {TrNo} = ? AND {FromMovt} = 1");
  auto made = c.Query(kMade.For(c), std::vector<server::SqlValue>{server::SqlValue::Text(number)});
  if (!made || made->rows.empty())
    return server::Status::Failure("the demo statement allocation is missing");
  return Call(c, "APFXGLMovement",
              {o[0], o[1], o[2], made->rows[0][0], o[5], server::SqlValue::Integer(period),
               server::SqlValue::Text(std::string(kAdministrator)),
               server::SqlValue::Text(std::string(kPostingBatch))},
              "statement allocation of " + number + " cannot be booked");
}

// The unrealised exchange run of every entity at the end of each posted month, in the
// system batch, as the period end makes it.
server::Status RunUnrealisedExchange(server::Connection& c, int months) {
  static const server::SqlText kEnd("SELECT {EndDate} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::string site(kEntities[0].siteID);
  for (int month = 1; month <= months; ++month) {
    auto end =
        c.Query(kEnd.For(c), std::vector<server::SqlValue>{server::SqlValue::Integer(month)});
    if (!end) return server::Status::Failure(end.Error());
    if (end->rows.empty()) continue;
    if (server::Status s = Call(
            c, "Create_UFXAllEntity",
            {server::SqlValue::Text(site), server::SqlValue::Integer(month), end->rows[0][0],
             server::SqlValue::Text("AP"), server::SqlValue::Text(std::string(kAdministrator))},
            "unrealised exchange run of month " + std::to_string(month));
        !s)
      return s;
  }
  return server::Status::Ok();
}

// The statement allocation list prints the allocations of the highlighted row's document.
server::Status RegisterStatementAllocationReport() {
  if (server::Status s = RegisterReports({{"1510091", "AP_StatementAllocations.rpt"}}); !s) {
    return s;
  }
  quarn::PX_PrintButtonParameter number;
  number.ReportID = "1510091";
  number.ParameterName = "TrNo";
  number.Kind = "E";
  number.Value = "PMA:TrNo";
  return AddRow("PX_PRINTBUTTONPARAMETER", number);
}

}  // namespace

server::Status WriteAllocations(const BookSizes& sizes) {
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  server::Connection& c = **db;
  if (server::Status s = WriteRealisedJournalType(c); !s) return s;
  if (server::Status s = RegisterStatementAllocationReport(); !s) return s;
  if (sizes.postedMonths <= 0) return server::Status::Ok();
  if (server::Status s = PostPayments(c, sizes.postedMonths); !s) return s;
  if (server::Status s = AllocateFromTheStatement(c, sizes.postedMonths + 1); !s) return s;
  return RunUnrealisedExchange(c, sizes.postedMonths);
}

}  // namespace demo

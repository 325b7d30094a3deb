// RP_APApproveAll(site1, site2, entity1, entity2, period, login, must-allocate payments,
// adjustments, returns, date, pattern, sort column) ticks the login's rows of the documents
// the pending-approval list shows (the login's sites, entities and period, its own
// unticked rows, the five AP kinds, neither void nor approved, allowed in the chain's
// order now), narrowed by the list's sort column when a pattern is given (1 TrDate on or
// after the date, 2 TrNo LIKE the pattern, 3 TrManualRef LIKE it). A document is ticked
// only when it passes every check the list's Approve runs before a tick, with the
// must-allocate flags as passed, so that Approve All never ticks what Approve refuses.
// A closed period is refused. Gives the number of rows ticked.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/ApprovalKindName.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server::approval {
namespace {

using R = core::Result<SqlValue>;
using B = core::Result<bool>;

// The settings the checks read, as the company holds them.
struct CheckSettings {
  // Allocated reads these: 1 demands that the allocations equal the net amount, 0 demands it only
  // when there are allocation rows, and other values switch the check off.
  long long mustAllocatePmt = 0, mustAllocateAdj = 0, mustAllocateRet = 0;
  bool taxInvoiceOptional = true;  // AP_AllowApprovePurchaseWithout 1
  bool analysisAsCostCentres = false;
  // Four numbers in setting order, so that entry i belongs to entry i of Candidate::analysis; 0
  // means that field is not looked up as a cost centre.
  std::vector<long long> analysisCostCentres;  // PR_ExtraField1..4
  bool checkBudget = false;                    // PR_CheckRemainingBudget 0
};

// One candidate document, with the header columns the checks read.
struct Candidate {
  // Kept as the values the query returned, and bound again unchanged as the key of the checks and
  // of the tick.
  SqlValue site, sys;
  // Not read by the checks; together with the key it picks the one approval row to tick.
  long long approverNo = 0;
  std::string trNo;
  long long kind = 0;
  core::Decimal net, taxable, tax;
  std::string taxCalc, taxInvoiceNo, custSellTo, priceID;
  bool taxInvoiceDated = false;
  long long budgetException = 0;
  // ApproveAll appends these after building the rest. All four must be there before Pass runs,
  // since the checks index 0 to 3 directly.
  std::vector<std::string> analysis;  // STRING1..4
};

// The checks of one run, sharing its connection, settings and period kind. Pass goes through them
// in order and stops at the first that fails, so later queries and routines do not run for a
// document already refused. The settings are held by reference and must outlive the object.
class Checks {
 public:
  Checks(Connection& db, const CheckSettings& settings, bool openingPeriod)
      : db_(db), settings_(settings), opening_(openingPeriod) {}

  // Whether the document passes every check; a failure of the database fails the run.
  B Pass(const Candidate& d) {
    // A number starting with a colon is not final yet, so the document cannot be approved.
    if (d.trNo.starts_with(":")) return B(false);
    std::vector<SqlValue> key{d.site, d.sys};
    // Kind 1 needs at least one line, except in the opening period, and no line may have quantity
    // 0.
    if (d.kind == 1) {
      auto lines = Exists("SELECT 1 FROM {RPTransDtl} WHERE {SiteID} = ? AND {Sys} = ?", key);
      if (!lines) return lines;
      if (*lines) {
        auto noQuantity =
            Exists("SELECT 1 FROM {RPTransDtl} WHERE {SiteID} = ? AND {Sys} = ? AND {QT} = 0", key);
        // On an error Not hands the error on; otherwise a zero quantity was found and the result
        // is false.
        if (!noQuantity || *noQuantity) return Not(noQuantity);
      } else if (!opening_) {
        return B(false);
      }
    }
    if (auto fields = HeaderFieldMissing(d); !fields || *fields) return Not(fields);
    if (d.kind == 1 || d.kind == 11) {
      if (auto s = Scheduled("{RPPmtSch}", d); !s || !*s) return s;
    }
    // Kind 32 has its schedule in another table, and it is compared only when both the customer
    // and the price are filled in.
    if (d.kind == 32 && !d.custSellTo.empty() && !d.priceID.empty()) {
      if (auto s = Scheduled("{RPPmtSchTemp}", d); !s || !*s) return s;
    }
    // Documents of the opening period are exempt from the allocation check, whatever the flags
    // say.
    if ((d.kind == 2 || d.kind == 12 || d.kind == 32) && !opening_) {
      if (auto a = Allocated(d); !a || !*a) return a;
    }
    if (d.kind == 1) {
      if (auto a = AdvanceOpen(key); !a || *a) return Not(a);
      std::vector<SqlValue> check{d.site, d.sys, SqlValue::Integer(1)};
      // Answers 2 to 5 refuse the document. Other answers pass, and so does an empty result, which
      // counts as 0.
      auto shipping = RoutineRegistry::Call(db_, "RP_ShippingCostAllocation", check);
      if (!shipping) return B::Failure(shipping.Error());
      long long answer = shipping->rows.empty() ? 0 : shipping->rows[0][0].AsInteger();
      if (answer >= 2 && answer <= 5) return B(false);
    }
    if (!TaxInvoiceComplete(d)) return B(false);
    // A cost centre row still on centre '0' refuses the document before the wider check of the
    // centres is asked.
    auto defaultCentre =
        Exists("SELECT 1 FROM {RPTRCCDtl} WHERE {SiteID} = ? AND {Sys} = ? AND {CC_ID} = '0'", key);
    if (!defaultCentre || *defaultCentre) return Not(defaultCentre);
    auto centres = Number("SELECT RPTrHdr_CheckCC(?, ?)", key);
    if (!centres) return B::Failure(centres.Error());
    if (*centres != 0) return B(false);
    if (auto a = AnalysisCentresValid(d); !a || !*a) return a;
    // A document whose budget exception is 1 skips this check. Otherwise the routine answers with
    // a message, and a text that is not blank is a refusal.
    if (settings_.checkBudget && d.budgetException != 1) {
      auto text = RoutineRegistry::Call(db_, "AP_ApproveCheckBudgetRemainError", key);
      if (!text) return B::Failure(text.Error());
      if (!text->rows.empty() && !core::Clip(text->rows[0][0].AsText()).empty()) return B(false);
    }
    // A default Decimal is zero, so these two kinds need both a taxable and a net amount other
    // than 0.
    if ((d.kind == 11 || d.kind == 32) &&
        (d.taxable == core::Decimal() || d.net == core::Decimal()))
      return B(false);
    return B(true);
  }

 private:
  // Turns "a fault was found" into "the check passes" and keeps a database error an error, so that
  // a failed query is never taken for a passed or refused document.
  static B Not(const B& found) {
    if (!found) return found;
    return B(!*found);
  }

  // The text gets LIMIT 1 appended, so it must end in its condition. The braces are resolved by
  // SqlText here, which is why callers pass plain strings.
  B Exists(const std::string& sql, const std::vector<SqlValue>& values) {
    auto rows = db_.Query(SqlText::Spell(db_, sql + " LIMIT 1"), values);
    if (!rows) return B::Failure(rows.Error());
    return B(!rows->rows.empty());
  }

  // A result without rows counts as 0.
  core::Result<long long> Number(const std::string& sql, const std::vector<SqlValue>& values) {
    auto rows = db_.Query(SqlText::Spell(db_, sql), values);
    if (!rows) return core::Result<long long>::Failure(rows.Error());
    return core::Result<long long>(rows->rows.empty() ? 0 : rows->rows[0][0].AsInteger());
  }

  // The sum of the rows, or nothing when there are none.
  core::Result<std::optional<core::Decimal>> Sum(const std::string& sql,
                                                 const std::vector<SqlValue>& values) {
    using S = core::Result<std::optional<core::Decimal>>;
    // The query must select the sum first and count(*) second. An aggregate without GROUP BY
    // returns a row even when nothing matches, so the count is what tells "no rows" from rows that
    // add up to 0.
    auto rows = db_.Query(SqlText::Spell(db_, sql), values);
    if (!rows) return S::Failure(rows.Error());
    if (rows->rows.empty() || rows->rows[0][1].AsInteger() == 0) return S(std::nullopt);
    return S(rows->rows[0][0].AsDecimal());
  }

  // True when an analysis field is empty although the set-up requires it for this kind. Field 2,
  // for example, is required when row HT2 exists for the kind's name and the set-up gives Hdr2Name
  // a text and lookup2 the value 1. A filled field is not looked up here.
  B HeaderFieldMissing(const Candidate& d) {
    for (size_t i = 0; i < 4; ++i) {
      if (!d.analysis[i].empty()) continue;
      std::string n = std::to_string(i + 1);
      auto required =
          Exists("SELECT 1 FROM {PXHeaderTransaction} t, {PXSetup} s WHERE t.{ID} = 'HT" + n +
                     "' AND t.{Transcode} = ? AND s.{ID} = 1 AND s.{Hdr" + n +
                     "Name} <> '' AND s.{lookup" + n + "} = 1",
                 {SqlValue::Text(std::string(core::ApprovalKindName(d.kind)))});
      if (!required || *required) return required;
    }
    return B(false);
  }

  // The instalments must add up to the net amount at two decimals: 60 and 40 pass for 100, 60 and
  // 39.99 do not. A document without instalments fails, even when its net amount is 0.
  B Scheduled(const std::string& table, const Candidate& d) {
    auto sum =
        Sum("SELECT sum({Amount}), count(*) FROM " + table + " WHERE {SiteID} = ? AND {Sys} = ?",
            {d.site, d.sys});
    if (!sum) return B::Failure(sum.Error());
    return B(sum->has_value() && (*sum)->Round(2) == d.net.Round(2));
  }

  B Allocated(const Candidate& d) {
    // Kind 2 follows the returns flag, kind 12 the payments flag, and the remaining kind that gets
    // here, 32, the adjustments flag.
    long long flag = d.kind == 2    ? settings_.mustAllocateRet
                     : d.kind == 12 ? settings_.mustAllocatePmt
                                    : settings_.mustAllocateAdj;
    if (flag != 0 && flag != 1) return B(true);
    auto sum = Sum("SELECT sum({Amount}), count(*) FROM {RPPmtAllocation} WHERE {TrNo} = ?",
                   {SqlValue::Text(d.trNo)});
    if (!sum) return B::Failure(sum.Error());
    // For a net amount of 100, flag 0 passes with no rows and refuses rows adding up to 60. Flag 1
    // takes missing rows as 0 and so refuses them too.
    if (flag == 0 && !sum->has_value()) return B(true);
    core::Decimal allocated = sum->value_or(core::Decimal());
    return B(allocated.Round(2) == d.net.Round(2));
  }

  // A line of an advance item with negative taxable that its advance allocations do not
  // cancel.
  B AdvanceOpen(const std::vector<SqlValue>& key) {
    // The line's taxable is negative and its allocations positive, so they cancel at 0: -50 with
    // 50 allocated is settled, -50 with 30 leaves -20 and counts as open. A line without
    // allocations has a null sum, read as 0, and stays open.
    auto lines = db_.Query(
        SqlText::Spell(db_,
                       "SELECT a.{Taxable}, (SELECT sum(x.{Amount}) FROM {RPAdvAllocation} x "
                       "WHERE x.{SiteID} = a.{SiteID} AND x.{Sys} = a.{Sys} AND x.{LineNo} = "
                       "a.{LineNo}) FROM {RPTransDtl} a JOIN {INItem} b ON b.{ItemID} = a.{ItemID} "
                       "JOIN {INGLGroup} c ON c.{ID} = b.{GL_GroupID} WHERE a.{SiteID} = ? AND "
                       "a.{Sys} = ? AND c.{X} = 1 AND a.{Taxable} < 0"),
        key);
    if (!lines) return B::Failure(lines.Error());
    for (const SqlRow& line : lines->rows) {
      core::Decimal allocated = line[1].IsNull() ? core::Decimal() : line[1].AsDecimal();
      if (line[0].AsDecimal() + allocated != core::Decimal()) return B(true);
    }
    return B(false);
  }

  // Only kinds 1 and 11 with tax other than 0 are held to this, and only when the company requires
  // the tax invoice. Kind 1 then needs both number and date, kind 11 the date alone.
  bool TaxInvoiceComplete(const Candidate& d) const {
    if (d.kind != 1 && d.kind != 11) return true;
    if (d.taxCalc == "N" || settings_.taxInvoiceOptional || d.tax == core::Decimal()) return true;
    if (d.kind == 1) return !d.taxInvoiceNo.empty() && d.taxInvoiceDated;
    return d.taxInvoiceDated;
  }

  // Each field tied to a cost centre number must name a centre of that number that is not closed.
  // A null Closed counts as open, and an empty field is looked up like a filled one.
  B AnalysisCentresValid(const Candidate& d) {
    if (d.kind != 1 && d.kind != 2 && d.kind != 11 && d.kind != 32) return B(true);
    if (!settings_.analysisAsCostCentres) return B(true);
    for (size_t i = 0; i < 4; ++i) {
      long long number = settings_.analysisCostCentres[i];
      if (number == 0) continue;
      auto open = Exists(
          "SELECT 1 FROM {GLCostCenter} WHERE {CC_No} = ? AND {CC_ID} = ? AND "
          "coalesce({Closed}, 0) <> 1",
          {SqlValue::Integer(number), SqlValue::Text(d.analysis[i])});
      if (!open || !*open) return open;
    }
    return B(true);
  }

  Connection& db_;
  const CheckSettings& settings_;
  bool opening_;
};

// Read once before the loop, so the documents of a run are judged by the same settings. The three
// flags come from the call, the rest from the company's settings, and the first setting that
// cannot be read fails the run.
core::Result<CheckSettings> ReadSettings(Connection& db, RoutineCall& call) {
  using S = core::Result<CheckSettings>;
  CheckSettings settings;
  settings.mustAllocatePmt = call.Argument(6).AsInteger();
  settings.mustAllocateAdj = call.Argument(7).AsInteger();
  settings.mustAllocateRet = call.Argument(8).AsInteger();
  auto taxInvoice = CompanyNumberSetting(db, "AP_AllowApprovePurchaseWithout", 1);
  auto asCentres = CompanyNumberSetting(db, "PR_ExtraFieldAsCC", 0);
  auto budget = CompanyNumberSetting(db, "PR_CheckRemainingBudget", 1);
  if (!taxInvoice) return S::Failure(taxInvoice.Error());
  if (!asCentres) return S::Failure(asCentres.Error());
  if (!budget) return S::Failure(budget.Error());
  settings.taxInvoiceOptional = *taxInvoice == 1;
  settings.analysisAsCostCentres = *asCentres != 0;
  // The sense is reversed here: the value 0 turns the budget check on.
  settings.checkBudget = *budget == 0;
  // Pushed in the order 1 to 4, which keeps index i in step with STRING i+1.
  for (int i = 1; i <= 4; ++i) {
    auto number = CompanyNumberSetting(db, "PR_ExtraField" + std::to_string(i), 0);
    if (!number) return S::Failure(number.Error());
    settings.analysisCostCentres.push_back(*number);
  }
  return S(std::move(settings));
}

// The narrowing by the list's sort column; none for an empty pattern.
std::string Narrowing(long long sort, const std::string& pattern, std::vector<SqlValue>& values,
                      const std::string& date) {
  // The pattern also switches the date narrowing on: with sort column 1 its text is not compared,
  // but an empty one leaves the date unused. A returned condition has one placeholder and adds one
  // value at the end of `values`, so it must follow the other conditions in the statement.
  if (pattern.empty()) return "";
  switch (sort) {
    case 1:
      values.push_back(SqlValue::Text(date));
      return " AND h.{TrDate} >= ?";
    case 2:
      values.push_back(SqlValue::Text(pattern));
      return " AND h.{TrNo} LIKE ?";
    case 3:
      values.push_back(SqlValue::Text(pattern));
      return " AND h.{TrManualRef} LIKE ?";
    default:
      return "";
  }
}

// Checks the period, collects the candidates in one query, then tests and ticks them one by one.
// Whether a row is allowed in the chain's order is decided by that query, before the first tick,
// so a row that becomes allowed through a tick of this run is left for a later one.
R ApproveAll(RoutineCall& call) {
  Connection& db = call.connection;
  long long period = call.Argument(4).AsInteger();
  static const SqlText kPeriod(
      "SELECT {AP_Status}, {BeginningPeriod} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::vector<SqlValue> periodKey{SqlValue::Integer(period)};
  auto periodRow = db.Query(kPeriod.For(db), periodKey);
  if (!periodRow) return R::Failure(periodRow.Error());
  if (periodRow->rows.empty())
    return R::Failure("RP_APApproveAll: there is no period " + std::to_string(period));
  if (periodRow->rows[0][0].AsInteger() != 0)
    return R::Failure("Error : Cannot approve because this period is closed.");
  // An opening period relaxes two checks: a kind 1 document may have no lines, and allocations are
  // not compared.
  bool opening = periodRow->rows[0][1].AsInteger() == 1;
  auto settings = ReadSettings(db, call);
  if (!settings) return R::Failure(settings.Error());

  // The order matches the placeholders of the candidate query: the site range, the entity range,
  // the period, the login. Narrowing may add a seventh value after them.
  std::vector<SqlValue> values{SqlValue::Text(std::string(core::Clip(call.Argument(0).AsText()))),
                               SqlValue::Text(std::string(core::Clip(call.Argument(1).AsText()))),
                               SqlValue::Text(std::string(core::Clip(call.Argument(2).AsText()))),
                               SqlValue::Text(std::string(core::Clip(call.Argument(3).AsText()))),
                               SqlValue::Integer(period),
                               SqlValue::Text(std::string(core::Trim(call.Argument(5).AsText())))};
  std::string pattern(core::Clip(call.Argument(10).AsText()));
  std::string narrowing = Narrowing(call.Argument(11).AsInteger(), pattern, values,
                                    std::string(core::Trim(call.Argument(9).AsText())));
  std::string candidates =
      "SELECT h.{SiteID}, h.{Sys}, r.{ApproverNo}, h.{TrNo}, h.{TransCode}, h.{NetAmt}, "
      "h.{Taxable}, h.{Tax}, h.{TaxCalc}, h.{TaxInvoiceNo}, h.{TaxInvoiceDate}, h.{CustSellTo}, "
      "h.{PriceID}, h.{BUDGETEXCEPTION}, h.{STRING1}, h.{STRING2}, h.{STRING3}, h.{STRING4} "
      "FROM {RPTrHdrApproval} r JOIN {RPTransHdr} h ON h.{SiteID} = r.{SiteID} AND h.{Sys} = "
      "r.{Sys} "
      "WHERE h.{SiteID} >= ? AND h.{SiteID} <= ? AND h.{EntityID} >= ? AND h.{EntityID} <= ? "
      "AND h.{PeriodID} = ? AND rtrim(r.{ApproverID}) = ? AND r.{Approved} = 0 "
      "AND h.{TransCode} IN (1, 2, 12, 11, 32) AND h.{Void_} = 0 AND h.{Approved} = 0 "
      "AND PX_AllowedToApprove(h.{SiteID}, h.{Sys}, 'RP', r.{ApproverNo}, r.{GroupNo}) = 1" +
      narrowing + " ORDER BY h.{SiteID}, h.{Sys}";
  auto found = db.QueryOnce(SqlText::Spell(db, candidates), values);
  if (!found) return R::Failure(found.Error());

  Checks checks(db, *settings, opening);
  static const SqlText kTick(
      "UPDATE {RPTrHdrApproval} SET {Approved} = 1, {ApprovedDate} = ? WHERE {SiteID} = ? AND "
      "{Sys} = ? AND {ApproverNo} = ? AND {Approved} = 0");
  std::string today = core::Date::Today().ToIso();
  long long ticked = 0;
  for (const SqlRow& row : found->rows) {
    // The values follow the order of Candidate's fields, not that of the columns: column 10, the
    // tax invoice date, comes after 11 and 12 because taxInvoiceDated is declared after the texts.
    // A change to the fields or the SELECT list must keep the two in step.
    Candidate d{row[0],
                row[1],
                row[2].AsInteger(),
                std::string(core::Clip(row[3].AsText())),
                row[4].AsInteger(),
                row[5].AsDecimal(),
                row[6].AsDecimal(),
                row[7].AsDecimal(),
                std::string(core::Trim(row[8].AsText())),
                std::string(core::Clip(row[9].AsText())),
                std::string(core::Clip(row[11].AsText())),
                std::string(core::Clip(row[12].AsText())),
                !row[10].IsNull() && !core::Trim(row[10].AsText()).empty(),
                row[13].AsInteger(),
                {}};
    // Columns 14 to 17 are STRING1 to STRING4.
    for (size_t c = 14; c < 18; ++c) d.analysis.emplace_back(core::Clip(row[c].AsText()));
    auto passes = checks.Pass(d);
    // A database error ends the run without a count, while a document that fails a check is only
    // passed over.
    if (!passes) return R::Failure(passes.Error());
    if (!*passes) continue;
    std::vector<SqlValue> tick{SqlValue::Text(today), d.site, d.sys,
                               SqlValue::Integer(d.approverNo)};
    if (Status s = db.Execute(kTick.For(db), tick); !s) return R::Failure(s.Message());
    ++ticked;
  }
  return SqlValue::Integer(ticked);
}

// The position of a name here is the index ApproveAll and ReadSettings pass to Argument: PeriodID
// is 4, the three flags 6 to 8, FromDate 9, Pattern 10 and SortColumn 11. Inserting a parameter
// shifts those after it.
const RoutineRegistration kApproveAll({
    .name = "RP_APApproveAll",
    .parameters = {"SiteID1", "SiteID2", "Entity1", "Entity2", "PeriodID", "LoginID",
                   "MustAllocatePmt", "MustAllocateAdj", "MustAllocateRet", "FromDate", "Pattern",
                   "SortColumn"},
    .body = &ApproveAll,
});

}  // namespace
}  // namespace server::approval

// The unrealised exchange difference of the AP ledger at the end of a period. The items
// of entity e in period p are its ledger documents (posted, not void, the five AP kinds)
// of periods up to p; for each, in each home currency b:
//   O    = its net amount less the counted allocations booked in periods up to p;
//   s    = +1 for invoices and credit adjustments, -1 for returns, payments and debit
//          adjustments;
//   C_b  = s*conv_b(N) - s*(its own side's carrying value of those allocations)
//          + the U_b booked on it for earlier periods;
//   U_b  = s*conv_b(O at the closing rate of p) - C_b.
// The routines:
//   AP_CalcUnrealized(date, entity, supplier, currency): the live sum of U for the period
//     of the date, U1 for CCY1 and U2 for CCY2, 0 otherwise or without a closing rate;
//   fUFX_CurrencyList(app, entity, p, date, rate period): the sorted, comma-separated
//     currencies (the second home currency included) that open items of all entities
//     need and the rate period lacks; '' when none;
//   Create_UFXAllEntity(site, p, date, app, login): for every entity replaces the
//     period's journal and detail rows by one journal of the entity's AP_UFXType in its
//     batch (posted at once; per supplier AP -U, the unrealised account +U), keeps the
//     journal's number over reruns, and marks the entity's calculation current even with
//     nothing to book; refuses a closed period or one without closing rate; gives the
//     number of journals written.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/drivers/Counter.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/JournalStore.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {
namespace {

using core::Decimal;
using R = core::Result<SqlValue>;

constexpr int kUnrealisedKind = 92;  // GLTRHdr.SourceKind of the period-end journals
constexpr std::string_view kUnrealisedRole = "UFX";

struct Item {
  std::string siteID;
  long long sys = 0;
  std::string suppID;
  std::string currencyID;
  Decimal open;
  Decimal u1, u2;
};

struct Period {
  long long id = 0;
  long long apStatus = 0;
  long long closingRate = 0;
};

core::Result<std::optional<Period>> ReadPeriod(Connection& db, const SqlText& query,
                                               const SqlValue& key) {
  using P = core::Result<std::optional<Period>>;
  auto rows = db.Query(query.For(db), std::vector<SqlValue>{key});
  if (!rows) return P::Failure(rows.Error());
  if (rows->rows.empty()) return P(std::nullopt);
  const SqlRow& r = rows->rows[0];
  return P(Period{r[0].AsInteger(), r[1].AsInteger(), r[2].IsNull() ? 0 : r[2].AsInteger()});
}

core::Result<std::optional<Period>> PeriodByNumber(Connection& db, long long p) {
  static const SqlText kQuery(
      "SELECT {PeriodID}, {AP_Status}, {ClosingRateID} FROM {PXPeriod} WHERE {PeriodID} = ?");
  return ReadPeriod(db, kQuery, SqlValue::Integer(p));
}

core::Result<std::optional<Period>> PeriodOfDate(Connection& db, const std::string& date) {
  static const SqlText kQuery(
      "SELECT {PeriodID}, {AP_Status}, {ClosingRateID} FROM {PXPeriod} WHERE {StartDate} <= ? "
      "AND {EndDate} >= ? ORDER BY {PeriodID} LIMIT 1");
  auto rows =
      db.Query(kQuery.For(db), std::vector<SqlValue>{SqlValue::Text(date), SqlValue::Text(date)});
  using P = core::Result<std::optional<Period>>;
  if (!rows) return P::Failure(rows.Error());
  if (rows->rows.empty()) return P(std::nullopt);
  const SqlRow& r = rows->rows[0];
  return P(Period{r[0].AsInteger(), r[1].AsInteger(), r[2].IsNull() ? 0 : r[2].AsInteger()});
}

Decimal AmountOf(const SqlValue& value) {
  return value.IsNull() ? Decimal() : value.AsDecimal();
}

// What is carried on a document up to a period: its counted allocations and their
// carrying values on its own side, and the U booked on it for earlier periods.
struct Carrying {
  Decimal allocated, carry1, carry2;
  Decimal before1, before2;
};
using DocumentKey = std::pair<std::string, long long>;  // SiteID as stored, Sys

// The carrying of every document up to period p, or of one supplier's documents.
core::Result<std::map<DocumentKey, Carrying>> Carried(Connection& db, long long p,
                                                      const std::string& suppID) {
  using C = core::Result<std::map<DocumentKey, Carrying>>;
  // Allocations made to a document (the instalments' side) and those a document made (the
  // payer's side, an allocation of a document to itself counted once, on the instalments'
  // side).
  static const std::string kCounted =
      " FROM {RPPmtAllocation} a JOIN {RPTransHdr} i ON i.{SiteID} = a.{SchSiteID} AND "
      "i.{Sys} = a.{SchSys} JOIN {RPTransHdr} y ON y.{SiteID} = a.{SiteID} AND y.{TrNo} = "
      "a.{TrNo} AND y.{Void_} = 0 WHERE a.{Booked} = 1 AND a.{BookedPeriodID} <= ? AND "
      "i.{Posted} = 1 AND i.{Void_} = 0 AND y.{Posted} = 1";
  static const std::string kToInstalments =
      "SELECT a.{SchSiteID}, a.{SchSys}, a.{Amount}, a.{InvCarry1}, a.{InvCarry2}" + kCounted;
  static const std::string kByPayers =
      "SELECT y.{SiteID}, y.{Sys}, a.{Amount}, a.{PayCarry1}, a.{PayCarry2}" + kCounted +
      " AND NOT (a.{SchSiteID} = y.{SiteID} AND a.{SchSys} = y.{Sys})";
  static const std::string kBooked =
      "SELECT u.{SiteID}, u.{Sys}, u.{U1}, u.{U2} FROM {APUFXDetail} u JOIN {RPTransHdr} h ON "
      "h.{SiteID} = u.{SiteID} AND h.{Sys} = u.{Sys} WHERE u.{AppID} = 'AP' AND u.{PeriodID} < ?";
  static const SqlText kAllToInstalments(kToInstalments), kAllByPayers(kByPayers),
      kAllBooked(kBooked);
  // Only the documents of periods up to p are items, so a supplier's documents are read
  // by its index up to p.
  static const SqlText kSupplierToInstalments(kToInstalments +
                                              " AND i.{SuppID} = ? AND i.{PeriodID} <= ?"),
      kSupplierByPayers(kByPayers + " AND y.{SuppID} = ? AND y.{PeriodID} <= ?"),
      kSupplierBooked(kBooked + " AND h.{SuppID} = ? AND h.{PeriodID} <= ?");
  bool one = !suppID.empty();
  std::vector<SqlValue> filter{SqlValue::Integer(p)};
  if (one) {
    filter.push_back(SqlValue::Text(suppID));
    filter.push_back(SqlValue::Integer(p));
  }
  std::map<DocumentKey, Carrying> carried;
  auto toInstalments =
      db.Query((one ? kSupplierToInstalments : kAllToInstalments).For(db), filter);
  if (!toInstalments) return C::Failure(toInstalments.Error());
  auto byPayers = db.Query((one ? kSupplierByPayers : kAllByPayers).For(db), filter);
  if (!byPayers) return C::Failure(byPayers.Error());
  for (const auto* rows : {&*toInstalments, &*byPayers}) {
    for (const SqlRow& a : rows->rows) {
      Carrying& c = carried[{a[0].AsText(), a[1].AsInteger()}];
      c.allocated += AmountOf(a[2]);
      c.carry1 += AmountOf(a[3]);
      c.carry2 += AmountOf(a[4]);
    }
  }
  auto booked = db.Query((one ? kSupplierBooked : kAllBooked).For(db), filter);
  if (!booked) return C::Failure(booked.Error());
  for (const SqlRow& u : booked->rows) {
    Carrying& c = carried[{u[0].AsText(), u[1].AsInteger()}];
    c.before1 += AmountOf(u[2]);
    c.before2 += AmountOf(u[3]);
  }
  return C(std::move(carried));
}

// The items of the entity (every entity for an empty one) up to period p, of one supplier
// when one is named, with U at the closing rate period; a missing rate leaves U of that
// item 0 (the currency list names it). A supplier's items are found by the supplier's
// index, so that one supplier's amount does not read the whole ledger.
core::Result<std::vector<Item>> Items(Connection& db, Money& money, const std::string& entityID,
                                      long long p, long long closingRate,
                                      const std::string& suppID = "") {
  using I = core::Result<std::vector<Item>>;
  static const SqlText kDocuments(
      "SELECT h.{SiteID}, h.{Sys}, h.{SuppID}, h.{CurrencyID}, h.{TransCode}, h.{NetAmt}, "
      "h.{XRPeriod}, h.{TrNo}, h.{EntityID} FROM {RPTransHdr} h WHERE h.{PeriodID} <= ? AND "
      "h.{Posted} = 1 AND h.{Void_} = 0 AND h.{TransCode} IN (1, 2, 11, 12, 32) AND "
      "(? = '' OR h.{EntityID} = ?) ORDER BY h.{EntityID}, h.{SuppID}, h.{SiteID}, h.{Sys}");
  static const SqlText kSupplierDocuments(
      "SELECT h.{SiteID}, h.{Sys}, h.{SuppID}, h.{CurrencyID}, h.{TransCode}, h.{NetAmt}, "
      "h.{XRPeriod}, h.{TrNo}, h.{EntityID} FROM {RPTransHdr} h WHERE h.{SuppID} = ? AND "
      "h.{PeriodID} <= ? AND h.{Posted} = 1 AND h.{Void_} = 0 AND h.{TransCode} IN "
      "(1, 2, 11, 12, 32) AND (? = '' OR h.{EntityID} = ?) ORDER BY h.{EntityID}, h.{SuppID}, "
      "h.{SiteID}, h.{Sys}");
  // The counted allocations on either side of the documents, with each document's own
  // side's carrying values: booked up to p, with both of their documents in the ledger;
  // and the U booked on each for earlier periods. Each is read in one pass (of one
  // supplier's documents by its index when one is named) and summed here by document.
  auto carried = Carried(db, p, suppID);
  if (!carried) return I::Failure(carried.Error());
  std::vector<SqlValue> filter{SqlValue::Integer(p), SqlValue::Text(entityID),
                               SqlValue::Text(entityID)};
  if (!suppID.empty()) filter.insert(filter.begin(), SqlValue::Text(suppID));
  auto documents =
      db.QueryOnce((suppID.empty() ? kDocuments : kSupplierDocuments).For(db), filter);
  if (!documents) return I::Failure(documents.Error());
  std::vector<Item> items;
  for (const SqlRow& d : documents->rows) {
    Item item{std::string(core::Clip(d[0].AsText())),
              d[1].AsInteger(),
              std::string(core::Clip(d[2].AsText())),
              std::string(core::Clip(d[3].AsText())),
              {},
              {},
              {}};
    long long kind = d[4].AsInteger();
    Decimal s = (kind == 1 || kind == 11) ? Decimal(1) : Decimal(-1);
    Decimal net = AmountOf(d[5]);
    static const Carrying kNothing;
    auto found = carried->find({d[0].AsText(), item.sys});
    const Carrying& c = found == carried->end() ? kNothing : found->second;
    Decimal allocated = c.allocated, carry1 = c.carry1, carry2 = c.carry2;
    Decimal before1 = c.before1, before2 = c.before2;
    item.open = net - allocated;
    long ratePeriod = static_cast<long>(d[6].AsInteger());
    auto own1 = money.ToFirst(net, item.currencyID, ratePeriod);
    auto own2 = money.ToSecond(net, item.currencyID, ratePeriod);
    auto now1 = money.ToFirst(item.open, item.currencyID, static_cast<long>(closingRate));
    auto now2 = money.ToSecond(item.open, item.currencyID, static_cast<long>(closingRate));
    if (own1 && own2 && now1 && now2) {
      item.u1 = s * *now1 - (s * *own1 - s * carry1 + before1);
      item.u2 = s * *now2 - (s * *own2 - s * carry2 + before2);
    }
    items.push_back(std::move(item));
  }
  return I(std::move(items));
}

core::Result<std::string> MissingRates(Connection& db, Money& money, long long p, long long rate) {
  using S = core::Result<std::string>;
  auto items = Items(db, money, "", p, rate);
  if (!items) return S::Failure(items.Error());
  std::set<std::string> needed;
  for (const Item& item : *items) {
    if (item.open.IsZero()) continue;
    if (item.currencyID != money.Currencies().first) needed.insert(item.currencyID);
    if (!money.Currencies().second.empty()) needed.insert(money.Currencies().second);
  }
  std::string list;
  for (const std::string& currency : needed) {
    if (money.Rate(static_cast<long>(rate), currency)) continue;
    list += (list.empty() ? "" : ",") + currency;
  }
  return S(list);
}

R CurrencyList(RoutineCall& call) {
  Connection& db = call.connection;
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  Money money(db, *currencies);
  auto list = MissingRates(db, money, call.Argument(2).AsInteger(), call.Argument(4).AsInteger());
  if (!list) return R::Failure(list.Error());
  return SqlValue::Text(*list);
}

R CalcUnrealized(RoutineCall& call) {
  Connection& db = call.connection;
  auto period = PeriodOfDate(db, std::string(core::Trim(call.Argument(0).AsText())));
  if (!period) return R::Failure(period.Error());
  if (!*period || (*period)->closingRate == 0) return SqlValue::Number(Decimal());
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  std::string currency(core::Clip(call.Argument(3).AsText()));
  bool first = currency == currencies->first, second = currency == currencies->second;
  if (!first && !second) return SqlValue::Number(Decimal());
  Money money(db, *currencies);
  std::string supplier(core::Clip(call.Argument(2).AsText()));
  auto items = Items(db, money, std::string(core::Clip(call.Argument(1).AsText())), (*period)->id,
                     (*period)->closingRate, supplier);
  if (!items) return R::Failure(items.Error());
  Decimal sum;
  for (const Item& item : *items) {
    if (item.suppID == supplier) sum += first ? item.u1 : item.u2;
  }
  return SqlValue::Number(sum);
}

// The AP line of a supplier's unrealised difference, as the supplier's balance books it:
// a credit adjustment when it raises the payable, a debit adjustment when it lowers it.
Status BookOnBalance(Connection& db, const std::string& suppID, const std::string& entityID,
                     long long p, const Decimal& apAmount1, int sign) {
  if (apAmount1.IsZero()) return Status::Ok();
  LedgerDocument balance;
  balance.suppID = suppID;
  balance.entityID = entityID;
  balance.periodID = p;
  balance.transCode = apAmount1 < Decimal() ? 11 : 32;
  JournalLine line{std::string(role::kPayable), 0, suppID, {}, apAmount1, {}, {}};
  return AddToSupplierBalance(db, balance, {line}, sign);
}

// Removes the entity's journal of the period with its balance; gives its number ('' when
// there was none).
core::Result<std::string> RemovePrevious(Connection& db, const std::string& entityID, long long p) {
  using S = core::Result<std::string>;
  static const SqlText kJournal(
      "SELECT {JournalNo} FROM {GLTRHdr} WHERE {SourceApp} = 'AP' AND {SourceKind} = 92 AND "
      "{PeriodID} = ? AND {EntityID} = ?");
  static const SqlText kDetail(
      "DELETE FROM {APUFXDetail} WHERE {AppID} = 'AP' AND {PeriodID} = ? AND {EntityID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(p), SqlValue::Text(entityID)};
  auto found = db.Query(kJournal.For(db), key);
  if (!found) return S::Failure(found.Error());
  if (Status s = db.Execute(kDetail.For(db), key); !s) return S::Failure(s.Message());
  if (found->rows.empty()) return S(std::string());
  std::string number(core::Clip(found->rows[0][0].AsText()));
  JournalStore journals(db);
  auto lines = journals.Lines(number);
  if (!lines) return S::Failure(lines.Error());
  for (const JournalLine& line : *lines) {
    if (line.role != role::kPayable) continue;
    if (Status s = BookOnBalance(db, line.suppID, entityID, p, line.amount1, -1); !s)
      return S::Failure(s.Message());
  }
  if (Status s = journals.Remove(number); !s) return S::Failure(s.Message());
  return S(number);
}

struct EntitySetting {
  std::string entityID, journalType, batchID;
};

core::Result<std::string> NewJournalNumber(Connection& db, const std::string& journalType) {
  using S = core::Result<std::string>;
  CounterTable counter{"GLNUMBERING", "NextNo", {"JournalType", "SeqSet"}};
  std::vector<SqlValue> key{SqlValue::Text(journalType), SqlValue::Text("UFX")};
  JournalStore journals(db);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    auto drawn = DrawCounter(db, counter, key);
    if (!drawn) return S::Failure(drawn.Error());
    std::string number = journalType + std::to_string(1000000 + *drawn).substr(1);
    auto used = journals.NumberUsed(number);
    if (!used) return S::Failure(used.Error());
    if (!*used) return S(number);
  }
  return S::Failure("no free journal number of type " + journalType);
}

// The supplier's accounts: payables and unrealised exchange, of its G/L group in the entity.
core::Result<std::pair<long long, long long>> Accounts(Connection& db, const std::string& suppID,
                                                       const std::string& entityID) {
  using A = core::Result<std::pair<long long, long long>>;
  static const SqlText kAccounts(
      "SELECT g.{AP_Acc}, g.{AP_Unrealized} FROM {APSupplier} s JOIN {APGLGroupDtl} g ON g.{ID} = "
      "s.{GL_GroupID} AND g.{EntityID} = ? WHERE s.{SuppID} = ?");
  auto rows = db.Query(kAccounts.For(db),
                       std::vector<SqlValue>{SqlValue::Text(entityID), SqlValue::Text(suppID)});
  if (!rows) return A::Failure(rows.Error());
  long long payable = rows->rows.empty() ? 0 : rows->rows[0][0].AsInteger();
  long long unrealised = rows->rows.empty() ? 0 : rows->rows[0][1].AsInteger();
  if (payable == 0 || unrealised == 0)
    return A::Failure("Unrealized forex account of supplier " + suppID + " for entity " + entityID +
                      " is not set");
  return A({payable, unrealised});
}

// One entity's run: gives whether a journal was written.
core::Result<bool> RunEntity(Connection& db, Money& money, const EntitySetting& entity,
                             const Period& period, const std::string& site, const std::string& date,
                             const std::string& login) {
  using B = core::Result<bool>;
  auto previous = RemovePrevious(db, entity.entityID, period.id);
  if (!previous) return B::Failure(previous.Error());
  auto items = Items(db, money, entity.entityID, period.id, period.closingRate);
  if (!items) return B::Failure(items.Error());
  std::map<std::string, std::pair<Decimal, Decimal>> bySupplier;
  static const SqlText kDetail(
      "INSERT INTO {APUFXDetail} ({AppID}, {PeriodID}, {EntityID}, {SiteID}, {Sys}, {SuppID}, "
      "{U1}, {U2}, {JournalNo}) VALUES ('AP', ?, ?, ?, ?, ?, ?, ?, ?)");
  std::vector<const Item*> booked;
  for (const Item& item : *items) {
    if (item.u1.IsZero() && item.u2.IsZero()) continue;
    auto& sum = bySupplier[item.suppID];
    sum.first += item.u1;
    sum.second += item.u2;
    booked.push_back(&item);
  }
  bool written = false;
  if (!booked.empty()) {
    std::string number = *previous;
    if (number.empty()) {
      auto drawn = NewJournalNumber(db, entity.journalType);
      if (!drawn) return B::Failure(drawn.Error());
      number = *drawn;
    }
    std::vector<JournalLine> lines;
    for (const auto& [suppID, u] : bySupplier) {
      auto accounts = Accounts(db, suppID, entity.entityID);
      if (!accounts) return B::Failure(accounts.Error());
      lines.push_back(
          {std::string(role::kPayable), accounts->first, suppID, {}, -u.first, -u.second, {}});
      lines.push_back(
          {std::string(kUnrealisedRole), accounts->second, suppID, {}, u.first, u.second, {}});
    }
    LedgerDocument source;
    source.siteID = site;
    source.periodID = period.id;
    source.entityID = entity.entityID;
    source.transCode = kUnrealisedKind;
    source.trNo = number;
    source.trDate = core::Date::FromIso(date).value_or(core::Date::Today());
    source.currencyID = money.Currencies().first;
    JournalStore journals(db);
    JournalHeader header{number, entity.journalType, entity.batchID, login, false};
    if (Status s = journals.Write(source, header, lines, 0); !s) return B::Failure(s.Message());
    static const SqlText kPosted(
        "UPDATE {GLTRHdr} SET {Posted} = 1, {PostDate} = ?, {PostedBy} = ? WHERE {JournalNo} = ?");
    std::string now = core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
    if (Status s = db.Execute(kPosted.For(db),
                              std::vector<SqlValue>{SqlValue::Text(now), SqlValue::Text(login),
                                                    SqlValue::Text(number)});
        !s)
      return B::Failure(s.Message());
    for (const auto& [suppID, u] : bySupplier) {
      if (Status s = BookOnBalance(db, suppID, entity.entityID, period.id, -u.first, 1); !s)
        return B::Failure(s.Message());
    }
    for (const Item* item : booked) {
      std::vector<SqlValue> row{SqlValue::Integer(period.id), SqlValue::Text(entity.entityID),
                                SqlValue::Text(item->siteID), SqlValue::Integer(item->sys),
                                SqlValue::Text(item->suppID), SqlValue::Number(item->u1),
                                SqlValue::Number(item->u2),   SqlValue::Text(number)};
      if (Status s = db.Execute(kDetail.For(db), row); !s) return B::Failure(s.Message());
    }
    written = true;
  }
  if (written || !previous->empty()) {
    if (Status s = MarkUnrealisedForReprocessing(db, entity.entityID, period.id); !s)
      return B::Failure(s.Message());
  }
  static const SqlText kLogUpdate(
      "UPDATE {PXCalculateUFXLog} SET {Reprocess_} = 0 WHERE {AppID} = 'AP' AND {PeriodID} = ? "
      "AND {EntityID} = ?");
  static const SqlText kLogInsert(
      "INSERT INTO {PXCalculateUFXLog} ({AppID}, {PeriodID}, {EntityID}, {Reprocess_}) VALUES "
      "('AP', ?, ?, 0)");
  std::vector<SqlValue> logKey{SqlValue::Integer(period.id), SqlValue::Text(entity.entityID)};
  StatementLease update = db.Prepare(kLogUpdate.For(db));
  if (!update.Ok()) return B::Failure(update.Error().Message());
  update->BindAll(logKey);
  if (update->Next() == Statement::Step::Error) return B::Failure(update->Error().Message());
  if (update->Changes() == 0) {
    if (Status s = db.Execute(kLogInsert.For(db), logKey); !s) return B::Failure(s.Message());
  }
  return B(written);
}

R CreateAllEntities(RoutineCall& call) {
  Connection& db = call.connection;
  std::string site(core::Clip(call.Argument(0).AsText()));
  long long p = call.Argument(1).AsInteger();
  std::string date(core::Trim(call.Argument(2).AsText()));
  std::string login(core::Trim(call.Argument(4).AsText()));
  auto period = PeriodByNumber(db, p);
  if (!period) return R::Failure(period.Error());
  if (!*period) return R::Failure("Period " + std::to_string(p) + " does not exist.");
  if ((*period)->apStatus != 0) return R::Failure("Period " + std::to_string(p) + " is closed.");
  if ((*period)->closingRate == 0)
    return R::Failure("Cannot process AP unrealized forex gain/loss calculation in period " +
                      std::to_string(p) + " because closing rate is not available");
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  Money money(db, *currencies);
  auto missing = MissingRates(db, money, p, (*period)->closingRate);
  if (!missing) return R::Failure(missing.Error());
  if (!missing->empty())
    return R::Failure("Rate is not available for the following currency: " + *missing);
  static const SqlText kEntities(
      "SELECT {EntityID}, {AP_UFXType}, {BatchID} FROM {PXEntity} ORDER BY {EntityID}");
  auto entities = db.QueryOnce(kEntities.For(db));
  if (!entities) return R::Failure(entities.Error());
  long long journals = 0;
  for (const SqlRow& row : entities->rows) {
    EntitySetting entity{std::string(core::Clip(row[0].AsText())),
                         std::string(core::Clip(row[1].AsText())),
                         std::string(core::Clip(row[2].AsText()))};
    auto written = RunEntity(db, money, entity, **period, site, date, login);
    if (!written) return R::Failure(written.Error());
    if (*written) ++journals;
  }
  return SqlValue::Integer(journals);
}

const RoutineRegistration kCurrencyList({
    .name = "fUFX_CurrencyList",
    .parameters = {"AppID", "EntityID", "PeriodID", "Date", "RatePeriod"},
    .body = &CurrencyList,
});

const RoutineRegistration kCalc({
    .name = "AP_CalcUnrealized",
    .parameters = {"Date", "EntityID", "SuppID", "CurrencyID"},
    .body = &CalcUnrealized,
});

const RoutineRegistration kCreate({
    .name = "Create_UFXAllEntity",
    .parameters = {"SiteID", "PeriodID", "Date", "AppID", "LoginID"},
    .body = &CreateAllEntities,
});

}  // namespace
}  // namespace server

/*
 * Works out which receivings bear an invoice's shipping cost and how much each of their lines
 * takes. PlanShippingCost makes a Planner for a single call, and Run leads it through the header,
 * the cost lines, the receivings they name and the checks, where the first finding ends the run.
 * Only a complete plan that is asked for with amounts goes on to Spread, which converts each cost
 * and adds its shares to the receiving lines. The receivings live in the Planner's map and are
 * passed on as pointers, valid only while the Planner lives; the returned plan holds copies.
 */
#include "server/routines/shipping/ShippingCostPlan.h"

#include <map>
#include <optional>
#include <utility>

#include "server/lines/HeaderDiscountSpread.h"
#include "server/routines/ClippedText.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/Money.h"

namespace server::shipping {
namespace {

using Plan = core::Result<ShippingCostPlan>;

enum Basis : long long { kQuantity = 1, kValue = 2, kWeight = 3, kVolume = 4, kOneLine = 5 };

// A shipping-cost line of the invoice as the line form left it.
struct CostLine {
  std::string suppID, receivingNo;
  long long basis = 0;
  long long receivingLine = 0;
  core::Decimal taxable;
};

// A normal line of a receiving with what the bases read of its item.
struct ReceivingLine {
  ReceivingLineShare share;
  core::Decimal quantity, value, weight, volume;
};

struct Receiving {
  std::string siteID;
  long long sys = 0;
  std::string suppID;
  std::vector<ReceivingLine> lines;
};

const SqlText kHeader(
    "SELECT {EntityID}, {CurrencyID}, {XRPeriod} FROM {RPTransHdr} WHERE {SiteID} = ? AND "
    "{Sys} = ?");
// The inner joins leave out a line whose item or G/L group is not found. The order by LineNo
// decides which finding is met first and the order of the receivings in the plan.
const SqlText kCostLines(
    "SELECT d.{ALLOCATESUPPID}, d.{ALLOCATETRNO}, d.{ALLOCATEBASEDON}, d.{ALLOCATELINENO}, "
    "d.{Taxable} FROM {RPTransDtl} d JOIN {INItem} i ON i.{ItemID} = d.{ItemID} JOIN {INGLGroup} "
    "g ON g.{ID} = i.{GL_GroupID} WHERE d.{SiteID} = ? AND d.{Sys} = ? AND d.{LineType} IN ('T', "
    "'N') AND g.{X} = 4 ORDER BY d.{LineNo}");
// The approved receiving of the supplier in the entity, as the line form accepts it.
const SqlText kReceiving(
    "SELECT {SiteID}, {Sys} FROM {INTransHdr} WHERE {TrNo} = ? AND {Transcode} = 1 AND {SuppID} = "
    "? AND {Approved} = 1 AND {EntityID} = ? AND {Void_} = 0 ORDER BY {SiteID}, {Sys}");
// The left join keeps a line whose item is not found, and coalesce gives it weight and volume 0,
// which the measures check in Run then reports for those bases.
const SqlText kReceivingLines(
    "SELECT l.{LineNo}, l.{ItemID}, l.{UnitID}, l.{LocationID}, l.{QT}, l.{NetAmt}, "
    "coalesce(i.{Weight}, 0), coalesce(i.{Volume}, 0) FROM {INTransDtl} l LEFT JOIN {INItem} i ON "
    "i.{ItemID} = l.{ItemID} WHERE l.{SiteID} = ? AND l.{Sys} = ? AND l.{LineType} = 'N' ORDER BY "
    "l.{LineNo}");
const SqlText kMaster("SELECT 1 FROM {INShippingCost} WHERE {EntityID} = ?");

// Tests only what the line itself says, before any query: a basis outside 1 to 5 is incomplete,
// and a line number is demanded for basis 5 alone. Whether the receiving and its line exist is
// found out later, by ReadReceiving and Spreadable.
bool Complete(const CostLine& line) {
  if (line.suppID.empty() || line.receivingNo.empty()) return false;
  if (line.basis < kQuantity || line.basis > kOneLine) return false;
  return line.basis != kOneLine || line.receivingLine != 0;
}

// Weight and volume are held per unit, so they are multiplied by the quantity: weight 2 and
// quantity 3 give 6. Basis 5 has no measure and falls to the default; Spread builds its bases
// itself.
core::Decimal BasisOf(const ReceivingLine& line, long long basis) {
  switch (basis) {
    case kQuantity: return line.quantity;
    case kValue: return line.value;
    case kWeight: return line.weight * line.quantity;
    case kVolume: return line.volume * line.quantity;
    default: return core::Decimal();
  }
}

class Planner {
 public:
  Planner(Connection& db, std::string siteID, long long sys)
      : db_(db), key_{SqlValue::Text(std::move(siteID)), SqlValue::Integer(sys)} {}

  Plan Run(ShippingCostSpread spread) {
    auto header = db_.Query(kHeader.For(db_), key_);
    if (!header) return Plan::Failure(header.Error());
    if (header->rows.empty()) return Plan(ShippingCostPlan{});
    entityID_ = ClippedText(header->rows[0][0]);
    currencyID_ = ClippedText(header->rows[0][1]);
    ratePeriod_ = header->rows[0][2].AsInteger();

    auto lines = ReadCostLines();
    if (!lines) return Plan::Failure(lines.Error());
    if (lines->empty()) return Plan(ShippingCostPlan{});
    // Every line's allocation first, then the entity's set-up, then the items' measures.
    std::vector<const Receiving*> receivings;
    for (const CostLine& line : *lines) {
      // An incomplete line yields a null receiving without a query, so that it and a receiving
      // that was not found end in the same answer below.
      auto receiving = Complete(line) ? ReadReceiving(line) : Found(nullptr);
      if (!receiving) return Plan::Failure(receiving.Error());
      if (!*receiving || !Spreadable(line, **receiving)) {
        return Checked(ShippingCostCheck::kIncompleteAllocation);
      }
      receivings.push_back(*receiving);
    }
    auto master = db_.Query(kMaster.For(db_), std::vector<SqlValue>{SqlValue::Text(entityID_)});
    if (!master) return Plan::Failure(master.Error());
    if (master->rows.empty()) return Checked(ShippingCostCheck::kNoShippingCostMaster);
    // Runs only after every line has passed the first check, so an incomplete second line is
    // reported ahead of a missing weight under the first. The index pairs each cost line with its
    // receiving, as both vectors were filled in step.
    for (size_t i = 0; i < lines->size(); ++i) {
      for (const ReceivingLine& line : receivings[i]->lines) {
        // Zero and negative measures both count as missing, and one such line is enough to stop
        // the plan, whatever its quantity.
        if ((*lines)[i].basis == kWeight && line.weight <= core::Decimal())
          return Checked(ShippingCostCheck::kNoItemWeight);
        if ((*lines)[i].basis == kVolume && line.volume <= core::Decimal())
          return Checked(ShippingCostCheck::kNoItemVolume);
      }
    }
    // The check ends before any currency is read, so a missing exchange rate comes to light only
    // when amounts are asked for.
    if (spread == ShippingCostSpread::kCheckOnly) return Plan(ShippingCostPlan{});
    return Spread(*lines, receivings);
  }

 private:
  using Found = core::Result<const Receiving*>;

  static Plan Checked(ShippingCostCheck check) {
    ShippingCostPlan plan;
    plan.check = check;
    return Plan(std::move(plan));
  }

  core::Result<std::vector<CostLine>> ReadCostLines() {
    using R = core::Result<std::vector<CostLine>>;
    auto rows = db_.Query(kCostLines.For(db_), key_);
    if (!rows) return R::Failure(rows.Error());
    std::vector<CostLine> lines;
    for (const SqlRow& row : rows->rows) {
      lines.push_back({ClippedText(row[0]), ClippedText(row[1]), row[2].AsInteger(),
                       row[3].AsInteger(), row[4].AsDecimal()});
    }
    return R(std::move(lines));
  }

  // The receiving the line names, read once however many lines name it; none when it is
  // no approved receiving of the supplier in the invoice's entity.
  Found ReadReceiving(const CostLine& line) {
    // The key is supplier and number together, since the query takes both; the entity is the same
    // for the whole run.
    auto known = receivings_.find({line.suppID, line.receivingNo});
    if (known != receivings_.end()) return Found(known->second ? &*known->second : nullptr);
    // The slot is made before the queries and stays empty when no receiving is found, which marks
    // the pair as looked up. A std::map does not move its entries when others are added, so this
    // reference and the pointers already handed out stay valid.
    std::optional<Receiving>& slot = receivings_[{line.suppID, line.receivingNo}];
    auto header = db_.Query(kReceiving.For(db_),
                            std::vector<SqlValue>{SqlValue::Text(line.receivingNo),
                                                  SqlValue::Text(line.suppID),
                                                  SqlValue::Text(entityID_)});
    if (!header) return Found::Failure(header.Error());
    if (header->rows.empty()) return Found(nullptr);
    // When several receivings match, the first by site and Sys is taken.
    Receiving receiving{ClippedText(header->rows[0][0]), header->rows[0][1].AsInteger(),
                        line.suppID, {}};
    auto rows = db_.Query(kReceivingLines.For(db_),
                          std::vector<SqlValue>{SqlValue::Text(receiving.siteID),
                                                SqlValue::Integer(receiving.sys)});
    if (!rows) return Found::Failure(rows.Error());
    for (const SqlRow& row : rows->rows) {
      ReceivingLine l;
      // The amount starts at zero because these shares are copied into the plan as the starting
      // point to which Spread adds.
      l.share = {row[0].AsInteger(), ClippedText(row[1]), ClippedText(row[2]), ClippedText(row[3]),
                 core::Decimal()};
      l.quantity = row[4].AsDecimal();
      l.value = row[5].AsDecimal();
      l.weight = row[6].AsDecimal();
      l.volume = row[7].AsDecimal();
      receiving.lines.push_back(std::move(l));
    }
    slot = std::move(receiving);
    return Found(&*slot);
  }

  // Whether the line's cost can be laid on the receiving: its one line exists (basis 5),
  // or it has normal lines. Bases that add up to 0 (nothing received by quantity or
  // value) are left to the measures check for weight and volume.
  static bool Spreadable(const CostLine& line, const Receiving& receiving) {
    if (line.basis == kOneLine) {
      for (const ReceivingLine& l : receiving.lines) {
        if (l.share.lineNo == line.receivingLine) return true;
      }
      return false;
    }
    if (receiving.lines.empty()) return false;
    if (line.basis == kWeight || line.basis == kVolume) return true;
    // A quantity or value basis needs a total other than zero to be divided by: quantities 5 and
    // -5 cancel out and make the allocation incomplete.
    core::Decimal total;
    for (const ReceivingLine& l : receiving.lines) total += BasisOf(l, line.basis);
    return !total.IsZero();
  }

  Plan Spread(const std::vector<CostLine>& lines, const std::vector<const Receiving*>& receivings) {
    auto currencies = Money::ReadHomeCurrencies(db_);
    if (!currencies) return Plan::Failure(currencies.Error());
    Money money(db_, *currencies);
    ShippingCostPlan plan;
    // Maps a receiving to its index in the plan. Comparing addresses is enough, because
    // ReadReceiving gives the same pointer for the same supplier and number, so several cost lines
    // on one receiving share one entry.
    std::map<const Receiving*, size_t> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
      const Receiving& receiving = *receivings[i];
      // The index offered is the present size, which is where the entry lands if it is added; for
      // a receiving already placed the old index is kept.
      auto [at, added] = placed.try_emplace(&receiving, plan.receivings.size());
      if (added) {
        ReceivingShippingCost cost{receiving.siteID, receiving.sys, receiving.suppID, {}};
        for (const ReceivingLine& l : receiving.lines) cost.lines.push_back(l.share);
        plan.receivings.push_back(std::move(cost));
      }
      // Each line is converted by itself at the document's rate period before it is spread, so the
      // shares are in home currency from the start. A missing rate fails the whole plan, not just
      // the line.
      std::optional<core::Decimal> home = money.ToFirst(lines[i].taxable, currencyID_, ratePeriod_);
      if (!home) {
        return Plan::Failure("The shipping cost cannot be carried to the inventory: there is no "
                             "rate of " + currencyID_ + " in rate period " +
                             std::to_string(ratePeriod_));
      }
      // Holds one basis per receiving line, in the same order. Basis 5 naming the second of three
      // lines gives 0, 1, 0.
      std::vector<core::Decimal> bases;
      for (const ReceivingLine& l : receiving.lines) {
        bases.push_back(lines[i].basis == kOneLine
                            ? core::Decimal(l.share.lineNo == lines[i].receivingLine ? 1 : 0)
                            : BasisOf(l, lines[i].basis));
      }
      std::vector<core::Decimal> shares = lines::SpreadInProportion(*home, bases);
      // Taken after the entry may have been added above, since growing the vector could move its
      // elements.
      std::vector<ReceivingLineShare>& target = plan.receivings[at->second].lines;
      // Adds to what earlier cost lines left. With quantities 1 and 3, a cost of 60 by quantity
      // gives 15 and 45; a further 40 laid on the second line alone makes them 15 and 85.
      for (size_t l = 0; l < shares.size(); ++l) target[l].amount += shares[l];
    }
    return Plan(std::move(plan));
  }

  Connection& db_;
  std::vector<SqlValue> key_;
  std::string entityID_, currencyID_;
  long long ratePeriod_ = 0;
  // Owns the receivings that Run and Spread point to; an entry must not be erased or replaced
  // while they work.
  std::map<std::pair<std::string, std::string>, std::optional<Receiving>> receivings_;
};

}  // namespace

// Summed from the lines on each call, so an adjustment header that takes this total agrees with
// the lines written under it.
core::Decimal ReceivingShippingCost::Total() const {
  core::Decimal total;
  for (const ReceivingLineShare& line : lines) total += line.amount;
  return total;
}

core::Result<ShippingCostPlan> PlanShippingCost(Connection& connection, const std::string& siteID,
                                                long long sys, ShippingCostSpread spread) {
  return Planner(connection, siteID, sys).Run(spread);
}

}  // namespace server::shipping

#include "server/routines/ledger/DocumentJournal.h"

#include <string>
#include <utility>

namespace server {
namespace {

using core::Decimal;
using R = core::Result<std::vector<JournalLine>>;

// The lines in the document currency, before they are added up and converted.
class Draft {
 public:
  void Add(std::string_view role, long long coaid, const std::string& suppID,
           const Decimal& amount, std::vector<JournalCostCentre> costCentres = {}) {
    for (JournalLine& line : lines_) {
      if (line.role == role && line.coaid == coaid && line.suppID == suppID) {
        line.amount += amount;
        line.costCentres.insert(line.costCentres.end(), costCentres.begin(), costCentres.end());
        return;
      }
    }
    JournalLine line;
    line.role = std::string(role);
    line.coaid = coaid;
    line.suppID = suppID;
    line.amount = amount;
    line.costCentres = std::move(costCentres);
    lines_.push_back(std::move(line));
  }
  std::vector<JournalLine>& Lines() { return lines_; }

 private:
  std::vector<JournalLine> lines_;
};

bool IsReturnSide(int transCode) {
  return transCode == static_cast<int>(DocumentKind::Return);
}

// acc(L): the item group's account for the entity, else the supplier group's.
core::Result<long long> LineAccount(const LedgerDocumentLine& line, const LedgerDocument& document,
                                    const SupplierAccounts& group, PostingBooks& books) {
  auto item = books.ItemGroup(line.itemGroup, document.entityID);
  if (!item) return core::Result<long long>::Failure(item.Error());
  bool returned = IsReturnSide(document.transCode);
  long long own = returned ? (line.fromReceiving ? item->purchaseReturnTempAcc
                                                 : item->purchaseReturnAcc)
                           : (line.fromReceiving ? item->purchaseTempAcc : item->purchaseAcc);
  if (own != 0) return own;
  // An advance item's account is the advance asset, so its negative deduction lines
  // credit it.
  if (line.advanceItem) return group.apAdvance;
  if (returned) return line.fromReceiving ? group.purchaseReturnTempAcc : group.purchaseReturnAcc;
  return line.fromReceiving ? group.purchaseTempAcc : group.purchaseAcc;
}

// The lines of a kind 1 or 2 document with item lines, signed for an invoice (+1) or a
// return (-1).
core::Result<bool> ItemLines(const LedgerDocument& document, const SupplierAccounts& group,
                             PostingBooks& books, const Decimal& sign, Draft& draft) {
  using B = core::Result<bool>;
  Decimal lineTax;
  for (const LedgerDocumentLine& line : document.lines) {
    auto account = LineAccount(line, document, group, books);
    if (!account) return B::Failure(account.Error());
    draft.Add(role::kExpense, *account, document.suppID, sign * (line.netAmt - line.taxAmt));
    lineTax += line.taxAmt;
  }
  // A line tax whose tax type has an AP account goes there; the rest of the lines' tax
  // goes to the group's VAT account.
  Decimal onTypes;
  for (const LedgerTaxLine& tax : document.taxes) {
    auto account = books.TaxAccount(tax.typeID);
    if (!account) return B::Failure(account.Error());
    if (*account == 0) continue;
    draft.Add(role::kTax, *account, document.suppID, sign * tax.amount);
    onTypes += tax.amount;
  }
  draft.Add(role::kTax, group.vat, document.suppID, sign * (lineTax - onTypes));
  return B(true);
}

// The cost-centre split of a converted line: each row keeps its amount in the document
// currency and takes the line's share of its two home amounts by that amount (four
// places); the last row of each number takes what is left, so that every number adds up
// to its line in all three currencies.
void ShareCostCentres(JournalLine& line) {
  std::vector<JournalCostCentre>& rows = line.costCentres;
  for (size_t first = 0; first < rows.size();) {
    size_t end = first;
    while (end < rows.size() && rows[end].ccNo == rows[first].ccNo) ++end;
    Decimal given1, given2;
    for (size_t k = first; k + 1 < end; ++k) {
      JournalCostCentre& row = rows[k];
      row.amount1 = line.amount.IsZero() ? Decimal()
                                         : (line.amount1 * row.amount / line.amount).Round(4);
      row.amount2 = line.amount.IsZero() ? Decimal()
                                         : (line.amount2 * row.amount / line.amount).Round(4);
      given1 += row.amount1;
      given2 += row.amount2;
    }
    rows[end - 1].amount1 = line.amount1 - given1;
    rows[end - 1].amount2 = line.amount2 - given2;
    first = end;
  }
}

}  // namespace

std::string MissingRate(const std::string& currency, long long ratePeriod) {
  return "The rate of " + currency + " in rate period " + std::to_string(ratePeriod) +
         " is missing";
}

R DocumentJournal(const LedgerDocument& document, PostingBooks& books, bool checkAccounts) {
  auto group = books.Supplier(document.suppID, document.entityID);
  if (!group) return R::Failure(group.Error());
  auto period = books.Period(document.periodID);
  if (!period) return R::Failure(period.Error());
  bool opening = *period && (*period)->opening && document.lines.empty();

  const Decimal& n = document.netAmt;
  const Decimal& t = document.tax;
  Decimal x = n - t;
  const std::string& supplier = document.suppID;
  Draft draft;
  switch (static_cast<DocumentKind>(document.transCode)) {
    case DocumentKind::Invoice:
    case DocumentKind::Return: {
      Decimal sign = IsReturnSide(document.transCode) ? Decimal(-1) : Decimal(1);
      draft.Add(role::kPayable, group->apAcc, supplier, -(sign * n));
      if (opening) {
        // Cleared by the ledger's own opening entry.
        draft.Add(role::kClearing, group->apTempAcc, supplier, sign * n);
      } else if (auto added = ItemLines(document, *group, books, sign, draft); !added) {
        return R::Failure(added.Error());
      }
      break;
    }
    case DocumentKind::CreditAdjustment:
    case DocumentKind::DebitAdjustment: {
      Decimal sign =
          document.transCode == static_cast<int>(DocumentKind::DebitAdjustment) ? Decimal(-1)
                                                                                : Decimal(1);
      draft.Add(role::kPayable, group->apAcc, supplier, -(sign * n));
      std::vector<JournalCostCentre> costCentres;
      for (const LedgerCostCentre& cc : document.costCentres) {
        costCentres.push_back({cc.ccNo, cc.ccID, sign * cc.amount, Decimal(), Decimal()});
      }
      draft.Add(role::kContra, document.coaid, supplier, sign * x, std::move(costCentres));
      draft.Add(role::kTax, group->vat, supplier, sign * t);
      break;
    }
    case DocumentKind::Payment:
      draft.Add(role::kPayable, group->apAcc, supplier, n);
      draft.Add(role::kClearing, group->apTempAcc, supplier, -x);
      draft.Add(role::kTax, group->vat, supplier, -t);
      break;
    default:
      return R::Failure("documents of kind " + std::to_string(document.transCode) +
                        " are not booked in the ledger");
  }

  // Each line converted on its own; lines that come to nothing are left out.
  Money& money = books.Conversions();
  const std::string& currency = document.currencyID;
  long long ratePeriod = document.xrPeriod;
  std::vector<JournalLine> lines;
  Decimal sum1, sum2;
  for (JournalLine& line : draft.Lines()) {
    if (line.amount.IsZero() && line.costCentres.empty()) continue;
    std::optional<Decimal> first = money.ToFirst(line.amount, currency, ratePeriod);
    if (!first) return R::Failure(MissingRate(currency, ratePeriod));
    std::optional<Decimal> second = money.ToSecond(line.amount, currency, ratePeriod);
    if (!second) return R::Failure(MissingRate(money.Currencies().second, ratePeriod));
    line.amount1 = *first;
    line.amount2 = *second;
    ShareCostCentres(line);
    sum1 += line.amount1;
    sum2 += line.amount2;
    lines.push_back(std::move(line));
  }
  if (!sum1.IsZero() || !sum2.IsZero()) {
    auto entity = books.Entity(document.entityID);
    if (!entity) return R::Failure(entity.Error());
    JournalLine remainder;
    remainder.role = std::string(role::kRemainder);
    remainder.coaid = *entity ? (*entity)->systemErrorAcc : 0;
    remainder.suppID = supplier;
    remainder.amount1 = -sum1;
    remainder.amount2 = -sum2;
    lines.push_back(std::move(remainder));
  }

  if (checkAccounts) {
    for (const JournalLine& line : lines) {
      auto ours = books.AccountOfEntity(line.coaid, document.entityID);
      if (!ours) return R::Failure(ours.Error());
      if (!*ours) {
        return R::Failure(line.role + " account of G/L group " + group->groupID + " for entity " +
                          document.entityID + " is not set");
      }
    }
  }
  return R(std::move(lines));
}

}  // namespace server

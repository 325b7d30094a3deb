/*
 * Decides whether the rounding of a payment is small enough to write off. The database function
 * reads the run's payable lines, narrows them to those one payment would settle and passes them on
 * with the rounding; the limits come from the configuration and the exchange rates from Money. The
 * two public functions can also be called on lines already read, which gives the same answer
 * without a second read of the run.
 */
#include "server/routines/payrun/PaymentRunRounding.h"

#include "server/routines/ClippedText.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/tax/WriteOffRules.h"

namespace server::payrun {
namespace {

// The fallback goes to ReadConfig as the default; a failed read is still a failure and is not
// replaced by it.
core::Result<core::Decimal> Setting(Connection& db, const char* key, const core::Decimal& fallback) {
  auto value = ReadConfig(db, key, "G", "G", SqlValue::Number(fallback));
  if (!value) return core::Result<core::Decimal>::Failure(value.Error());
  return core::Result<core::Decimal>(value->AsDecimal());
}

core::Result<tax::WriteOffLimits> ReadLimits(Connection& db) {
  using R = core::Result<tax::WriteOffLimits>;
  auto useAmount = Setting(db, "APFix_UseAmt", core::Decimal(1));
  auto amount = Setting(db, "APFix_LimitAmt", core::Decimal(1000));
  auto usePercent = Setting(db, "APFix_UsePct", core::Decimal(1));
  auto percent = Setting(db, "APFix_LimitPct", core::Decimal(10));
  for (const auto* read : {&useAmount, &amount, &usePercent, &percent})
    if (!*read) return R::Failure(read->Error());
  // A limit is ticked only when its setting equals 1 exactly; 0 or 2 leaves it off.
  return R(tax::WriteOffLimits{.byAmount = *useAmount == core::Decimal(1),
                               .byPercent = *usePercent == core::Decimal(1),
                               .amount = *amount,
                               .percent = *percent});
}

using V = core::Result<SqlValue>;

// The arguments are taken by position, so the indexes here must follow the parameter order of the
// registration below. The run is read without a lock.
V AP_CheckPaymentRunRounding(RoutineCall& call) {
  Connection& db = call.connection;
  auto payable = ReadPayableLines(db, ClippedText(call.Argument(0)), call.Argument(1).AsInteger());
  if (!payable) return V::Failure(payable.Error());
  int kind = static_cast<int>(call.Argument(2).AsInteger());
  std::vector<PayableLine> lines = LinesPaidTogether(*payable, kind, ClippedText(call.Argument(6)),
                                                     ClippedText(call.Argument(7)));
  RoundingQuestion question{.ratePeriod = call.Argument(3).AsInteger(),
                            .currency = ClippedText(call.Argument(4)),
                            .rounding = call.Argument(5).AsDecimal()};
  auto within = RoundingWithinLimits(db, question, lines);
  if (!within) return V::Failure(within.Error());
  return V(SqlValue::Integer(*within ? 0 : 1));
}

const RoutineRegistration kCheckRounding({
    .name = "AP_CheckPaymentRunRounding",
    .parameters = {"SiteID", "Sys", "TransCode", "XRPeriod", "CurrencyID", "Rounding", "TRType",
                   "SuppID"},
    .body = &AP_CheckPaymentRunRounding,
});

}  // namespace

std::vector<PayableLine> LinesPaidTogether(const std::vector<PayableLine>& payable, int kind,
                                           const std::string& trType, const std::string& supplier) {
  std::vector<PayableLine> lines;
  for (const PayableLine& line : payable) {
    if (line.type != kind) continue;
    // For a return the supplier alone decides and the transaction type is ignored, which is why
    // AllocateReturn can pass an empty one. It filters by currency itself.
    if (kind == static_cast<int>(PaymentType::Return)) {
      if (line.supplier == supplier) lines.push_back(line);
      continue;
    }
    if (line.trType != trType) continue;
    // Only a check is tied to one supplier here. Cash and bank payments take the lines of every
    // supplier with the same transaction type, so one such payment can cover several.
    if (kind == static_cast<int>(PaymentType::Checks) && line.supplier != supplier) continue;
    lines.push_back(line);
  }
  return lines;
}

core::Result<bool> RoundingWithinLimits(Connection& db, const RoundingQuestion& question,
                                        const std::vector<PayableLine>& lines) {
  using R = core::Result<bool>;
  auto limits = ReadLimits(db);
  if (!limits) return R::Failure(limits.Error());
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return R::Failure(currencies.Error());
  Money money(db, *currencies);
  long period = static_cast<long>(question.ratePeriod);
  // The lines may be in different currencies, so each amount is converted to the payment currency
  // at the payment's rate period before it is added. With no lines the total stays 0.
  core::Decimal total;
  for (const PayableLine& line : lines)
    total += money.Between(period, line.currency, question.currency, line.amount);
  // When the rounding has no home amount, the answer is "not within the limits" rather than a
  // failure.
  std::optional<core::Decimal> home = money.ToFirst(question.rounding, question.currency, period);
  return R(home && limits->Hold(*home, question.rounding, total));
}

}  // namespace server::payrun

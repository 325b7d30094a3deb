// INGETCONVCURR2_AP(rate period, from currency, to currency, amount): an amount in another
// currency, into the home currency GLO:CCY1 at the from-rate and out of it at the to-rate.
// The home currency's own rate is read like any other's.

#include <optional>

#include "platform/classlib/FileManager.h"
#include "platform/core/Exports.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "server/lines/Conversion.h"
#include "server/lines/LineRounding.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/PurchaseProcedures.h"

namespace torva {
namespace {

std::optional<core::Decimal> RateOf(core::LONG ratePeriod, std::string_view currency) {
  quarn::PXXRate& row = quarn::PXX4();
  row = {};
  row.XRPeriod = ratePeriod;
  row.Ccy1 = quarn::GLO_CCY1().View();
  row.Ccy2 = currency;
  if (ReadByKey(classlib::FileManager::ForFile("PXXRATE"), "PXX4:KEY1") != 0) return std::nullopt;
  return core::Decimal::FromDouble(row.Rate);
}

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  core::Decimal converted = INGETCONVCURR2_AP(
      static_cast<core::LONG>(core::NumberArgument(arguments, 0)), core::TextArgument(arguments, 1),
      core::TextArgument(arguments, 2), core::Decimal::FromDouble(core::RealArgument(arguments, 3)));
  return converted.ToDouble();
}

const ExportRegistration kExport("INGETCONVCURR2_AP", "(LONG,STRING,STRING,REAL),REAL", &Exported);

}  // namespace

core::Decimal INGETCONVCURR2_AP(core::LONG ratePeriod, std::string_view fromCurrency,
                                std::string_view toCurrency, const core::Decimal& amount) {
  if (core::Clip(fromCurrency) == core::Clip(toCurrency)) return server::lines::Stored(amount);
  std::optional<core::Decimal> from = RateOf(ratePeriod, fromCurrency);
  std::optional<core::Decimal> to = RateOf(ratePeriod, toCurrency);
  return server::lines::ConvertCurrency(amount, from, to);
}

}  // namespace torva

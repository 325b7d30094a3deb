// INGETCONVUNIT2_AP(unit set, from unit, to unit, quantity): a quantity in another unit of
// its item's unit set, through the set's base unit.

#include <optional>

#include "platform/classlib/FileManager.h"
#include "platform/core/Exports.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/IN.h"
#include "server/lines/Conversion.h"
#include "server/lines/LineRounding.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/PurchaseProcedures.h"

namespace torva {
namespace {

// A unit with no row in the set gives nullopt, which the caller can tell apart from a stored
// factor of 0. The buffer is emptied before the two key fields are set, so nothing from an earlier
// read stays in it.
std::optional<core::Decimal> FactorOf(std::string_view unitSet, std::string_view unit) {
  quarn::INUnitSetDtl& row = quarn::INU3();
  row = {};
  row.UnitSetID = unitSet;
  row.UnitID = unit;
  if (ReadByKey(classlib::FileManager::ForFile("INUNITSETDTL"), "INU3:FK3") != 0) {
    return std::nullopt;
  }
  return row.Factor.Value();
}

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  core::Decimal converted = INGETCONVUNIT2_AP(
      core::TextArgument(arguments, 0), core::TextArgument(arguments, 1),
      core::TextArgument(arguments, 2),
      core::Decimal::FromDouble(core::RealArgument(arguments, 3)));
  return converted.ToDouble();
}

const ExportRegistration kExport("INGETCONVUNIT2_AP", "(STRING,STRING,STRING,REAL),REAL",
                                 &Exported);

}  // namespace

core::Decimal INGETCONVUNIT2_AP(std::string_view unitSet, std::string_view fromUnit,
                                std::string_view toUnit, const core::Decimal& quantity) {
  // Equal units skip both reads, so a unit that the set does not list still gives its quantity
  // back here.
  if (core::Clip(fromUnit) == core::Clip(toUnit)) return server::lines::Stored(quantity);
  std::optional<core::Decimal> from = FactorOf(unitSet, fromUnit);
  // Both reads go through the one INU3 buffer, and this one overwrites the row of the first. That
  // works because FactorOf hands back the factor itself and not a reference to the row.
  std::optional<core::Decimal> to = FactorOf(unitSet, toUnit);
  return server::lines::ConvertUnits(quantity, from, to);
}

}  // namespace torva

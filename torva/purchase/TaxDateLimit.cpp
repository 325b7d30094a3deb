/*
 * Steps one month on, carrying December into the next year: 10-12-2023 gives 31-01-2024.
 */
#include "torva/purchase/TaxDateLimit.h"

namespace torva {

core::Date TaxDateLimit(core::Date base) {
  if (base == core::Date()) return {};
  int month = base.Month() + 1;
  int year = base.Year();
  if (month > 12) {
    month = 1;
    ++year;
  }
  return core::Date::LastDayOfMonth(year, month);
}

}  // namespace torva

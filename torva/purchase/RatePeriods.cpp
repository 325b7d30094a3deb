/*
 * Both lookups put key values in the thread's record buffer and read through it, so a repeated
 * call overwrites the row the last one left.
 */
#include "torva/purchase/RatePeriods.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

core::LONG RatePeriodCovering(core::Date date, std::string_view rateType, core::LONG skipped) {
  classlib::FileManager& periods = classlib::FileManager::ForFile("PXXRPERIOD");
  quarn::PXXRPeriod& row = quarn::PXX3();
  std::string type(core::Clip(rateType));
  row = {};
  row.XRType = type;
  periods.SetFromBuffer("PXX3:FK_PXXRPERIOD_REF_PXXRTYPE");
  // The key order runs on past the rate type, so the type test ends the scan.
  while (periods.TryNext() == classlib::kNoError && row.XRType.Clipped() == type) {
    // When only the skipped period covers the date, the result is 0.
    if (skipped != 0 && row.XRPeriod == skipped) continue;
    if (core::Date(row.Date1) <= date && date <= core::Date(row.Date2)) return row.XRPeriod;
  }
  row = {};
  return 0;
}

std::optional<core::REAL> PeriodRate(core::LONG period, std::string_view currency) {
  quarn::PXXRate& row = quarn::PXX4();
  row = {};
  row.XRPeriod = period;
  row.Ccy1 = quarn::GLO_CCY1().View();
  row.Ccy2 = core::Clip(currency);
  // Any read error gives nothing, but a stored rate of 0 is returned as a value.
  if (ReadByKey(classlib::FileManager::ForFile("PXXRATE"), "PXX4:KEY1") != classlib::kNoError) {
    return std::nullopt;
  }
  return row.Rate;
}

}  // namespace torva

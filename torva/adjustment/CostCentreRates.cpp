/*
 * Reads one rate row through the shared PXX4 buffer, whose earlier contents are lost.
 */
#include "torva/adjustment/CostCentreRates.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

std::optional<double> HomeRate(std::string_view currency) {
  quarn::PXXRate& rate = quarn::PXX4();
  // The buffer is emptied before currency is copied in, so currency must not be a view into it.
  records::ClearRecord(rate);
  rate.XRPeriod = quarn::RPT().XRPeriod;
  rate.Ccy1 = quarn::GLO_CCY1().View();
  rate.Ccy2 = currency;
  if (ReadByKey(classlib::FileManager::ForFile("PXXRATE"), "PXX4:KEY1") != classlib::kNoError) {
    return std::nullopt;
  }
  return rate.Rate;
}

}  // namespace torva

#include "torva/frame/ListState.h"

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

ListPeriod ReadListPeriod() {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  ListPeriod read;
  read.found =
      ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError;
  read.apStatus = read.found ? period.AP_Status : 0;
  read.opening = read.found && period.BeginningPeriod != 0;
  return read;
}

}  // namespace torva

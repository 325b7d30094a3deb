/*
 * Turns a numbering method and a period into the set's text. Continuous and periodic numbering
 * need no read; the two calendar methods fetch the period row first.
 */
#include "torva/frame/SequenceSet.h"

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/quarn/records/PX.h"
#include "torva/frame/ReadByKey.h"

namespace torva {

SequenceSet SequenceSet::For(char method, core::LONG period) {
  switch (method) {
    case '2':
      return {Status::Numbered, ""};
    case '3':
      // Period 7 gives 0007.
      return {Status::Numbered, core::Format(static_cast<long long>(period), "@n04")};
    case '4':
    case '5':
      break;
    default:
      return {Status::NotNumbered, ""};
  }
  classlib::FileManager& periods = classlib::FileManager::ForFile("PXPERIOD");
  quarn::PXP().PeriodID = period;
  int code = ReadByKey(periods, "PXP:KEY1");
  // A missing row has its own status because ReadByKey reports nothing for it, while other
  // failures have already gone to the error handler.
  if (code == classlib::kRecordNotFound) return {Status::PeriodMissing, ""};
  if (code != classlib::kNoError) return {Status::PeriodUnreadable, ""};
  const quarn::PXPeriod& row = quarn::PXP();
  if (method == '4') {
    // Sub counts from 1, so year 2024 gives its third and fourth digits, 24, and month 3 makes the
    // set 2403.
    return {Status::Numbered,
            core::Sub(core::Format(static_cast<long long>(row.Year), "@n04"), 3, 2) +
                core::Format(static_cast<long long>(row.Month), "@n02")};
  }
  return {Status::Numbered, core::Format(static_cast<long long>(row.Year), "@n_4")};
}

std::string SequenceSet::PeriodNotFound(core::LONG period) {
  return "Period record:" + std::to_string(period) + " not found";
}

}  // namespace torva

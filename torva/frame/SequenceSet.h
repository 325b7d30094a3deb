#pragma once
// The sequence set of a numbering method in an accounting period: the part of a document
// number between the type code and the counter, and with the type the key of the counter
// row that the numbers of one period, month or year share. Reads the period into the
// calling thread's PXPeriod buffer.

#include <string>

#include "platform/core/FieldTypes.h"

namespace torva {

struct SequenceSet {
  enum class Status {
    Numbered,          // text holds the set, empty for continuous numbering
    NotNumbered,       // manual numbering, or a method the system does not know
    PeriodMissing,     // YYMM or YYYY numbering in a period without its PXPeriod row
    PeriodUnreadable,  // the period could not be read; the file's error handler was told
  };

  Status status = Status::NotNumbered;
  std::string text;

  // '2' continuous: empty; '3' periodic: the period with four digits; '4' YYMM: the last
  // two digits of the period's year and its month; '5' YYYY: the period's year.
  static SequenceSet For(char method, core::LONG period);
  // The message of a missing period: "Period record:" followed by the period, " not found".
  static std::string PeriodNotFound(core::LONG period);
};

}  // namespace torva

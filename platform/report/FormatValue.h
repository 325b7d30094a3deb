#pragma once
// The text a report prints for a value: with a picture ("@n-21.2", "@d6-", "@s30") the
// picture's form, without one the value plainly (dates day-month-year as the screens show
// them). Leading and trailing blanks of the picture's width are dropped, since the page
// aligns the text itself. Stateless; thread-safe.

#include <string>

#include "platform/core/Picture.h"
#include "platform/core/Result.h"
#include "platform/report/DataValue.h"

namespace report {

// A text that does not read under a number, date or time picture is an error; null
// prints as nothing.
core::Result<std::string> FormatValue(const DataValue& value, const core::Picture* picture);

}  // namespace report

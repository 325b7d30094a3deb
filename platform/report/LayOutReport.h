#pragma once
// Lays a report's rows out on pages: page header with column captions, group headers,
// detail lines, group footers with their totals, report totals, page footer with "Page n
// of m"; a page break before a line that would not fit, and before a group header that
// would be left alone at the bottom. Totals are summed exactly. Stateless; thread-safe.

#include <vector>

#include "platform/core/Date.h"
#include "platform/core/Result.h"
#include "platform/report/DataValue.h"
#include "platform/report/LaidOutPage.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/RowSet.h"

namespace report {

// `parameterValues` holds one value per parameter of the definition, in its order. Fields
// that name no column of the rows, and values that do not read under their picture, are
// errors naming the file and the element. Fields of the page bands take their values from
// the first row of the page. No rows gives one page that says so.
core::Result<std::vector<LaidOutPage>> LayOutReport(const ReportDefinition& definition,
                                                    const std::vector<DataValue>& parameterValues,
                                                    const RowSet& rows, core::Date printDate);

}  // namespace report

#pragma once
// The demo's print buttons: each report identifier with the report file the database
// names for it (PX_PrintButtonReportFile), labelled "Print". Through this thread's
// connection, inside the demo's transaction.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "server/drivers/Status.h"

namespace demo {

using ReportFile = std::pair<std::string_view, std::string_view>;  // {identifier, file}

server::Status RegisterReports(std::initializer_list<ReportFile> reports);

}  // namespace demo

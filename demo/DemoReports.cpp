/*
 * Adds a print-button row for each pair in the order given, stopping at the first row that cannot
 * be added and returning its failure.
 */
#include "demo/DemoReports.h"

#include "demo/DemoRows.h"
#include "platform/quarn/records/PX.h"

namespace demo {

server::Status RegisterReports(std::initializer_list<ReportFile> reports) {
  for (auto [id, file] : reports) {
    quarn::PX_PrintButtonReportFile report;
    report.ReportID = id;
    report.ReportFile = file;
    report.Label = "Print";
    if (server::Status s = AddRow("PX_PRINTBUTTONREPORTFILE", report); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo

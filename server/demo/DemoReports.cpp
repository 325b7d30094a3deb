#include "server/demo/DemoReports.h"

#include "platform/quarn/records/PX.h"
#include "server/demo/DemoRows.h"

namespace server::demo {

Status RegisterReports(std::initializer_list<ReportFile> reports) {
  for (auto [id, file] : reports) {
    quarn::PX_PrintButtonReportFile report;
    report.ReportID = id;
    report.ReportFile = file;
    report.Label = "Print";
    if (Status s = AddRow("PX_PRINTBUTTONREPORTFILE", report); !s) return s;
  }
  return Status::Ok();
}

}  // namespace server::demo

#include "platform/quarn/PX_CRPreviewPrint.h"
#include "platform/quarn/PrintButton.h"

namespace quarn {

bool PrintButtonPreview(std::string_view reportFile, std::string_view reportID,
                        std::string_view title, const core::Bindings& bindings) {
  CRYSTALRPT& report = CRYSTALREPORT();
  report.Reset();
  bool shown = false;
  if (report.Open(reportFile)) {
    ConnectReport(report);
    SetPrintButtonParameters(report, reportID, bindings);
    shown = PX_CRPreviewPrint(report, 0, title, "None", "", 0, 1);
  }
  report.Reset();
  return shown;
}

}  // namespace quarn

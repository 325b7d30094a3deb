/*
 * An inquiry is printed by asking the database for a report file, opening it in the shared report
 * object, connecting it, filling its parameters and previewing it. The object is reset before and
 * after, so no earlier report's state leaks in and none is left for the next.
 */
#include "torva/inquiry/InquiryPrint.h"

#include <string>

#include "platform/core/FixedString.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/PX_CRPreviewPrint.h"
#include "platform/quarn/PrintButton.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/runtime/BoundNames.h"
#include "torva/frame/PrintButton.h"

namespace torva {

bool PrintInquiry(std::string_view reportID, std::string_view title, std::string_view application) {
  // The query and the parameter lookup both use the identifier padded to this fixed width, so both
  // see the same text.
  core::STRING<kReportIDWidth> identifier(reportID);
  std::string reportFile =
      quarn::QueryText("Select DBA.PX_CallReportID(" + core::SqlString(identifier.Padded()) + ")");
  quarn::CRYSTALRPT& report = quarn::CRYSTALREPORT();
  report.Reset();
  bool shown = false;
  if (!reportFile.empty() && report.Open(reportFile)) {
    quarn::ConnectReport(report);
    quarn::SetPrintButtonParameters(report, identifier.Padded(), runtime::BoundNames());
    shown = quarn::PX_CRPreviewPrint(report, 0, title, application, "0", 0, 1);
  }
  report.Reset();
  return shown;
}

const char* InquiryAmountPicture() {
  return quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
}

}  // namespace torva

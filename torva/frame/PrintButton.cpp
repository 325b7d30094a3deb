/*
 * Asks the database for the report file that belongs to the identifier, then hands that file to
 * the preview with the same blank-padded identifier, the title and the window's bindings; the
 * preview's result is the caller's.
 */
#include "torva/frame/PrintButton.h"

#include <string>

#include "platform/core/FixedString.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/PrintButton.h"
#include "platform/quarn/SqlPassThrough.h"

namespace torva {

bool PrintButton(std::string_view reportID, std::string_view title,
                 const core::Bindings& bindings) {
  core::STRING<kReportIDWidth> identifier(reportID);
  std::string reportFile =
      quarn::QueryText("Select DBA.PX_CallReportID(" + core::SqlString(identifier.Padded()) + ")");
  return quarn::PrintButtonPreview(reportFile, identifier.Padded(), title, bindings);
}

}  // namespace torva

#include <string.h>

#include "platform/quarn/PrintButton.h"
#include "platform/quarn/PrintLoginContext.h"

namespace quarn {

bool ConnectReport(CRYSTALRPT& report) {
  ReportConnectionValues values = CurrentReportConnectionValues();
  bool connected = report.Connect(values.dataSource, "", values.user, values.password, 0, 0, 1, 0);
  // The values live on in the report object alone.
  explicit_bzero(values.password.data(), values.password.size());
  return connected;
}

}  // namespace quarn

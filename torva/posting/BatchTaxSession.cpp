#include "torva/posting/BatchTaxSession.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/runtime/MessageBox.h"
#include "server/PassThrough.h"

namespace torva {

core::LONG ReserveBatchTaxSession(std::string_view site) {
  // Each attempt loses only to a window that reserved the number it drew.
  constexpr int kAttempts = 1000;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    auto largest = server::PassThrough::Query("select Max(SessionID) from DBA.Temp_APBatchTaxInvNo");
    if (!largest) {
      runtime::Message(largest.Error());
      return 0;
    }
    const server::QueryResult& rows = *largest;
    core::LONG drawn =
        static_cast<core::LONG>(rows.rows.empty() ? 0 : rows.rows[0][0].AsInteger()) + 1;
    server::Status reserved = server::PassThrough::Execute(
        "Insert Into DBA.Temp_APBatchTaxInvNo(SessionID,SiteID,Sys) values(" +
        std::to_string(drawn) + ",'" + core::SqlEscape(site) + "',0)");
    if (reserved) return drawn;
    // Refused: by the unique placeholder when another window reserved the number first.
    auto taken = server::PassThrough::Query(
        "select count(*) from DBA.Temp_APBatchTaxInvNo where SessionID=" + std::to_string(drawn) +
        " and Sys=0");
    if (!taken || taken->rows.empty() || taken->rows[0][0].AsInteger() == 0) {
      runtime::Message(reserved.Message());
      return 0;
    }
  }
  runtime::Message("No session number could be reserved for the batch tax invoices");
  return 0;
}

}  // namespace torva

#include "platform/quarn/GETDETAILAPPROVED.h"

#include "platform/core/Text.h"
#include "server/Database.h"

namespace quarn {

core::BYTE GETDETAILAPPROVED(std::string_view siteID, core::LONG sys, std::string_view app) {
  if (!core::EqualsIgnoreCase(core::Trim(app), "RP")) return 0;
  auto connection = server::Database::Open();
  if (!connection) return 0;
  server::Connection& db = **connection;
  std::string sql = "SELECT 1 FROM " + db.QuoteIdentifier("RPTrHdrApproval") + " WHERE " +
                    db.QuoteIdentifier("SiteID") + " = ? AND " + db.QuoteIdentifier("Sys") +
                    " = ? AND " + db.QuoteIdentifier("Approved") + " <> 0 LIMIT 1";
  std::vector<server::SqlValue> key{server::SqlValue::Text(std::string(core::Clip(siteID))),
                                    server::SqlValue::Integer(sys)};
  auto found = db.Query(sql, key);
  return found && !found->rows.empty() ? 1 : 0;
}

}  // namespace quarn

#include "server/schema/WorkTableIndexes.h"

namespace server {

std::vector<std::string> WorkTableIndexTexts(const Connection& connection) {
  auto q = [&connection](const char* name) { return connection.QuoteIdentifier(name); };
  // Both engines take a partial unique index.
  return {"CREATE UNIQUE INDEX IF NOT EXISTS " + q("temp_apbatchtaxinvno_placeholder") + " ON " +
          q("Temp_APBatchTaxInvNo") + " (" + q("SessionID") + ") WHERE " + q("Sys") + " = 0"};
}

}  // namespace server

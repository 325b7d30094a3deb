#pragma once
// A setting of the suite's configuration table PXConfig as the database's GetConfig
// answers it: the stored value of the key in its two scopes, or the default when the key
// has none. A number as default makes the answer a number (a blank value gives the
// default, a value that is no number fails). Reads through the caller's connection.

#include <string_view>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/SqlValue.h"

namespace server {

core::Result<SqlValue> ReadConfig(Connection& connection, std::string_view key,
                                  std::string_view scope1, std::string_view scope2,
                                  const SqlValue& fallback);

// A company-wide setting (scopes 'G', 'G') that holds a number.
core::Result<long long> CompanyNumberSetting(Connection& connection, std::string_view key,
                                             long long fallback);

}  // namespace server

#pragma once
// What printing takes from the login: the current site, login, period and entity that
// the print buttons hand to reports as system values, and the report connection values
// (GLO:DSN, GLO:UID, GLO:PWD) that only the report object receives. Read through one
// replaceable source, by default the runtime's named globals for the login context and
// ReportLogon for the connection; a test may install another. The source is shared by
// all threads; each thread reads its own globals through it.

#include <functional>
#include <string>

#include "platform/core/FieldTypes.h"

namespace quarn {

struct PrintLoginContext {
  std::string currentSiteID;
  std::string currentLogin;
  core::LONG currentPeriod = 0;
  std::string currentEntityID;
};

// The report connection: never shown, written to a log or stored by anyone who reads it.
struct ReportConnectionValues {
  std::string dataSource;  // GLO:DSN
  std::string user;        // GLO:UID
  std::string password;    // GLO:PWD
};

struct PrintContextSource {
  std::function<PrintLoginContext()> login;
  std::function<ReportConnectionValues()> connection;
};

PrintLoginContext CurrentPrintLoginContext();
ReportConnectionValues CurrentReportConnectionValues();
// An empty source (or an empty function in it) goes back to the named globals.
void SetPrintContextSource(PrintContextSource source);

}  // namespace quarn

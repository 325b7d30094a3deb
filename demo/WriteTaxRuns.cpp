// What the tax runs and the exception log open on in the demo company: the exception
// log's AP entries of the day the books are written (and one of another module, which the
// AP viewer leaves out) with the report that prints a viewing, and the rounding
// write-off's settings of the first entity: both limits, its debit and credit note types
// and its freight account, an AP contra account, as the contra account. The dollar
// invoices already carry a tax rate period whose rate differs from their own.

#include <string>

#include "demo/DemoAccounts.h"
#include "demo/DemoFacts.h"
#include "demo/DemoReports.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/core/Time.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

server::Status WriteExceptionLog() {
  struct {
    int status;
    const char* text;
    const char* module;
    const char* menu;
    const char* submenu;
  } const entries[] = {
      {1, "User ADMIN unapproved PI1000001 as supervisor", "AP", "Transactions", "Approve"},
      {0, "User CLERK approved PI1000002 over its budget", "AP", "Transactions", "Budget Exception"},
      {0, "User CLERK changed the tax of CN1000001 from 250 to 275", "AP", "Transaction",
       "CreditNote"},
      {0, "User CLERK changed the payment days of PI1000003 from 30 to 45", "AP", "Transaction",
       "Purchase"},
      {0, "User CLERK changed the price of SI1000001", "AR", "Transaction", "Sales"},
  };
  core::Date today = core::Date::Today();
  int minute = 0;
  for (const auto& e : entries) {
    quarn::PXExceptionLog entry;
    entry.EventDate_DATE = today;
    entry.EventDate_TIME = *core::Time::FromHms(9, minute++, 0);
    entry.EventStatus = static_cast<core::SHORT>(e.status);
    entry.EventStr = e.text;
    entry.Module = e.module;
    entry.Menu = e.menu;
    entry.Submenu = e.submenu;
    if (server::Status s = AddRow("PXEXCEPTIONLOG", entry); !s) return s;
  }
  if (server::Status s = RegisterReports({{"1010033", "AP_ExceptionLog.rpt"}}); !s) return s;
  // The report prints the rows of the viewing the list shows.
  quarn::PX_PrintButtonParameter session;
  session.ReportID = "1010033";
  session.ParameterName = "SessionID";
  session.Kind = "E";
  session.Value = "Loc:SessionID";
  return AddRow("PX_PRINTBUTTONPARAMETER", session);
}

server::Status WriteWriteOffSettings() {
  const DemoEntity& first = kEntities[0];
  std::string entity(first.entityID);
  for (auto [key, value] : {std::pair<std::string, std::string>{"APFix_UseAmt", "1"},
                            {"APFix_LimitAmt", "5000"},
                            {"APFix_UsePct", "1"},
                            {"APFix_LimitPct", "1"},
                            {"APFix_DBType_" + entity, TypeCode("DN", first)},
                            {"APFix_CRType_" + entity, TypeCode("CN", first)},
                            {"APFix_COAID_" + entity, std::to_string(AccountID(first, "6-1200"))},
                            {"APFix_IncUnpaidInv_" + entity, "0"}}) {
    if (server::Status s = WriteSetting(key, value); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteTaxRuns() {
  if (server::Status s = WriteExceptionLog(); !s) return s;
  return WriteWriteOffSettings();
}

}  // namespace demo

// The prints of the supplier inquiries: the statement ("1010030"), the paid-with list
// ("1510093"), the outstanding list ("1010026") and the purchase history ("1010069"),
// each with the parameter rows that hand the report what the window shows: the supplier,
// period, entity and basis and the figures by their names in the window (kind 'E'), or
// the login's period for the purchase history, which hands its report nothing.

#include <string_view>

#include "demo/DemoReports.h"
#include "demo/DemoRows.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

struct Parameter {
  std::string_view reportID;
  std::string_view name;
  std::string_view kind;
  std::string_view value;
  std::string_view valueType = "String";
};

constexpr Parameter kParameters[] = {
    {"1010030", "SuppID", "E", "APS4:SuppID"},
    {"1010030", "PeriodID", "E", "Loc:PeriodID"},
    {"1010030", "EntityID", "E", "Loc:EntityID"},
    {"1010030", "Basis", "E", "CCY_"},
    {"1010030", "Begin_", "E", "Begin_"},
    {"1010030", "TotalDB", "E", "TotalDB"},
    {"1010030", "TotalCR", "E", "TotalCR"},
    {"1010030", "TotalDB_FXGL", "E", "TotalDB_FXGL"},
    {"1010030", "TotalCR_FXGL", "E", "TotalCR_FXGL"},
    {"1010030", "TotalUFX_RevDB", "E", "TotalUFX_RevDB"},
    {"1010030", "TotalUFX_RevCR", "E", "TotalUFX_RevCR"},
    {"1010030", "Unrealized_DB", "E", "Unrealized_DB"},
    {"1010030", "Unrealized_CR", "E", "Unrealized_CR"},
    {"1010030", "Ending", "E", "Ending"},
    // The paid-with list opens over the statement, whose names stay bound beneath it.
    {"1510093", "SuppID", "E", "APS4:SuppID"},
    {"1510093", "PeriodID", "E", "Loc:PeriodID"},
    {"1510093", "EntityID", "E", "Loc:EntityID"},
    {"1010026", "SuppID", "E", "APS4:SuppID"},
    {"1010026", "PeriodID", "E", "Loc:PeriodID"},
    {"1010026", "EntityID", "E", "Loc:EntityID"},
    {"1010026", "Tab_", "E", "Tab_"},
    {"1010026", "Invoice_", "E", "Invoice_"},
    {"1010026", "Payment_", "E", "Payment_"},
    {"1010026", "Total_", "E", "Total_"},
    {"1010069", "StartDate", "S", "StartDate", "Date"},
    {"1010069", "EndDate", "S", "EndDate", "Date"},
};

}  // namespace

server::Status WriteInquiryPrints() {
  if (server::Status s = RegisterReports({{"1010030", "AP_SupplierStatement.rpt"},
                                          {"1510093", "AP_PaidWith.rpt"},
                                          {"1010026", "AP_Outstanding.rpt"},
                                          {"1010069", "AP_PurchaseHistory.rpt"}});
      !s)
    return s;
  for (const Parameter& p : kParameters) {
    quarn::PX_PrintButtonParameter row;
    row.ReportID = p.reportID;
    row.ParameterName = p.name;
    row.Kind = p.kind;
    row.Value = p.value;
    row.ValueType = p.valueType;
    if (server::Status s = AddRow("PX_PRINTBUTTONPARAMETER", row); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo

#include "torva/lookups/ScheduleTable.h"

#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"

namespace torva {

constinit const ScheduleTable kPaymentSchedule{
    .file = "RPPMTSCH",
    .alias = "RPP",
    .sqlTable = "RPPmtSch",
    .key = "RPP:PK",
    .fields = {"RPP:SiteID", "RPP:Sys", "RPP:No_", "RPP:DueDate", "RPP:Amount", "RPP:Remarks"},
    .entries = {"?RPP:SiteID", "?RPP:Sys", "?RPP:No_", "?RPP:DueDate", "?RPP:Amount",
                "?RPP:Remarks"},
    .instalment = []() -> quarn::InstalmentFields& { return quarn::RPP(); },
    .allocated = true,
};

constinit const ScheduleTable kNewPaymentSchedule{
    .file = "RPPMTSCHTEMP",
    .alias = "RPST",
    .sqlTable = "RPPmtSchTemp",
    .key = "RPST:PK",
    .fields = {"RPST:SiteID", "RPST:Sys", "RPST:No_", "RPST:DueDate", "RPST:Amount",
               "RPST:Remarks"},
    .entries = {"?RPST:SiteID", "?RPST:Sys", "?RPST:No_", "?RPST:DueDate", "?RPST:Amount",
                "?RPST:Remarks"},
    .instalment = []() -> quarn::InstalmentFields& { return quarn::RPST(); },
    .allocated = false,
};

std::string ScheduleTable::DocumentWhere() const {
  const quarn::RPTransHdr& document = quarn::RPT();
  return std::string(alias) + ".\"SITEID\" ='" + core::SqlEscape(document.SiteID.View()) +
         "' AND " + std::string(alias) + ".\"SYS\" =" + std::to_string(document.Sys);
}

core::Decimal ScheduleTable::Total() const {
  const quarn::RPTransHdr& document = quarn::RPT();
  return quarn::QueryNumber("select Sum(amount) from DBA." + std::string(sqlTable) +
                                " where SiteID='" + core::SqlEscape(document.SiteID.View()) +
                                "' and sys=" + std::to_string(document.Sys),
                            quarn::SqlFailure::Stop());
}

core::Decimal ScheduleTable::OtherInstalments() const {
  const quarn::InstalmentFields& shown = instalment();
  return quarn::QueryNumber("Select Sum(Amount) from DBA." + std::string(sqlTable) +
                                " where SiteID = '" + core::SqlEscape(shown.SiteID.View()) +
                                "' and Sys = " + std::to_string(shown.Sys) + " and No_ <> " +
                                std::to_string(shown.No_),
                            quarn::SqlFailure::Stop());
}

}  // namespace torva

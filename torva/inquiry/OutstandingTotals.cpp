/*
 * The SQL text for the outstanding list and its totals is built here from one scope of supplier,
 * period and entity. Nothing is executed: callers send the text themselves. The totals read
 * DBA.vAPMov, while the line filter is written against the alias vAP6.
 */
#include "torva/inquiry/OutstandingTotals.h"

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"

namespace torva {
namespace {

// Rows open in any basis at the places given.
std::string OpenAt(int places) {
  // A row with 0.004 left counts as open at four places but not at two, where it rounds to 0.
  std::string p = std::to_string(places);
  return "(round(Discrepancy_," + p + ") <> 0 or round(Discrepancy1_," + p +
         ") <> 0 or round(Discrepancy2_," + p + ") <> 0)";
}

std::string Scope(const OutstandingScope& scope) {
  return " from DBA.vAPMov where SuppID = " + core::SqlString(core::Clip(scope.supplier)) +
         " and PeriodID <= " + std::to_string(scope.period) +
         " and EntityID = " + core::SqlString(scope.entity);
}

}  // namespace

std::array<std::string, 3> OutstandingTotalQueries(const OutstandingScope& scope, int tab) {
  // The suffix picks the basis columns: tab 3 gives Debet2 and Discrepancy2_, tab 1 gives Debet
  // and Discrepancy_. A tab other than 2 or 3 is treated as tab 1.
  std::string s = tab == 2 ? "1" : tab == 3 ? "2" : "";
  std::string from = Scope(scope);
  return {"select sum(Amt_Paid" + s + ") - sum(Debet" + s + ")" + from + " and " + OpenAt(4) +
              " and Transcode in (12, 32, 2)",
          "select sum(Kredit" + s + ") - sum(Amt_Paid" + s + ")" + from + " and " + OpenAt(4) +
              " and Transcode in (1, 11)",
          // The second currency's total counts what is open at two places.
          "select sum(Discrepancy" + s + "_)" + from + " and " + OpenAt(tab == 3 ? 2 : 4)};
}

std::string OutstandingLineFilter(const OutstandingScope& scope, core::SHORT picturePrice) {
  // The setting goes into the SQL as a literal, so one half of the OR is false for the whole
  // query: with 2, "2 <> 4" keeps the first half alive and "2 = 4" switches off the second.
  std::string price = std::to_string(picturePrice);
  return "vAP6.\"SuppID\" = " + core::SqlString(core::Clip(scope.supplier)) +
         " AND vAP6.\"EntityID\" = " + core::SqlString(scope.entity) +
         " AND vAP6.\"PeriodID\" <= " + std::to_string(scope.period) + " AND ((" + price +
         " <> 4 AND round(vAP6.\"Discrepancy_\",2) <> 0 AND round(vAP6.\"Discrepancy1_\",2) <> 0"
         " AND round(vAP6.\"Discrepancy2_\",2) <> 0) OR (" +
         price +
         " = 4 AND (vAP6.\"Discrepancy_\" <> 0 OR vAP6.\"Discrepancy1_\" <> 0 OR "
         "vAP6.\"Discrepancy2_\" <> 0)))";
}

}  // namespace torva

/*
 * Builds SQL text and runs none of it: the band lookup feeds the group test, which feeds the
 * derived approval state, which feeds the update. The site and sys arguments are SQL expressions
 * such as $1, not values, and are repeated many times in the result.
 */
#include "server/routines/approval/ApprovalSql.h"

namespace server::approval {

// Yields null when the document has no band, hence the coalesce around its uses.
std::string BandColumn(const std::string& column, const std::string& site,
                       const std::string& sys) {
  return "(SELECT b.{" + column + "} FROM {RPTrHdrApprovalKey} k JOIN {PXApprovalSetDtl} b ON "
         "b.{PK_} = k.{SetDtlPK} WHERE k.{SiteID} = " + site + " AND k.{Sys} = " + sys +
         " AND k.{App} = 'RP')";
}

// True when a group lacks approvals; unless the band is by group, all rows form one group. Without
// matching rows there is no group, so the result is false.
std::string IncompleteGroup(const std::string& site, const std::string& sys,
                            const std::string& rows) {
  std::string partial = "coalesce(" + BandColumn("Partial", site, sys) + ", 0)";
  std::string byGroup = "coalesce(" + BandColumn("ByGroup", site, sys) + ", 0)";
  std::string minimal = "coalesce(" + BandColumn("Minimal", site, sys) + ", 0)";
  // A minimum of 0 still asks for one approval. By group, a partial band with minimum 3 needs only
  // 2 from a group of two.
  std::string atLeast = "CASE WHEN " + minimal + " < 1 THEN 1 ELSE " + minimal + " END";
  // What completes a group of `count(*)` approvers.
  std::string needed = "CASE WHEN " + partial + " = 0 THEN count(*) WHEN " + byGroup +
                       " <> 0 AND " + atLeast + " > count(*) THEN count(*) ELSE " + atLeast +
                       " END";
  return "EXISTS (SELECT 1 FROM {RPTrHdrApproval} a WHERE a.{SiteID} = " + site +
         " AND a.{Sys} = " + sys + (rows.empty() ? "" : " AND " + rows) +
         " GROUP BY CASE WHEN " + byGroup + " <> 0 THEN a.{GroupNo} ELSE 0 END"
         " HAVING sum(CASE WHEN a.{Approved} <> 0 THEN 1 ELSE 0 END) < " + needed + ")";
}

std::string DerivedApproved(const std::string& voided, const std::string& number,
                            const std::string& site, const std::string& sys) {
  // Void wins over everything; the number decides only for a document without approval rows.
  return "(CASE WHEN " + voided + " <> 0 THEN 0"
         " WHEN EXISTS (SELECT 1 FROM {RPTrHdrApproval} r WHERE r.{SiteID} = " + site +
         " AND r.{Sys} = " + sys + ") THEN CASE WHEN " + IncompleteGroup(site, sys) +
         " THEN 0 ELSE 1 END"
         " WHEN rtrim(" + number + ") <> '' AND " + number + " NOT LIKE ':%' THEN 1 ELSE 0 END)";
}

std::string RecomputeApproved(const std::string& site, const std::string& sys) {
  std::string derived = DerivedApproved("{Void_}", "{TrNo}", site, sys);
  // The last condition leaves a row alone when its flag already agrees.
  return "UPDATE {RPTransHdr} SET {Approved} = " + derived + " WHERE {SiteID} = " + site +
         " AND {Sys} = " + sys + " AND {Approved} <> " + derived;
}

}  // namespace server::approval

// The approval functions the windows and filters ask, each one SQL query over the
// document's approval rows and the band of its chain:
//   GetPK_Approval(site, sys, 'RP'): the band of the chain as last built, or 0;
//   PX_AllowedToApprove(site, sys, 'RP', n, g): whether approver n of group g may
//     approve now: always when no band governs, the row is missing, or the band is not
//     sequential; by group when every lower group is complete; else when the row before
//     it is missing or approved;
//   PX_AllowedToUnapprove(site, sys, 'RP', g): 0 only in a sequential band by group
//     where a higher group has approved.
// They read and write nothing else, so that a filter may test them on every row.

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlRoutine.h"
#include "server/routines/approval/ApprovalSql.h"

namespace server::approval {
namespace {

const std::string kSite = "$1";
const std::string kSys = "$2";

std::string Key() {
  return "(SELECT k.{SetDtlPK} FROM {RPTrHdrApprovalKey} k WHERE k.{SiteID} = $1 AND "
         "k.{Sys} = $2 AND k.{App} = $3)";
}

std::string AllowedToApprove() {
  std::string row = "SELECT 1 FROM {RPTrHdrApproval} r WHERE r.{SiteID} = $1 AND r.{Sys} = $2";
  return "SELECT CASE WHEN coalesce(" + Key() + ", 0) = 0 THEN 1"
         " WHEN NOT EXISTS (" + row + " AND r.{ApproverNo} = $4) THEN 1"
         " WHEN coalesce(" + BandColumn("Sequential", kSite, kSys) + ", 0) = 0 THEN 1"
         " WHEN coalesce(" + BandColumn("ByGroup", kSite, kSys) + ", 0) <> 0 THEN"
         " CASE WHEN " + IncompleteGroup(kSite, kSys, "a.{GroupNo} < $5") + " THEN 0 ELSE 1 END"
         " WHEN EXISTS (" + row + " AND r.{ApproverNo} = $4 - 1 AND r.{Approved} = 0) THEN 0"
         " ELSE 1 END";
}

std::string AllowedToUnapprove() {
  return "SELECT CASE WHEN coalesce(" + Key() + ", 0) <> 0 AND coalesce(" +
         BandColumn("Sequential", kSite, kSys) + ", 0) <> 0 AND coalesce(" +
         BandColumn("ByGroup", kSite, kSys) + ", 0) <> 0 AND EXISTS (SELECT 1 FROM "
         "{RPTrHdrApproval} r WHERE r.{SiteID} = $1 AND r.{Sys} = $2 AND r.{GroupNo} > $4 AND "
         "r.{Approved} <> 0) THEN 0 ELSE 1 END";
}

const RoutineRegistration kGetPK(SqlRoutine({
    .name = "GetPK_Approval",
    .parameters = {"SiteID", "Sys", "App"},
    .postgresTypes = {"text", "integer", "text"},
    .query = "SELECT coalesce(" + Key() + ", 0)",
}));

const RoutineRegistration kAllowedToApprove(SqlRoutine({
    .name = "PX_AllowedToApprove",
    .parameters = {"SiteID", "Sys", "App", "ApproverNo", "GroupNo"},
    .postgresTypes = {"text", "integer", "text", "integer", "integer"},
    .query = AllowedToApprove(),
}));

const RoutineRegistration kAllowedToUnapprove(SqlRoutine({
    .name = "PX_AllowedToUnapprove",
    .parameters = {"SiteID", "Sys", "App", "GroupNo"},
    .postgresTypes = {"text", "integer", "text", "integer"},
    .query = AllowedToUnapprove(),
}));

}  // namespace
}  // namespace server::approval

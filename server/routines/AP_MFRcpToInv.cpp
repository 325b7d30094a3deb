// AP_MFRcpToInv(trNo) answers whether a receiving may be invoiced as far as its quality
// inspection goes: 1 when none of its lines lies in a location that awaits inspection
// (INLocation.QA 1) without an inspection sheet of the line, else 0. SQL text calls it
// per receiving inside the invoice form's order check.

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlRoutine.h"

namespace server {
namespace {

const RoutineRegistration kReceivingInspected(SqlRoutine({
    .name = "AP_MFRcpToInv",
    .parameters = {"TrNo"},
    .postgresTypes = {"text"},
    .query =
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM {INTransHdr} h JOIN {INTransDtl} l ON l.{SiteID} "
        "= h.{SiteID} AND l.{Sys} = h.{Sys} JOIN {INLocation} q ON q.{LocationID} = "
        "l.{LocationID} WHERE h.{TrNo} = $1 AND h.{Transcode} = 1 AND q.{QA} = 1 AND NOT EXISTS "
        "(SELECT 1 FROM {MFInspectionSheet} s WHERE s.{SiteID} = l.{SiteID} AND s.{Sys} = "
        "l.{Sys} AND s.{LineNo} = l.{LineNo})) THEN 0 ELSE 1 END",
}));

}  // namespace
}  // namespace server

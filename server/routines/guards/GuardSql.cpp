/*
 * Builds SQL conditions as plain text with names still in braces, so callers can join them before
 * spelling; the two step builders at the end spell the finished text for the connection.
 */
#include "server/routines/guards/GuardSql.h"

#include "server/routines/SqlText.h"

namespace server::guards {

// A period without a row in PXPeriod counts as open. The row reference must not be p, the
// subquery's own alias.
std::string PeriodClosed(const std::string& row) {
  return "EXISTS (SELECT 1 FROM {PXPeriod} p WHERE p.{PeriodID} = " + row +
         ".{PeriodID} AND p.{AP_Status} <> 0)";
}

// TrNo and Tax give "(NEW.{TrNo} <> OLD.{TrNo} OR NEW.{Tax} <> OLD.{Tax})"; the parentheses keep
// the ORs together beside a caller's AND. The list needs at least one column.
std::string AnyChanged(std::initializer_list<const char*> columns) {
  std::string changed;
  for (const char* column : columns) {
    changed += std::string(changed.empty() ? "(" : " OR ") + "NEW.{" + column + "} <> OLD.{" +
               column + "}";
  }
  return changed + ")";
}

std::string KeepsJournals() {
  return "GetConfig('QEV_AP_PostWithoutJurnal', 'G', 'G', 0) = 0";
}

// Matches by source document and TransCode, not by number, so a renumbered document still finds
// its journal.
std::string JournalExists(const std::string& row) {
  return "EXISTS (SELECT 1 FROM {GLTRHdr} j WHERE j.{SourceSiteID} = " + row +
         ".{SiteID} AND j.{SourceSys} = " + row + ".{Sys} AND j.{SourceApp} = 'AP' AND "
         "j.{SourceKind} = " + row + ".{TransCode})";
}

std::string NumberOf(const std::string& row) {
  return "rtrim(" + row + ".{TrNo})";
}

TriggerStep Refusal(const Connection& db, const std::string& condition,
                    const std::string& message) {
  return TriggerStep::Refusal(SqlText::Spell(db, condition), SqlText::Spell(db, message));
}

TriggerStep Statement(const Connection& db, const std::string& sql) {
  return TriggerStep::Statement(SqlText::Spell(db, sql));
}

}  // namespace server::guards

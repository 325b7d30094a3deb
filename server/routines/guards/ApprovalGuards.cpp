// The guards of the documents' approval rows (RPTrHdrApproval), in the writing statement
// whatever writes the row: in a closed period a document's approvals stay as they are,
// and after every change the document's Approved is derived again from its rows.

#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/approval/ApprovalSql.h"
#include "server/routines/guards/GuardSql.h"

namespace server::guards {
namespace {

using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

// The refusal of a change to the approvals of a document of a closed period, for the
// approval row `row` (NEW or OLD).
TriggerStep ClosedPeriod(const Connection& db, const std::string& row) {
  std::string document = "FROM {RPTransHdr} d WHERE d.{SiteID} = " + row +
                         ".{SiteID} AND d.{Sys} = " + row + ".{Sys}";
  std::string closed = "EXISTS (SELECT 1 " + document + " AND " + PeriodClosed("d") + ")";
  std::string message = "'The period of document ' || coalesce((SELECT " + NumberOf("d") + " " +
                        document + "), '') || ' is closed: its approvals stay as they are'";
  return TriggerStep::Refusal(SqlText::Spell(db, closed), SqlText::Spell(db, message));
}

TriggerStep Recompute(const Connection& db, const std::string& row) {
  return TriggerStep::Statement(
      SqlText::Spell(db, approval::RecomputeApproved(row + ".{SiteID}", row + ".{Sys}")));
}

const GuardRegistration kBeforeInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rptrhdrapproval_before_insert", "RPTrHdrApproval", Timing::Before,
                     Event::Insert, {}, {ClosedPeriod(db, "NEW")}};
}});

const GuardRegistration kBeforeUpdate({[](const Connection& db) {
  return TriggerDefinition{"torva_rptrhdrapproval_before_update", "RPTrHdrApproval", Timing::Before,
                     Event::Update, {}, {ClosedPeriod(db, "OLD"), ClosedPeriod(db, "NEW")}};
}});

const GuardRegistration kBeforeDelete({[](const Connection& db) {
  return TriggerDefinition{"torva_rptrhdrapproval_before_delete", "RPTrHdrApproval", Timing::Before,
                     Event::Delete, {}, {ClosedPeriod(db, "OLD")}};
}});

const GuardRegistration kAfterInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rptrhdrapproval_after_insert", "RPTrHdrApproval", Timing::After,
                     Event::Insert, {}, {Recompute(db, "NEW")}};
}});

const GuardRegistration kAfterUpdate({[](const Connection& db) {
  return TriggerDefinition{"torva_rptrhdrapproval_after_update", "RPTrHdrApproval", Timing::After,
                     Event::Update, {}, {Recompute(db, "OLD"), Recompute(db, "NEW")}};
}});

const GuardRegistration kAfterDelete({[](const Connection& db) {
  return TriggerDefinition{"torva_rptrhdrapproval_after_delete", "RPTrHdrApproval", Timing::After,
                     Event::Delete, {}, {Recompute(db, "OLD")}};
}});

}  // namespace
}  // namespace server::guards

// The allocation rules of the AP document headers (RPTransHdr) beside the header's own
// guards (DocumentGuards.cpp, which carry a new number to the document's own allocations
// and take them with a deleted document):
// - a document whose advance lines others have used, or that has statement or adjustment
//   allocations (FromMovt 1, 2) of its own, is not deleted; a deleted document takes the
//   advance allocations of its lines with it;
// - a new number is carried to the uses of its advance lines, which name it by number.

#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server::guards {
namespace {

using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

std::string AllocatedBeyondItsOwn(const std::string& row) {
  return row + ".{TrNo} <> '' AND (EXISTS (SELECT 1 FROM {RPAdvAllocation} v WHERE v.{AdvTrNo} = " +
         row + ".{TrNo}) OR EXISTS (SELECT 1 FROM {RPPmtAllocation} a WHERE a.{TrNo} = " + row +
         ".{TrNo} AND a.{SiteID} = " + row + ".{SiteID} AND a.{FromMovt} <> 0))";
}

const GuardRegistration kBeforeDelete({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rptranshdr_allocations_before_delete", "RPTransHdr", Timing::Before, Event::Delete,
      {},
      {TriggerStep::Refusal(
          SqlText::Spell(db, AllocatedBeyondItsOwn("OLD")),
          SqlText::Spell(db, "'Document ' || rtrim(OLD.{TrNo}) || ' has allocations made from "
                             "the statement or its advances used and cannot be deleted'"))}};
}});

const GuardRegistration kAfterDelete({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rptranshdr_allocations_after_delete", "RPTransHdr", Timing::After, Event::Delete,
      {},
      {TriggerStep::Statement(SqlText::Spell(
          db, "DELETE FROM {RPAdvAllocation} WHERE {SiteID} = OLD.{SiteID} AND {Sys} = OLD.{Sys}"))}};
}});

const GuardRegistration kAfterRenumber({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rptranshdr_allocations_after_update", "RPTransHdr", Timing::After, Event::Update,
      {"TrNo"},
      {TriggerStep::Statement(SqlText::Spell(
          db, "UPDATE {RPAdvAllocation} SET {AdvTrNo} = NEW.{TrNo} WHERE {AdvTrNo} = OLD.{TrNo} "
              "AND OLD.{TrNo} <> '' AND NEW.{TrNo} <> OLD.{TrNo}"))}};
}});

}  // namespace
}  // namespace server::guards

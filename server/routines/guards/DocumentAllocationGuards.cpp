// The allocation rules of the AP document headers (RPTransHdr), beside the header's own
// guards (DocumentGuards.cpp):
// - a document that others have allocated to (its instalments or its advance lines), or
//   that has statement or adjustment allocations (FromMovt 1, 2) of its own, is not
//   deleted; a deleted document takes its own allocations (FromMovt 0), its advance
//   allocations and its payment schedules with it;
// - allocations are found by the document's current number, so a new number carries its
//   allocations and the uses of its advance lines with it.

#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace server::guards {
namespace {

using Event = TriggerSpec::Event;
using Timing = TriggerSpec::Timing;

std::string AllocatedBy(const std::string& row) {
  return "(EXISTS (SELECT 1 FROM {RPPmtAllocation} a WHERE a.{SchSiteID} = " + row +
         ".{SiteID} AND a.{SchSys} = " + row + ".{Sys}) OR (" + row +
         ".{TrNo} <> '' AND (EXISTS (SELECT 1 FROM {RPAdvAllocation} v WHERE v.{AdvTrNo} = " +
         row + ".{TrNo}) OR EXISTS (SELECT 1 FROM {RPPmtAllocation} a WHERE a.{TrNo} = " + row +
         ".{TrNo} AND a.{SiteID} = " + row + ".{SiteID} AND a.{FromMovt} <> 0))))";
}

const GuardRegistration kBeforeDelete({[](const Connection& db) {
  return TriggerSpec{
      "torva_rptranshdr_allocations_before_delete", "RPTransHdr", Timing::Before, Event::Delete,
      {},
      {TriggerStep::Refusal(
          SqlText::Spell(db, AllocatedBy("OLD")),
          SqlText::Spell(db, "'Document ' || rtrim(OLD.{TrNo}) || ' has allocations made to it "
                             "or from the statement and cannot be deleted'"))}};
}});

const GuardRegistration kAfterDelete({[](const Connection& db) {
  const char* statements[] = {
      "DELETE FROM {RPPmtAllocation} WHERE {TrNo} = OLD.{TrNo} AND {SiteID} = OLD.{SiteID} AND "
      "{FromMovt} = 0 AND OLD.{TrNo} <> ''",
      "DELETE FROM {RPAdvAllocation} WHERE {SiteID} = OLD.{SiteID} AND {Sys} = OLD.{Sys}",
      "DELETE FROM {RPPmtSch} WHERE {SiteID} = OLD.{SiteID} AND {Sys} = OLD.{Sys}",
      "DELETE FROM {RPPmtSchTemp} WHERE {SiteID} = OLD.{SiteID} AND {Sys} = OLD.{Sys}"};
  TriggerSpec trigger{"torva_rptranshdr_allocations_after_delete", "RPTransHdr", Timing::After,
                      Event::Delete};
  for (const char* sql : statements)
    trigger.steps.push_back(TriggerStep::Statement(SqlText::Spell(db, sql)));
  return trigger;
}});

const GuardRegistration kAfterRenumber({[](const Connection& db) {
  const char* statements[] = {
      "UPDATE {RPPmtAllocation} SET {TrNo} = NEW.{TrNo} WHERE {TrNo} = OLD.{TrNo} AND {SiteID} = "
      "NEW.{SiteID} AND OLD.{TrNo} <> '' AND NEW.{TrNo} <> OLD.{TrNo}",
      "UPDATE {RPAdvAllocation} SET {AdvTrNo} = NEW.{TrNo} WHERE {AdvTrNo} = OLD.{TrNo} AND "
      "OLD.{TrNo} <> '' AND NEW.{TrNo} <> OLD.{TrNo}"};
  TriggerSpec trigger{"torva_rptranshdr_allocations_after_update", "RPTransHdr", Timing::After,
                      Event::Update, {"TrNo"}};
  for (const char* sql : statements)
    trigger.steps.push_back(TriggerStep::Statement(SqlText::Spell(db, sql)));
  return trigger;
}});

}  // namespace
}  // namespace server::guards

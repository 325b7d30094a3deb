// The guards of the payment runs (APCollection), in the writing statement whatever writes
// the row (the run list's file manager, its pass-through updates, a routine):
// - a new run draws its OrderNo: its entity, its payment date as yyyymmdd and the next
//   two-digit counter of the runs of its entity, site and date, void ones included; a
//   100th run of one entity, site and date is refused. The entity's row is held while
//   the counter is taken, so that two clerks adding runs at the same moment on
//   PostgreSQL are numbered one after the other;
// - a run is confirmed only while it is not void and has lines; voided only while it is
//   not confirmed, and never made valid again; unconfirmed only while no payment or
//   return allocation made from it stands (a history row with Status 0 naming a cash
//   document and its line, or a return and its allocation). A write from a stale list
//   therefore changes nothing;
// - a confirmed run is not deleted; any other run takes its lines and history with it.

#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/guards/GuardSql.h"

namespace server::payrun {
namespace {

using guards::Refusal;
using guards::Statement;
using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

// The counter of the newest other run of the new run's entity, site and payment date.
std::string LastCounter() {
  return "coalesce((SELECT max(CAST(substr(c.{OrderNo}, length(c.{OrderNo}) - 1, 2) AS INTEGER)) "
         "FROM {APCollection} c WHERE c.{EntityID} = NEW.{EntityID} AND c.{SiteID} = "
         "NEW.{SiteID} AND c.{CollectionDate} = NEW.{CollectionDate} AND c.{Sys} <> NEW.{Sys} "
         "AND length(coalesce(c.{OrderNo}, '')) >= 2), 0)";
}

std::string OrderNumber() {
  std::string next = "(" + LastCounter() + " + 1)";
  return "rtrim(NEW.{EntityID}) || '-' || replace(CAST(NEW.{CollectionDate} AS TEXT), '-', '') || "
         "'-' || CASE WHEN " + next + " < 10 THEN '0' ELSE '' END || CAST(" + next + " AS TEXT)";
}

// A payment or return allocation made from the run stands.
std::string PaidFrom(const std::string& row) {
  return "EXISTS (SELECT 1 FROM {APCollectionDtlHistory} h WHERE h.{SiteID} = " + row +
         ".{SiteID} AND h.{Sys} = " + row + ".{Sys} AND h.{Status} = 0 AND ((coalesce(h.{CATRNo}, "
         "'') <> '' AND coalesce(h.{CADetSys}, 0) <> 0) OR (coalesce(h.{ReturnNo}, '') <> '' AND "
         "coalesce(h.{ReturnPmtNo_}, 0) <> 0)))";
}

std::string HasLines(const std::string& row) {
  return "EXISTS (SELECT 1 FROM {APCollectionDtl} d WHERE d.{SiteID} = " + row +
         ".{SiteID} AND d.{Sys} = " + row + ".{Sys})";
}

const GuardRegistration kAfterInsert({[](const Connection& db) {
  return TriggerDefinition{
      "torva_apcollection_after_insert", "APCollection", Timing::After, Event::Insert, {},
      {Statement(db, "UPDATE {PXEntity} SET {EntityID} = {EntityID} WHERE {EntityID} = "
                     "NEW.{EntityID}"),
       Refusal(db, LastCounter() + " >= 99",
               "'Cannot create Payment Run for current Entity ID, Site ID and Payment Date! "
               "Counter number may not exceed 99'"),
       Statement(db, "UPDATE {APCollection} SET {OrderNo} = " + OrderNumber() +
                     " WHERE {SiteID} = NEW.{SiteID} AND {Sys} = NEW.{Sys}")}};
}});

const GuardRegistration kBeforeUpdate({[](const Connection& db) {
  return TriggerDefinition{
      "torva_apcollection_before_update", "APCollection", Timing::Before, Event::Update,
      {"Confirm", "void_"},
      {Refusal(db, "OLD.{void_} <> 0 AND NEW.{void_} = 0",
               "'Payment Run ' || rtrim(OLD.{OrderNo}) || ' is void and stays void.'"),
       Refusal(db, "OLD.{Confirm} = 0 AND NEW.{Confirm} = 1 AND (NEW.{void_} <> 0 OR NOT " +
                       HasLines("NEW") + ")",
               "'Payment Run ' || rtrim(OLD.{OrderNo}) || ' cannot be confirmed: it is void or "
               "has no lines.'"),
       Refusal(db, "OLD.{void_} = 0 AND NEW.{void_} <> 0 AND (OLD.{Confirm} <> 0 OR "
                   "NEW.{Confirm} <> 0)",
               "'Payment Run ' || rtrim(OLD.{OrderNo}) || ' is confirmed and cannot be voided.'"),
       Refusal(db, "OLD.{Confirm} <> 0 AND NEW.{Confirm} = 0 AND " + PaidFrom("OLD"),
               "'Can not unconfirm this collection because some payments or return''s "
               "allocations have been created.'")}};
}});

const GuardRegistration kBeforeDelete({[](const Connection& db) {
  return TriggerDefinition{"torva_apcollection_before_delete", "APCollection", Timing::Before,
                           Event::Delete, {},
                           {Refusal(db, "OLD.{Confirm} <> 0",
                                    "'Can not delete a confirmed Payment Run.'")}};
}});

const GuardRegistration kAfterDelete({[](const Connection& db) {
  return TriggerDefinition{
      "torva_apcollection_after_delete", "APCollection", Timing::After, Event::Delete, {},
      {Statement(db, "DELETE FROM {APCollectionDtl} WHERE {SiteID} = OLD.{SiteID} AND {Sys} = "
                     "OLD.{Sys}"),
       Statement(db, "DELETE FROM {APCollectionDtlHistory} WHERE {SiteID} = OLD.{SiteID} AND "
                     "{Sys} = OLD.{Sys}")}};
}});

}  // namespace
}  // namespace server::payrun

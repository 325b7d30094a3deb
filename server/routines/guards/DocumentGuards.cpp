// The guards of the AP document headers (RPTransHdr), in the writing statement whatever
// writes the row:
// - a document is not added to a closed period; in a closed period a document's number,
//   amounts, period, posting and void mark stay as they are; a posted document keeps
//   its number, amounts and the fields its journal was made from; without journals a
//   document stays posted while the ledger has posted the journal of its number;
// - after every write the document's Approved is its derived value (so that a stale
//   buffer written back cannot approve it), and, while the company keeps journals,
//   Posted says whether its journal exists;
// - a system type's document that has just become approved is posted at the end of the
//   transaction, and without journals a change of Posted books or unbooks the
//   supplier's balance then (follow-ups); an invoice whose approval changed has its
//   shipping cost carried to its receivings or their unposted adjustments voided then;
// - a new number is carried to the document's own allocations (those of its site that
//   name it by number), since allocations find their document by its current number;
// - a posted document is not deleted, nor one of a closed period, nor one that other
//   documents are allocated to; a deleted document takes its approval rows and key,
//   lines, line taxes, cost-centre split and its cost-centre work rows, payment
//   schedules, remarks and its own allocations with it.

#include <array>
#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/approval/ApprovalSql.h"
#include "server/routines/guards/GuardSql.h"
#include "server/routines/ledger/FollowUpKinds.h"
#include "server/routines/shipping/ShippingCostAdjustments.h"

namespace server::guards {
namespace {

using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

// The tables whose rows belong to one document by its site and Sys (with the condition
// that tells the AP documents' rows, where the table serves other modules too); a later
// table of a document's rows joins them.
struct DependentTable {
  const char* table;
  const char* condition;
};
constexpr std::array<DependentTable, 10> kDependentTables{{
    {"RPTrHdrApproval", ""},
    {"RPTrHdrApprovalKey", ""},
    {"RPTransDtl", ""},
    {"RPTransTaxDtl", ""},
    {"RPTRCCDtl", ""},
    {"PXTempCCID", " AND {Module} = 'RP'"},
    {"RPPmtSch", ""},
    {"RPPmtSchTemp", ""},
    {"PXAdditionalRemarks", " AND {App} = 'RP'"},
    {"PXAdditionalRemarksDetail", " AND {App} = 'RP'"},
}};

std::string Spelled(const Connection& db, const std::string& text) {
  return SqlText::Spell(db, text);
}

TriggerStep Refuse(const Connection& db, const std::string& condition, const std::string& message) {
  return TriggerStep::Refusal(Spelled(db, condition), Spelled(db, message));
}

TriggerStep Run(const Connection& db, const std::string& sql) {
  return TriggerStep::Statement(Spelled(db, sql));
}

std::string PeriodText(const std::string& row) {
  return "CAST(" + row + ".{PeriodID} AS TEXT)";
}

// After a write: Approved derived, Posted following the journal while journals are kept.
// A Posted that agrees with the journal stays whichever way the company posts, so the
// setting is read only when the two differ (posting sets Posted after its journal is
// written).
std::string Settle() {
  std::string derived = approval::DerivedApproved("{Void_}", "{TrNo}", "NEW.{SiteID}", "NEW.{Sys}");
  std::string journal = "(CASE WHEN " + JournalExists("NEW") + " THEN 1 ELSE 0 END)";
  std::string posted = "CASE WHEN {Posted} = " + journal + " THEN {Posted} WHEN " +
                       KeepsJournals() + " THEN " + journal + " ELSE {Posted} END";
  return "UPDATE {RPTransHdr} SET {Approved} = " + derived + ", {Posted} = " + posted +
         " WHERE {SiteID} = NEW.{SiteID} AND {Sys} = NEW.{Sys} AND ({Approved} <> " + derived +
         " OR {Posted} <> " + posted + ")";
}

// A system type's document now approved and still to post.
std::string ApprovedSystemDocument() {
  return "EXISTS (SELECT 1 FROM {RPTransHdr} d JOIN {RPTRType} t ON t.{TrType} = d.{TrType} "
         "WHERE d.{SiteID} = NEW.{SiteID} AND d.{Sys} = NEW.{Sys} AND t.{System_} = 1 AND "
         "d.{Approved} = 1 AND d.{Posted} = 0 AND d.{Void_} = 0)";
}

std::string QueuePosting(const Connection& db, const std::string& condition) {
  return Spelled(db, RoutineRegistry::QueueFollowUp(db, followup::kPostSystemDocument,
                                                    "NEW.{SiteID}", "NEW.{Sys}", "0", condition,
                                                    true));
}

std::string QueueBalance(const Connection& db, const std::string& target,
                         const std::string& condition) {
  // The setting is read only for a row whose condition holds.
  std::string when = condition + " AND NOT (" + KeepsJournals() + ")";
  return Spelled(db, RoutineRegistry::QueueFollowUp(db, followup::kSupplierBalance, "NEW.{SiteID}",
                                                    "NEW.{Sys}", target, when, false));
}

// The document's Approved, once settled, differs from what it was before the write, and
// it has shipping-cost lines naming a receiving.
std::string QueueShippingCost(const Connection& db) {
  std::string condition =
      "OLD.{Approved} <> (SELECT d.{Approved} FROM {RPTransHdr} d WHERE d.{SiteID} = "
      "NEW.{SiteID} AND d.{Sys} = NEW.{Sys}) AND EXISTS (SELECT 1 FROM {RPTransDtl} l WHERE "
      "l.{SiteID} = NEW.{SiteID} AND l.{Sys} = NEW.{Sys} AND l.{ALLOCATETRNO} <> '')";
  return Spelled(db, RoutineRegistry::QueueFollowUp(db, shipping::kShippingCostFollowUp,
                                                    "NEW.{SiteID}", "NEW.{Sys}", "0", condition,
                                                    true));
}

const GuardRegistration kBeforeInsert({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rptranshdr_before_insert", "RPTransHdr", Timing::Before, Event::Insert, {},
      {Refuse(db, PeriodClosed("NEW"),
              "'Period ' || " + PeriodText("NEW") + " || ' is closed: no document is added to it'")}};
}});

const GuardRegistration kBeforeUpdate({[](const Connection& db) {
  // The cheap comparisons first; a period that stays is looked up once.
  std::string changed =
      AnyChanged({"TrNo", "PeriodID", "Taxable", "Tax", "NetAmt", "Posted", "Void_"});
  std::string closed = changed + " AND (" + PeriodClosed("OLD") +
                       " OR (NEW.{PeriodID} <> OLD.{PeriodID} AND " + PeriodClosed("NEW") + "))";
  std::string posted =
      "OLD.{Posted} = 1 AND " + AnyChanged({"TrNo", "TransCode", "SuppID", "EntityID", "PeriodID",
                                            "CurrencyID", "XRPeriod", "Taxable", "Tax", "NetAmt",
                                            "COAID", "Void_"});
  // Without journals a list unposts by clearing the mark; a journal of the document's
  // number that the ledger has posted (made while the company kept journals) keeps it.
  std::string ledgerPosted = "OLD.{Posted} = 1 AND NEW.{Posted} = 0 AND NOT (" +
                             KeepsJournals() +
                             ") AND EXISTS (SELECT 1 FROM {GLTRHdr} j WHERE j.{JournalNo} = "
                             "OLD.{TrNo} AND j.{Posted} = 1)";
  return TriggerDefinition{
      "torva_rptranshdr_before_update",
      "RPTransHdr",
      Timing::Before,
      Event::Update,
      {"TrNo", "TransCode", "SuppID", "EntityID", "PeriodID", "CurrencyID", "XRPeriod", "Taxable",
       "Tax", "NetAmt", "COAID", "Posted", "Void_"},
      {Refuse(db, closed,
              "'Document ' || " + NumberOf("OLD") + " || ' lies in the closed period ' || " +
                  PeriodText("OLD") +
                  " || ': its number, amounts, posting and void mark stay as they are'"),
       Refuse(db, ledgerPosted,
              "'Error : Cannot unpost because computer generated journal in G/L has been "
              "posted.'"),
       Refuse(db, posted,
              "'Document ' || " + NumberOf("OLD") +
                  " || ' is posted: its number, amounts and accounts stay as they are until it "
                  "is unposted'")}};
}});

const GuardRegistration kAfterInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rptranshdr_after_insert",
                     "RPTransHdr",
                     Timing::After,
                     Event::Insert,
                     {},
                     {Run(db, Settle()),
                      TriggerStep::Statement(QueuePosting(db, ApprovedSystemDocument())),
                      TriggerStep::Statement(QueueBalance(db, "1", "NEW.{Posted} <> 0"))}};
}});

const GuardRegistration kAfterUpdate({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rptranshdr_after_update",
      "RPTransHdr",
      Timing::After,
      Event::Update,
      {"Approved", "Void_", "TrNo", "Posted", "TransCode"},
      {Run(db, "UPDATE {RPPmtAllocation} SET {TrNo} = NEW.{TrNo} WHERE {SiteID} = OLD.{SiteID} "
               "AND {TrNo} = OLD.{TrNo} AND NEW.{TrNo} <> OLD.{TrNo}"),
       Run(db, Settle()),
       TriggerStep::Statement(
           QueuePosting(db, "OLD.{Approved} = 0 AND " + ApprovedSystemDocument())),
       TriggerStep::Statement(QueueShippingCost(db)),
       TriggerStep::Statement(QueueBalance(db, "NEW.{Posted}", "NEW.{Posted} <> OLD.{Posted}"))}};
}});

const GuardRegistration kBeforeDelete({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rptranshdr_before_delete", "RPTransHdr", Timing::Before, Event::Delete, {},
      {Refuse(db, "OLD.{Posted} = 1",
              "'Document ' || " + NumberOf("OLD") + " || ' is posted and cannot be deleted'"),
       Refuse(db, PeriodClosed("OLD"),
              "'Document ' || " + NumberOf("OLD") + " || ' lies in the closed period ' || " +
                  PeriodText("OLD") + " || ' and cannot be deleted'"),
       Refuse(db,
              "EXISTS (SELECT 1 FROM {RPPmtAllocation} a WHERE a.{SchSiteID} = OLD.{SiteID} AND "
              "a.{SchSys} = OLD.{Sys})",
              "'Document ' || " + NumberOf("OLD") +
                  " || ' has allocations of other documents and cannot be deleted'")}};
}});

const GuardRegistration kAfterDelete({[](const Connection& db) {
  TriggerDefinition trigger{"torva_rptranshdr_after_delete", "RPTransHdr", Timing::After, Event::Delete};
  for (const DependentTable& dependent : kDependentTables) {
    trigger.steps.push_back(Run(db, "DELETE FROM {" + std::string(dependent.table) +
                                        "} WHERE {SiteID} = OLD.{SiteID} AND {Sys} = OLD.{Sys}" +
                                        dependent.condition));
  }
  // Its own allocations: those of its site that name it by its number.
  trigger.steps.push_back(Run(
      db, "DELETE FROM {RPPmtAllocation} WHERE {SiteID} = OLD.{SiteID} AND {TrNo} = OLD.{TrNo}"));
  return trigger;
}});

}  // namespace
}  // namespace server::guards

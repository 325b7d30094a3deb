// The guards of the allocations (RPPmtAllocation) and advance allocations
// (RPAdvAllocation), in the writing statement whatever writes the row:
// - no instalment is allocated more than its amount by payers that are not void: the
//   instalment's row is held while the sum is taken, so that two clerks allocating at
//   the same moment on PostgreSQL are counted one after the other;
// - an allocation pays more than 0;
// - a document's own allocations (FromMovt 0) stay as they are once it is approved, or
//   once one of its approvers has approved it;
// - a booked allocation keeps its amount and instalment;
// - a booked statement allocation (FromMovt 1) is deleted only while its journal is not
//   posted and its period is open; its journal then goes at the end of the transaction
//   (a follow-up), off the supplier's balance; one booked in a document's journal is not
//   deleted at all.
// The same rules hold for advance allocations, by the settled document and line: each uses
// more than 0, no advance line is used for more than its amount and no settled line gets
// more than it takes (minus its amount); the advance's and the settled document's headers
// are held while the sums are taken (their guards watch other columns than Printed).

#include <string>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationFollowUps.h"
#include "server/routines/guards/GuardSql.h"

namespace server::guards {
namespace {

using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

std::string Instalment(const std::string& row) {
  return "s.{SiteID} = " + row + ".{SchSiteID} AND s.{Sys} = " + row + ".{SchSys} AND s.{No_} = " +
         row + ".{SchNo_}";
}

// Holds the instalment's row for the rest of the transaction.
std::string HoldInstalment() {
  return "UPDATE {RPPmtSch} SET {PaymentCloseFlag} = {PaymentCloseFlag} WHERE {SiteID} = "
         "NEW.{SchSiteID} AND {Sys} = NEW.{SchSys} AND {No_} = NEW.{SchNo_}";
}

// More is allocated to the new row's instalment than its amount.
std::string OverAllocated() {
  return "round((SELECT s.{Amount} FROM {RPPmtSch} s WHERE " + Instalment("NEW") +
         ") - (SELECT coalesce(sum(a.{Amount}), 0) FROM {RPPmtAllocation} a WHERE "
         "a.{SchSiteID} = NEW.{SchSiteID} AND a.{SchSys} = NEW.{SchSys} AND a.{SchNo_} = "
         "NEW.{SchNo_} AND NOT EXISTS (SELECT 1 FROM {RPTransHdr} v WHERE v.{TrNo} = a.{TrNo} "
         "AND v.{Void_} = 1)), 4) < 0";
}

std::string OverAllocatedMessage() {
  return "'The allocations of instalment ' || CAST(NEW.{SchNo_} AS TEXT) || ' of document ' || "
         "coalesce((SELECT rtrim(h.{TrNo}) FROM {RPTransHdr} h WHERE h.{SiteID} = NEW.{SchSiteID} "
         "AND h.{Sys} = NEW.{SchSys}), '') || ' exceed its amount'";
}

// The row is a document's own allocation and that document is approved, or partly
// approved: one of its approvers has ticked it.
std::string ApprovedPayer(const std::string& row) {
  return row + ".{FromMovt} = 0 AND EXISTS (SELECT 1 FROM {RPTransHdr} h WHERE h.{TrNo} = " + row +
         ".{TrNo} AND h.{SiteID} = " + row + ".{SiteID} AND h.{Void_} = 0 AND (h.{Approved} = 1 "
         "OR EXISTS (SELECT 1 FROM {RPTrHdrApproval} r WHERE r.{SiteID} = h.{SiteID} AND "
         "r.{Sys} = h.{Sys} AND r.{Approved} = 1)))";
}

// The new row pays nothing, or less; `also` narrows when that is checked.
TriggerStep NothingAllocated(const Connection& db, const std::string& also = "") {
  // As arithmetic, so that SQLite compares the amount's exact text as a number.
  return Refusal(db, also + "NEW.{Amount} + 0 <= 0",
                 "'Allocation of document ' || rtrim(NEW.{TrNo}) || ' must pay more than 0'");
}

std::string ApprovedMessage(const std::string& row) {
  return "'Document ' || rtrim(" + row +
         ".{TrNo}) || ' is approved: its allocations stay as they are'";
}

std::string PostedJournal(const std::string& journal) {
  return "EXISTS (SELECT 1 FROM {GLTRHdr} j WHERE j.{JournalNo} = " + journal +
         " AND j.{Posted} = 1)";
}

std::string ClosedPeriod(const std::string& period) {
  return "EXISTS (SELECT 1 FROM {PXPeriod} p WHERE p.{PeriodID} = " + period +
         " AND p.{AP_Status} <> 0)";
}

const char* kPostedText =
    "'Error : Cannot delete because paid invoice computer generated journal in G/L no. ' || ";
const char* kClosedText = "'Error : Cannot delete because this period is closed.'";

const GuardRegistration kBeforeInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rppmtallocation_before_insert", "RPPmtAllocation", Timing::Before,
                     Event::Insert, {},
                     {NothingAllocated(db), Refusal(db, ApprovedPayer("NEW"), ApprovedMessage("NEW"))}};
}});

const GuardRegistration kAfterInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rppmtallocation_after_insert", "RPPmtAllocation", Timing::After,
                     Event::Insert, {},
                     {Statement(db, HoldInstalment()),
                      Refusal(db, OverAllocated(), OverAllocatedMessage())}};
}});

const GuardRegistration kBeforeUpdate({[](const Connection& db) {
  std::string changed =
      "(NEW.{Amount} <> OLD.{Amount} OR NEW.{SchSiteID} <> OLD.{SchSiteID} OR NEW.{SchSys} <> "
      "OLD.{SchSys} OR NEW.{SchNo_} <> OLD.{SchNo_} OR NEW.{FromMovt} <> OLD.{FromMovt})";
  return TriggerDefinition{
      "torva_rppmtallocation_before_update",
      "RPPmtAllocation",
      Timing::Before,
      Event::Update,
      {"Amount", "SchSiteID", "SchSys", "SchNo_", "FromMovt"},
      {NothingAllocated(db, "NEW.{Amount} <> OLD.{Amount} AND "),
       Refusal(db, ApprovedPayer("OLD") + " AND " + changed, ApprovedMessage("OLD")),
       Refusal(db, "OLD.{Booked} = 1 AND " + changed,
               "'Allocation ' || CAST(OLD.{No_} AS TEXT) || ' of document ' || rtrim(OLD.{TrNo}) "
               "|| ' is booked: its amount and instalment stay as they are'")}};
}});

const GuardRegistration kAfterUpdate({[](const Connection& db) {
  return TriggerDefinition{"torva_rppmtallocation_after_update", "RPPmtAllocation", Timing::After,
                     Event::Update, {"Amount", "SchSiteID", "SchSys", "SchNo_", "TrNo"},
                     {Statement(db, HoldInstalment()),
                      Refusal(db, OverAllocated(), OverAllocatedMessage())}};
}});

const GuardRegistration kBeforeDelete({[](const Connection& db) {
  std::string statement = "OLD.{Booked} = 1 AND OLD.{FromMovt} = 1";
  return TriggerDefinition{
      "torva_rppmtallocation_before_delete", "RPPmtAllocation", Timing::Before, Event::Delete, {},
      {Refusal(db, ApprovedPayer("OLD"), ApprovedMessage("OLD")),
       Refusal(db, statement + " AND " + PostedJournal("OLD.{GLJournalNo}"),
               std::string(kPostedText) + "rtrim(OLD.{GLJournalNo}) || '|has been posted.'"),
       Refusal(db, statement + " AND " + ClosedPeriod("OLD.{BookedPeriodID}"), kClosedText),
       Refusal(db, "OLD.{Booked} = 1 AND OLD.{FromMovt} <> 1",
               "'Allocation ' || CAST(OLD.{No_} AS TEXT) || ' of document ' || rtrim(OLD.{TrNo}) "
               "|| ' is booked in the journal of a posted document and cannot be deleted'")}};
}});

const GuardRegistration kAfterDelete({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rppmtallocation_after_delete", "RPPmtAllocation", Timing::After, Event::Delete, {},
      {TriggerStep::Statement(SqlText::Spell(
          db, RoutineRegistry::QueueFollowUp(db, followup::kStatementJournal, "OLD.{SiteID}",
                                             "OLD.{No_}", "0",
                                             "OLD.{Booked} = 1 AND OLD.{FromMovt} = 1", true)))}};
}});

// The advance allocations, by the settled document.
std::string ApprovedSettledDocument(const std::string& row) {
  return row + ".{FromMovt} = 0 AND EXISTS (SELECT 1 FROM {RPTransHdr} h WHERE h.{SiteID} = " + row +
         ".{SiteID} AND h.{Sys} = " + row + ".{Sys} AND h.{Approved} = 1)";
}

std::string ApprovedSettledMessage(const std::string& row) {
  return "'Document ' || coalesce((SELECT rtrim(h.{TrNo}) FROM {RPTransHdr} h WHERE h.{SiteID} = " +
         row + ".{SiteID} AND h.{Sys} = " + row +
         ".{Sys}), '') || ' is approved: its advance allocations stay as they are'";
}

constexpr const char* kAdvanceAmountCondition = "NEW.{Amount} + 0 <= 0";
constexpr const char* kAdvanceAmountMessage = "'An advance allocation must use more than 0'";

const GuardRegistration kAdvanceBeforeInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rpadvallocation_before_insert", "RPAdvAllocation", Timing::Before,
                     Event::Insert, {},
                     {Refusal(db, kAdvanceAmountCondition, kAdvanceAmountMessage),
                      Refusal(db, ApprovedSettledDocument("NEW"), ApprovedSettledMessage("NEW"))}};
}});

// Holds the header of the new row's advance for the rest of the transaction.
std::string HoldAdvance() {
  return "UPDATE {RPTransHdr} SET {Printed} = {Printed} WHERE {TrNo} = NEW.{AdvTrNo} AND "
         "{Void_} = 0";
}

// More of the new row's advance line is used than its amount.
std::string AdvanceOverUsed() {
  return "round((SELECT d.{NetAmt} FROM {RPTransDtl} d JOIN {RPTransHdr} h ON h.{SiteID} = "
         "d.{SiteID} AND h.{Sys} = d.{Sys} WHERE h.{TrNo} = NEW.{AdvTrNo} AND h.{Void_} = 0 AND "
         "d.{LineNo} = NEW.{AdvLineNo}) - (SELECT coalesce(sum(a.{Amount}), 0) FROM "
         "{RPAdvAllocation} a WHERE a.{AdvTrNo} = NEW.{AdvTrNo} AND a.{AdvLineNo} = "
         "NEW.{AdvLineNo}), 4) < 0";
}

// Holds the header of the new row's settled document for the rest of the transaction.
std::string HoldSettled() {
  return "UPDATE {RPTransHdr} SET {Printed} = {Printed} WHERE {SiteID} = NEW.{SiteID} AND {Sys} "
         "= NEW.{Sys}";
}

// The new row's settled line gets more than it takes.
std::string SettledOverSettled() {
  return "round((SELECT d.{Taxable} FROM {RPTransDtl} d WHERE d.{SiteID} = NEW.{SiteID} AND "
         "d.{Sys} = NEW.{Sys} AND d.{LineNo} = NEW.{LineNo} AND d.{Taxable} < 0) + (SELECT "
         "coalesce(sum(a.{Amount}), 0) FROM {RPAdvAllocation} a WHERE a.{SiteID} = NEW.{SiteID} "
         "AND a.{Sys} = NEW.{Sys} AND a.{LineNo} = NEW.{LineNo}), 4) > 0";
}

std::string SettledOverSettledMessage() {
  return "'The advance allocations of line ' || CAST(NEW.{LineNo} AS TEXT) || ' exceed what "
         "the line takes'";
}

std::string AdvanceOverUsedMessage() {
  return "'The advance allocations of line ' || CAST(NEW.{AdvLineNo} AS TEXT) || ' of advance ' "
         "|| rtrim(NEW.{AdvTrNo}) || ' exceed its amount'";
}

const GuardRegistration kAdvanceAfterInsert({[](const Connection& db) {
  return TriggerDefinition{"torva_rpadvallocation_after_insert", "RPAdvAllocation", Timing::After,
                           Event::Insert, {},
                           {Statement(db, HoldAdvance()), Statement(db, HoldSettled()),
                            Refusal(db, AdvanceOverUsed(), AdvanceOverUsedMessage()),
                            Refusal(db, SettledOverSettled(), SettledOverSettledMessage())}};
}});

const GuardRegistration kAdvanceAfterUpdate({[](const Connection& db) {
  return TriggerDefinition{"torva_rpadvallocation_after_update", "RPAdvAllocation", Timing::After,
                           Event::Update, {"Amount", "AdvTrNo", "AdvLineNo"},
                           {Statement(db, HoldAdvance()), Statement(db, HoldSettled()),
                            Refusal(db, AdvanceOverUsed(), AdvanceOverUsedMessage()),
                            Refusal(db, SettledOverSettled(), SettledOverSettledMessage())}};
}});

const GuardRegistration kAdvanceBeforeUpdate({[](const Connection& db) {
  std::string changed = "(NEW.{Amount} <> OLD.{Amount} OR NEW.{AdvTrNo} <> OLD.{AdvTrNo} OR "
                        "NEW.{AdvLineNo} <> OLD.{AdvLineNo} OR NEW.{FromMovt} <> OLD.{FromMovt})";
  return TriggerDefinition{
      "torva_rpadvallocation_before_update",
      "RPAdvAllocation",
      Timing::Before,
      Event::Update,
      {"Amount", "AdvTrNo", "AdvLineNo", "FromMovt"},
      {Refusal(db, kAdvanceAmountCondition, kAdvanceAmountMessage),
       Refusal(db, ApprovedSettledDocument("OLD") + " AND " + changed,
               ApprovedSettledMessage("OLD")),
       Refusal(db, "OLD.{Booked} = 1 AND " + changed,
               "'The advance allocation of ' || rtrim(OLD.{AdvTrNo}) || ' is booked: its amount "
               "stays as it is'")}};
}});

const GuardRegistration kAdvanceBeforeDelete({[](const Connection& db) {
  std::string statement = "OLD.{Booked} = 1 AND OLD.{FromMovt} = 1";
  return TriggerDefinition{
      "torva_rpadvallocation_before_delete", "RPAdvAllocation", Timing::Before, Event::Delete, {},
      {Refusal(db, ApprovedSettledDocument("OLD"), ApprovedSettledMessage("OLD")),
       Refusal(db, statement + " AND " + PostedJournal("OLD.{JournalNo}"),
               "'Error : Cannot delete because allocated advance computer generated journal in G/L "
               "no. ' || rtrim(OLD.{JournalNo}) || '|has been posted.'"),
       Refusal(db, statement + " AND " + ClosedPeriod("OLD.{BookedPeriodID}"), kClosedText)}};
}});

const GuardRegistration kAdvanceAfterDelete({[](const Connection& db) {
  return TriggerDefinition{
      "torva_rpadvallocation_after_delete", "RPAdvAllocation", Timing::After, Event::Delete, {},
      {TriggerStep::Statement(SqlText::Spell(
          db, RoutineRegistry::QueueFollowUp(db, followup::kAdvanceJournal, "OLD.{SiteID}",
                                             "OLD.{Sys}", "0",
                                             "OLD.{Booked} = 1 AND OLD.{FromMovt} = 1", true)))}};
}});

}  // namespace
}  // namespace server::guards

// The guards of a document's lines, line taxes and cost-centre split, in the writing
// statement whatever writes them: a posted document's, whose journal was made from them,
// and a closed period's stay as they are. (A deleted document's rows go with it: its
// header is gone by then.)

#include <array>
#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/guards/GuardSql.h"

namespace server::guards {
namespace {

using Event = TriggerDefinition::Event;
using Timing = TriggerDefinition::Timing;

constexpr std::array<const char*, 3> kTables = {"RPTransDtl", "RPTransTaxDtl", "RPTRCCDtl"};

// The refusals for the document of the row `row` (NEW or OLD).
void Refusals(const Connection& db, const std::string& row, std::vector<TriggerStep>& steps) {
  std::string document = "FROM {RPTransHdr} d WHERE d.{SiteID} = " + row +
                         ".{SiteID} AND d.{Sys} = " + row + ".{Sys}";
  std::string number = "coalesce((SELECT " + NumberOf("d") + " " + document + "), '')";
  steps.push_back(TriggerStep::Refusal(
      SqlText::Spell(db, "EXISTS (SELECT 1 " + document + " AND d.{Posted} <> 0)"),
      SqlText::Spell(db, "'Document ' || " + number +
                             " || ' is posted: its lines stay as they are until it is unposted'")));
  steps.push_back(TriggerStep::Refusal(
      SqlText::Spell(db, "EXISTS (SELECT 1 " + document + " AND " + PeriodClosed("d") + ")"),
      SqlText::Spell(db, "'Document ' || " + number +
                             " || ' lies in a closed period: its lines stay as they are'")));
}

TriggerDefinition Guard(const Connection& db, const std::string& table, Event event) {
  static const char* const kNames[] = {"insert", "update", "delete"};
  TriggerDefinition trigger{"torva_" + core::Lower(table) + "_before_" + kNames[static_cast<int>(event)],
                      table, Timing::Before, event};
  if (event != Event::Insert) Refusals(db, "OLD", trigger.steps);
  if (event != Event::Delete) Refusals(db, "NEW", trigger.steps);
  return trigger;
}

// Each table's guard of each kind of write.
struct LineGuards {
  LineGuards() {
    for (const char* table : kTables) {
      for (Event event : {Event::Insert, Event::Update, Event::Delete}) {
        RoutineRegistry::RegisterGuard(
            {[table, event](const Connection& db) { return Guard(db, table, event); }});
      }
    }
  }
};

const LineGuards kLineGuards;

}  // namespace
}  // namespace server::guards

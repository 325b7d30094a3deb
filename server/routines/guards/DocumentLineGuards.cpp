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

// The refusal for the document of the row `row` (NEW or OLD), in one look-up of its
// header: posted first, then a closed period.
void Refusals(const Connection& db, const std::string& row, std::vector<TriggerStep>& steps) {
  std::string number = "coalesce(" + NumberOf("d") + ", '')";
  steps.push_back(TriggerStep::RefusalFound(SqlText::Spell(
      db, "(SELECT CASE WHEN d.{Posted} <> 0 THEN 'Document ' || " + number +
              " || ' is posted: its lines stay as they are until it is unposted' WHEN " +
              PeriodClosed("d") + " THEN 'Document ' || " + number +
              " || ' lies in a closed period: its lines stay as they are' END "
              "FROM {RPTransHdr} d WHERE d.{SiteID} = " + row + ".{SiteID} AND d.{Sys} = " + row +
              ".{Sys})")));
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

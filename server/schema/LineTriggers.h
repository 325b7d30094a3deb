#pragma once
// The triggers that keep a document's header in step with its lines, whatever writes
// them (the file manager, SQL text, a routine), in the writing statement's transaction:
// each insert, change or removal of a line moves the header's Taxable, Tax and NetAmt by
// the line's own amounts, so that a line change costs the same however many lines the
// document has; a line removed takes its tax lines and its additional remarks with it.
// A header written with totals keeps them until a line moves them. The lines' guards
// refuse a line write of a posted or closed-period document before these run, so a move
// never reaches a header whose amounts the ledger's guards hold. Stateless; thread-safe.

#include <string>
#include <vector>

#include "server/drivers/Engine.h"

namespace server {

// The statements that make the triggers on the engine, dropping older ones first; run
// after the tables are made (and on PostgreSQL after the schema's functions).
std::vector<std::string> LineTriggerTexts(Engine engine);

}  // namespace server

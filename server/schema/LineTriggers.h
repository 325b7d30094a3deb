#pragma once
// The triggers that keep a document's header in step with its lines, whatever writes
// them (the file manager, SQL text, a routine), in the writing statement's transaction:
// each insert, change or removal of a line moves the header's Taxable, Tax and NetAmt by
// the line's own amounts, so that a line change costs the same however many lines the
// document has; a line removed takes its tax lines and its additional remarks with it.
// On PostgreSQL a transaction of this program's connections keeps the moves aside and
// adds them to the header in one statement before anything reads it (LineTotalsCatchUp),
// so that a transaction writing many lines rewrites the header row once, not per line.
// A header written with totals keeps them until a line moves them. The lines' guards
// refuse a line write of a posted or closed-period document before these run, so a move
// never reaches a header whose amounts the ledger's guards hold. Stateless; thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "server/drivers/Connection.h"
#include "server/drivers/Engine.h"

namespace server {

// The statements that make the triggers on the engine, dropping older ones first; run
// after the tables are made (and on PostgreSQL after the schema's functions).
std::vector<std::string> LineTriggerTexts(Engine engine);

// The catch-up each connection to the engine gets: on PostgreSQL it adds the kept moves to
// their headers; nothing on SQLite, whose triggers update a row in place.
CatchUp LineTotalsCatchUp(Engine engine);

// True for a statement that may run while moves are kept: the transaction's own commands,
// and a write of lines or tax lines that reads no other table.
bool ReadsNoHeaderTotals(std::string_view sql);

}  // namespace server

#pragma once
// What the period close and the unrealised exchange run share: the current period read,
// the check that every currency has its closing rate, the check of the entities' journal
// settings, and the run itself on the database. Each check that refuses shows its message;
// a failed query shows "File Error" and counts as a refusal, so that nothing is sent on a
// check that could not be made. Uses the calling thread's buffers and pass-through.

#include "platform/core/FieldTypes.h"

namespace torva {

// The current period in the PXPeriod buffer; false when there is none.
bool ReadCurrentPeriod();
// Every currency the open items need has a rate in the closing-rate period.
bool ClosingRatesComplete(core::LONG closingRate);
// Every entity names the journal type and the batch of its unrealised exchange journals.
bool EntitySettingsComplete();
// The run for all entities in the current period, dated GLO:Date: the number of journals
// written. A failure stops the program.
core::LONG RunUnrealisedExchange();

}  // namespace torva

#pragma once
// Pieces of SQL the guards of the AP documents share, each naming a header row by its
// trigger reference (NEW or OLD) and using the names in braces of SqlText. Stateless.

#include <initializer_list>
#include <string>

#include "server/drivers/Connection.h"
#include "server/drivers/TriggerDefinition.h"

namespace server::guards {

// The row's period is closed for AP (its AP_Status is not 0).
std::string PeriodClosed(const std::string& row);
// One of the columns differs between OLD and NEW.
std::string AnyChanged(std::initializer_list<const char*> columns);
// The company posts with journals (QEV_AP_PostWithoutJurnal is 0).
std::string KeepsJournals();
// The journal that books the header row exists.
std::string JournalExists(const std::string& row);
// The row's number, for messages.
std::string NumberOf(const std::string& row);

// A guard's steps, written with names in braces: refuse the write with the message (an
// SQL expression) when the condition holds; run a statement.
TriggerStep Refusal(const Connection& db, const std::string& condition,
                    const std::string& message);
TriggerStep Statement(const Connection& db, const std::string& sql);

}  // namespace server::guards

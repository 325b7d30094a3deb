#pragma once
// What the routines that create AP documents need of the transaction types and periods:
// the next document number of a type in a period, drawn from the type's counter as the
// module's own numbering draws it (the type, the sequence set of its method, the counter
// zero-filled to the type's length), and the refusal of a write into a closed period.
// Stateless; each call uses the caller's connection inside its transaction.

#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::tax {

// The type's next number in the period; a failure when the type is unknown, numbers by
// hand, or its number would not fit a document.
core::Result<std::string> NextDocumentNumber(Connection& db, const std::string& type,
                                             long long period);

// The type's next `count` numbers in the period, drawn at once (as many draws one after
// the other would give); refused as a whole when the last would not fit.
core::Result<std::vector<std::string>> NextDocumentNumbers(Connection& db, const std::string& type,
                                                           long long period, long long count);

// The same for a transaction type of the cash module (CATrType), whose codes and counters
// share one name space with the AP types.
core::Result<std::string> NextCashDocumentNumber(Connection& db, const std::string& type,
                                                 long long period);
core::Result<std::vector<std::string>> NextCashDocumentNumbers(Connection& db,
                                                               const std::string& type,
                                                               long long period, long long count);

// A failure ("Period p is closed") when AP or the ledger has closed the period or it does
// not exist; nothing otherwise.
Status RefuseClosedPeriod(Connection& db, long long period);

}  // namespace server::tax

#pragma once
// Keeps APBalance, the suppliers' period balances in the home currency, as the journal
// writer books: each line of a document's journal adds to the row (supplier, period,
// entity) of its document, and removing the journal subtracts the same.
//   the AP line, by kind: 1 Purchase, 2 Purch_Return, 12 Payment, 32 DB_Adjust,
//                         11 CR_Adjust (each as a positive amount)
//   TAX lines: VAT_CR for kinds 1 and 11, VAT_DB for kinds 2, 32 and 12
// The other lines leave it alone. Amounts are added exactly (Decimal), so that a
// posting and its unposting leave the row as it was. Works through the caller's
// connection, inside its transaction.

#include <vector>

#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/JournalStore.h"
#include "server/routines/ledger/LedgerDocument.h"

namespace server {

// `sign` is +1 when the journal is written, -1 when it is removed.
Status AddToSupplierBalance(Connection& connection, const LedgerDocument& document,
                            const std::vector<JournalLine>& lines, int sign);
// Adds the journals of several documents being written, as AddToSupplierBalance would one
// after another, in a few statements for all their rows.
Status AddAllToSupplierBalances(Connection& connection, const std::vector<JournalEntry>& journals);

}  // namespace server

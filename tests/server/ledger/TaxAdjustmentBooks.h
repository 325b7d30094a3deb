#pragma once
// The small books of the tax adjustment tests, over the ledger's books: two numbered
// adjustment types (TCN credits, TDN debits, counters of four digits per period), and
// posted documents of period 2 with ten dollars of tax (rupiah for PI-HOME), each with a
// tax rate period: PI-ROSE and PR-RET (a return) at period 3, where a dollar is 25 rupiah
// more than at period 2; PI-FELL at period 1, 25 rupiah less; PI-PAID1 and PI-PAID2 at
// period 3, each half paid by the payment :S1-8; PI-SAME at period 2; PI-HOME in the home
// currency. Every document's tax invoice is dated 20 February 2026. Uses the given
// connection (and the pass-through of the calling thread, which must be the same
// database); not thread-safe.

#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"

namespace ledgertest {

server::Status WriteTaxAdjustmentBooks(server::Connection& db);

}  // namespace ledgertest

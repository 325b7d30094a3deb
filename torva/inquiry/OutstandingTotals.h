#pragma once
// The three totals under the outstanding list, as the server's aggregates over the
// statement's movements (vAPMov): the outstanding payments (payments, debit adjustments,
// returns), the outstanding invoices (invoices, credit adjustments) and the total
// outstanding of one currency basis, up to a period, for one supplier and entity. Plain
// functions; thread-safe.

#include <array>
#include <string>

#include "platform/core/FieldTypes.h"

namespace torva {

struct OutstandingScope {
  std::string supplier;
  core::LONG period = 0;  // every period up to this one
  std::string entity;
};

// The queries of the tab's basis (1 document currency, 2 GLO:CCY1, 3 GLO:CCY2), in the
// order they are sent: payment, invoice, total outstanding.
std::array<std::string, 3> OutstandingTotalQueries(const OutstandingScope& scope, int tab);

// The list's filter: the supplier's open lines of the entity up to the period; with
// picturePrice 4 a line open in any basis, else one open in all three at two places.
std::string OutstandingLineFilter(const OutstandingScope& scope, core::SHORT picturePrice);

}  // namespace torva

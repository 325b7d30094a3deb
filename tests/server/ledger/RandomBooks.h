#pragma once
// Random books for the property tests of the ledger and of what shows it: amounts with
// the places a currency takes, and documents of every kind, supplier, currency, period
// and rate period of the small books (LedgerBooks), with lines, taxes and cost-centre
// splits that add up to the document. RapidCheck generators; use inside a property.

#include <rapidcheck.h>

#include <ostream>

#include "tests/server/ledger/LedgerBooks.h"

namespace ledgertest {

// How a counterexample shows a document.
void showValue(const TestDocument& d, std::ostream& out);

// An amount with up to `digits` whole digits and `places` decimals.
rc::Gen<Decimal> Amounts(int digits, int places);

// A document numbered sys: kind 1 twice as often as each other kind, suppliers SUP1 and
// SUP2, currencies IDR, USD and EUR, mostly period 2 (rate period its own, sometimes 3 or
// the missing 9).
rc::Gen<TestDocument> Documents(long long sys);

}  // namespace ledgertest

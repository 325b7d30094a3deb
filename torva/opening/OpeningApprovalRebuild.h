#pragma once
// The approval rows of an opening document (an opening invoice or payment) are built by
// the database for the document's type and its net amount in the home currency GLO:CCY1.
// The forms send the rebuild once the header is stored; this gives them the amount and
// the statement. Reads the thread's PXXRate buffer and uses its pass-through.

#include <optional>

#include "platform/core/Decimal.h"
#include "platform/quarn/records/RP.h"

namespace torva {

// The net amount in GLO:CCY1: as it stands for a document in GLO:CCY1, otherwise converted
// at its currency's rate in its own rate period to four places. Nothing when that period
// has no rate for the currency.
std::optional<core::Decimal> OpeningHomeAmount(const quarn::RPTransHdr& document);

// "Commercial Currency Rate for Exchange Rate Period = n had not been set", the refusal a
// form gives when OpeningHomeAmount has nothing.
void ShowMissingCurrencyRate(core::LONG ratePeriod);

// Sends the rebuild of the document's approval rows for its home amount. A failed
// statement shows the driver's message titled "File Error" and is not retried; the
// caller goes on either way.
void RebuildOpeningApprovals(const quarn::RPTransHdr& document, const core::Decimal& homeAmount);

}  // namespace torva

#pragma once
// The inventory adjustments-in that carry a purchase invoice's shipping cost to the
// receivings that bear it. The header's guards queue the work whenever the invoice's
// Approved changes; at the end of the writing transaction an approved invoice gets one
// unposted adjustment-in per receiving (Transcode 5, TRManualRef '*RP Shipping Cost',
// TRManualRef2 the invoice's number), its lines the receiving's normal lines with their
// share of the cost, unless it has adjustments that are not void already; an invoice
// that is no longer approved has its unposted ones voided (posted ones stay: the
// inventory has booked them). A failure fails the writing transaction.

#include <string_view>

namespace server::shipping {

// The follow-up kind the header's guards queue (Target unused).
inline constexpr std::string_view kShippingCostFollowUp = "SHIPCOST";

// The reference that tells the adjustments of shipping cost apart.
inline constexpr std::string_view kShippingCostReference = "*RP Shipping Cost";

}  // namespace server::shipping

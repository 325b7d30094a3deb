#pragma once
// The limit of the payment run's rounding: what a payment may pay above the lines it pays
// (its rounding) is written off only within every ticked limit of the AP rounding
// write-off (APFix_UseAmt with APFix_LimitAmt, the rounding's home amount at the payment's
// rate period; APFix_UsePct with APFix_LimitPct, its share of those lines' total in the
// payment currency); with no limit ticked no rounding is within. Also the database
// function AP_CheckPaymentRunRounding(site, sys, 'kind', P, ccy, r, type, supp), 0 within
// the limits and 1 beyond. Stateless; uses the caller's connection.

#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/payrun/PaymentRun.h"

namespace server::payrun {

struct RoundingQuestion {
  long long ratePeriod = 0;
  std::string currency;  // of the payment
  core::Decimal rounding;
};

// The lines of the run that one payment of a kind pays: the payable lines of the kind and
// cash-module transaction type and, for a check, of its supplier.
std::vector<PayableLine> LinesPaidTogether(const std::vector<PayableLine>& payable, int kind,
                                           const std::string& trType, const std::string& supplier);

// The rounding lies within the limits for a payment of those lines.
core::Result<bool> RoundingWithinLimits(Connection& db, const RoundingQuestion& question,
                                        const std::vector<PayableLine>& lines);

}  // namespace server::payrun

/*
 * Values one allocation amount in both home currencies, at each document's own rate and at the
 * rate it is carried at in the effective period. BookAllocation settles the two carrying rates
 * first, then makes four conversions through ConvertToHome and groups them by currency. Nothing is
 * written, and the first failure ends the work.
 */
#include "server/routines/allocation/AllocationBooking.h"

#include "server/routines/ledger/DocumentJournal.h"

namespace server {
namespace {

using core::Decimal;

// The rate period a side is carried at in period E.
core::Result<long long> CarryingRatePeriod(PostingBooks& books, const AllocationSide& side,
                                           long long effectivePeriod) {
  using R = core::Result<long long>;
  // With E = 15, a document of period 15 keeps its own rate, and one of period 12 takes the
  // closing rate of period 14.
  if (side.periodID >= effectivePeriod) return R(side.xrPeriod);
  auto previous = books.Period(effectivePeriod - 1);
  if (!previous) return R::Failure(previous.Error());
  // A period that does not exist and one whose closing rate is 0 are refused alike, rather than
  // falling back to the document's own rate.
  if (!*previous || (*previous)->closingRateID == 0) {
    return R::Failure("There is no closing rate in period " + std::to_string(effectivePeriod - 1) +
                      " for correct calculation of unrealized forex reversal");
  }
  // The closing rate's ID serves as a rate period, interchangeable with xrPeriod in the
  // conversions.
  return R((*previous)->closingRateID);
}

}  // namespace

// The error of the conversion is replaced by one that names the currency: the amount's own when
// the first conversion fails, the second home currency when the second does.
core::Result<HomeConversion> ConvertToHome(Money& money, const Decimal& amount, const std::string& currency,
                                long long ratePeriod) {
  using R = core::Result<HomeConversion>;
  auto first = money.ToFirst(amount, currency, static_cast<long>(ratePeriod));
  if (!first) return R::Failure(MissingRate(currency, ratePeriod));
  auto second = money.ToSecond(amount, currency, static_cast<long>(ratePeriod));
  if (!second) return R::Failure(MissingRate(money.Currencies().second, ratePeriod));
  return R(HomeConversion{*first, *second});
}

// Take an amount of 100, an invoice rate of 10, a payer rate of 12 and a carrying rate of 11 for
// both: the amounts are 1000, 1200, 1100 and 1100, so Realised is 200 and Reversal is -200.
core::Result<AllocationBooking> BookAllocation(PostingBooks& books, const Decimal& amount,
                                               const AllocationSide& invoice,
                                               const AllocationSide& payer,
                                               long long effectivePeriod) {
  using R = core::Result<AllocationBooking>;
  auto invoiceCarry = CarryingRatePeriod(books, invoice, effectivePeriod);
  if (!invoiceCarry) return R::Failure(invoiceCarry.Error());
  auto payerCarry = CarryingRatePeriod(books, payer, effectivePeriod);
  if (!payerCarry) return R::Failure(payerCarry.Error());
  Money& money = books.Conversions();
  auto invHome = ConvertToHome(money, amount, invoice.currencyID, invoice.xrPeriod);
  if (!invHome) return R::Failure(invHome.Error());
  auto payHome = ConvertToHome(money, amount, payer.currencyID, payer.xrPeriod);
  if (!payHome) return R::Failure(payHome.Error());
  auto invCarry = ConvertToHome(money, amount, invoice.currencyID, *invoiceCarry);
  if (!invCarry) return R::Failure(invCarry.Error());
  auto payCarry = ConvertToHome(money, amount, payer.currencyID, *payerCarry);
  if (!payCarry) return R::Failure(payCarry.Error());
  AllocationBooking booking;
  booking.periodID = effectivePeriod;
  // The order is that of the fields of HomeAmounts; swapping invoice and payer would turn the sign
  // of both differences.
  booking.first = {invHome->first, payHome->first, invCarry->first, payCarry->first};
  booking.second = {invHome->second, payHome->second, invCarry->second, payCarry->second};
  return R(booking);
}

}  // namespace server

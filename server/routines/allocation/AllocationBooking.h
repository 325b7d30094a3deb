#pragma once
// What an allocation books in the home currencies. An allocation of amount A (in the one
// currency of both its documents) by a payer P to an invoice I, booked in the effective
// period E, has per home currency b (1, 2):
//   InvHome_b  = conv_b(A) at I's rate,     PayHome_b  = conv_b(A) at P's rate,
//   InvCarry_b = conv_b(A) at I's carrying rate in E, PayCarry_b likewise for P,
// where a document's carrying rate in E is the closing rate of E - 1 when the document
// is of an earlier period, else its own rate. The realised difference is
// FX = PayHome - InvHome (a credit to the payables when positive is a loss), and the
// reversal of the unrealised differences booked on both sides is
// REV = (PayCarry - PayHome) - (InvCarry - InvHome); so FX + REV = PayCarry - InvCarry.
// Plain value types and a function of the books; belongs to the thread of its books.

#include <string>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/routines/ledger/PostingBooks.h"

namespace server {

// One side of an allocation as its booking needs it.
struct AllocationSide {
  std::string trNo;
  std::string currencyID;
  long long periodID = 0;
  long long xrPeriod = 0;
};

struct HomeAmounts {
  core::Decimal invHome;
  core::Decimal payHome;
  core::Decimal invCarry;
  core::Decimal payCarry;

  core::Decimal Realised() const { return payHome - invHome; }
  core::Decimal Reversal() const { return (payCarry - payHome) - (invCarry - invHome); }
};

struct AllocationBooking {
  long long periodID = 0;  // the effective period E
  HomeAmounts first;       // b = 1, the home currency
  HomeAmounts second;      // b = 2, the second currency
};

// An amount in both home currencies (conv1, conv2) at a rate period.
struct HomeConversion {
  core::Decimal first;
  core::Decimal second;
};
// Refuses a missing rate.
core::Result<HomeConversion> ConvertToHome(Money& money, const core::Decimal& amount,
                                           const std::string& currency, long long ratePeriod);

// Refuses a missing rate, and a missing closing rate of E - 1 where a side needs it.
core::Result<AllocationBooking> BookAllocation(PostingBooks& books, const core::Decimal& amount,
                                               const AllocationSide& invoice,
                                               const AllocationSide& payer,
                                               long long effectivePeriod);

}  // namespace server

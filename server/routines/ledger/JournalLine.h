#pragma once
// A line of a document's journal as the journal writer makes it: what it is in the
// posting (its role), the account, the supplier, and its signed amount (a debit is
// positive) in the document currency and the two home currencies, with the cost-centre
// split of a contra line. Plain value types.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Decimal.h"

namespace server {

// The roles of journal lines, as GLTRDtl.Role keeps them.
namespace role {
inline constexpr std::string_view kPayable = "AP";
inline constexpr std::string_view kExpense = "EXP";
inline constexpr std::string_view kTax = "TAX";
inline constexpr std::string_view kContra = "CONTRA";
inline constexpr std::string_view kClearing = "CTR";
inline constexpr std::string_view kRemainder = "ERR";
}  // namespace role

struct JournalCostCentre {
  long long ccNo = 0;
  std::string ccID;
  core::Decimal amount;
  core::Decimal amount1;
  core::Decimal amount2;
};

struct JournalLine {
  std::string role;
  long long coaid = 0;
  std::string suppID;
  core::Decimal amount;   // the document currency
  core::Decimal amount1;  // CCY1
  core::Decimal amount2;  // CCY2
  std::vector<JournalCostCentre> costCentres;
};

}  // namespace server

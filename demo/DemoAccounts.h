#pragma once
// The chart of accounts every demo entity keeps, and the COAID of an account in an
// entity's chart: the entity's first number plus the account's place in the chart.
// Constants only.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "demo/DemoFacts.h"
#include "platform/core/FieldTypes.h"

namespace demo {

struct DemoAccount {
  std::string_view code;
  std::string_view description;
  char type;                       // 'A' asset, 'L' liability, 'E' expense, 'I' income
  std::string_view fixedCurrency;  // the only currency the account takes, or empty
  int systemKind = 0;              // kAPSystemAccount, or 0 for an ordinary account
};

// The system-account kind of the accounts the AP G/L groups post to.
inline constexpr int kAPSystemAccount = 3;

inline constexpr std::array<DemoAccount, 16> kChartOfAccounts{{
    {"1-1100", "Cash on hand", 'A', ""},
    {"1-1200", "Bank BCA (IDR)", 'A', ""},
    {"1-1210", "Bank Mandiri (USD)", 'A', "USD"},
    {"1-1500", "Input VAT", 'A', "", kAPSystemAccount},
    {"1-1600", "Advances to suppliers", 'A', "", kAPSystemAccount},
    {"1-1700", "Inventory", 'A', ""},
    {"2-1100", "Trade payables (IDR)", 'L', "", kAPSystemAccount},
    {"2-1110", "Trade payables (USD)", 'L', "USD", kAPSystemAccount},
    {"2-1200", "Goods received not invoiced", 'L', "", kAPSystemAccount},
    {"5-1000", "Purchases", 'E', ""},
    {"6-1100", "Office supplies", 'E', ""},
    {"6-1200", "Freight in", 'E', ""},
    {"7-1100", "Realised exchange gain/loss", 'I', "", kAPSystemAccount},
    {"7-1200", "Unrealised exchange gain/loss", 'I', "", kAPSystemAccount},
    {"7-9000", "Rounding differences", 'E', ""},
    {"9-9999", "System error suspense", 'L', ""},
}};

inline constexpr std::string_view kRoundingAccount = "7-9000";
inline constexpr std::string_view kSystemErrorAccount = "9-9999";

inline core::LONG AccountID(const DemoEntity& entity, std::string_view code) {
  for (size_t i = 0; i < kChartOfAccounts.size(); ++i) {
    if (kChartOfAccounts[i].code == code) return entity.firstAccount + static_cast<core::LONG>(i);
  }
  throw std::logic_error("the demo chart has no account " + std::string(code));
}

}  // namespace demo

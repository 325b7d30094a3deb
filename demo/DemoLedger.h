#pragma once
// How the demo company books its AP documents: the AP journal type, the ledger batches
// with the logins that post into them, the accounts of the item groups, and the approval
// set of its purchase invoices with its amount bands and approvers. Constants only.

#include <array>
#include <string_view>

namespace demo {

inline constexpr std::string_view kAPJournalType = "APJ";
// The journal type of the period end's unrealised exchange journals.
inline constexpr std::string_view kUnrealisedJournalType = "UFXJ";
inline constexpr std::string_view kPostingBatch = "APPOST";
inline constexpr std::string_view kSystemBatch = "APSYS";

// The temporary account of goods received not invoiced (DemoAccounts.h).
inline constexpr std::string_view kClearingAccount = "2-1200";

// The purchase account of an item group's items in the entities the group is set up
// for; the temporary account of goods received not invoiced is the clearing account.
struct DemoItemGroupAccount {
  std::string_view group;
  std::string_view account;
};

inline constexpr std::array<DemoItemGroupAccount, 5> kItemGroupAccounts{{
    {"STOCK", "1-1700"},
    {"SUPPLY", "6-1100"},
    {"SERVICE", "6-1100"},
    {"FREIGHT", "6-1200"},
    {"ADVANCE", "1-1600"},
}};

// The approval set of the purchase invoice types: small invoices need no approval (their
// band has no approvers), larger ones the administrator's, the largest the clerk's and
// then the administrator's, in that order.
inline constexpr std::string_view kPurchaseApprovalSet = "PURCHASE";

struct DemoBand {
  long long fromAmount;
  long long toAmount;  // 0: no upper bound
  bool sequential;
  std::array<std::string_view, 2> approvers;  // in order; empty names are none
};

inline constexpr std::array<DemoBand, 3> kPurchaseBands{{
    {0, 25'000'000, false, {"", ""}},
    {25'000'000, 100'000'000, false, {"ADMIN", ""}},
    {100'000'000, 0, true, {"CLERK", "ADMIN"}},
}};

}  // namespace demo

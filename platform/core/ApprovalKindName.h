#pragma once
// The name of a document kind as the approval checks name it, in the rows that say which
// header analysis fields a kind requires (PXHeaderTransaction.Transcode): "Purchase
// Invoice", "Purchase Return Invoice", "AP Credit Adjustment", "AP Debit Adjustment";
// empty for a payment and any other kind. The pending list's Approve and the database's
// Approve All read the same rows by it. Stateless.

#include <string_view>

namespace core {

inline std::string_view ApprovalKindName(long long transCode) {
  struct Named {
    long long transCode;
    std::string_view name;
  };
  static constexpr Named kNames[] = {{1, "Purchase Invoice"},
                                     {2, "Purchase Return Invoice"},
                                     {11, "AP Credit Adjustment"},
                                     {32, "AP Debit Adjustment"}};
  for (const Named& named : kNames) {
    if (named.transCode == transCode) return named.name;
  }
  return {};
}

}  // namespace core

#pragma once
// Record layouts of the projects module's tables that the module reads (its transaction
// types) and this thread's record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// A transaction type of the projects module; its codes share one name space with the AP
// and AR types.
struct PRTrType {
  static constexpr std::string_view kTable = "PRTrType";
  static constexpr std::string_view kPrefix = "PRT";

  core::CSTRING<6> TrType;
  core::CSTRING<41> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TrType"}); }
};

PRTrType& PRT();

}  // namespace quarn

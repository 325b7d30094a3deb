#pragma once
// Record layouts of the cash and bank module's tables that the module reads (its
// transaction types and contra-account lists) and this thread's record buffers of them.
// Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// A transaction type of the cash and bank module; its codes share one name space with
// the AP and AR types.
struct CATrType {
  static constexpr std::string_view kTable = "CATrType";
  static constexpr std::string_view kPrefix = "CAT";

  core::CSTRING<6> TrType;
  core::CSTRING<41> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TrType"}); }
};

// A contra-account list of the cash and bank module, with the AP and AR system types
// that pay through it.
struct CAContraAccList {
  static constexpr std::string_view kTable = "CAContraAccList";
  static constexpr std::string_view kPrefix = "CAC5";

  core::CSTRING<11> ListID;
  core::CSTRING<51> Description;
  core::CSTRING<6> AP_TypeID;
  core::CSTRING<6> AR_TypeID;

  template <typename V>
  void Fields(V& v) {
    v.Field("ListID", ListID);
    v.Field("Description", Description);
    v.Field("AP_TypeID", AP_TypeID);
    v.Field("AR_TypeID", AR_TypeID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ListID"}); }
};

CATrType& CAT();
CAContraAccList& CAC5();

// A bank of the cash module's bank list.
struct CABANKS {
  static constexpr std::string_view kTable = "CABANKS";
  static constexpr std::string_view kPrefix = "CAB";

  core::CSTRING<11> BankID;
  core::CSTRING<41> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("BankID", BankID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"BankID"}); }
};

CABANKS& CAB();

}  // namespace quarn

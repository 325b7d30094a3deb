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

// A cheque the cash module has issued, in the home currency; cleared once the bank has
// paid it. SupplierID names the supplier a cheque to a supplier is written to.
struct CACHECKS {
  static constexpr std::string_view kTable = "CACHECKS";
  static constexpr std::string_view kPrefix = "CAC2";

  core::CSTRING<16> ChkNo;
  core::LONG COAID = 0;  // the bank account it is drawn on
  core::CSTRING<11> SupplierID;
  core::DATE Effective;
  core::PDECIMAL<19, 4> Amount1;
  core::SHORT Cleared = 0;  // 1: paid by the bank

  template <typename V>
  void Fields(V& v) {
    v.Field("ChkNo", ChkNo);
    v.Field("COAID", COAID);
    v.Field("SupplierID", SupplierID);
    v.Field("Effective", Effective);
    v.Field("Amount1", Amount1);
    v.Field("Cleared", Cleared);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ChkNo"}); }
};

// The cheques to suppliers that the bank has not paid yet.
struct vCACheckHistoryAPOtd {
  static constexpr std::string_view kTable = "vCACheckHistoryAPOtd";
  static constexpr std::string_view kPrefix = "vCH1";
  static constexpr bool kView = true;

  core::CSTRING<16> ChkNo;
  core::DATE Effective;
  core::PDECIMAL<19, 4> Amount1;
  core::CSTRING<11> SupplierID;

  template <typename V>
  void Fields(V& v) {
    v.Field("ChkNo", ChkNo);
    v.Field("Effective", Effective);
    v.Field("Amount1", Amount1);
    v.Field("SupplierID", SupplierID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK", {"ChkNo"}); }
};

CACHECKS& CAC2();
vCACheckHistoryAPOtd& vCH1();

}  // namespace quarn

#pragma once
// Record layouts of the cash and bank module's tables that the module reads (its
// transaction types, documents and contra-account lists) and this thread's record
// buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A transaction type of the cash and bank module; its codes share one name space with
// the AP and AR types.
struct CATrType {
  static constexpr std::string_view kTable = "CATrType";
  static constexpr std::string_view kPrefix = "CAT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
};

// A contra-account list of the cash and bank module, with the AP and AR system types
// that pay through it.
struct CAContraAccList {
  static constexpr std::string_view kTable = "CAContraAccList";
  static constexpr std::string_view kPrefix = "CAC5";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ListID, InKey("KEY1"));
  core::CSTRING<51> TORVA_FIELD(Description);
  core::CSTRING<6> TORVA_FIELD(AP_TypeID);
  core::CSTRING<6> TORVA_FIELD(AR_TypeID);
};

// A document of the cash and bank module (its header), as the AP side reads it: the
// allocations a cash or bank document makes name it by SiteID and CATRSys; Kind is its
// kind as a digit '1' to '8', TRType its transaction type.
struct CATRHdr {
  static constexpr std::string_view kTable = "CATRHdr";
  static constexpr std::string_view kPrefix = "CAH";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("TRNo_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(CATRSys, InKey("KEY1"));
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("TRNo_"));
  core::CSTRING<6> TORVA_FIELD(TRType);
  core::CSTRING<2> TORVA_FIELD(Kind);
  core::BYTE TORVA_FIELD(Void_);
  core::LONG TORVA_FIELD(PeriodID);
};

// A bank of the cash module's bank list.
struct CABANKS {
  static constexpr std::string_view kTable = "CABANKS";
  static constexpr std::string_view kPrefix = "CAB";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(BankID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
};

// A cheque the cash module has issued, in the home currency; cleared once the bank has
// paid it. SupplierID names the supplier a cheque to a supplier is written to.
struct CACHECKS {
  static constexpr std::string_view kTable = "CACHECKS";
  static constexpr std::string_view kPrefix = "CAC2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<16> TORVA_FIELD(ChkNo, InKey("KEY1"));
  core::LONG TORVA_FIELD(COAID);  // the bank account it is drawn on
  core::CSTRING<11> TORVA_FIELD(SupplierID);
  core::DATE TORVA_FIELD(Effective);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount1);
  core::SHORT TORVA_FIELD(Cleared);  // 1: paid by the bank
};

// The cheques to suppliers that the bank has not paid yet.
struct vCACheckHistoryAPOtd {
  static constexpr std::string_view kTable = "vCACheckHistoryAPOtd";
  static constexpr std::string_view kPrefix = "vCH1";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<16> TORVA_FIELD(ChkNo, InKey("PK"));
  core::DATE TORVA_FIELD(Effective);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount1);
  core::CSTRING<11> TORVA_FIELD(SupplierID);
};

// The CA files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_CA_FILES(X)                     \
  X("CATRTYPE", CAT, CATrType)                \
  X("CACONTRAACCLIST", CAC5, CAContraAccList) \
  X("CATRHDR", CAH, CATRHdr)                  \
  X("CABANKS", CAB, CABANKS)                  \
  X("CACHECKS", CAC2, CACHECKS)               \
  X("VCACHECKHISTORYAPOTD", vCH1, vCACheckHistoryAPOtd)

QUARN_CA_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

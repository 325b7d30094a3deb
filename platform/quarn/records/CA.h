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
// the AP and AR types. DocType is the kind of its documents ('2' cash disbursement, '4'
// bank disbursement, '8' issued check); COAID its cash or bank account, XRType the rate
// type its documents take their rate period from; Numbering and CL number its documents
// as the AP types number theirs ('1' by hand).
struct CATrType {
  static constexpr std::string_view kTable = "CATrType";
  static constexpr std::string_view kPrefix = "CAT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::CSTRING<2> TORVA_FIELD(DocType);
  core::SHORT TORVA_FIELD(system_);
  core::CSTRING<2> TORVA_FIELD(Numbering);
  core::SHORT TORVA_FIELD(CL);
  core::LONG TORVA_FIELD(COAID);
  core::STRING<5> TORVA_FIELD(XRType);
};

// A login allowed to use a cash-module transaction type.
struct CATRTypeUsers {
  static constexpr std::string_view kTable = "CATRTypeUsers";
  static constexpr std::string_view kPrefix = "CATU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("KEY1"));
  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("KEY1"));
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
  core::LONG TORVA_FIELD(COAID);  // the list's G/L account
  core::SHORT TORVA_FIELD(ConnType);  // 1 pays documents of a module, 0 takes differences
  core::SHORT TORVA_FIELD(PmtAlloc_);  // 1: its payments allocate documents
  core::SHORT TORVA_FIELD(Blocked_);
};

// A document of the cash and bank module (its header), as the AP side reads it: the
// allocations a cash or bank document makes name it by SiteID and CATRSys; Kind is its
// kind as a digit '1' to '8', TRType its transaction type. A disbursement the payment run
// makes pays one supplier (SuppID) in the currency of its account (Amount, at the rate
// period XRPeriod), its difference to the lines it pays (Rounding) on the contra-account
// list RoundListID; a check also carries its number, bank and account, and effective date.
// Its lines are the run's lines it pays, numbered 1 ... n (the allocations' CA_DetSys).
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
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::DATE TORVA_FIELD(TRDate);
  core::LONG TORVA_FIELD(XRPeriod);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::PDECIMAL<19, 4> TORVA_FIELD(Rounding);
  core::CSTRING<11> TORVA_FIELD(RoundListID);
  core::CSTRING<16> TORVA_FIELD(ChkNo);
  core::CSTRING<11> TORVA_FIELD(BankID);
  core::LONG TORVA_FIELD(BankCOAID);
  core::DATE TORVA_FIELD(Effective);
  core::CSTRING<13> TORVA_FIELD(Added_by);
};

// A cash or bank account of the cash module on its G/L account (COAID); CB_ 2 is a bank
// account, drawn on the bank BankID.
struct CACASHACCOUNTS {
  static constexpr std::string_view kTable = "CACASHACCOUNTS";
  static constexpr std::string_view kPrefix = "CAC3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(COAID, InKey("KEY1"));
  core::SHORT TORVA_FIELD(CB_);
  core::CSTRING<11> TORVA_FIELD(BankID);
  core::CSTRING<41> TORVA_FIELD(BankDescription);
};

// An entry of a bank account's check book; Status 0 while the check is unused, 1 once
// a check of that number was issued.
struct CA_CHECKBOOK {
  static constexpr std::string_view kTable = "CA_CHECKBOOK";
  static constexpr std::string_view kPrefix = "CACB";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::LONG TORVA_FIELD(COAID, InKey("KEY1"));
  core::CSTRING<16> TORVA_FIELD(CheckNo, InKey("KEY1"));
  core::BYTE TORVA_FIELD(Status);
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
  // The check in its own currency and the cash document that issued it.
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::CSTRING<11> TORVA_FIELD(BankID);
  core::CSTRING<11> TORVA_FIELD(SiteID);
  core::LONG TORVA_FIELD(CATRSys);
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
  X("CATRTYPEUSERS", CATU, CATRTypeUsers)     \
  X("CACASHACCOUNTS", CAC3, CACASHACCOUNTS)   \
  X("CA_CHECKBOOK", CACB, CA_CHECKBOOK)       \
  X("CACONTRAACCLIST", CAC5, CAContraAccList) \
  X("CATRHDR", CAH, CATRHdr)                  \
  X("CABANKS", CAB, CABANKS)                  \
  X("CACHECKS", CAC2, CACHECKS)               \
  X("VCACHECKHISTORYAPOTD", vCH1, vCACheckHistoryAPOtd)

QUARN_CA_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

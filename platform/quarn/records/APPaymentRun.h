#pragma once
// Record layouts of the payment run (a run's header, its sheet lines and what the
// database made from each line) and this thread's record buffers of them. Buffers belong
// to the calling thread.
//
// A run's state follows from its row and its lines: new (neither void nor confirmed, no
// line), sheet built (lines), confirmed (Confirm 1), void (void_ 1). The database keeps
// the rules of the states whatever writes the row: OrderNo is drawn when the row is
// added, a run is confirmed only while it is not void and has lines, voided only while
// not confirmed, unconfirmed only while nothing was paid from it, and deleted only while
// not confirmed, its lines going with it.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A payment run: the payment of the open instalments of one entity and site due by a
// date (CollectionDate plus DaysAhead). OrderNo, the run's number, is the database's:
// the entity, the payment date and a two-digit counter of the runs of that entity, site
// and date (01 to 99, void runs included).
struct APCollection {
  static constexpr std::string_view kTable = "APCollection";
  static constexpr std::string_view kPrefix = "APC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK").AutoNumbered(), Key("KEY_CollectionDate_Desc"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));  // given by the record layer when the run is added
  core::DATE TORVA_FIELD(CollectionDate, InKey("KEY_CollectionDate_Desc"));
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::LONG TORVA_FIELD(DaysAhead);
  core::SHORT TORVA_FIELD(void_);
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::CSTRING<201> TORVA_FIELD(Note);
  core::CSTRING<31> TORVA_FIELD(OrderNo);
  core::SHORT TORVA_FIELD(Confirm);
};

// A line of a run's sheet: one instalment (SchNo) of an invoice (InvoiceNo, its TrNo)
// proposed for payment, how it is paid (Type_: 1 Cash, 2 Bank, 3 AP Checks, 4 Return, 0
// not set; the cash-module type TRType and contra-account list ListID of the first
// three) and how much.
struct APCollectionDtl {
  static constexpr std::string_view kTable = "APCollectionDtl";
  static constexpr std::string_view kPrefix = "APCD";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("FK_APCOLLECTION"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"), InKey("FK_APCOLLECTION"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"), InKey("FK_APCOLLECTION"));
  core::CSTRING<16> TORVA_FIELD(InvoiceNo, InKey("PK"));
  core::CSTRING<51> TORVA_FIELD(Remarks);
  core::LONG TORVA_FIELD(SchNo, InKey("PK"));
  core::BYTE TORVA_FIELD(Type_);
  core::STRING<5> TORVA_FIELD(TRType);
  core::CSTRING<11> TORVA_FIELD(ListID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::BYTE TORVA_FIELD(Selected);
};

// What the database made from a run's line: the cash document and its line (CATRSys,
// CATRNo, CADetSys) with the AP payment (PmtTrNo, kind 12) of a Cash, Bank or AP Checks
// line, or the purchase return and its allocation (ReturnNo, ReturnPmtNo_) of a Return
// line, and the amount. Status 0 while it stands; any other value once the cash module
// has undone it. A line with a standing row is paid: no run pays it again.
struct APCollectionDtlHistory {
  static constexpr std::string_view kTable = "APCollectionDtlHistory";
  static constexpr std::string_view kPrefix = "APCH";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("FK_APCOLLECTION"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"), InKey("FK_APCOLLECTION"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"), InKey("FK_APCOLLECTION"));
  core::CSTRING<16> TORVA_FIELD(InvoiceNo, InKey("PK"));
  core::LONG TORVA_FIELD(SchNo, InKey("PK"));
  core::LONG TORVA_FIELD(HistNo, InKey("PK"));  // 1, 2 ... per line
  core::BYTE TORVA_FIELD(Type_);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::SHORT TORVA_FIELD(Status);
  core::LONG TORVA_FIELD(CATRSys);
  core::CSTRING<16> TORVA_FIELD(CATRNo);
  core::LONG TORVA_FIELD(CADetSys);
  core::CSTRING<16> TORVA_FIELD(PmtTrNo);
  core::CSTRING<16> TORVA_FIELD(ReturnNo);
  core::LONG TORVA_FIELD(ReturnPmtNo_);
  core::DATE TORVA_FIELD(TrDate);
  core::CSTRING<13> TORVA_FIELD(Added_by);
};

// A payable line of a run (the view VAPCollectionPayable): selected, an amount above 0,
// its instalment open (Discrepancy above 0) and not paid from the run already.
struct VAPCollectionPayable {
  static constexpr std::string_view kTable = "VAPCollectionPayable";
  static constexpr std::string_view kPrefix = "VAPP";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<16> TORVA_FIELD(InvoiceNo, InKey("PK"));
  core::LONG TORVA_FIELD(SchNo, InKey("PK"));
  core::BYTE TORVA_FIELD(Type_);
  core::STRING<5> TORVA_FIELD(TRType);
  core::CSTRING<11> TORVA_FIELD(ListID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
  core::CSTRING<11> TORVA_FIELD(InvSiteID);
  core::LONG TORVA_FIELD(InvSys);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<4> TORVA_FIELD(CurrencyID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy);
};

// The cash-module transaction types of a run's payable lines of each payment type.
struct VAPCollectionTrType {
  static constexpr std::string_view kTable = "VAPCollectionTrType";
  static constexpr std::string_view kPrefix = "VAP7";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::BYTE TORVA_FIELD(Type_, InKey("PK"));
  core::STRING<5> TORVA_FIELD(TRType, InKey("PK"));
};

// The suppliers with payable lines of a payment type in a run.
struct vAPCollectionSuppID {
  static constexpr std::string_view kTable = "vAPCollectionSuppID";
  static constexpr std::string_view kPrefix = "vAPS";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::BYTE TORVA_FIELD(Type_, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("PK"));
};

// The currencies of a supplier's payable Return lines in a run.
struct VPaymentRunCcyReturn {
  static constexpr std::string_view kTable = "VPaymentRunCcyReturn";
  static constexpr std::string_view kPrefix = "vPCR";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("CurrencyID_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(Sys, InKey("PK"));
  core::CSTRING<11> TORVA_FIELD(SuppID, InKey("PK"));
  core::STRING<3> TORVA_FIELD(CurrencyID, InKey("PK"), InKey("CurrencyID_"));
};

// The purchase returns of the ledger with what is allocated under their number and what
// is still open (Discrepancy).
struct VPaymentAllocated {
  static constexpr std::string_view kTable = "VPaymentAllocated";
  static constexpr std::string_view kPrefix = "vPay";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_TRNo"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::DATE TORVA_FIELD(TRDate);
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("FK_TRNo"));
  core::SHORT TORVA_FIELD(Transcode);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(AllocatedAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(Discrepancy);
};

// The payment run's files: each file's label, its buffer (named by the file's prefix) and
// its record.
#define QUARN_PAYMENT_RUN_FILES(X)           \
  X("APCOLLECTION", APC, APCollection)       \
  X("APCOLLECTIONDTL", APCD, APCollectionDtl) \
  X("APCOLLECTIONDTLHISTORY", APCH, APCollectionDtlHistory) \
  X("VAPCOLLECTIONPAYABLE", VAPP, VAPCollectionPayable)      \
  X("VAPCOLLECTIONTRTYPE", VAP7, VAPCollectionTrType)        \
  X("VAPCOLLECTIONSUPPID", vAPS, vAPCollectionSuppID)        \
  X("VPAYMENTRUNCCYRETURN", vPCR, VPaymentRunCcyReturn)      \
  X("VPAYMENTALLOCATED", vPay, VPaymentAllocated)

QUARN_PAYMENT_RUN_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

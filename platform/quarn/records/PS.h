#pragma once
// Record layouts of the purchasing module's tables that the module reads (purchase
// orders and their lines) and this thread's record buffers of them. Buffers belong to
// the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A purchase order of the purchasing module (TransCode 51), named by its number.
struct PSTransHdr {
  static constexpr std::string_view kTable = "PSTransHdr";
  static constexpr std::string_view kPrefix = "PST2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("TRNO_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("TRNO_"));
  core::DATE TORVA_FIELD(TrDate);
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::CSTRING<11> TORVA_FIELD(TOP_ID);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<11> TORVA_FIELD(ProjectID);
  core::BYTE TORVA_FIELD(Void_);
  core::CSTRING<26> TORVA_FIELD(TrManualRef2);
  // What an invoice of the order takes from it: its tax calculation, analysis fields and
  // the notes above and below its lines.
  core::CSTRING<2> TORVA_FIELD(TaxCalc);
  core::CSTRING<81> TORVA_FIELD(STRING1);
  core::CSTRING<81> TORVA_FIELD(STRING2);
  core::CSTRING<81> TORVA_FIELD(STRING3);
  core::CSTRING<81> TORVA_FIELD(STRING4);
  core::REAL TORVA_FIELD(NUMERIC1);
  core::DATE TORVA_FIELD(Date1);
  core::CSTRING<201> TORVA_FIELD(Note);
  core::CSTRING<201> TORVA_FIELD(FooterNote);
};

// A line of a purchase order: the item ordered in its unit, the price and discounts
// agreed, and the line's taxable amount.
struct PSTransDtl {
  static constexpr std::string_view kTable = "PSTransDtl";
  static constexpr std::string_view kPrefix = "PST";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY1"));
  core::CSTRING<31> TORVA_FIELD(ItemID);
  core::CSTRING<1001> TORVA_FIELD(Description);
  core::PDECIMAL<19, 4> TORVA_FIELD(QT);
  core::CSTRING<6> TORVA_FIELD(UnitID);
  core::PDECIMAL<19, 4> TORVA_FIELD(Qty);
  core::PDECIMAL<19, 4> TORVA_FIELD(QTY2);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnitPrice);
  core::SHORT TORVA_FIELD(DISCPCT_);
  core::DECIMAL<7, 4> TORVA_FIELD(DiscPct);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT2);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT3);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT4);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT5);
  core::PDECIMAL<19, 4> TORVA_FIELD(DiscAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(Taxable);
};

// The order lines still to be received (the database's view): each line of a non-void
// order document (TransCode 51 a purchase order) with its quantity in the item's
// calculation unit, what approved, non-void receivings of it brought, what is still
// outstanding (only lines with more than 0 appear) and the line's net amount pro rata to
// what is outstanding.
struct vSO_Outstanding {
  static constexpr std::string_view kTable = "vSO_Outstanding";
  static constexpr std::string_view kPrefix = "vSO";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("TRDate_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY1"));
  core::CSTRING<16> TORVA_FIELD(TRNo);
  core::DATE TORVA_FIELD(TRDate, InKey("TRDate_"));
  core::CSTRING<26> TORVA_FIELD(TRManualRef2);
  core::SHORT TORVA_FIELD(TransCode);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::CSTRING<11> TORVA_FIELD(SUPPID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmtOS);
  core::PDECIMAL<19, 4> TORVA_FIELD(QtyCalc);
  core::CSTRING<6> TORVA_FIELD(UnitCalc);
  core::PDECIMAL<19, 4> TORVA_FIELD(QtyShippedCalc);
  core::PDECIMAL<19, 4> TORVA_FIELD(QtyOutstandingCalc);
};

// A purchase order (TransCode 51, not void) whose every item is received in full by the
// approved receivings that name it, one row per order.
struct VSO_BATCH_SHIPPEDCOMPLETED {
  static constexpr std::string_view kTable = "VSO_BATCH_SHIPPEDCOMPLETED";
  static constexpr std::string_view kPrefix = "vSO3";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("Key_"));

  core::CSTRING<11> TORVA_FIELD(SiteID);
  core::LONG TORVA_FIELD(Sys);
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("Key_"));
  core::DATE TORVA_FIELD(TRDate);
  core::SHORT TORVA_FIELD(TransCode, InKey("Key_"));
  core::CSTRING<10> TORVA_FIELD(ProjectID, Nullable);
};

// A purchase order (TransCode 51, not void) with items still to receive, one row per
// order; NetAmt is the taxable amount of what is still to receive.
struct VSO_BATCH_OUTSTANDING {
  static constexpr std::string_view kTable = "VSO_BATCH_OUTSTANDING";
  static constexpr std::string_view kPrefix = "vSOB";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID);
  core::LONG TORVA_FIELD(Sys);
  core::CSTRING<16> TORVA_FIELD(TRNo, InKey("KEY1"));
  core::SHORT TORVA_FIELD(TransCode);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
};

// The PS files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_PS_FILES(X)           \
  X("PSTRANSHDR", PST2, PSTransHdr) \
  X("PSTRANSDTL", PST, PSTransDtl)  \
  X("VSO_OUTSTANDING", vSO, vSO_Outstanding) \
  X("VSO_BATCH_SHIPPEDCOMPLETED", vSO3, VSO_BATCH_SHIPPEDCOMPLETED) \
  X("VSO_BATCH_OUTSTANDING", vSOB, VSO_BATCH_OUTSTANDING)

QUARN_PS_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

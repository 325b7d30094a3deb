#pragma once
// Record layouts of the purchasing module's tables that the module reads (purchase
// orders and their lines) and this thread's record buffers of them. Buffers belong to
// the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// A purchase order of the purchasing module (TransCode 51), named by its number.
struct PSTransHdr {
  static constexpr std::string_view kTable = "PSTransHdr";
  static constexpr std::string_view kPrefix = "PST2";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::CSTRING<16> TrNo;
  core::DATE TrDate;
  core::SHORT TransCode = 0;
  core::CSTRING<11> EntityID;
  core::CSTRING<26> TrManualRef;
  core::CSTRING<11> TOP_ID;
  core::STRING<3> CurrencyID;
  core::CSTRING<11> SuppID;
  core::CSTRING<11> ProjectID;
  core::BYTE Void_ = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("TrNo", TrNo);
    v.Field("TrDate", TrDate);
    v.Field("TransCode", TransCode);
    v.Field("EntityID", EntityID);
    v.Field("TrManualRef", TrManualRef);
    v.Field("TOP_ID", TOP_ID);
    v.Field("CurrencyID", CurrencyID);
    v.Field("SuppID", SuppID);
    v.Field("ProjectID", ProjectID);
    v.Field("Void_", Void_);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"SiteID", "Sys"}).Key("TRNO_", {"TrNo"}); }
};

// A line of a purchase order: the item ordered in its unit, the price and discounts
// agreed, and the line's taxable amount.
struct PSTransDtl {
  static constexpr std::string_view kTable = "PSTransDtl";
  static constexpr std::string_view kPrefix = "PST";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::CSTRING<31> ItemID;
  core::CSTRING<1001> Description;
  core::PDECIMAL<19, 4> QT;
  core::CSTRING<6> UnitID;
  core::PDECIMAL<19, 4> Qty;
  core::PDECIMAL<19, 4> QTY2;
  core::PDECIMAL<19, 4> UnitPrice;
  core::SHORT DISCPCT_ = 0;
  core::DECIMAL<7, 4> DiscPct;
  core::PDECIMAL<19, 4> DISCPCT2;
  core::PDECIMAL<19, 4> DISCPCT3;
  core::PDECIMAL<19, 4> DISCPCT4;
  core::PDECIMAL<19, 4> DISCPCT5;
  core::PDECIMAL<19, 4> DiscAmt;
  core::PDECIMAL<19, 4> Taxable;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("ItemID", ItemID);
    v.Field("Description", Description);
    v.Field("QT", QT);
    v.Field("UnitID", UnitID);
    v.Field("Qty", Qty);
    v.Field("QTY2", QTY2);
    v.Field("UnitPrice", UnitPrice);
    v.Field("DISCPCT_", DISCPCT_);
    v.Field("DiscPct", DiscPct);
    v.Field("DISCPCT2", DISCPCT2);
    v.Field("DISCPCT3", DISCPCT3);
    v.Field("DISCPCT4", DISCPCT4);
    v.Field("DISCPCT5", DISCPCT5);
    v.Field("DiscAmt", DiscAmt);
    v.Field("Taxable", Taxable);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"SiteID", "Sys", "LineNo"}); }
};

PSTransHdr& PST2();
PSTransDtl& PST();

}  // namespace quarn

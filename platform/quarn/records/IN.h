#pragma once
// Record layouts of the inventory module's tables that the module reads (items, their
// G/L groups, units and unit sets, tax groups and their tax types, the inventory
// transactions that receivings are, and the item balances per location and period) and
// this thread's record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/LayoutOf.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// An item of the inventory module. Quantities are counted in UnitID of the item's unit
// set; the purchase price is for one PurchaseUnit in PurchaseCcy.
struct INItem {
  static constexpr std::string_view kTable = "INItem";
  static constexpr std::string_view kPrefix = "INI26";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("KEY2"));

  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("KEY1"));
  core::CSTRING<251> TORVA_FIELD(Description, InKey("KEY2"));
  core::SHORT TORVA_FIELD(ItemType);          // 3 = service or cost item
  core::BYTE TORVA_FIELD(Blocked, Nullable);  // not 0 = blocked; NULL counts as not blocked
  core::CSTRING<6> TORVA_FIELD(UnitSetID);
  core::CSTRING<6> TORVA_FIELD(UnitID);         // the calculation unit
  core::CSTRING<6> TORVA_FIELD(Unit2);          // the secondary unit; empty when the item has none
  core::CSTRING<6> TORVA_FIELD(DimensionUnit);  // the unit of an item measured by its dimensions
  core::CSTRING<6> TORVA_FIELD(PurchaseUnit);
  core::PDECIMAL<19, 4> TORVA_FIELD(PurchasePrice);
  core::STRING<3> TORVA_FIELD(PurchaseCcy);
  core::SHORT TORVA_FIELD(UseDimension);  // 1 = measured by dimensions
  core::SHORT TORVA_FIELD(PriceByQty2);   // 1 = priced by the secondary quantity
  core::SHORT TORVA_FIELD(QtyControl);
  core::CSTRING<11> TORVA_FIELD(GL_GroupID);
  core::CSTRING<11> TORVA_FIELD(Tax_GroupID);
  // The weight and the volume of one calculation unit (0: not entered), the bases a
  // shipping cost is spread by.
  core::PDECIMAL<19, 4> TORVA_FIELD(Weight);
  core::PDECIMAL<19, 4> TORVA_FIELD(Volume);
};

// The G/L group of items; X tells special items apart (1 advance, 4 shipping cost).
struct INGLGroup {
  static constexpr std::string_view kTable = "INGLGroup";
  static constexpr std::string_view kPrefix = "ING";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::SHORT TORVA_FIELD(X);
};

// A unit of measure.
struct INUnit {
  static constexpr std::string_view kTable = "INUnit";
  static constexpr std::string_view kPrefix = "INU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(UnitID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A set of units an item is counted in.
struct INUnitSet {
  static constexpr std::string_view kTable = "INUnitSet";
  static constexpr std::string_view kPrefix = "INU2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(UnitSetID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A unit of a unit set with its conversion factor: how many of the unit make one of the
// set's base unit (factor 1).
struct INUnitSetDtl {
  static constexpr std::string_view kTable = "INUnitSetDtl";
  static constexpr std::string_view kPrefix = "INU3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("FK3"));

  core::CSTRING<6> TORVA_FIELD(UnitSetID, InKey("FK3"));
  core::CSTRING<6> TORVA_FIELD(UnitID, InKey("FK3"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Factor);
};

// A tax group: the tax types an item or a supplier is taxed with.
struct INTaxGroup {
  static constexpr std::string_view kTable = "INTaxGroup";
  static constexpr std::string_view kPrefix = "INT3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
};

// A tax type of a tax group with its rate in percent.
struct INTaxDetail {
  static constexpr std::string_view kTable = "INTaxDetail";
  static constexpr std::string_view kPrefix = "INTX";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_INTAXDETAIL_REF_INTAXGROUP"));

  // The tax group.
  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"), InKey("FK_INTAXDETAIL_REF_INTAXGROUP"));
  core::CSTRING<11> TORVA_FIELD(TypeID, InKey("KEY1"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Rate);
};

// An inventory transaction header of the inventory module: a goods receiving is
// Transcode 1. Invoice lines name a receiving by its number.
struct INTransHdr {
  static constexpr std::string_view kTable = "INTransHdr";
  static constexpr std::string_view kPrefix = "INT4";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("TrNo_"), Key("TrDate_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(PeriodID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
  core::CSTRING<16> TORVA_FIELD(TrNo, InKey("TrNo_"));
  core::CSTRING<6> TORVA_FIELD(TRType);  // the inventory transaction type (PXTrType)
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::CSTRING<26> TORVA_FIELD(TrManualRef2);
  core::DATE TORVA_FIELD(TrDate, InKey("TrDate_"));
  core::SHORT TORVA_FIELD(Transcode);
  core::SHORT TORVA_FIELD(Approved);
  core::CSTRING<11> TORVA_FIELD(SuppID);
  core::CSTRING<16> TORVA_FIELD(InvoiceNo);  // the purchase invoice that bills the receiving
  core::SHORT TORVA_FIELD(Posted);           // 1 = posted by the inventory module
  core::CSTRING<11> TORVA_FIELD(TOP_ID);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::CSTRING<16> TORVA_FIELD(OrderNo);  // the purchase order it was received on
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::BYTE TORVA_FIELD(Void_);
  // How the goods' prices carry tax ('E' exclusive, 'I' inclusive, 'N' none) and the
  // project they were received for: the invoice that bills them takes both.
  core::CSTRING<2> TORVA_FIELD(TaxCalc);
  core::CSTRING<11> TORVA_FIELD(ProjectID);
};

// A line of an inventory transaction: the item received, its price and discounts, and
// the tax group it was received under (empty: the item's own).
struct INTransDtl {
  static constexpr std::string_view kTable = "INTransDtl";
  static constexpr std::string_view kPrefix = "INT5";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY1"));
  core::CSTRING<31> TORVA_FIELD(ItemID);
  core::CSTRING<2> TORVA_FIELD(LineType);  // 'N' normal, 'T' trailer
  core::PDECIMAL<19, 4> TORVA_FIELD(QT);
  core::CSTRING<6> TORVA_FIELD(UnitID);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnitPrice);
  core::SHORT TORVA_FIELD(DISCPCT_);
  core::DECIMAL<7, 4> TORVA_FIELD(DiscPct);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT2);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT3);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT4);
  core::PDECIMAL<19, 4> TORVA_FIELD(DISCPCT5);
  core::PDECIMAL<19, 4> TORVA_FIELD(DiscAmt);
  core::CSTRING<11> TORVA_FIELD(Tax_GroupID);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(GrossAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(TaxAmt);
  // The purchase-order line the goods were received on (OrderSys 0: none).
  core::CSTRING<11> TORVA_FIELD(OrderSiteID);
  core::LONG TORVA_FIELD(OrderSys);
  core::LONG TORVA_FIELD(OrderLineNo);
  core::CSTRING<11> TORVA_FIELD(LocationID);  // where the goods were put
  // On a purchase return (Transcode 2): the receiving line the goods are sent back from.
  core::CSTRING<16> TORVA_FIELD(ReceivingTrNo);
  core::LONG TORVA_FIELD(ReceivingLineNo);
};

// The quantities of an item at a location in one period, counted in the item's
// calculation unit.
struct INItemBalance {
  static constexpr std::string_view kTable = "INItemBalance";
  static constexpr std::string_view kPrefix = "INB";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(LocationID, InKey("KEY1"));
  core::LONG TORVA_FIELD(PeriodID, InKey("KEY1"));
  core::PDECIMAL<19, 4> TORVA_FIELD(BeginQty);
  core::PDECIMAL<19, 4> TORVA_FIELD(QtyIn);
  core::PDECIMAL<19, 4> TORVA_FIELD(QtyOut);
};

// The balance of an item at a location in one period (a view): what it began with plus
// what came in less what went out.
struct vINItemBalance {
  static constexpr std::string_view kTable = "vINItemBalance";
  static constexpr std::string_view kPrefix = "vINB";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(LocationID, InKey("KEY1"));
  core::LONG TORVA_FIELD(PeriodID, InKey("KEY1"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Balance);
};

// The inventory module's warehouses with their locations, the entities each item G/L
// group is set up for, and the contra-account lists released to the modules.

// A warehouse of one site and entity.
struct INWarehouse {
  static constexpr std::string_view kTable = "INWarehouse";
  static constexpr std::string_view kPrefix = "INW";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"));
  core::CSTRING<26> TORVA_FIELD(Description);
  core::CSTRING<101> TORVA_FIELD(Address);
  core::CSTRING<26> TORVA_FIELD(City);
  core::CSTRING<11> TORVA_FIELD(SiteID);
  core::CSTRING<11> TORVA_FIELD(EntityID);
};

// A location in a warehouse: where in it (building to bin), its capacity, and whether
// goods may no longer be put there.
struct INLocation {
  static constexpr std::string_view kTable = "INLocation";
  static constexpr std::string_view kPrefix = "INL";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_INLOCATION_REF_INWAREHOUSE"));

  core::CSTRING<11> TORVA_FIELD(LocationID, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(WarehouseID, InKey("FK_INLOCATION_REF_INWAREHOUSE"));
  core::CSTRING<51> TORVA_FIELD(Description);
  core::SHORT TORVA_FIELD(LocationType);
  core::CSTRING<11> TORVA_FIELD(Building);
  core::CSTRING<11> TORVA_FIELD(Hall);
  core::CSTRING<11> TORVA_FIELD(Aisle);
  core::CSTRING<11> TORVA_FIELD(Column_ID);
  core::CSTRING<11> TORVA_FIELD(Row_ID);
  core::CSTRING<11> TORVA_FIELD(Bin_ID);
  core::PDECIMAL<19, 4> TORVA_FIELD(CapacityM3);
  core::SHORT TORVA_FIELD(Blocked);
  core::SHORT TORVA_FIELD(
      QtyControl);  // 1: items under quantity control keep a fixed quantity here
  // 1: goods put here wait for their quality inspection before they may be invoiced.
  core::SHORT TORVA_FIELD(QA);
};

// An entity an item G/L group is set up for, with the accounts AP postings book its
// items' purchases and returns on (the Temp accounts for lines invoiced from a
// receiving); 0 leaves the supplier's AP G/L group to name the account.
struct INGLGroupDtl {
  static constexpr std::string_view kTable = "INGLGroupDtl";
  static constexpr std::string_view kPrefix = "ING2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ID, InKey("KEY1"));  // the group
  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1"));
  core::LONG TORVA_FIELD(PurchaseAcc);
  core::LONG TORVA_FIELD(PurchaseTempAcc);
  core::LONG TORVA_FIELD(PurchaseReturnAcc);
  core::LONG TORVA_FIELD(PurchaseReturnTempAcc);
};

// An entry of a contra-account list: an account of the ledger, and the modules that may
// use it (a text that names them, "AP" among them for the payables).
struct INRP_ContraAccList {
  static constexpr std::string_view kTable = "INRP_ContraAccList";
  static constexpr std::string_view kPrefix = "INRP";
  TORVA_RECORD();
  TORVA_KEYS(Primary("INRP_ContraAccList"), Key("FK_to_GLCOA"), Key("FK_to_GLCOA2"));

  core::CSTRING<11> TORVA_FIELD(ListID, InKey("INRP_ContraAccList"));
  core::LONG TORVA_FIELD(COAID, InKey("FK_to_GLCOA"));
  core::CSTRING<51> TORVA_FIELD(Description);
  core::CSTRING<101> TORVA_FIELD(Code, InKey("FK_to_GLCOA2"));
  core::CSTRING<51> TORVA_FIELD(Module_);
};

// A login that may take accounts from a contra-account list, where the company limits
// the adjustments' contra accounts by user.
struct INRP_CONTRAACCLISTUSERS {
  static constexpr std::string_view kTable = "INRP_CONTRAACCLISTUSERS";
  static constexpr std::string_view kPrefix = "INRU";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(ListID, InKey("KEY1"));
  core::CSTRING<13> TORVA_FIELD(LoginID, InKey("KEY1"));
};

// A price list of the inventory module: for purchases (SP "P") or for sales ("S"). The
// table and the view the database shows the other modules have the same fields.
struct PriceListFields {
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(PriceID, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
  core::STRING<1> TORVA_FIELD(SP);
};

struct INPriceMaster : PriceListFields {
  static constexpr std::string_view kTable = "INPriceMaster";
  static constexpr std::string_view kPrefix = "INPM";
};

// The shipping-cost set-up of an entity: the account that the shipping cost billed on
// purchase invoices is carried to the inventory by. An entity without a row has no
// shipping cost set up.
struct INShippingCost {
  static constexpr std::string_view kTable = "INShippingCost";
  static constexpr std::string_view kPrefix = "INSC";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(EntityID, InKey("KEY1"));
  core::LONG TORVA_FIELD(COAID);
  core::CSTRING<51> TORVA_FIELD(Description);
};

// The price lists as the database shows them to the other modules.
struct VINPRICEMASTER : PriceListFields {
  static constexpr std::string_view kTable = "VINPRICEMASTER";
  static constexpr std::string_view kPrefix = "vINP";
  static constexpr bool kView = true;
};

// The inventory transactions of every kind with their supplier (the database's view): the
// purchase history's headers, each with the AP document that bills it and its order.
struct vINTransHdrHistory {
  static constexpr std::string_view kTable = "vINTransHdrHistory";
  static constexpr std::string_view kPrefix = "vIN4";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("TrDate_"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::SHORT TORVA_FIELD(TransCode);
  core::CSTRING<16> TORVA_FIELD(TrNo);
  core::CSTRING<26> TORVA_FIELD(TrManualRef);
  core::DATE TORVA_FIELD(TrDate, InKey("TrDate_"));
  core::CSTRING<11> TORVA_FIELD(TOP_ID);
  core::STRING<3> TORVA_FIELD(CurrencyID);
  core::CSTRING<16> TORVA_FIELD(InvoiceNo);
  core::CSTRING<16> TORVA_FIELD(OrderNo);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::CSTRING<11> TORVA_FIELD(SUPPID);
};

// The lines of the inventory transactions (the database's view), as the purchase history
// shows them under their header.
struct vINTransDtlHistory {
  static constexpr std::string_view kTable = "vINTransDtlHistory";
  static constexpr std::string_view kPrefix = "vIN5";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("KEY1"));
  core::LONG TORVA_FIELD(Sys, InKey("KEY1"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY1"));
  core::CSTRING<31> TORVA_FIELD(ItemID);
  core::PDECIMAL<19, 4> TORVA_FIELD(QT);
  core::STRING<5> TORVA_FIELD(UnitID);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnitPrice);
  core::PDECIMAL<19, 4> TORVA_FIELD(NetAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(GrossAmt);
  core::PDECIMAL<19, 4> TORVA_FIELD(TaxAmt);
};

// The lines of the inventory's purchase returns (the database's view), under the number
// of the AP purchase return that bills them (RETURNNO, their header's InvoiceNo).
struct VReturnDtl {
  static constexpr std::string_view kTable = "VReturnDtl";
  static constexpr std::string_view kPrefix = "vRe2";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));

  core::CSTRING<16> TORVA_FIELD(RETURNNO);
  core::DATE TORVA_FIELD(TRDATE);
  core::STRING<25> TORVA_FIELD(TRMANUALREF);
  core::CSTRING<16> TORVA_FIELD(trno, InKey("PK"));
  core::LONG TORVA_FIELD(LineNo, InKey("PK"));
  core::CSTRING<31> TORVA_FIELD(ItemID);
  core::CSTRING<11> TORVA_FIELD(LocationID);
  core::PDECIMAL<19, 4> TORVA_FIELD(QT);
  core::CSTRING<1001> TORVA_FIELD(Description);
  core::PDECIMAL<19, 4> TORVA_FIELD(UnitPrice);
  core::PDECIMAL<19, 4> TORVA_FIELD(GrossAmt);
  core::CSTRING<6> TORVA_FIELD(UnitCalc);
};

// The IN files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_IN_FILES(X)                   \
  X("INITEM", INI26, INItem)                \
  X("INGLGROUP", ING, INGLGroup)            \
  X("INUNIT", INU, INUnit)                  \
  X("INUNITSET", INU2, INUnitSet)           \
  X("INUNITSETDTL", INU3, INUnitSetDtl)     \
  X("INTAXGROUP", INT3, INTaxGroup)         \
  X("INTAXDETAIL", INTX, INTaxDetail)       \
  X("INTRANSHDR", INT4, INTransHdr)         \
  X("INTRANSDTL", INT5, INTransDtl)         \
  X("INITEMBALANCE", INB, INItemBalance)    \
  X("VINITEMBALANCE", vINB, vINItemBalance) \
  X("INPRICEMASTER", INPM, INPriceMaster)   \
  X("VINPRICEMASTER", vINP, VINPRICEMASTER) \
  X("INWAREHOUSE", INW, INWarehouse)        \
  X("INLOCATION", INL, INLocation)          \
  X("INGLGROUPDTL", ING2, INGLGroupDtl)     \
  X("INRP_CONTRAACCLIST", INRP, INRP_ContraAccList) \
  X("VINTRANSHDRHISTORY", vIN4, vINTransHdrHistory) \
  X("VINTRANSDTLHISTORY", vIN5, vINTransDtlHistory) \
  X("INRP_CONTRAACCLISTUSERS", INRU, INRP_CONTRAACCLISTUSERS) \
  X("INSHIPPINGCOST", INSC, INShippingCost)         \
  X("VRETURNDTL", vRe2, VReturnDtl)

QUARN_IN_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

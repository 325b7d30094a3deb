#pragma once
// Record layouts of the inventory module's tables that the module reads (items, their
// G/L groups, units and unit sets, tax groups and their tax types, the inventory
// transactions that receivings are, and the item balances per location and period) and
// this thread's record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"
#include "platform/quarn/records/LayoutOf.h"

namespace quarn {

// An item of the inventory module. Quantities are counted in UnitID of the item's unit
// set; the purchase price is for one PurchaseUnit in PurchaseCcy.
struct INItem {
  static constexpr std::string_view kTable = "INItem";
  static constexpr std::string_view kPrefix = "INI26";

  core::CSTRING<31> ItemID;
  core::CSTRING<251> Description;
  core::SHORT ItemType = 0;  // 3 = service or cost item
  core::BYTE Blocked = 0;    // not 0 = blocked; NULL counts as not blocked
  core::CSTRING<6> UnitSetID;
  core::CSTRING<6> UnitID;         // the calculation unit
  core::CSTRING<6> Unit2;          // the secondary unit; empty when the item has none
  core::CSTRING<6> DimensionUnit;  // the unit of an item measured by its dimensions
  core::CSTRING<6> PurchaseUnit;
  core::PDECIMAL<19, 4> PurchasePrice;
  core::STRING<3> PurchaseCcy;
  core::SHORT UseDimension = 0;  // 1 = measured by dimensions
  core::SHORT PriceByQty2 = 0;   // 1 = priced by the secondary quantity
  core::SHORT QtyControl = 0;
  core::CSTRING<11> GL_GroupID;
  core::CSTRING<11> Tax_GroupID;

  template <typename V>
  void Fields(V& v) {
    v.Field("ItemID", ItemID);
    v.Field("Description", Description);
    v.Field("ItemType", ItemType);
    v.Field("Blocked", Blocked, FieldOption::Nullable);
    v.Field("UnitSetID", UnitSetID);
    v.Field("UnitID", UnitID);
    v.Field("Unit2", Unit2);
    v.Field("DimensionUnit", DimensionUnit);
    v.Field("PurchaseUnit", PurchaseUnit);
    v.Field("PurchasePrice", PurchasePrice);
    v.Field("PurchaseCcy", PurchaseCcy);
    v.Field("UseDimension", UseDimension);
    v.Field("PriceByQty2", PriceByQty2);
    v.Field("QtyControl", QtyControl);
    v.Field("GL_GroupID", GL_GroupID);
    v.Field("Tax_GroupID", Tax_GroupID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ItemID"}).Key("KEY2", {"Description"}); }
};

// The G/L group of items; X tells special items apart (1 advance, 4 shipping cost).
struct INGLGroup {
  static constexpr std::string_view kTable = "INGLGroup";
  static constexpr std::string_view kPrefix = "ING";

  core::CSTRING<11> ID;
  core::CSTRING<41> Description;
  core::SHORT X = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
    v.Field("X", X);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID"}); }
};

// A unit of measure.
struct INUnit {
  static constexpr std::string_view kTable = "INUnit";
  static constexpr std::string_view kPrefix = "INU";

  core::CSTRING<6> UnitID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("UnitID", UnitID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"UnitID"}); }
};

// A set of units an item is counted in.
struct INUnitSet {
  static constexpr std::string_view kTable = "INUnitSet";
  static constexpr std::string_view kPrefix = "INU2";

  core::CSTRING<6> UnitSetID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("UnitSetID", UnitSetID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"UnitSetID"}); }
};

// A unit of a unit set with its conversion factor: how many of the unit make one of the
// set's base unit (factor 1).
struct INUnitSetDtl {
  static constexpr std::string_view kTable = "INUnitSetDtl";
  static constexpr std::string_view kPrefix = "INU3";

  core::CSTRING<6> UnitSetID;
  core::CSTRING<6> UnitID;
  core::PDECIMAL<19, 4> Factor;

  template <typename V>
  void Fields(V& v) {
    v.Field("UnitSetID", UnitSetID);
    v.Field("UnitID", UnitID);
    v.Field("Factor", Factor);
  }
  static void Keys(KeyBuilder& k) { k.Primary("FK3", {"UnitSetID", "UnitID"}); }
};

// A tax group: the tax types an item or a supplier is taxed with.
struct INTaxGroup {
  static constexpr std::string_view kTable = "INTaxGroup";
  static constexpr std::string_view kPrefix = "INT3";

  core::CSTRING<11> ID;
  core::CSTRING<26> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID"}); }
};

// A tax type of a tax group with its rate in percent.
struct INTaxDetail {
  static constexpr std::string_view kTable = "INTaxDetail";
  static constexpr std::string_view kPrefix = "INTX";

  core::CSTRING<11> ID;  // the tax group
  core::CSTRING<11> TypeID;
  core::PDECIMAL<19, 4> Rate;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("TypeID", TypeID);
    v.Field("Rate", Rate);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"ID", "TypeID"}).Key("FK_INTAXDETAIL_REF_INTAXGROUP", {"ID"});
  }
};

// An inventory transaction header of the inventory module: a goods receiving is
// Transcode 1. Invoice lines name a receiving by its number.
struct INTransHdr {
  static constexpr std::string_view kTable = "INTransHdr";
  static constexpr std::string_view kPrefix = "INT4";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG PeriodID = 0;
  core::CSTRING<11> EntityID;
  core::CSTRING<16> TrNo;
  core::CSTRING<26> TrManualRef;
  core::CSTRING<26> TrManualRef2;
  core::DATE TrDate;
  core::SHORT Transcode = 0;
  core::SHORT Approved = 0;
  core::CSTRING<11> SuppID;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("PeriodID", PeriodID);
    v.Field("EntityID", EntityID);
    v.Field("TrNo", TrNo);
    v.Field("TrManualRef", TrManualRef);
    v.Field("TrManualRef2", TrManualRef2);
    v.Field("TrDate", TrDate);
    v.Field("Transcode", Transcode);
    v.Field("Approved", Approved);
    v.Field("SuppID", SuppID);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SiteID", "Sys"}).Key("TrNo_", {"TrNo"}).Key("TrDate_", {"TrDate"});
  }
};

// A line of an inventory transaction: the item received, its price and discounts, and
// the tax group it was received under (empty: the item's own).
struct INTransDtl {
  static constexpr std::string_view kTable = "INTransDtl";
  static constexpr std::string_view kPrefix = "INT5";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::CSTRING<31> ItemID;
  core::CSTRING<2> LineType;  // 'N' normal, 'T' trailer
  core::PDECIMAL<19, 4> QT;
  core::CSTRING<6> UnitID;
  core::PDECIMAL<19, 4> UnitPrice;
  core::SHORT DISCPCT_ = 0;
  core::DECIMAL<7, 4> DiscPct;
  core::PDECIMAL<19, 4> DISCPCT2;
  core::PDECIMAL<19, 4> DISCPCT3;
  core::PDECIMAL<19, 4> DISCPCT4;
  core::PDECIMAL<19, 4> DISCPCT5;
  core::PDECIMAL<19, 4> DiscAmt;
  core::CSTRING<11> Tax_GroupID;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("ItemID", ItemID);
    v.Field("LineType", LineType);
    v.Field("QT", QT);
    v.Field("UnitID", UnitID);
    v.Field("UnitPrice", UnitPrice);
    v.Field("DISCPCT_", DISCPCT_);
    v.Field("DiscPct", DiscPct);
    v.Field("DISCPCT2", DISCPCT2);
    v.Field("DISCPCT3", DISCPCT3);
    v.Field("DISCPCT4", DISCPCT4);
    v.Field("DISCPCT5", DISCPCT5);
    v.Field("DiscAmt", DiscAmt);
    v.Field("Tax_GroupID", Tax_GroupID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"SiteID", "Sys", "LineNo"}); }
};

// The quantities of an item at a location in one period, counted in the item's
// calculation unit.
struct INItemBalance {
  static constexpr std::string_view kTable = "INItemBalance";
  static constexpr std::string_view kPrefix = "INB";

  core::CSTRING<31> ItemID;
  core::CSTRING<11> LocationID;
  core::LONG PeriodID = 0;
  core::PDECIMAL<19, 4> BeginQty;
  core::PDECIMAL<19, 4> QtyIn;
  core::PDECIMAL<19, 4> QtyOut;

  template <typename V>
  void Fields(V& v) {
    v.Field("ItemID", ItemID);
    v.Field("LocationID", LocationID);
    v.Field("PeriodID", PeriodID);
    v.Field("BeginQty", BeginQty);
    v.Field("QtyIn", QtyIn);
    v.Field("QtyOut", QtyOut);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ItemID", "LocationID", "PeriodID"}); }
};

// The balance of an item at a location in one period (a view): what it began with plus
// what came in less what went out.
struct vINItemBalance {
  static constexpr std::string_view kTable = "vINItemBalance";
  static constexpr std::string_view kPrefix = "vINB";
  static constexpr bool kView = true;

  core::CSTRING<31> ItemID;
  core::CSTRING<11> LocationID;
  core::LONG PeriodID = 0;
  core::PDECIMAL<19, 4> Balance;

  template <typename V>
  void Fields(V& v) {
    v.Field("ItemID", ItemID);
    v.Field("LocationID", LocationID);
    v.Field("PeriodID", PeriodID);
    v.Field("Balance", Balance);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ItemID", "LocationID", "PeriodID"}); }
};
// The inventory module's warehouses with their locations, the entities each item G/L
// group is set up for, and the contra-account lists released to the modules.

// A warehouse of one site and entity.
struct INWarehouse {
  static constexpr std::string_view kTable = "INWarehouse";
  static constexpr std::string_view kPrefix = "INW";

  core::CSTRING<11> ID;
  core::CSTRING<26> Description;
  core::CSTRING<101> Address;
  core::CSTRING<26> City;
  core::CSTRING<11> SiteID;
  core::CSTRING<11> EntityID;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("Description", Description);
    v.Field("Address", Address);
    v.Field("City", City);
    v.Field("SiteID", SiteID);
    v.Field("EntityID", EntityID);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID"}); }
};

// A location in a warehouse: where in it (building to bin), its capacity, and whether
// goods may no longer be put there.
struct INLocation {
  static constexpr std::string_view kTable = "INLocation";
  static constexpr std::string_view kPrefix = "INL";

  core::CSTRING<11> LocationID;
  core::CSTRING<11> WarehouseID;
  core::CSTRING<51> Description;
  core::SHORT LocationType = 0;
  core::CSTRING<11> Building;
  core::CSTRING<11> Hall;
  core::CSTRING<11> Aisle;
  core::CSTRING<11> Column_ID;
  core::CSTRING<11> Row_ID;
  core::CSTRING<11> Bin_ID;
  core::PDECIMAL<19, 4> CapacityM3;
  core::SHORT Blocked = 0;
  core::SHORT QtyControl = 0;  // 1: items under quantity control keep a fixed quantity here

  template <typename V>
  void Fields(V& v) {
    v.Field("LocationID", LocationID);
    v.Field("WarehouseID", WarehouseID);
    v.Field("Description", Description);
    v.Field("LocationType", LocationType);
    v.Field("Building", Building);
    v.Field("Hall", Hall);
    v.Field("Aisle", Aisle);
    v.Field("Column_ID", Column_ID);
    v.Field("Row_ID", Row_ID);
    v.Field("Bin_ID", Bin_ID);
    v.Field("CapacityM3", CapacityM3);
    v.Field("Blocked", Blocked);
    v.Field("QtyControl", QtyControl);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"LocationID"}).Key("FK_INLOCATION_REF_INWAREHOUSE", {"WarehouseID"});
  }
};

// An entity an item G/L group is set up for, with the accounts AP postings book its
// items' purchases and returns on (the Temp accounts for lines invoiced from a
// receiving); 0 leaves the supplier's AP G/L group to name the account.
struct INGLGroupDtl {
  static constexpr std::string_view kTable = "INGLGroupDtl";
  static constexpr std::string_view kPrefix = "ING2";

  core::CSTRING<11> ID;  // the group
  core::CSTRING<11> EntityID;
  core::LONG PurchaseAcc = 0;
  core::LONG PurchaseTempAcc = 0;
  core::LONG PurchaseReturnAcc = 0;
  core::LONG PurchaseReturnTempAcc = 0;

  template <typename V>
  void Fields(V& v) {
    v.Field("ID", ID);
    v.Field("EntityID", EntityID);
    v.Field("PurchaseAcc", PurchaseAcc);
    v.Field("PurchaseTempAcc", PurchaseTempAcc);
    v.Field("PurchaseReturnAcc", PurchaseReturnAcc);
    v.Field("PurchaseReturnTempAcc", PurchaseReturnTempAcc);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"ID", "EntityID"}); }
};

// An entry of a contra-account list: an account of the ledger, and the modules that may
// use it (a text that names them, "AP" among them for the payables).
struct INRP_ContraAccList {
  static constexpr std::string_view kTable = "INRP_ContraAccList";
  static constexpr std::string_view kPrefix = "INRP";

  core::CSTRING<11> ListID;
  core::LONG COAID = 0;
  core::CSTRING<51> Description;
  core::CSTRING<101> Code;
  core::CSTRING<51> Module_;

  template <typename V>
  void Fields(V& v) {
    v.Field("ListID", ListID);
    v.Field("COAID", COAID);
    v.Field("Description", Description);
    v.Field("Code", Code);
    v.Field("Module_", Module_);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("INRP_ContraAccList", {"ListID"})
        .Key("FK_to_GLCOA", {"COAID"})
        .Key("FK_to_GLCOA2", {"Code"});
  }
};

INWarehouse& INW();
INLocation& INL();
INGLGroupDtl& ING2();
INRP_ContraAccList& INRP();

INItem& INI26();
INGLGroup& ING();
INUnit& INU();
INUnitSet& INU2();
INUnitSetDtl& INU3();
INTaxGroup& INT3();
INTaxDetail& INTX();
INTransHdr& INT4();
INTransDtl& INT5();
INItemBalance& INB();
vINItemBalance& VINB();

// A price list of the inventory module: for purchases (SP "P") or for sales ("S").
struct INPriceMaster {
  static constexpr std::string_view kTable = "INPriceMaster";
  static constexpr std::string_view kPrefix = "INPM";

  core::CSTRING<11> PriceID;
  core::CSTRING<41> Description;
  core::STRING<1> SP;

  template <typename V>
  void Fields(V& v) {
    v.Field("PriceID", PriceID);
    v.Field("Description", Description);
    v.Field("SP", SP);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"PriceID"}); }
};

// The price lists as the database shows them to the other modules.
struct VINPRICEMASTER {
  static constexpr std::string_view kTable = "VINPRICEMASTER";
  static constexpr std::string_view kPrefix = "vINP";
  static constexpr bool kView = true;

  core::CSTRING<11> PriceID;
  core::CSTRING<41> Description;
  core::STRING<1> SP;

  template <typename V>
  void Fields(V& v) {
    v.Field("PriceID", PriceID);
    v.Field("Description", Description);
    v.Field("SP", SP);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"PriceID"}); }
};

INPriceMaster& INPM();
VINPRICEMASTER& vINP();

}  // namespace quarn

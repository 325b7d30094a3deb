#pragma once
// Record layouts of the inventory module's tables that the module reads (items, their
// G/L groups, units and unit sets, tax groups and their tax types) and this thread's
// record buffers of them. Buffers belong to the calling thread.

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

INItem& INI26();
INGLGroup& ING();
INUnit& INU();
INUnitSet& INU2();
INUnitSetDtl& INU3();
INTaxGroup& INT3();
INTaxDetail& INTX();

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

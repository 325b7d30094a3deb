#pragma once
// Record layouts of the tables that invoice lines look up beside their own: inventory
// locations and their warehouses, projects with their budget settings, a supplier's tax
// group per item, and the additional remarks of a document line; and this thread's
// record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// A warehouse of a site and an entity.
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

// A location of a warehouse; QtyControl 1 fixes the quantity of items under quantity
// control kept there.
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
  core::SHORT QtyControl = 0;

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

// A project: its group, cost centre and dates, how its budget is kept (Use_Budget; 0
// and 5 keep no budget per item) and the currency of its remaining budget.
struct PXProjects {
  static constexpr std::string_view kTable = "PXProjects";
  static constexpr std::string_view kPrefix = "PXP2";

  core::CSTRING<11> ProjectID;
  core::CSTRING<51> Description;
  core::CSTRING<11> GroupID;
  core::SHORT Closed = 0;
  core::LONG CC_No = 0;
  core::CSTRING<11> CC_ID;
  core::DATE ProjectStartDate;
  core::DATE ProjectEndDate;
  core::SHORT Use_Budget = 0;
  core::STRING<3> Ccy_BudgetRemain;

  template <typename V>
  void Fields(V& v) {
    v.Field("ProjectID", ProjectID);
    v.Field("Description", Description);
    v.Field("GroupID", GroupID);
    v.Field("Closed", Closed);
    v.Field("CC_No", CC_No);
    v.Field("CC_ID", CC_ID);
    v.Field("ProjectStartDate", ProjectStartDate);
    v.Field("ProjectEndDate", ProjectEndDate);
    v.Field("Use_Budget", Use_Budget);
    v.Field("Ccy_BudgetRemain", Ccy_BudgetRemain);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"ProjectID"}).Key("FK_PXPROJECTS_REF_PXPROJECTSGROUP", {"GroupID"});
  }
};

// The tax group a supplier's item is taxed with, in place of the item's own.
struct APSupplierTaxGroup {
  static constexpr std::string_view kTable = "APSupplierTaxGroup";
  static constexpr std::string_view kPrefix = "APST";

  core::CSTRING<11> SuppID;
  core::CSTRING<31> ItemID;
  core::CSTRING<11> TaxGroupID;  // INTaxGroup
  core::CSTRING<13> ChangedBy;   // the login of the last save

  template <typename V>
  void Fields(V& v) {
    v.Field("SuppID", SuppID);
    v.Field("ItemID", ItemID);
    v.Field("TaxGroupID", TaxGroupID);
    v.Field("ChangedBy", ChangedBy);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"SuppID", "ItemID"})
        .Key("FK_APSupplierTaxGroup_REF_INTaxGroup", {"TaxGroupID"});
  }
};

// One additional remark of a document line, numbered within the line and application.
struct PXAdditionalRemarksDetail {
  static constexpr std::string_view kTable = "PXAdditionalRemarksDetail";
  static constexpr std::string_view kPrefix = "PXAD";

  core::CSTRING<11> SiteID;
  core::LONG Sys = 0;
  core::LONG LineNo = 0;
  core::CSTRING<3> App;
  core::LONG Number = 0;
  core::CSTRING<1001> Remarks;

  template <typename V>
  void Fields(V& v) {
    v.Field("SiteID", SiteID);
    v.Field("Sys", Sys);
    v.Field("LineNo", LineNo);
    v.Field("App", App);
    v.Field("Number", Number);
    v.Field("Remarks", Remarks);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("PX_AdditionalRemarksDetail", {"SiteID", "Sys", "LineNo", "App", "Number"})
        .AutoNumbered();
  }
};

INWarehouse& INW();
INLocation& INL();
PXProjects& PXP2();
APSupplierTaxGroup& APST();
PXAdditionalRemarksDetail& PXAD();

}  // namespace quarn

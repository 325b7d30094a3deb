#pragma once
// Record layouts of the projects module's tables that the module reads (its transaction
// types, the cost sheets that budget a project's items, and the views over them) and
// this thread's record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/KeyBuilder.h"

namespace quarn {

// A transaction type of the projects module; its codes share one name space with the AP
// and AR types.
struct PRTrType {
  static constexpr std::string_view kTable = "PRTrType";
  static constexpr std::string_view kPrefix = "PRT";

  core::CSTRING<6> TrType;
  core::CSTRING<41> Description;

  template <typename V>
  void Fields(V& v) {
    v.Field("TrType", TrType);
    v.Field("Description", Description);
  }
  static void Keys(KeyBuilder& k) { k.Primary("KEY1", {"TrType"}); }
};

// A line of a project's cost sheet: an item budgeted for the project, its quantity in
// the purchase unit and its unit price in the project's budget currency.
struct PRProjectItemCS {
  static constexpr std::string_view kTable = "PRProjectItemCS";
  static constexpr std::string_view kPrefix = "PRCS";

  core::CSTRING<11> ProjectID;
  core::LONG LineNo = 0;
  core::CSTRING<31> ItemID;
  core::CSTRING<251> Description;
  core::CSTRING<11> Purchase_Unit;
  core::PDECIMAL<19, 6> QT;
  core::PDECIMAL<19, 6> Unit_Price;

  template <typename V>
  void Fields(V& v) {
    v.Field("ProjectID", ProjectID);
    v.Field("LineNo", LineNo);
    v.Field("ItemID", ItemID);
    v.Field("Description", Description);
    v.Field("Purchase_Unit", Purchase_Unit);
    v.Field("QT", QT);
    v.Field("Unit_Price", Unit_Price);
  }
  static void Keys(KeyBuilder& k) {
    k.Primary("KEY1", {"ProjectID", "LineNo"}).Key("FK_ItemProject", {"ProjectID", "ItemID"});
  }
};

// The cost sheet's lines with their budget (a view): quantity times unit price.
struct VPRPROJECTITEMCS {
  static constexpr std::string_view kTable = "VPRPROJECTITEMCS";
  static constexpr std::string_view kPrefix = "vPRCS";
  static constexpr bool kView = true;

  core::CSTRING<11> PROJECTID;
  core::LONG LineNo = 0;
  core::CSTRING<31> ItemID;
  core::CSTRING<251> Description;
  core::CSTRING<11> Purchase_Unit;
  core::PDECIMAL<19, 6> QT;
  core::PDECIMAL<19, 6> Unit_Price;
  core::PDECIMAL<19, 4> Budget;

  template <typename V>
  void Fields(V& v) {
    v.Field("PROJECTID", PROJECTID);
    v.Field("LineNo", LineNo);
    v.Field("ItemID", ItemID);
    v.Field("Description", Description);
    v.Field("Purchase_Unit", Purchase_Unit);
    v.Field("QT", QT);
    v.Field("Unit_Price", Unit_Price);
    v.Field("Budget", Budget);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK_", {"PROJECTID", "LineNo"}); }
};

// A project's budget per G/L group of its items (a view).
struct VPRPROJECTITEMCS_ITEMGROUP {
  static constexpr std::string_view kTable = "VPRPROJECTITEMCS_ITEMGROUP";
  static constexpr std::string_view kPrefix = "vPRCS1";
  static constexpr bool kView = true;

  core::CSTRING<11> PROJECTID;
  core::CSTRING<11> GL_GroupID;
  core::PDECIMAL<19, 4> Budget;

  template <typename V>
  void Fields(V& v) {
    v.Field("PROJECTID", PROJECTID);
    v.Field("GL_GroupID", GL_GroupID);
    v.Field("Budget", Budget);
  }
  static void Keys(KeyBuilder& k) { k.Primary("PK_", {"PROJECTID", "GL_GroupID"}); }
};

// A project's budget per item (a view): the quantity of all its cost-sheet lines, the
// unit price of the first, and the budget of all.
struct VPRPROJECTITEMCS_ITEMGROUPID {
  static constexpr std::string_view kTable = "VPRPROJECTITEMCS_ITEMGROUPID";
  static constexpr std::string_view kPrefix = "vPRCS2";
  static constexpr bool kView = true;

  core::CSTRING<11> PROJECTID;
  core::CSTRING<31> ItemID;
  core::CSTRING<251> Description;
  core::CSTRING<11> Purchase_Unit;
  core::PDECIMAL<19, 6> QT;
  core::PDECIMAL<19, 6> Unit_Price;
  core::PDECIMAL<19, 4> Budget;

  template <typename V>
  void Fields(V& v) {
    v.Field("PROJECTID", PROJECTID);
    v.Field("ItemID", ItemID);
    v.Field("Description", Description);
    v.Field("Purchase_Unit", Purchase_Unit);
    v.Field("QT", QT);
    v.Field("Unit_Price", Unit_Price);
    v.Field("Budget", Budget);
  }
  static void Keys(KeyBuilder& k) { k.Primary("FK_ItemProject", {"PROJECTID", "ItemID"}); }
};

PRTrType& PRT();
PRProjectItemCS& PRCS();
VPRPROJECTITEMCS& VPRCS();
VPRPROJECTITEMCS_ITEMGROUP& VPRCS1();
VPRPROJECTITEMCS_ITEMGROUPID& VPRCS2();

}  // namespace quarn

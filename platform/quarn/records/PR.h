#pragma once
// Record layouts of the projects module's tables that the module reads (its transaction
// types, the cost sheets that budget a project's items, and the views over them) and
// this thread's record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A transaction type of the projects module; its codes share one name space with the AP
// and AR types.
struct PRTrType {
  static constexpr std::string_view kTable = "PRTrType";
  static constexpr std::string_view kPrefix = "PRT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
};

// A line of a project's cost sheet: an item budgeted for the project, its quantity in
// the purchase unit and its unit price in the project's budget currency.
struct PRProjectItemCS {
  static constexpr std::string_view kTable = "PRProjectItemCS";
  static constexpr std::string_view kPrefix = "PRCS";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("FK_ItemProject"));

  core::CSTRING<11> TORVA_FIELD(ProjectID, InKey("KEY1"), InKey("FK_ItemProject"));
  core::LONG TORVA_FIELD(LineNo, InKey("KEY1"));
  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("FK_ItemProject"));
  core::CSTRING<251> TORVA_FIELD(Description);
  core::CSTRING<11> TORVA_FIELD(Purchase_Unit);
  core::PDECIMAL<19, 6> TORVA_FIELD(QT);
  core::PDECIMAL<19, 6> TORVA_FIELD(Unit_Price);
};

// The cost sheet's lines with their budget (a view): quantity times unit price.
struct VPRPROJECTITEMCS {
  static constexpr std::string_view kTable = "VPRPROJECTITEMCS";
  static constexpr std::string_view kPrefix = "vPRCS";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_"));

  core::CSTRING<11> TORVA_FIELD(PROJECTID, InKey("PK_"));
  core::LONG TORVA_FIELD(LineNo, InKey("PK_"));
  core::CSTRING<31> TORVA_FIELD(ItemID);
  core::CSTRING<251> TORVA_FIELD(Description);
  core::CSTRING<11> TORVA_FIELD(Purchase_Unit);
  core::PDECIMAL<19, 6> TORVA_FIELD(QT);
  core::PDECIMAL<19, 6> TORVA_FIELD(Unit_Price);
  core::PDECIMAL<19, 4> TORVA_FIELD(Budget);
};

// A project's budget per G/L group of its items (a view).
struct VPRPROJECTITEMCS_ITEMGROUP {
  static constexpr std::string_view kTable = "VPRPROJECTITEMCS_ITEMGROUP";
  static constexpr std::string_view kPrefix = "vPRCS1";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK_"));

  core::CSTRING<11> TORVA_FIELD(PROJECTID, InKey("PK_"));
  core::CSTRING<11> TORVA_FIELD(GL_GroupID, InKey("PK_"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Budget);
};

// A project's budget per item (a view): the quantity of all its cost-sheet lines, the
// unit price of the first, and the budget of all.
struct VPRPROJECTITEMCS_ITEMGROUPID {
  static constexpr std::string_view kTable = "VPRPROJECTITEMCS_ITEMGROUPID";
  static constexpr std::string_view kPrefix = "vPRCS2";
  static constexpr bool kView = true;
  TORVA_RECORD();
  TORVA_KEYS(Primary("FK_ItemProject"));

  core::CSTRING<11> TORVA_FIELD(PROJECTID, InKey("FK_ItemProject"));
  core::CSTRING<31> TORVA_FIELD(ItemID, InKey("FK_ItemProject"));
  core::CSTRING<251> TORVA_FIELD(Description);
  core::CSTRING<11> TORVA_FIELD(Purchase_Unit);
  core::PDECIMAL<19, 6> TORVA_FIELD(QT);
  core::PDECIMAL<19, 6> TORVA_FIELD(Unit_Price);
  core::PDECIMAL<19, 4> TORVA_FIELD(Budget);
};

// The PR files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_PR_FILES(X)                                             \
  X("PRTRTYPE", PRT, PRTrType)                                        \
  X("PRPROJECTITEMCS", PRCS, PRProjectItemCS)                         \
  X("VPRPROJECTITEMCS", vPRCS, VPRPROJECTITEMCS)                      \
  X("VPRPROJECTITEMCS_ITEMGROUP", vPRCS1, VPRPROJECTITEMCS_ITEMGROUP) \
  X("VPRPROJECTITEMCS_ITEMGROUPID", vPRCS2, VPRPROJECTITEMCS_ITEMGROUPID)

QUARN_PR_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

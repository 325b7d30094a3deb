#include "torva/supplier/SupplierLookups.h"

#include "platform/core/FieldTypes.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/runtime/Window.h"
#include "torva/frame/NeighbourWindow.h"

namespace torva {

namespace {

// The limit with the setting and the login as the texts given (literals or '?' marks)
// and the setting compared with the two values as written.
std::string EntityLimitText(const std::string& setting, const std::string& login,
                            std::string_view off, std::string_view on) {
  return "(" + setting + "=" + std::string(off) + " or (" + setting + "=" + std::string(on) +
         " and exists(select 1 from DBA.APGLGroupDtl APG2 where APG2.\"ID\" = APG.\"ID\" and "
         "exists(select 1 from DBA.LoginEntities where EntityID=APG2.\"EntityID\" and LoginID=" +
         login + "))))";
}

}  // namespace

std::string SupplierEntityLimit() {
  std::string limited =
      "'" + core::SqlEscape(quarn::GETCONFIG("QEV_Supplier_UserLimited", "G", "G", "0")) + "'";
  return EntityLimitText(limited, "'" + core::SqlEscape(quarn::GLO_CurrentLogin().Clipped()) + "'",
                         "0", "1");
}

std::string SupplierEntityLimit(std::vector<server::SqlValue>& values) {
  std::string limited = quarn::GETCONFIG("QEV_Supplier_UserLimited", "G", "G", "0");
  values.push_back(server::SqlValue::Text(limited));
  values.push_back(server::SqlValue::Text(limited));
  values.push_back(server::SqlValue::Text(quarn::GLO_CurrentLogin().Clipped()));
  return EntityLimitText("?", "?", "'0'", "'1'");
}

void OpenSupplierAdvances() {
  OpenNeighbour("TAPADVANCE");
}

void OpenDocumentAdvances() {
  const core::ProcedureValue anyEntity[] = {0LL};
  OpenNeighbour("SELECTAPADVANCE", anyEntity);
}

std::vector<ButtonCall> SupplierInquiryCalls(void (*advance)()) {
  return {{"?SupplierStatement", [] { OpenNeighbour("TSUPPSTATEMENT"); }},
          {"?Advance", advance},
          {"?Outstanding", [] { OpenNeighbour("TAP_OUTSTANDING"); }},
          {"?PurchaseHistory", [] { OpenNeighbour("TM_POHISTORY"); }},
          {"?OutstandingOrder", [] { OpenNeighbour("TM_POOUTSTANDING"); }}};
}

void EnableSupplierInquiries(runtime::Window& window, const quarn::APSupplier& supplier) {
  bool purchasesBlocked = supplier.BlockPurchase_ == 1;
  window["?PurchaseHistory"].SetDisabled(purchasesBlocked);
  window["?OutstandingOrder"].SetDisabled(purchasesBlocked);
  bool payablesBlocked = supplier.BlockAP_ == 1;
  window["?SupplierStatement"].SetDisabled(payablesBlocked);
  window["?Advance"].SetDisabled(payablesBlocked);
  window["?Outstanding"].SetDisabled(payablesBlocked);
}

std::string_view CreditStatusText(core::SHORT status) {
  switch (status) {
    case 1:
      return "Normal";
    case 2:
      return "Doubtful";
    case 3:
      return "Account Closed";
    default:
      return {};
  }
}

}  // namespace torva

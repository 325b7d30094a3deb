/*
 * Decides whether the invoice line now in the record buffers may stand against its project's
 * budget. The line comes from RPT4, its invoice from RPT and the project is read into PXP2. The
 * mode and the remaining amount are kept for the callers even when the line is not tested.
 */
#include "torva/purchase/LineBudget.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"
#include "torva/purchase/PurchaseProcedures.h"

namespace torva {
namespace {

// The budget modes that keep a budget per item.
constexpr core::SHORT kItemBudgetModes[] = {2, 3, 4, 6, 7, 8};

// Trims before escaping; the surrounding quotes are left to the statement.
std::string Quoted(std::string_view value) { return core::SqlEscape(core::Clip(value)); }

}  // namespace

// Without a project on the invoice it returns before reading anything, so the mode and the
// remaining amount keep their earlier values.
bool LineBudget::Refuses() {
  const quarn::RPTransDtl& line = quarn::RPT4();
  const quarn::RPTransHdr& header = quarn::RPT();
  if (header.ProjectID.Clipped().empty()) return false;
  quarn::PXProjects& project = quarn::PXP2();
  project = {};
  project.ProjectID = header.ProjectID.View();
  bool found =
      ReadByKey(classlib::FileManager::ForFile("PXPROJECTS"), "PXP2:KEY1") == classlib::kNoError;
  // A project not found gets mode 0, which is not among the item modes, so the line passes.
  mode_ = found ? project.Use_Budget : core::SHORT{0};
  bool typed = line.OrderNo.Clipped().empty() && line.ShipmentTRNo.Clipped().empty();
  // Asked before the mode is tested, so that the remaining amount is also known for projects
  // without a budget per item.
  if (!line.ProjectID.Clipped().empty() && typed) {
    remaining_ = quarn::QueryNumber(
        "select DBA.APOutstandingProjectAmt( '" + Quoted(line.SiteID.View()) + "'," +
        std::to_string(line.Sys) + "," + std::to_string(line.LineNo) + ",'" +
        Quoted(header.ProjectID.View()) + "','" + Quoted(line.ItemID.View()) + "')");
  }
  bool byItem = std::find(std::begin(kItemBudgetModes), std::end(kItemBudgetModes), mode_) !=
                std::end(kItemBudgetModes);
  if (!byItem || quarn::GETCONFIG("PR_CheckRemainingBudget", "G", "G", "1") != "1" || !typed) {
    return false;
  }
  bool byTaxable = quarn::GETCONFIG("UseTaxableInPurchaseBudget_", "G", "G", "0") != "0";
  std::string_view budgetCurrency = project.Ccy_BudgetRemain.View();
  // The remaining amount is in the budget's currency, so the line is converted to it before they
  // are compared.
  core::Decimal amount =
      INGETCONVCURR2_AP(header.XRPeriod, header.CurrencyID.View(), budgetCurrency,
                        byTaxable ? line.Taxable.Value() : line.NetAmt.Value());
  // Using up the budget exactly is allowed: with 100 left, 100 passes and 100.01 is refused.
  if (remaining_ >= amount) return false;
  // Converted back to the invoice's currency for the message alone.
  core::Decimal outstanding =
      INGETCONVCURR2_AP(header.XRPeriod, budgetCurrency, header.CurrencyID.View(), remaining_);
  runtime::Message(std::string(byTaxable ? "Taxable" : "Net Amount") +
                       " cannot exceed budget.|Outstanding budget value = " +
                       std::string(header.CurrencyID.Clipped()) + " " + outstanding.ToString(),
                   "Warning", runtime::icon::kAsterisk);
  return true;
}

}  // namespace torva

/*
 * Decides whether the document in the RPTransHdr buffer may be approved, and ticks the login's
 * approval row when it may. CheckInvoiceApproval walks a profile and gives each step to Passes,
 * which answers from the buffer, a server query or one of the caller's hooks; the first refusal
 * ends the walk. ApproveAtOnce reads the approval chain after those checks, ApproveFromList before
 * them. The header must be in the buffer before either is called. StoreHeader is a step like the
 * others, so a header can already be stored when a later step refuses.
 */
#include "torva/purchase/InvoiceApproval.h"

#include <algorithm>
#include <string>

#include "platform/access/Access.h"
#include "platform/access/WindowRights.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/ApprovalChecks.h"
#include "torva/purchase/InvoiceHeaderState.h"

namespace torva {
namespace {

using quarn::RPT;
using Step = InvoiceApprovalStep;

constexpr core::LONG kSupervisorLevel = 3;

// Answers false so that a check can read `condition || Refuse(text)`: the message appears just
// when the condition fails.
bool Refuse(std::string_view text) {
  runtime::Message(text, "Warning", runtime::icon::kExclamation);
  return false;
}

std::string Site() { return core::SqlEscape(core::Clip(RPT().SiteID.View())); }
std::string Sys() { return std::to_string(RPT().Sys); }

bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(classlib::FileManager::ForFile(file), key) == classlib::kNoError;
}

// Meant for queries of the form "select 1 where exists(...)". An answer other than 1 counts as no.
bool Exists(const std::string& sql) { return quarn::QueryCount(sql) == 1; }

std::string Setting(std::string_view key, std::string_view fallback) {
  return std::string(core::Trim(quarn::GETCONFIG(key, "G", "G", fallback)));
}

bool HasLines() {
  quarn::VSUMRP() = {};
  quarn::VSUMRP().SiteID = RPT().SiteID.View();
  quarn::VSUMRP().Sys = RPT().Sys;
  return Found("VSUMRPTRANSDTL", "VSUMRP:PK_");
}

bool Scheduled() {
  quarn::RPP() = {};
  quarn::RPP().SiteID = RPT().SiteID.View();
  quarn::RPP().Sys = RPT().Sys;
  return Found("RPPMTSCH", "RPP:TOPK");
}

// Both sides are rounded to the cent first, so a net amount of 100.004 matches instalments of
// 100.00.
bool ScheduleMatches() {
  core::Decimal total = quarn::QueryNumber("select Sum(amount) from DBA.RPPmtSch where SiteID='" +
                                           Site() + "' and sys=" + Sys());
  return RPT().NetAmt.Value().Round(2) == total.Round(2);
}

// The server's answer is a code that ShippingCostRefusal turns into a text; an empty text means
// the step passes.
bool ShippingCostAllocated() {
  long long answer = quarn::QueryNumber("select DBA.RP_ShippingCostAllocation('" + Site() +
                                        "'," + Sys() + ",1)")
                         .ToInteger();
  std::string_view refusal = ShippingCostRefusal(answer);
  return refusal.empty() || Refuse(refusal);
}

bool TaxInvoicePresent(const InvoiceApprovalHooks& hooks) {
  // Three cases ask for no tax invoice: tax method "N", the setting at 1 (also its fallback), and
  // a tax of zero.
  if (RPT().TaxCalc.Clipped() == "N" || Setting("AP_AllowApprovePurchaseWithout", "1") == "1" ||
      RPT().Tax.Value().IsZero()) {
    return true;
  }
  bool noNumber = RPT().TaxInvoiceNo.IsBlank();
  if (!noNumber && RPT().TaxInvoiceDate != core::DATE{}) return true;
  Refuse("Access denied !|Tax Invoice No not found or Tax Invoice Date is null.");
  // A missing number takes the focus before a missing date, also when both are missing.
  hooks.focus(noNumber ? "?RPT:TaxInvoiceNo" : "?RPT:TaxInvoiceDate");
  return false;
}

// The remaining budget of the invoice's own lines, when the company checks it. A query
// nobody could read refuses: an unread budget is not taken for a fitting one.
bool WithinBudget(const InvoiceApprovalHooks& hooks) {
  // Just the value "0" turns the check on; the fallback "1" passes without a query.
  if (Setting("PR_CheckRemainingBudget", "1") != "0") return true;
  if (!quarn::DummyTotalsView({quarn::dummy::kText})
           .Query("Select DBA.AP_ApproveCheckBudgetRemainError('" + Site() + "'," + Sys() + ")")) {
    return false;
  }
  std::string text(core::Trim(quarn::DUM().String1.Str()));
  // An empty text means that the budget fits. A granted exception passes whatever the text says,
  // but it is looked at after the query, so a failed query refuses an excepted invoice too.
  if (text.empty() || RPT().BUDGETEXCEPTION == 1) return true;
  Refuse(text);
  accesslib::WindowRights rights("fAPPurchaseInvoice", "", quarn::AppNumQueue());
  rights.Read();
  // The restricting right counts below supervisor level: a holder at level 2 is not offered the
  // exception box, a holder at level 3 is.
  bool restricted = rights.Holds(header_right::kRestrictBudgetExp) &&
                    accesslib::ds_CurrentLevel(quarn::AppNumQueue()) != kSupervisorLevel;
  hooks.budgetRefused(!restricted);
  return false;
}

// A tax invoice date for a document with tax, when approval demands one.
bool TaxInvoiceDated(const InvoiceApprovalHooks& hooks) {
  // Unlike TaxInvoicePresent, this looks at neither the tax amount nor the number, so a document
  // with zero tax under a method other than "N" still needs its date.
  if (RPT().TaxCalc.Clipped() == "N" || Setting("AP_AllowApprovePurchaseWithout", "1") == "1" ||
      RPT().TaxInvoiceDate != core::DATE{}) {
    return true;
  }
  Refuse("Access denied !|Tax Invoice Date is null.");
  hooks.focus("?RPT:TaxInvoiceDate");
  return false;
}

// The allocations of the document by its number: with the kind's must-allocate setting
// (GLO:APMustAllocateAdj, GLO:APMustAllocateRet) 1 always, with 0 once any stands, they
// must add up to the net amount to the cent; any other value asks nothing.
bool FullyAllocated(core::SHORT must) {
  if (must != 1 && must != 0) return true;
  std::string number = core::SqlEscape(core::Clip(RPT().TrNo.View()));
  // With 0, a document without allocations passes here, while one with 40.00 allocated against a
  // net amount of 100.00 goes on to the sum and is refused.
  if (must == 0 && !Exists("select 1 where exists(select 1 from DBA.RPPmtAllocation where TRNo = '" +
                           number + "')")) {
    return true;
  }
  core::Decimal total = quarn::QueryNumber(
      "select Sum(amount) from DBA.RPPmtAllocation where TRNo = '" + number + "'",
      quarn::SqlFailure::Stop());
  return RPT().NetAmt.Value().Round(2) == total.Round(2) ||
         Refuse("Access denied !|Amount is not fully allocated.");
}

// A couple credit adjustment asked for: the other supplier, its type, and instalments
// that sum to the net amount to the cent.
bool CoupleScheduled(const InvoiceApprovalHooks& hooks) {
  // A missing supplier or type refuses by moving the focus, without a message from here; the type
  // is read from PriceID though the focus goes to the type's own control.
  if (!hooks.coupleRequested()) return true;
  if (RPT().CustSellTo.IsBlank()) {
    hooks.focus("?RPT:CustSellTo");
    return false;
  }
  if (RPT().PriceID.IsBlank()) {
    hooks.focus("?LOC:ToCrTypeStr");
    return false;
  }
  std::string document = "SiteID='" + Site() + "' and sys=" + Sys();
  // The couple's instalments are in RPPmtSchTemp, not in the RPPmtSch that ScheduleMatches sums.
  // The sum is queried only once a row is known to exist.
  bool scheduled =
      quarn::QueryCount("select 1 where exists(select 1 from DBA.RPPmtSchTemp where " + document +
                            ")",
                        quarn::SqlFailure::Stop()) == 1 &&
      RPT().NetAmt.Value().Round(2) ==
          quarn::QueryNumber("select Sum(amount) from DBA.RPPmtSchTemp where " + document,
                             quarn::SqlFailure::Stop())
              .Round(2);
  return scheduled || Refuse("Access denied !|Amount is not fully scheduled.");
}

// The amount the tax method types: the net amount for tax included, else the taxable.
bool AmountGiven(const InvoiceApprovalHooks& hooks) {
  if (!hooks.amountRequired()) return true;
  bool included = RPT().TaxCalc.Clipped() == "I";
  if (!(included ? RPT().NetAmt.Value() : RPT().Taxable.Value()).IsZero()) return true;
  hooks.focus(included ? "?RPT:NetAmt" : "?RPT:Taxable");
  return false;
}

// Each step of the enum has its case; the false after the switch refuses a value that matches
// none.
bool Passes(Step step, const InvoiceApprovalHooks& hooks) {
  std::string invoice = "SiteID='" + Site() + "' and Sys=" + Sys();
  switch (step) {
    case Step::RowCurrent:
      return hooks.rowCurrent();
    case Step::TaxSupplier:
      return hooks.taxSupplier();
    case Step::Numbered:
      return !RPT().TrNo.Clipped().starts_with(":") ||
             Refuse("Cannot approve document with malformed transaction number (:nnn...).");
    case Step::HasLines:
      return HasLines() || Refuse("Access denied !|Transaction detail is empty.");
    case Step::Quantities:
      return !Exists("select 1 where exists(select * from DBA.RPTransDtl where " + invoice +
                     " and QT = 0)") ||
             Refuse("Access denied !|One or more item(s) has no quantity.");
    case Step::AdvancesAllocated:
      // An advance line has a negative taxable that its allocations must bring back to 0: -500
      // with 300 and 200 allocated passes, with 300 alone it leaves -200 and refuses. The isnull
      // makes a line without allocations count as 0 allocated.
      return !Exists("select 1 where exists(select * from DBA.RPTransDtl a,DBA.INItem b, "
                     "DBA.INGLGroup c  where a.ItemID = b.ItemId and b.GL_GroupID = c.ID  and "
                     "a.SiteId = '" + Site() + "' and a.Sys = " + Sys() +
                     " and c.X = 1 and a.Taxable < 0  and (a.Taxable + isnull((select "
                     "sum(x.amount) from DBA.RPAdvAllocation x      where x.siteid = a.SiteID "
                     "and x.sys = a.sys and x.lineno = a.lineno),0)) <> 0)") ||
             Refuse("Access denied !|One or more advance item is not fully allocated.");
    case Step::AnalysisFields:
      return HeaderAnalysisFieldsSet(hooks.headerTransaction);
    case Step::AnalysisCostCentres:
      return AnalysisFieldsInCostCentres();
    case Step::StoreHeader:
      // The hook returns nothing, so this step cannot refuse. It has no default and calling an
      // empty std::function throws, so a caller whose profile lists this step must set it.
      hooks.storeHeader();
      return true;
    case Step::Scheduled:
      return Scheduled() || Refuse("Access denied !|Amount is not fully scheduled.");
    case Step::ScheduleTotal:
      return ScheduleMatches() || Refuse("Access denied !|Amount is not fully scheduled.");
    case Step::ShippingCost:
      return ShippingCostAllocated();
    case Step::TaxInvoice:
      return TaxInvoicePresent(hooks);
    case Step::Budget:
      return WithinBudget(hooks);
    case Step::ContraCode:
      if (RPT().COAID != 0) return true;
      hooks.focus("?LOC:Code");
      return false;
    case Step::DefaultCostCentre:
      return quarn::QueryCount("Select 1 where exists(select * from DBA.RPTRCCDtl where SiteID "
                               "= '" + Site() + "' and Sys=" + Sys() + " and CC_ID='0')",
                               quarn::SqlFailure::Stop()) != 1 ||
             Refuse("Cannot approve transaction with default \"0\" cost center number");
    case Step::CostCentres:
      return quarn::QueryCount("Select DBA.RPTrHdr_CheckCC('" + Site() + "'," + Sys() + ")",
                               quarn::SqlFailure::Stop()) == 0 ||
             Refuse("Cost Center total must be same with taxable");
    case Step::AmountGiven:
      return AmountGiven(hooks);
    case Step::TaxInvoiceDate:
      return TaxInvoiceDated(hooks);
    case Step::ChainUnchanged:
      return hooks.chainUnchanged();
    case Step::ApproverOrder:
      return hooks.approverOrder();
    case Step::RequiredAnalysis:
      return hooks.requiredAnalysis();
    case Step::FormAnalysisCostCentres:
      return hooks.analysisCostCentres();
    case Step::Allocated:
      return FullyAllocated(quarn::GLO_APMustAllocateAdj());
    case Step::ReturnAllocated:
      return FullyAllocated(quarn::GLO_APMustAllocateRet());
    case Step::CoupleScheduled:
      return CoupleScheduled(hooks);
    case Step::InstalmentsTotal:
      // No instalments at all passes here, whereas the Scheduled step refuses that.
      return !Scheduled() || ScheduleMatches() ||
             Refuse("Access denied !|Amount is not fully scheduled.");
    case Step::AmountsNotZero:
      // One zero is enough to refuse, so a taxable of 0 shows this message even beside a net
      // amount that is not 0.
      return (!RPT().Taxable.Value().IsZero() && !RPT().NetAmt.Value().IsZero()) ||
             Refuse("Cannot approve this transaction because net amount = 0");
  }
  return false;
}

}  // namespace

// The list is built on the first call and kept, so the reference stays valid for callers that hold
// it.
const InvoiceApprovalProfile& ImmediateApprovalProfile() {
  static const InvoiceApprovalProfile profile{
      Step::Numbered,  Step::HasLines,      Step::Quantities,   Step::AdvancesAllocated,
      Step::StoreHeader, Step::Scheduled,   Step::ScheduleTotal, Step::ShippingCost,
      Step::TaxInvoice, Step::Budget};
  return profile;
}

// The caller's own tests come first, so a stale approval row or a missing analysis field refuses
// before a query of this profile runs and before the header is stored.
const InvoiceApprovalProfile& FormApprovalProfile() {
  static const InvoiceApprovalProfile profile{
      Step::RowCurrent,  Step::RequiredAnalysis, Step::FormAnalysisCostCentres,
      Step::TaxSupplier, Step::Numbered,         Step::HasLines,
      Step::Quantities,  Step::AdvancesAllocated, Step::StoreHeader,
      Step::Scheduled,   Step::ScheduleTotal,    Step::ShippingCost,
      Step::TaxInvoice,  Step::Budget};
  return profile;
}

// Budget stands before StoreHeader here, so a budget refusal leaves the header unstored; a
// schedule, shipping or tax invoice refusal comes after the store.
const InvoiceApprovalProfile& ListApprovalProfile() {
  static const InvoiceApprovalProfile profile{
      Step::Numbered,       Step::HasLines,          Step::Quantities,
      Step::AnalysisFields, Step::AdvancesAllocated, Step::AnalysisCostCentres,
      Step::Budget,         Step::StoreHeader,       Step::Scheduled,
      Step::ScheduleTotal,  Step::ShippingCost,      Step::TaxInvoice};
  return profile;
}

// With the store first, the header is kept even when the instalments or the number then refuse.
const InvoiceApprovalProfile& OpeningApprovalProfile() {
  static const InvoiceApprovalProfile profile{Step::StoreHeader, Step::Scheduled,
                                              Step::ScheduleTotal, Step::Numbered};
  return profile;
}

// An empty profile passes.
bool CheckInvoiceApproval(const InvoiceApprovalProfile& profile,
                          const InvoiceApprovalHooks& hooks) {
  for (Step step : profile) {
    if (!Passes(step, hooks)) return false;
  }
  return true;
}

bool ApproveAtOnce(const InvoiceApprovalHooks& hooks, const InvoiceApprovalProfile& profile) {
  if (!CheckInvoiceApproval(profile, hooks)) return false;
  // The order of approvers comes from the approval set's governing row as it is now.
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  if (!chain.IsApprover() || !chain.MayApprove()) return false;
  bool ticked = ApprovalChain::Tick(RPT().SiteID.View(), RPT().Sys, chain.ApproverNo());
  // Stored again after the tick, whether or not the tick succeeded; the result reports the tick
  // alone.
  hooks.storeHeader();
  return ticked;
}

bool ApproveFromList(core::SHORT approverNo, core::BYTE groupNo, const InvoiceApprovalHooks& hooks,
                     const InvoiceApprovalProfile& profile) {
  ApprovalChain chain =
      ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys).ForApprover(approverNo, groupNo);
  bool orderStep = std::find(profile.begin(), profile.end(), Step::ApproverOrder) != profile.end();
  // Works on a copy, so the caller's hooks keep their own approverOrder. The lambda refers to the
  // local chain, which outlives the checks.
  InvoiceApprovalHooks checks = hooks;
  if (orderStep) checks.approverOrder = [&chain] { return chain.MayApprove(); };
  // The order is asked once: inside the walk when the profile lists ApproverOrder, otherwise here
  // after the checks have passed.
  if (!CheckInvoiceApproval(profile, checks) || (!orderStep && !chain.MayApprove())) return false;
  // Outcomes other than Ticked answer false. Unlike ApproveAtOnce, no store follows the tick.
  return ApprovalChain::TickOwnRow(core::Clip(RPT().SiteID.View()), RPT().Sys, approverNo) ==
         ApprovalChain::OwnTick::Ticked;
}

}  // namespace torva

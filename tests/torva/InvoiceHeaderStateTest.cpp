// The purchase invoice header's control state as a table: the login's rights and level,
// the document's state and the company's settings against the state of the controls
// they govern.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "torva/purchase/InvoiceHeaderState.h"

namespace {

using torva::ControlState;
using torva::HeaderFacts;
namespace right = torva::header_right;

// Every bit is set, and a set bit means that the right is held. That includes the "Restrict"
// rights, which take something away from a clerk, so this mask alone does not describe an
// unrestricted login.
constexpr core::LONG kAllRights = ~core::LONG{0};

// Takes bit positions, not masks: positions 0 and 2 clear the values 1 and 4 and leave the other
// bits alone. A case that removes a right from the open invoice has to pass f.rights as the mask;
// with the default mask the three "Restrict" rights would come back and the case would change more
// than it says.
core::LONG Without(std::initializer_list<size_t> positions, core::LONG mask = kAllRights) {
  // The 1 is a core::LONG so that the shift is made in the width of the mask. Clearing a bit that
  // is already clear changes nothing, so a repeated position does no harm.
  for (size_t p : positions) mask &= ~(core::LONG{1} << p);
  return mask;
}

// A changed invoice, open, in the home currency, with tax, by a clerk holding every right
// but the "Restrict" ones.
HeaderFacts OpenInvoice() {
  // Facts not set below keep what HeaderFacts gives them. A case therefore has to name each fact
  // in which it differs from this invoice, and a changed default there can shift many cases at
  // once.
  HeaderFacts f;
  // Cleared here so that a case can switch on one restriction by setting its bit again.
  f.rights = Without({right::kRestrictTOP, right::kRestrictOtherRef, right::kRestrictBudgetExp});
  // Any case about an invoice without tax has to replace this by "N"; the others run under the
  // rules for an invoice with tax.
  f.taxCalc = "E";
  // Opens the tax rate period, which is disabled while the tax date is missing; one case takes the
  // date away to show this.
  f.taxInvoiceDateSet = true;
  f.taxInvoiceNoSet = true;
  // Leaves ?OK open, so that a case finding it disabled owes that to its own change. A new invoice
  // without a supplier is played by setting this to false.
  f.headerComplete = true;
  return f;
}

// One row of the table: a change to the open invoice, one control to look at, and the exact state
// expected of it.
struct Case {
  // Shown with a failure and also turned into the test's name. Two names that differ only in
  // spaces or punctuation would become the same test name, which GoogleTest refuses.
  const char* name;
  // Runs on a finished OpenInvoice, so it can read f.rights and alter it instead of building a new
  // mask. An empty lambda checks the open invoice as it stands.
  std::function<void(HeaderFacts&)> facts;
  // Must be spelled exactly as the key in the computed controls, with the "?" and any suffix such
  // as ":2".
  const char* control;
  // All three flags are compared, not just the one that is set. A row expecting kHidden also fails
  // when the control is reported as disabled.
  ControlState expected;
};

// No flag set: visible, enabled and editable.
constexpr ControlState kShown{};
constexpr ControlState kDisabled{.disabled = true};
constexpr ControlState kHidden{.hidden = true};
// Distinct from disabled. The supplier is read-only when the lines come from receivings but
// disabled when the invoice is approved, and the table tells the two apart.
constexpr ControlState kReadOnly{.readOnly = true};

// Most rules stand as neighbouring rows that differ in one fact. For the terms, setting the
// kRestrictTOP bit with supervisor false expects kDisabled, and the same bit with supervisor true
// expects kShown, so the pair pins the supervisor's exemption and not just the right. A row looks
// at one control only, so a state that reaches several controls, such as frozen, needs a row for
// each. When a rule changes, look for both sides of it here.
const std::vector<Case> kCases = {
    // Rights: a missing right hides or disables its controls, "Restrict" rights restrict.
    {"without Insert the line Insert is hidden", [](HeaderFacts& f) { f.rights = Without({right::kInsert}, f.rights); }, "?Insert", kHidden},
    {"without TaxCalc the tax calculation is disabled", [](HeaderFacts& f) { f.rights = Without({right::kTaxCalc}, f.rights); }, "?GroupTaxCalc", kDisabled},
    {"without Remarks the remarks tab is hidden", [](HeaderFacts& f) { f.rights = Without({right::kRemarks}, f.rights); }, "?Tab7", kHidden},
    {"with Remarks but without Insert Remarks the tab shows", [](HeaderFacts& f) { f.rights = Without({right::kInsertRemarks}, f.rights); }, "?Tab7", kShown},
    {"without Insert Remarks its button is hidden", [](HeaderFacts& f) { f.rights = Without({right::kInsertRemarks}, f.rights); }, "?Insert:2", kHidden},
    {"without TrDate a stored invoice's date is read-only", [](HeaderFacts& f) { f.rights = Without({right::kTrDate}, f.rights); }, "?RPT:TrDate", kReadOnly},
    {"without TrDate a new invoice's date stays editable", [](HeaderFacts& f) { f.rights = Without({right::kTrDate}, f.rights); f.inserting = true; }, "?RPT:TrDate", kShown},
    {"without TrDate and with the server's date enforced a new invoice's date is read-only", [](HeaderFacts& f) { f.rights = Without({right::kTrDate}, f.rights); f.inserting = true; f.enforceServerDate = true; }, "?RPT:TrDate", kReadOnly},
    {"Restrict TOP held by a clerk disables the terms", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictTOP; }, "?RPT:TOP_ID", kDisabled},
    {"Restrict TOP held by a clerk hides its group", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictTOP; }, "?GroupTOP", kHidden},
    {"Restrict TOP held by a supervisor restricts nothing", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictTOP; f.supervisor = true; }, "?RPT:TOP_ID", kShown},
    {"Restrict TOP on a new invoice holds for a clerk", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictTOP; f.inserting = true; }, "?RPT:TOP_ID", kDisabled},
    {"Restrict TOP on a new invoice does not hold for a supervisor", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictTOP; f.inserting = true; f.supervisor = true; }, "?RPT:TOP_ID", kShown},
    {"Restrict OtherRef held by a clerk makes Other Ref. read-only", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictOtherRef; }, "?RPT:TrManualRef2", kReadOnly},
    {"Restrict OtherRef held by a supervisor leaves it editable", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictOtherRef; f.supervisor = true; }, "?RPT:TrManualRef2", kShown},
    {"Restrict BudgetExp held by a clerk hides the budget exception", [](HeaderFacts& f) { f.rights |= 1 << right::kRestrictBudgetExp; }, "?GroupBudExc", kHidden},
    {"a granted budget exception shows, fixed", [](HeaderFacts& f) { f.budgetException = true; }, "?RPT:BUDGETEXCEPTION", kDisabled},
    // The locked state.
    {"an approved invoice's supplier is disabled", [](HeaderFacts& f) { f.approved = true; }, "?RPT:SuppID", kDisabled},
    {"a partly approved invoice's currency is disabled", [](HeaderFacts& f) { f.partlyApproved = true; }, "?RPT:CurrencyID", kDisabled},
    {"a locked invoice's lines may still be looked at", [](HeaderFacts& f) { f.approved = true; }, "?Change", kShown},
    {"a period closed for A/P locks the analysis fields", [](HeaderFacts& f) { f.periodAPStatus = 2; }, "?RPT:STRING1", kDisabled},
    {"a locked invoice's rate period is fixed when the rate may be changed", [](HeaderFacts& f) { f.approved = true; f.allowChangeRateID = 1; }, "?RPT:XRPeriod", kDisabled},
    {"an open invoice's rate period is editable", [](HeaderFacts& f) { f.allowChangeRateID = 1; }, "?RPT:XRPeriod", kShown},
    {"a read-only invoice cannot be stored", [](HeaderFacts& f) { f.readOnly = true; }, "?OK", kDisabled},
    {"a read-only invoice takes no new line", [](HeaderFacts& f) { f.readOnly = true; }, "?Insert", kDisabled},
    {"a read-only invoice's tax number is disabled as a void one's", [](HeaderFacts& f) { f.readOnly = true; }, "?RPT:TaxInvoiceNo", kDisabled},
    {"a posted invoice takes no remark", [](HeaderFacts& f) { f.posted = true; }, "?Insert:2", kDisabled},
    // The order and advance-allocation rules.
    {"lines from receivings fix the terms", [](HeaderFacts& f) { f.orderLines = true; }, "?RPT:TOP_ID", kDisabled},
    {"lines from receivings fix the supplier", [](HeaderFacts& f) { f.orderLines = true; }, "?RPT:SuppID", kReadOnly},
    {"lines carrying an order number fix the currency without advance allocation", [](HeaderFacts& f) { f.linesWithOrder = true; }, "?RPT:CurrencyID", kDisabled},
    {"an advance allocation fixes the currency", [](HeaderFacts& f) { f.advanceAllocated = true; }, "?RPT:CurrencyID", kDisabled},
    {"an open invoice's currency is editable", [](HeaderFacts&) {}, "?RPT:CurrencyID", kShown},
    // The tax-field rule.
    {"no tax: the tax number is disabled", [](HeaderFacts& f) { f.taxCalc = "N"; }, "?RPT:TaxInvoiceNo", kDisabled},
    {"no tax: the slip is disabled", [](HeaderFacts& f) { f.taxCalc = "N"; }, "?RPT:TAXDEDUCTIONSLIP", kDisabled},
    {"no tax: the date is enabled only under both settings", [](HeaderFacts& f) { f.taxCalc = "N"; f.allowApproveWithout = 0; f.allowChangeRateID = 1; }, "?RPT:TaxInvoiceDate", kShown},
    {"no tax: the date is disabled otherwise", [](HeaderFacts& f) { f.taxCalc = "N"; }, "?RPT:TaxInvoiceDate", kDisabled},
    {"tax: a foreign invoice with tax adjustments keeps its tax number", [](HeaderFacts& f) { f.foreignCurrency = true; f.taxAdjCreated = true; }, "?RPT:TaxInvoiceNo", kDisabled},
    {"tax: a foreign invoice with tax adjustments keeps its tax date", [](HeaderFacts& f) { f.foreignCurrency = true; f.taxAdjCreated = true; }, "?RPT:TaxInvoiceDate", kDisabled},
    {"tax: the tax rate period waits for the tax date", [](HeaderFacts& f) { f.taxInvoiceDateSet = false; }, "?RPT:XRPeriodTax", kDisabled},
    {"tax: the tax rate period follows the tax date", [](HeaderFacts&) {}, "?RPT:XRPeriodTax", kShown},
    {"tax: the submit date is enabled", [](HeaderFacts&) {}, "?RPT:TaxSubmitDate", kShown},
    {"tax adjustments of a foreign invoice may be deleted", [](HeaderFacts& f) { f.foreignCurrency = true; f.taxAdjCreated = true; }, "?DelTaxAdj", kShown},
    {"a cancelled tax number cannot be changed again", [](HeaderFacts& f) { f.taxCancel = true; }, "?ChangeTaxNo", kDisabled},
    {"a cancelled tax number is told", [](HeaderFacts& f) { f.taxCancel = true; }, "?TaxCancel:Prompt", kShown},
    {"a tax number not cancelled is not told", [](HeaderFacts&) {}, "?TaxCancel:Prompt", kHidden},
    // The line gate.
    {"a shut gate disables the item list", [](HeaderFacts& f) { f.itemsShut = true; }, "?List", kDisabled},
    {"a shut gate disables the line Insert", [](HeaderFacts& f) { f.itemsShut = true; }, "?Insert", kDisabled},
    {"a shut item list leaves OK", [](HeaderFacts& f) { f.itemsShut = true; }, "?OK", kShown},
    {"a currency without a rate shuts OK", [](HeaderFacts& f) { f.okShut = true; }, "?OK", kDisabled},
    {"an invoice taking its order's lines has no line Change", [](HeaderFacts& f) { f.inserting = true; f.useOrder = true; f.itemButtonsShut = true; }, "?Change", kDisabled},
    {"an invoice taking its order's lines still shows them", [](HeaderFacts& f) { f.inserting = true; f.useOrder = true; f.itemButtonsShut = true; }, "?List", kShown},
    // The focus rule.
    {"the entity follows the setting to clear it", [](HeaderFacts& f) { f.clearEntity = true; }, "?RPT:EntityID", kShown},
    {"the entity is fixed otherwise", [](HeaderFacts&) {}, "?RPT:EntityID", kDisabled},
    {"a type settling an order fixes the tax calculation", [](HeaderFacts& f) { f.useOrder = true; }, "?RPT:TaxCalc", kDisabled},
    // A new invoice.
    {"a new invoice with an unusable type keeps its supplier read-only", [](HeaderFacts& f) { f.inserting = true; f.typeUsable = false; }, "?RPT:SuppID", kReadOnly},
    {"a new invoice with an unusable type keeps its terms disabled", [](HeaderFacts& f) { f.inserting = true; f.typeUsable = false; }, "?RPT:TOP_ID", kDisabled},
    {"a new invoice with a usable type takes a supplier", [](HeaderFacts& f) { f.inserting = true; }, "?RPT:SuppID", kShown},
    {"a new invoice of an order type shows the order", [](HeaderFacts& f) { f.inserting = true; f.useOrder = true; }, "?RPT:OrderNo", kShown},
    {"a new invoice of another type hides the order", [](HeaderFacts& f) { f.inserting = true; }, "?RPT:OrderNo", kHidden},
    {"a new invoice without supplier cannot be stored", [](HeaderFacts& f) { f.inserting = true; f.headerComplete = false; }, "?OK", kDisabled},
    {"a new invoice offers immediate approval when the login may", [](HeaderFacts& f) { f.inserting = true; f.immediateAllowed = true; }, "?LOC:ImmediateApprove", kShown},
    {"a new invoice offers no immediate approval otherwise", [](HeaderFacts& f) { f.inserting = true; }, "?LOC:ImmediateApprove", kDisabled},
    {"a stored invoice offers no immediate approval", [](HeaderFacts& f) { f.immediateAllowed = true; }, "?LOC:ImmediateApprove", kDisabled},
    {"a stored invoice shows the type it keeps", [](HeaderFacts&) {}, "?LOC:TrType", kHidden},
    {"a stored invoice with a project type shows it", [](HeaderFacts& f) { f.useProject = true; }, "?RPT:ProjectID", ControlState{.disabled = true, .readOnly = true}},
    // Advance Allocation: a line deducting an advance, with the right.
    {"a line deducting an advance opens Advance Allocation", [](HeaderFacts& f) { f.advanceDeduction = true; }, "?AdvAlloc", kShown},
    {"any other line leaves Advance Allocation disabled", [](HeaderFacts&) {}, "?AdvAlloc", kDisabled},
    {"without Advance Allocation the button is hidden", [](HeaderFacts& f) { f.advanceDeduction = true; f.rights = Without({right::kAdvanceAllocation}, f.rights); }, "?AdvAlloc", kHidden},
    // Approve: the login's own row, a supervisor's unapproval, and the states that stop both.
    {"the login's own row may be approved", [](HeaderFacts& f) { f.approvalRowOwn = true; }, "?Approve", kShown},
    {"another approver's row may not be approved", [](HeaderFacts&) {}, "?Approve", kDisabled},
    {"a supervisor may not approve in another's place", [](HeaderFacts& f) { f.supervisor = true; }, "?Approve", kDisabled},
    {"a supervisor may unapprove another's approved row", [](HeaderFacts& f) { f.supervisor = true; f.approvalRowApproved = true; }, "?Approve", kShown},
    {"a clerk may not unapprove another's approved row", [](HeaderFacts& f) { f.approvalRowApproved = true; }, "?Approve", kDisabled},
    {"the own approved row may be unapproved", [](HeaderFacts& f) { f.approvalRowOwn = true; f.approvalRowApproved = true; f.approved = true; }, "?Approve", kShown},
    {"a period closed for A/P stops approval", [](HeaderFacts& f) { f.approvalRowOwn = true; f.periodAPStatus = 1; }, "?Approve", kDisabled},
    {"a period of another status stops approval too", [](HeaderFacts& f) { f.approvalRowOwn = true; f.periodAPStatus = 3; }, "?Approve", kDisabled},
    {"a void invoice stops approval", [](HeaderFacts& f) { f.approvalRowOwn = true; f.isVoid = true; }, "?Approve", kDisabled},
    {"the read-only opening stops approval", [](HeaderFacts& f) { f.approvalRowOwn = true; f.readOnly = true; }, "?Approve", kDisabled},
    {"a posted invoice stops unapproval", [](HeaderFacts& f) { f.approvalRowOwn = true; f.approvalRowApproved = true; f.posted = true; }, "?Approve", kDisabled},
    {"a shut approval list stops approval", [](HeaderFacts& f) { f.approvalRowOwn = true; f.approvalsShut = true; }, "?Approve", kDisabled},
    {"a shut approval list is disabled with its labels", [](HeaderFacts& f) { f.approvalsShut = true; }, "?Group3", kDisabled},
    {"an approval row gone stops the button", [](HeaderFacts& f) { f.approvalRowOwn = true; f.approveGone = true; }, "?Approve", kDisabled},
    {"a budget refusal to a restricted login hides the exception", [](HeaderFacts& f) { f.budgetBoxHidden = true; f.supervisor = true; }, "?GroupBudExc", kHidden},
    // A refused tax calculation on a partly approved invoice shuts all but Cancel.
    {"a frozen form cannot be stored", [](HeaderFacts& f) { f.frozen = true; }, "?OK", kDisabled},
    {"a frozen form takes no line", [](HeaderFacts& f) { f.frozen = true; }, "?List", kDisabled},
    {"a frozen form's tax supplier is shut", [](HeaderFacts& f) { f.frozen = true; }, "?RPT:SUPPTAXTO:CL", kDisabled},
    {"a frozen form approves nothing", [](HeaderFacts& f) { f.frozen = true; f.approvalRowOwn = true; }, "?Approve", kDisabled},
};

// Empty because nothing is shared: the parameter carries the whole case and the facts are built
// inside the test.
class InvoiceHeaderStateTest : public ::testing::TestWithParam<Case> {};

// Builds the open invoice, applies the case's change, computes the state of the controls in one
// call and compares the one named by the case. No window or database takes part, so a failure
// points to the rules or to the table.
TEST_P(InvoiceHeaderStateTest, ControlFollowsTheRightsAndTheDocument) {
  const Case& c = GetParam();
  // Built anew for each case, so a change made by one cannot reach another and the order of the
  // rows does not matter.
  HeaderFacts f = OpenInvoice();
  c.facts(f);
  torva::HeaderControls controls = torva::HeaderControlState(f);
  auto found = controls.find(c.control);
  // A lookup that created missing entries would return a default ControlState, which equals
  // kShown, and a misspelled name would then pass every row expecting kShown. Here an absent
  // control fails by name, before the iterator is read.
  ASSERT_NE(found, controls.end()) << c.control;
  const ControlState& s = found->second;
  // These three are EXPECT checks, so one run reports every flag that is wrong. The project row
  // needs this, as it expects disabled and readOnly together.
  EXPECT_EQ(s.hidden, c.expected.hidden) << c.name;
  EXPECT_EQ(s.disabled, c.expected.disabled) << c.name;
  EXPECT_EQ(s.readOnly, c.expected.readOnly) << c.name;
}

// Makes one test of each table row, so a single rule can be run by its name and a new row needs no
// further code.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceHeaderStateTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, while the table uses plain sentences. "tax: the
                           // submit date is enabled" becomes "tax__the_submit_date_is_enabled",
                           // with one underscore for the colon and one for the space.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             // The cast matters because isalnum is undefined for a negative value,
                             // which a plain char can hold for characters outside ASCII.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

// The argument tells whether the row is already approved, and the text names the step that
// pressing the button would take next, not the state the row is in.
TEST(InvoiceHeaderApproveTextTest, TheButtonNamesWhatItDoesToTheRow) {
  EXPECT_EQ(torva::ApproveButtonText(false), "Approve");
  EXPECT_EQ(torva::ApproveButtonText(true), "Unapprove");
}

// Pins HeaderLocked by itself, apart from the controls that depend on it. Being locked and being
// closed to approval are different: a posted invoice or a period of status 3 is not locked here,
// yet in the table above posting stops unapproval and status 3 stops approval.
TEST(InvoiceHeaderLockTest, LockedByApprovalPeriodVoidOrReadOnly) {
  // Needs no control name, since the answer is one yes or no for the whole invoice.
  struct Row {
    std::function<void(HeaderFacts&)> facts;
    bool locked;
  };
  // The first row changes nothing and expects false, which proves that the starting invoice is
  // open. Every later row sets a single fact, so a true result shows that this fact alone is
  // enough to lock. For the period, 1 and 2 lock and 3 does not, so a test for any status other
  // than 0 would fail here.
  const Row rows[] = {{[](HeaderFacts&) {}, false},
                      {[](HeaderFacts& f) { f.approved = true; }, true},
                      {[](HeaderFacts& f) { f.partlyApproved = true; }, true},
                      {[](HeaderFacts& f) { f.periodAPStatus = 1; }, true},
                      {[](HeaderFacts& f) { f.periodAPStatus = 2; }, true},
                      {[](HeaderFacts& f) { f.periodAPStatus = 3; }, false},
                      {[](HeaderFacts& f) { f.isVoid = true; }, true},
                      {[](HeaderFacts& f) { f.readOnly = true; }, true},
                      {[](HeaderFacts& f) { f.posted = true; }, false}};
  for (const Row& r : rows) {
    // Starts again from the open invoice; otherwise the approval set by the second row would keep
    // all later rows locked and the ones expecting false would fail.
    HeaderFacts f = OpenInvoice();
    r.facts(f);
    EXPECT_EQ(torva::HeaderLocked(f), r.locked);
  }
}

}  // namespace

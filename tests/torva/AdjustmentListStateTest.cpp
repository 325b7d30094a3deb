// The adjustment list's buttons as tables of cases: the highlighted document's state
// (none, gone, new, of a system type, on an empty tab, approved by its rows or its flag,
// posted, void, printed), the current period (open, closed, closed for good, missing, the
// opening-balance period) and the login's rights, level and user group ("CHANGENO"), each
// with every button's state; a closed period or a missing right always wins over what the
// document would allow.

#include <gtest/gtest.h>

#include <string>

#include "torva/frame/DocumentListState.h"

namespace {

using torva::ButtonState;
using torva::DocumentListButtons;
using torva::DocumentListRights;
using torva::DocumentListRow;
using torva::ListPeriod;

char Letter(const ButtonState& state) {
  return !state.visible ? '-' : state.enabled ? 'E' : 'd';
}

// Insert, Change, Delete, Preview, Approve, Print group, Print, Post, Print2 to Print5,
// Void, Change No: 'E' enabled, 'd' disabled, '-' hidden; then "U" when Post reads
// "&Unpost" and "R" when Print shows the reprint caption.
std::string Letters(const DocumentListButtons& b) {
  std::string s;
  for (const ButtonState* state :
       {&b.insert, &b.change, &b.remove, &b.preview, &b.approve, &b.printGroup, &b.print, &b.post,
        &b.printForms, &b.voiding, &b.changeNo})
    s += Letter(*state);
  if (b.unpost) s += " U";
  if (b.reprintLabel) s += " R";
  return s;
}

const ListPeriod kOpen{};
const ListPeriod kClosed{.apStatus = 1};
const ListPeriod kClosedForGood{.apStatus = 2};
const ListPeriod kMissing{.found = false};
const ListPeriod kOpening{.opening = true};
// A supervisor sees Change No and form sets make Print2 to Print5 usable, so that the
// row rule's effect on them shows.
const DocumentListRights kAll{.supervisor = true, .useFormSet = true};

DocumentListRow Fresh() {
  return {.loginApprover = true, .loginOwnsRow = true};
}
template <typename Change>
DocumentListRow With(Change change) {
  DocumentListRow row = Fresh();
  change(row);
  return row;
}

TEST(AdjustmentListState, TheRowAndThePeriodDecideTheActions) {
  DocumentListRow approved = With([](auto& r) { r.approved = r.loginRowApproved = true; });
  DocumentListRow posted = approved;
  posted.posted = true;
  struct Case {
    const char* name;
    DocumentListRow row;
    ListPeriod period;
    const char* expected;
  } cases[] = {
      {"no rows", {.none = true}, kOpen, "EEEddEddddd"},
      {"new, the login's row open", Fresh(), kOpen, "EEEEEEEdEEE"},
      {"new, the login approves nothing",
       With([](auto& r) { r.loginApprover = r.loginOwnsRow = false; }), kOpen, "EEEEdEEdEEE"},
      {"the login's row ticked", With([](auto& r) { r.loginRowApproved = true; }), kOpen,
       "EEEEdEEdEEE"},
      {"approved by its rows only", With([](auto& r) { r.partlyApproved = true; }), kOpen,
       "EEEEEEEdEdd"},
      {"approved by its flag", approved, kOpen, "EEEEdEEEEdd"},
      {"approved and posted", posted, kOpen, "EEEEdEEEEdd U"},
      {"void", With([](auto& r) { r.voided = true; }), kOpen, "EEEEdEddddd"},
      {"printed", With([](auto& r) { r.printed = true; }), kOpen, "EEEEEEEdEEE R"},
      {"of a system type", With([](auto& r) { r.systemType = true; }), kOpen, "EEEEEEEdEdd"},
      {"the tab counts no document", With([](auto& r) { r.tabHasRows = false; }), kOpen,
       "EEEEEEddEdE"},
      {"the header is gone", With([](auto& r) { r.headerFound = false; }), kOpen, "EEEdEEddddd"},
      {"closed period", Fresh(), kClosed, "dEdEdEEdEdd"},
      {"closed for good, approved", approved, kClosedForGood, "dEdEdEEdEdd"},
      {"no period row", Fresh(), kMissing, "EEEEdEEdEdd"},
      {"the opening-balance period", Fresh(), kOpening, "dddEEEEdEEE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Letters(torva::DocumentListState(c.row, c.period, kAll)), c.expected);
  }
}

TEST(AdjustmentListState, EachRightGovernsItsControls) {
  DocumentListRow printed = With([](auto& r) { r.printed = true; });
  struct Case {
    const char* name;
    DocumentListRights rights;
    DocumentListRow row;
    const char* expected;
  } cases[] = {
      {"a clerk outside CHANGENO", {}, Fresh(), "EEEEEEEdEE-"},
      {"a clerk of CHANGENO", {.changeNoGroup = true}, Fresh(), "EEEEEEEdEEE"},
      {"CHANGENO holding Restrict ChangeNo",
       {.restrictChangeNo = true, .changeNoGroup = true},
       Fresh(),
       "EEEEEEEdEE-"},
      {"a supervisor holding Restrict ChangeNo",
       {.restrictChangeNo = true, .supervisor = true},
       Fresh(),
       "EEEEEEEdEEE"},
      {"without Insert, Change, Delete",
       {.insert = false, .change = false, .remove = false},
       Fresh(),
       "dddEEEEdEE-"},
      {"without Post/Unpost, Void, Approve, Preview",
       {.postUnpost = false, .voiding = false, .approve = false, .preview = false},
       Fresh(),
       "EEE--EE-E--"},
      {"without Print: an unprinted document hides Print",
       {.print = false},
       Fresh(),
       "EEEEEE-dEE-"},
      {"without Print: a printed one shows the reprint",
       {.print = false},
       printed,
       "EEEEEEEdEE- R"},
      {"without Reprint: a printed one hides Print", {.reprint = false}, printed, "EEEEEE-dEE- R"},
      {"without Print and Reprint", {.print = false, .reprint = false}, Fresh(), "EEEEE--dEE-"},
      {"a supervisor without either",
       {.print = false, .reprint = false, .supervisor = true},
       printed,
       "EEEEEEEdEEE R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentListRights rights = c.rights;
    rights.useFormSet = true;
    EXPECT_EQ(Letters(torva::DocumentListState(c.row, kOpen, rights)), c.expected);
  }
}

TEST(AdjustmentListState, ThePriceRightAndTheFormRightsShapeTheirColumnAndButtons) {
  DocumentListRights rights{
      .printForms = {true, false, true, false}, .price = false, .useFormSet = true};
  DocumentListButtons b = torva::DocumentListState(Fresh(), kOpen, rights);
  EXPECT_FALSE(b.netAmountShown);
  EXPECT_EQ(b.printFormShown[0], true);
  EXPECT_EQ(b.printFormShown[1], false);
  EXPECT_EQ(b.printFormShown[3], false);
  EXPECT_TRUE(b.printForms.enabled);
  // The reprint frame follows its right alone.
  EXPECT_FALSE(torva::DocumentListState(Fresh(), kOpen, {.reprint = false}).reprintGroup.visible);
  // Without form sets, or on a void document, Print2 to Print5 stay disabled.
  EXPECT_FALSE(torva::DocumentListState(Fresh(), kOpen, {}).printForms.enabled);
  DocumentListRow voided = With([](auto& r) { r.voided = true; });
  EXPECT_FALSE(torva::DocumentListState(voided, kClosed, rights).printForms.enabled);
}

TEST(AdjustmentListState, ThePeriodRuleAloneDisablesOnlyItsButtons) {
  struct Case {
    const char* name;
    ListPeriod period;
    const char* expected;
  } cases[] = {
      {"open", kOpen, "EEEEEEEEEEE"},       {"opening balance", kOpening, "dddEEEEEEEE"},
      {"closed", kClosed, "dEdEEEEdEEE"},   {"closed for good", kClosedForGood, "dEdEEEEdEEE"},
      {"missing", kMissing, "EEEEEEEEEEE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentListButtons b;
    torva::ApplyDocumentPeriodRule(c.period, b);
    EXPECT_EQ(Letters(b), c.expected);
  }
}

}  // namespace

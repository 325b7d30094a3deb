#pragma once
// What the list of an AP adjustment kind offers: the state of its buttons and of the net
// amount column, computed in one place from the highlighted document, the current period
// and what the login may do (its rights on the kind's list key, its access level and user
// group), so that a closed period or a missing right always wins over what the document
// would allow. Plain functions over plain values; thread-safe.

#include <cstddef>

#include "torva/frame/ListState.h"

namespace torva {

// The positions of an adjustment list's rights list (bit n of the login's mask).
namespace adjustment_list_right {
inline constexpr size_t kInsert = 1, kChange = 2, kDelete = 3, kPostUnpost = 4, kPrint = 6,
                        kRestrictChangeNo = 7, kVoid = 8, kPrint2 = 10, kApprove = 14, kPrice = 15,
                        kPreview = 16, kReprint = 17;
}

// The highlighted document as the list last read it.
struct AdjustmentListRow {
  bool none = false;        // the list found no row
  bool headerFound = true;  // the header could be read again
  bool approved = false;
  bool partlyApproved = false;  // an approval row ticked while the flag is not set
  bool posted = false;
  bool voided = false;
  bool printed = false;
  bool systemType = false;        // its type is the system's (the second tab)
  bool tabHasRows = true;         // the count of the tab's documents is not 0
  bool loginApprover = false;     // the login has a row in the document's approval list
  bool loginOwnsRow = false;      // that row's approver is the login (in upper case)
  bool loginRowApproved = false;  // and it is ticked
};

// What the login holds.
struct AdjustmentListRights {
  bool insert = true, change = true, remove = true, postUnpost = true, print = true;
  bool restrictChangeNo = false;  // "Restrict ChangeNo" held
  bool voiding = true;
  bool printForms[4] = {true, true, true, true};  // Print2 to Print5
  bool approve = true, price = true, preview = true, reprint = true;
  bool supervisor = false;     // access level 3
  bool changeNoGroup = false;  // the user group is CHANGENO in any case
  bool useFormSet = false;     // GLO:APUseFormSet is 1
};

struct AdjustmentListButtons {
  ButtonState insert, change, remove, preview, approve, printGroup, print, reprintGroup, post,
      printForms, voiding, changeNo;
  bool printFormShown[4] = {true, true, true, true};  // Print2 to Print5 in their group
  bool unpost = false;                                // the Post button reads "&Unpost"
  bool reprintLabel = false;                          // Print shows the reprint caption
  bool netAmountShown = true;                         // the "Net Amount" column has its width
  bool operator==(const AdjustmentListButtons&) const = default;
};

// The period rule alone, as the list applies it before every event: the buttons it
// disables in the opening-balance period and in a period closed for A/P.
void ApplyAdjustmentPeriodRule(const ListPeriod& period, AdjustmentListButtons& buttons);

// The whole state after an event of the list: the rule of the highlighted row, the period
// rule, the print caption rule, the rights and the change-number rule.
AdjustmentListButtons AdjustmentListState(const AdjustmentListRow& row, const ListPeriod& period,
                                          const AdjustmentListRights& rights);

}  // namespace torva

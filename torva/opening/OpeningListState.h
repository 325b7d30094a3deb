#pragma once
// The buttons of the opening-document lists (opening invoices, opening payments),
// computed in one place from the highlighted document, the current period, what the
// login holds and the kind's own rules, so that a closed or missing period and a missing
// right always win over what the document would allow. Plain functions over plain
// values; thread-safe.

#include "torva/frame/ListState.h"

namespace torva {

// The highlighted document as the list last read it.
struct OpeningListRow {
  bool none = false;        // the list found no row
  bool headerFound = true;  // the header could be read again
  bool approved = false;
  bool posted = false;
  bool voided = false;
  bool printed = false;
  bool systemType = false;        // its type is one of the system's
  bool loginHasRow = false;       // the login has a row in the document's approval list
  bool loginRowApproved = false;  // and it is ticked
};

// What the login holds on the list's key, and its access level.
struct OpeningListRights {
  bool insert = true, change = true, remove = true, post = true, unpost = true, print = true,
       reprint = true, voiding = true;
  bool changeNo = true;  // the payments' ChangeNo right
  bool approve = true;   // the payments' Approve right
  bool supervisor = false;
};

// What differs between the kinds.
struct OpeningListRules {
  bool systemTypes = false;         // a system type is neither posted, voided nor renumbered here
  bool changeNoByRight = false;     // Change No follows the ChangeNo right, else supervisors only
  bool reprintGroupHidden = false;  // a missing Reprint hides its group, else its button
};

struct OpeningListButtons {
  ButtonState insert, change, remove, post, unpost, changeNo, voiding, approve, print, printGroup,
      reprint, reprintGroup;
  bool operator==(const OpeningListButtons&) const = default;
};

// The period rule alone: outside the opening-balance period nothing is entered, changed
// or deleted; in a closed opening-balance period nothing is entered, deleted, posted or
// unposted.
void ApplyOpeningPeriodRule(const ListPeriod& period, OpeningListButtons& buttons);

// The whole state after an event: the row rule, the period rule, then the rights and the
// Change No rule.
OpeningListButtons OpeningListState(const OpeningListRow& row, const ListPeriod& period,
                                    const OpeningListRights& rights, const OpeningListRules& rules);

}  // namespace torva

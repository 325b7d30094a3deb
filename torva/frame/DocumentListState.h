#pragma once
// What the lists of AP documents that are entered in their own header form (purchase
// invoices, adjustments) offer: the state of their buttons and of the net amount column,
// computed in one place from the highlighted document, the current period and what the
// login may do (its rights on the list's key, its access level and user group), so that
// a closed period or a missing right always wins over what the document would allow.
// Plain functions over plain values; thread-safe.

#include <cstddef>

#include "torva/frame/ListState.h"

namespace torva {

// The highlighted document as the list last read it.
struct DocumentListRow {
  bool none = false;        // the list found no row
  bool headerFound = true;  // the header could be read again
  bool approved = false;
  bool partlyApproved = false;  // an approval row ticked while the document is not approved
  bool posted = false;
  bool voided = false;
  bool printed = false;
  bool systemType = false;        // its type is the system's (a tabbed list's second tab)
  bool tabHasRows = true;         // a tabbed list counts documents on the tab
  bool loginApprover = false;     // the login has a row in the document's approval list
  bool loginOwnsRow = false;      // that row's approver is the login (in upper case)
  bool loginRowApproved = false;  // and it is ticked
};

// The positions of a list's rights in its rights list (bit n of the login's mask);
// 0 where the list has no such right.
struct DocumentRightPositions {
  size_t insert = 1, change = 2, remove = 3, postUnpost = 4, print = 6, restrictChangeNo = 7,
         voiding = 8, print2 = 10, approve = 14, price = 15, preview = 16, reprint = 17;
  size_t createInvoice = 0;  // the invoice list's Create Invoice, the return list's Create Ret Inv
};

// What the login holds.
struct DocumentListRights {
  bool insert = true, change = true, remove = true, postUnpost = true, print = true;
  bool restrictChangeNo = false;  // "Restrict ChangeNo" held
  bool voiding = true;
  bool printForms[4] = {true, true, true, true};  // Print2 to Print5
  bool approve = true, price = true, preview = true, createInvoice = true, reprint = true;
  bool supervisor = false;     // access level 3
  bool changeNoGroup = false;  // the user group is CHANGENO in any case
  bool useFormSet = false;     // GLO:APUseFormSet is 1
};

struct DocumentListButtons {
  ButtonState insert, change, remove, preview, approve, printGroup, print, reprintGroup, post,
      createInvoice, batchTaxInvoice, printForms, voiding, changeNo;
  bool printFormShown[4] = {true, true, true, true};  // Print2 to Print5 in their group
  bool unpost = false;                                // the Post button reads "&Unpost"
  bool reprintLabel = false;                          // Print shows the reprint caption
  bool netAmountShown = true;                         // the "Net Amount" column has its width
  bool operator==(const DocumentListButtons&) const = default;
};

// The period rule alone, as the list applies it before every event: the buttons it
// disables in the opening-balance period and in a period closed for A/P.
void ApplyDocumentPeriodRule(const ListPeriod& period, DocumentListButtons& buttons);

// The whole state after an event of the list: the rule of the highlighted row, the period
// rule, the print caption rule, the rights and the change-number rule.
DocumentListButtons DocumentListState(const DocumentListRow& row, const ListPeriod& period,
                                      const DocumentListRights& rights);

}  // namespace torva

#pragma once
// What the payment list offers for its highlighted row: the action buttons and the Print
// button's state and label, decided at once from the row, the current period and the
// login's rights, so that a closed period or a missing right always wins over what the
// row would allow. A plain function over plain values; thread-safe.

#include <string_view>

#include "torva/frame/ListState.h"

namespace torva {

// The highlighted payment as the list last read it.
struct PaymentRow {
  bool none = false;        // the list found no row
  bool headerFound = true;  // the header still exists
  bool approved = false;
  bool posted = false;
  bool voided = false;
  bool printed = false;
  bool systemType = false;        // its type's documents are the system's (second tab)
  bool allocatedInForm = false;   // an allocation made in the payment form
  bool tabHasRows = true;         // the count of the tab's payments is not 0
  bool loginApprover = false;     // the login has a row in its approval chain
  bool loginRowApproved = false;  // and has ticked it
};

using PaymentPeriod = ListPeriod;

// The rights of the list's key that shape the buttons, and the access level.
struct PaymentRights {
  bool change = true;
  bool postUnpost = true;
  bool print = true;
  bool voiding = true;
  bool printForms[4] = {true, true, true, true};  // Print2 to Print5
  bool approve = true;
  bool preview = true;
  bool reprint = true;
  bool supervisor = false;
  bool useFormSet = false;  // GLO:APUseFormSet is 1
};

struct PaymentButtons {
  ButtonState insert, change, remove, preview, print, printGroup, printForms, post, voiding,
      approve, allocate;
  bool printFormShown[4] = {true, true, true, true};  // Print2 to Print5 in their group
  bool unpost = false;                                // the Post button reads "&Unpost"
  bool reprintLabel = false;                          // Print shows the label of the reprint report
  bool operator==(const PaymentButtons&) const = default;
};

PaymentButtons PaymentListState(const PaymentRow& row, const PaymentPeriod& period,
                                const PaymentRights& rights);

}  // namespace torva

#pragma once
// What the purchase invoice list offers: the state of its buttons and of the net amount
// column, computed in one place from the highlighted invoice, the current period and
// what the login may do (its rights on the key TAPPurchaseInvoice, its access level and
// user group), so that a closed period or a missing right always wins over what the
// invoice would allow. Plain functions over plain values; thread-safe.

#include <cstddef>

#include "torva/frame/ListState.h"

namespace torva {

// The positions of the list's rights list (bit n of the login's mask).
namespace invoice_list_right {
inline constexpr size_t kInsert = 1, kChange = 2, kDelete = 3, kPostUnpost = 4, kPrint = 6,
                        kRestrictChangeNo = 7, kVoid = 8, kPrint2 = 10, kApprove = 14, kPrice = 15,
                        kPreview = 16, kCreateInvoice = 17, kReprint = 18;
}

// The highlighted invoice as the list last read it.
struct InvoiceListRow {
  bool none = false;        // the list found no row
  bool headerFound = true;  // the header could be read again
  bool approved = false;
  bool partlyApproved = false;  // an approval row ticked while the invoice is not approved
  bool posted = false;
  bool voided = false;
  bool printed = false;
  bool loginApprover = false;     // the login has a row in the invoice's approval list
  bool loginOwnsRow = false;      // that row's approver is the login (in upper case)
  bool loginRowApproved = false;  // and it is ticked
};

// What the login holds.
struct InvoiceListRights {
  bool insert = true, change = true, remove = true, postUnpost = true, print = true;
  bool restrictChangeNo = false;  // "Restrict ChangeNo" held
  bool voiding = true;
  bool printForms[4] = {true, true, true, true};  // Print2 to Print5
  bool approve = true, price = true, preview = true, createInvoice = true, reprint = true;
  bool supervisor = false;     // access level 3
  bool changeNoGroup = false;  // the user group is CHANGENO in any case
  bool useFormSet = false;     // GLO:APUseFormSet is 1
};

struct InvoiceListButtons {
  ButtonState insert, change, remove, preview, approve, printGroup, print, reprintGroup, post,
      createInvoice, batchTaxInvoice, printForms, voiding, changeNo;
  bool printFormShown[4] = {true, true, true, true};  // Print2 to Print5 in their group
  bool unpost = false;                                // the Post button reads "&Unpost"
  bool reprintLabel = false;                          // Print shows the reprint caption
  bool netAmountShown = true;                         // the "Net Amount" column has its width
  bool operator==(const InvoiceListButtons&) const = default;
};

// The period rule alone, as the list applies it before every event: the buttons it
// disables in the opening-balance period and in a period closed for A/P.
void ApplyInvoicePeriodRule(const ListPeriod& period, InvoiceListButtons& buttons);

// The whole state after an event of the list: the rule of the highlighted row, the period
// rule, the print caption rule, the rights and the change-number rule.
InvoiceListButtons InvoiceListState(const InvoiceListRow& row, const ListPeriod& period,
                                    const InvoiceListRights& rights);

}  // namespace torva

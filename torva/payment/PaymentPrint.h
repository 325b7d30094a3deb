#pragma once
// The printouts of one AP payment from its list: Preview and Print on form 1, Print2 to
// Print5 on forms 2 to 5, each from the supplier's printout form set when there is one
// (always for forms 2 to 5, for form 1 when GLO:APUseFormSet is 1), else from the report
// the database names; the batch print of a range of payments from a print button; and
// the buttons' labels. On the window's thread, with the payment in the RPTransHdr buffer.

#include <string>

namespace quarn {
struct RPTransHdr;
}

namespace torva {

// The labels the database gives the payment's reports, cut to what the buttons hold.
struct PaymentPrintLabels {
  std::string print;     // "1000006", an unprinted payment's Print
  std::string reprint;   // "1000006R", a printed payment's Print
  std::string forms[4];  // "1000007" to "1000010", Print2 to Print5

  static PaymentPrintLabels Read();
};

// Preview (0), Print (1) or Print2 to Print5 (2 to 5) of the payment.
void PrintPayment(int form, const quarn::RPTransHdr& payment);
// The batch print of the list's form 1 to 5, from the payment's number and date.
void BatchPrintPayments(int form, const quarn::RPTransHdr& payment);

}  // namespace torva

/*
 * Holds one constant table, fixed at compile time and returned by reference, so callers share a
 * single copy and own nothing.
 */
#include "torva/payment/PaymentPrint.h"

namespace torva {

const DocumentPrintouts& PaymentPrintouts() {
  // The first two entries share form 51 and differ only in 0 against 2.
  static constexpr DocumentPrintouts kPrintouts{
      .kind = 12,
      .forms = {{
          {"1000006", 51, "AP Payment", true, 0, true, "1010039"},  // Preview
          {"1000006", 51, "AP Payment", true, 2, true, "1010039"},
          {"1000007", 52, "AP Payment 2", false, 3, true, "1010040"},
          {"1000008", 53, "AP Payment 3", false, 3, true, "1010041"},
          {"1000009", 54, "AP Payment 4", false, 3, true, "1010042"},
          {"1000010", 55, "AP Payment", false, 3, true, "1010043"},
      }},
      .reprintLabelID = "1000006R",
  };
  return kPrintouts;
}

}  // namespace torva

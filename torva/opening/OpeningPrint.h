#pragma once
// The printout of an opening document from its list: the report file of the supplier's
// printout form set when the company prints through form sets (GLO:APUseFormSet 1), else
// the kind's default file by the login's print switch; the document named to the report
// by its number, and the user on the printout when the company asks for it. On the
// window's thread, with the document in the RPTransHdr buffer.

#include "platform/core/FieldTypes.h"

namespace quarn {
struct RPTransHdr;
}

namespace torva {

struct OpeningPrintout {
  core::LONG formNo;              // the form of the supplier's form set: 31, 51
  const char* missingForm;        // the information given when the set has no such form
  const char* defaultReports[2];  // print switch 0, any other
  const char* title;              // "AP Purchase Invoice"
  core::LONG permission;          // the last argument of the preview-and-print call
  const char* switchKey;          // the print switch's key in section "AP Report Setting"
};

// The login's print switch of the kind: from the per-login store or ".\PP.INI".
core::SHORT OpeningPrintSwitch(const OpeningPrintout& printout);

// Print names the document to the report class ('AP', its site and Sys); Reprint does
// not ('None', '0', 0).
void PrintOpeningDocument(const OpeningPrintout& printout, core::SHORT printSwitch, bool reprint,
                          const quarn::RPTransHdr& document);

}  // namespace torva

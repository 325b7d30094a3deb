#pragma once
// The printouts of one AP document from its list: Preview and Print on the list's first
// form, Print2 to Print5 on forms 2 to 5, each from the supplier's printout form set when
// there is one (always for forms 2 to 5, for the first form when GLO:APUseFormSet is 1),
// else from the report the database names; the batch print of a range of documents from
// a print button; and the buttons' labels. Each list gives its own table of forms. On the
// window's thread, with the document in the RPTransHdr buffer.

#include <array>
#include <string>

#include "platform/core/FieldTypes.h"

namespace quarn {
struct RPTransHdr;
}

namespace torva {

// One of a list's printout forms.
struct DocumentForm {
  const char* reportID;
  core::LONG formNo;
  const char* title;
  bool ofDocument;        // names the document to the report class ('AP', site, Sys)
  int permission;         // the print-permission query's last argument; 0: none is asked
  bool warnsMissingForm;  // says so when the form set has no form of this number
  const char* batchReportID;
};

// A list's printouts: the batch print's document kind, the forms of Preview, Print and
// Print2 to Print5 in that order, and the report whose label a printed document's Print
// shows.
struct DocumentPrintouts {
  core::LONG kind;
  std::array<DocumentForm, 6> forms;
  const char* reprintLabelID;
};

// The labels the database gives the list's reports, cut to what the buttons hold.
struct DocumentPrintLabels {
  std::string print;     // an unprinted document's Print
  std::string reprint;   // a printed document's Print
  std::string forms[4];  // Print2 to Print5

  static DocumentPrintLabels Read(const DocumentPrintouts& printouts);
};

// Preview (0), Print (1) or Print2 to Print5 (2 to 5) of the document.
void PrintDocument(const DocumentPrintouts& printouts, int form, const quarn::RPTransHdr& document);
// The report file of the supplier's printout form set for the document's entity, type and
// the form number, into `reportFile`; false when the set has no such form.
bool FormSetReportFile(const quarn::RPTransHdr& document, core::LONG formNo,
                       std::string& reportFile);
// The batch print of the list's form 1 to 5, from the document's number and date.
void BatchPrintDocuments(const DocumentPrintouts& printouts, int form,
                         const quarn::RPTransHdr& document);

}  // namespace torva

#pragma once
// What the control state of every AP header form without lines (the adjustments, the
// purchase return) starts from: how the form was opened, the document's marks, the
// settings and waits the forms share, and the approval row highlighted. Each form's facts
// add their own to these; its state function reads them as plain data. Filled on the
// form's thread from its record buffers.

#include <string>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/browse/QRBSQL1.h"

namespace torva {

struct HeaderFormFacts {
  bool supervisor = false;
  // The form: inserting, viewing, or opened read-only from the outstanding history.
  bool inserting = false;
  bool viewing = false;
  bool readOnly = false;
  // The document.
  bool approved = false;        // RPT:Approved
  bool approvedByRows = false;  // GETDETAILAPPROVED
  bool isVoid = false;
  bool posted = false;
  core::SHORT periodAPStatus = 0;  // of the current period: 0 open
  std::string taxCalc = "N";
  bool manualNumbering = false;  // a new document's type numbers it by hand
  bool okShut = false;           // a rate period or an amount is missing: OK waits
  bool extraFieldAsCC = false;   // PR_ExtraFieldAsCC not '0'
  // The row highlighted in the approval list.
  bool approvalRow = false;
  bool approvalRowOwn = false;
  bool approvalRowApproved = false;
};

// The facts read alike by every such form: the login's level, the request, the document's
// marks and tax method in the RPTransHdr buffer, and the row highlighted in the approval
// list (none without one). The form sets the rest from what it holds.
void ReadHeaderFormFacts(HeaderFormFacts& facts, int request, bool readOnly,
                         quarn::QRBSQL1* approvals);

}  // namespace torva

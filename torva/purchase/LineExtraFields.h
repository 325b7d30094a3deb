#pragma once
// The analysis fields of an invoice line as the company sets them up (PXSetup row 1): the
// four text fields, each with its caption, its value list and whether the list governs
// it, and the numeric field. A field is in use when it has a caption and the suite lists
// it for purchase invoices; a value of a governed field stands only when its list holds
// it unblocked. Shared by the line form and the window that edits the fields of an
// approved invoice's line. Works on this thread's record buffers.

#include <array>
#include <string_view>

#include "platform/core/CString.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"

namespace torva {

// The fields of a value list's buffer that the windows read, whichever list it is.
struct ExtraFieldValueRow {
  core::CSTRING<81>& ID;
  core::CSTRING<256>& Description;
  core::BYTE& Blocked;
};

struct LineExtraField {
  std::string_view file;  // "PXDETAIL1": the value list
  std::string_view key;   // its key on the value
  std::string_view testID;  // "DT1": the code the suite lists the field under
  core::CSTRING<26> quarn::PXSetup::*caption;
  core::SHORT quarn::PXSetup::*governed;  // 1: the value list governs the field
  core::CSTRING<81> quarn::RPTransDtl::*value;
  ExtraFieldValueRow (*list)(bool cleared);  // the list's buffer, blanked first when cleared
};

// Fields 1 to 4 (RPT4:STRING1 ... RPT4:STRING4), captioned Dtl1Name, Dtl3Name, Dtl4Name
// and Dtl5Name.
extern const std::array<LineExtraField, 4> kLineExtraFields;

// Reads the set-up row into the PXSetup buffer (blank when there is none).
void ReadExtraFieldSetUp();
// Whether any line field has a caption at all.
bool AnyExtraFieldNamed();
// A field with a caption that the suite lists for purchase invoices; a query that fails
// shows the driver's message and counts as not listed.
bool ExtraFieldInUse(const LineExtraField& field);
bool NumericExtraFieldInUse();
bool ExtraFieldGoverned(const LineExtraField& field);
// Reads the line's value into its list's buffer; the description is emptied when the
// list lacks it.
bool ReadExtraFieldValue(const LineExtraField& field);
// A value its list holds unblocked stands; any other is emptied with its description.
// True when it stood.
bool KeepUsableExtraFieldValue(const LineExtraField& field);

}  // namespace torva

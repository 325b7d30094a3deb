#pragma once
// Record layouts of the manufacturing module's quality inspection that the module reads
// (the inspection sheets of received goods) and this thread's record buffers of them.
// Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// An inspection sheet: the quality inspection of the goods of one receiving line (the
// line's site, Sys and line number) put in a location that awaits inspection.
struct MFInspectionSheet {
  static constexpr std::string_view kTable = "MFInspectionSheet";
  static constexpr std::string_view kPrefix = "MFIS";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"), Key("ReceivingLine"));

  core::CSTRING<16> TORVA_FIELD(SheetNo, InKey("KEY1"));
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("ReceivingLine"));
  core::LONG TORVA_FIELD(Sys, InKey("ReceivingLine"));
  core::LONG TORVA_FIELD(LineNo, InKey("ReceivingLine"));
  core::DATE TORVA_FIELD(InspectionDate);
};

// The MF files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_MF_FILES(X) X("MFINSPECTIONSHEET", MFIS, MFInspectionSheet)

QUARN_MF_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

#pragma once
// Record layouts of the projects module's tables that the module reads (its transaction
// types) and this thread's record buffers of them. Buffers belong to the calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace quarn {

// A transaction type of the projects module; its codes share one name space with the AP
// and AR types.
struct PRTrType {
  static constexpr std::string_view kTable = "PRTrType";
  static constexpr std::string_view kPrefix = "PRT";
  TORVA_RECORD();
  TORVA_KEYS(Primary("KEY1"));

  core::CSTRING<6> TORVA_FIELD(TrType, InKey("KEY1"));
  core::CSTRING<41> TORVA_FIELD(Description);
};

// The PR files: each file's label, its buffer (named by the file's prefix) and its
// record.
#define QUARN_PR_FILES(X) X("PRTRTYPE", PRT, PRTrType)

QUARN_PR_FILES(TORVA_DECLARE_BUFFER)

}  // namespace quarn

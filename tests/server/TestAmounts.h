#pragma once
// A table of the server tests only: amounts and what is paid of them in PDECIMAL(19,4)
// columns, the amount with an index, in groups; its file is "TESTAMOUNT" under TAM. The
// buffer is per thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/records/FileList.h"
#include "platform/records/RecordDeclaration.h"

namespace testsupport {

struct TestAmount {
  static constexpr std::string_view kTable = "TestAmount";
  static constexpr std::string_view kPrefix = "TAM";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Amount_"));

  core::LONG TORVA_FIELD(ID, InKey("PK"));
  core::CSTRING<3> TORVA_FIELD(Grp);
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount, InKey("Amount_"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Paid);
};

#define TEST_AMOUNT_FILES(X) X("TESTAMOUNT", TAM, TestAmount)

TEST_AMOUNT_FILES(TORVA_DECLARE_BUFFER)

}  // namespace testsupport

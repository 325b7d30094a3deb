#include "tests/server/TestAmounts.h"

#include "platform/records/FileDefinition.h"

namespace testsupport {

TestAmount& TAM() {
  thread_local TestAmount buffer;
  return buffer;
}

namespace {

const records::FileRegistration kFiles({records::DefineFile<TestAmount, &TAM>("TESTAMOUNT",
                                                                              "TAM")});

}  // namespace
}  // namespace testsupport

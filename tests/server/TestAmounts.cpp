#include "tests/server/TestAmounts.h"

#include "platform/quarn/FileDefinition.h"

namespace testsupport {

TestAmount& TAM() {
  thread_local TestAmount buffer;
  return buffer;
}

namespace {

const quarn::FileRegistration kFiles({quarn::DefineFile<TestAmount, &TAM>("TESTAMOUNT", "TAM")});

}  // namespace
}  // namespace testsupport

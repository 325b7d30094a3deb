#include "platform/quarn/records/GL.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

GLJournalType& GLJ() {
  thread_local GLJournalType buffer;
  return buffer;
}

GLNUMBERING& GLN() {
  thread_local GLNUMBERING buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<GLJournalType, &GLJ>("GLJOURNALTYPE", "GLJ"),
    DefineFile<GLNUMBERING, &GLN>("GLNUMBERING", "GLN"),
});

}  // namespace
}  // namespace quarn

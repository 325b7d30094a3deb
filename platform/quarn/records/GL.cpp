#include "platform/quarn/records/GL.h"

#include "platform/records/FileDefinition.h"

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

const records::FileRegistration kFiles({
    records::DefineFile<GLJournalType, &GLJ>("GLJOURNALTYPE", "GLJ"),
    records::DefineFile<GLNUMBERING, &GLN>("GLNUMBERING", "GLN"),
});

}  // namespace

// The chart of accounts.
GLCOA& GLC7() {
  thread_local GLCOA buffer;
  return buffer;
}

namespace {

const records::FileRegistration kAccountFiles({records::DefineFile<GLCOA, &GLC7>("GLCOA", "GLC7")});

}  // namespace
// The ledger's batches and their logins.
GLBatch& GLB2() {
  thread_local GLBatch buffer;
  return buffer;
}

GLBatchUsers& GLBU() {
  thread_local GLBatchUsers buffer;
  return buffer;
}

namespace {

const records::FileRegistration kBatchFiles({
    records::DefineFile<GLBatch, &GLB2>("GLBATCH", "GLB2"),
    records::DefineFile<GLBatchUsers, &GLBU>("GLBATCHUSERS", "GLBU"),
});

}  // namespace
}  // namespace quarn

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

// The chart of accounts.
GLCOA& GLC7() {
  thread_local GLCOA buffer;
  return buffer;
}

GLCOA& GLC() {
  thread_local GLCOA buffer;
  return buffer;
}

GLCOA& GLC3() {
  thread_local GLCOA buffer;
  return buffer;
}

namespace {

const FileRegistration kAccountFiles({DefineFile<GLCOA, &GLC7>("GLCOA", "GLC7"),
                                      DefineFile<GLCOA, &GLC>("GLCOA2", "GLC"),
                                      DefineFile<GLCOA, &GLC3>("GLCOA4", "GLC3")});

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

const FileRegistration kBatchFiles({
    DefineFile<GLBatch, &GLB2>("GLBATCH", "GLB2"),
    DefineFile<GLBatchUsers, &GLBU>("GLBATCHUSERS", "GLBU"),
});

}  // namespace
// The ledger's cost-centre names and cost centres.
GLCostCenterNames& GLC5() {
  thread_local GLCostCenterNames buffer;
  return buffer;
}

GLCostCenter& GLC8() {
  thread_local GLCostCenter buffer;
  return buffer;
}

namespace {

const FileRegistration kCostCentreFiles({
    DefineFile<GLCostCenterNames, &GLC5>("GLCOSTCENTERNAMES", "GLC5"),
    DefineFile<GLCostCenter, &GLC8>("GLCOSTCENTER", "GLC8"),
});

}  // namespace
// The ledger's journals, their lines and the lines' cost-centre splits.
GLTRHdr& GLT6() {
  thread_local GLTRHdr buffer;
  return buffer;
}

GLTRDtl& GLT7() {
  thread_local GLTRDtl buffer;
  return buffer;
}

GLTRDtlCC& GLT8() {
  thread_local GLTRDtlCC buffer;
  return buffer;
}

vGLAPJournal& VGLJ() {
  thread_local vGLAPJournal buffer;
  return buffer;
}

namespace {

const FileRegistration kJournalFiles({
    DefineFile<GLTRHdr, &GLT6>("GLTRHDR", "GLT6"),
    DefineFile<GLTRDtl, &GLT7>("GLTRDTL", "GLT7"),
    DefineFile<GLTRDtlCC, &GLT8>("GLTRDTLCC", "GLT8"),
    DefineFile<vGLAPJournal, &VGLJ>("VGLAPJOURNAL", "vGLJ"),
});

}  // namespace
}  // namespace quarn

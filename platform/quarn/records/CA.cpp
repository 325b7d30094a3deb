#include "platform/quarn/records/CA.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

CATrType& CAT() {
  thread_local CATrType buffer;
  return buffer;
}

CAContraAccList& CAC5() {
  thread_local CAContraAccList buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<CATrType, &CAT>("CATRTYPE", "CAT"),
    DefineFile<CAContraAccList, &CAC5>("CACONTRAACCLIST", "CAC5"),
});

}  // namespace
// The cash module's banks.
CABANKS& CAB() {
  thread_local CABANKS buffer;
  return buffer;
}

namespace {

const FileRegistration kBankFiles({DefineFile<CABANKS, &CAB>("CABANKS", "CAB")});

}  // namespace

// The cash module's cheques, and those to suppliers not yet paid.
CACHECKS& CAC2() {
  thread_local CACHECKS buffer;
  return buffer;
}

vCACheckHistoryAPOtd& vCH1() {
  thread_local vCACheckHistoryAPOtd buffer;
  return buffer;
}

namespace {

const FileRegistration kCheckFiles({
    DefineFile<CACHECKS, &CAC2>("CACHECKS", "CAC2"),
    DefineFile<vCACheckHistoryAPOtd, &vCH1>("VCACHECKHISTORYAPOTD", "vCH1"),
});

}  // namespace
}  // namespace quarn

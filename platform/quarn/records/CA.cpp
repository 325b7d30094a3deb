#include "platform/quarn/records/CA.h"

#include "platform/records/FileDefinition.h"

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

const records::FileRegistration kFiles({
    records::DefineFile<CATrType, &CAT>("CATRTYPE", "CAT"),
    records::DefineFile<CAContraAccList, &CAC5>("CACONTRAACCLIST", "CAC5"),
});

}  // namespace
}  // namespace quarn

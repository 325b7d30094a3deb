#include "platform/quarn/records/PS.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

PSTransHdr& PST2() {
  thread_local PSTransHdr buffer;
  return buffer;
}

PSTransDtl& PST() {
  thread_local PSTransDtl buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({
    DefineFile<PSTransHdr, &PST2>("PSTRANSHDR", "PST2"),
    DefineFile<PSTransDtl, &PST>("PSTRANSDTL", "PST"),
});

}  // namespace
}  // namespace quarn

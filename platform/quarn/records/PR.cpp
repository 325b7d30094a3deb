#include "platform/quarn/records/PR.h"

#include "platform/quarn/FileDefinition.h"

namespace quarn {

PRTrType& PRT() {
  thread_local PRTrType buffer;
  return buffer;
}

namespace {

const FileRegistration kFiles({DefineFile<PRTrType, &PRT>("PRTRTYPE", "PRT")});

}  // namespace
}  // namespace quarn

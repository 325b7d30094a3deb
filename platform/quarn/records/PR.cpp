#include "platform/quarn/records/PR.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

PRTrType& PRT() {
  thread_local PRTrType buffer;
  return buffer;
}

namespace {

const records::FileRegistration kFiles({records::DefineFile<PRTrType, &PRT>("PRTRTYPE", "PRT")});

}  // namespace
}  // namespace quarn

#include "platform/ledger/SiblingExports.h"

#include <utility>

namespace siblings {
namespace {

core::ExportTable& Table() {
  static core::ExportTable table;
  return table;
}

}  // namespace

const core::ExportTable& SiblingExports() {
  return Table();
}

SiblingWindowRegistration::SiblingWindowRegistration(std::string name, core::ProcedureEntry entry) {
  Table().Add({std::move(name), "()", entry});
}

}  // namespace siblings

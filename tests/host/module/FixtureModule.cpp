// The fixture module of the scenario test: a library like libtorva.so whose export table
// offers the window fixtures of the class library's tests, so that torva-play loads and
// plays them the way it plays the module.

#include <span>

#include "platform/classlib/FileManager.h"
#include "platform/core/Exports.h"
#include "tests/platform/classlib/fixtures/FixtureRecords.h"
#include "tests/platform/classlib/fixtures/FixtureWindows.h"

namespace {

core::ExportTable& Table() {
  static core::ExportTable table;
  return table;
}

template <void (*Procedure)()>
core::ProcedureValue Window(std::span<const core::ProcedureValue>) {
  Procedure();
  return {};
}

// The name of a kind, or an empty text when there is none.
core::ProcedureValue KindName(std::span<const core::ProcedureValue> arguments) {
  fixtures::FXK().Kind = static_cast<core::SHORT>(core::NumberArgument(arguments, 0));
  if (classlib::FileManager::ForFile("FIXTUREKIND").TryFetch("PK") != classlib::kNoError) {
    return std::string();
  }
  return fixtures::FXK().Name.Str();
}

struct Registration {
  Registration() {
    Table().Add({"FIXTUREITEMS", "()", &Window<fixtures::FixtureItems>});
    Table().Add({"FIXTUREITEMFORM", "()", &Window<fixtures::FixtureItemForm>});
    Table().Add({"SELECTFIXTUREKIND", "()", &Window<fixtures::SelectFixtureKind>});
    Table().Add({"FIXTUREKINDNAME", "(SHORT),STRING", &KindName});
  }
} const kRegistration;

}  // namespace

extern "C" __attribute__((visibility("default"))) const core::ExportTable* TorvaExportTable() {
  return &Table();
}

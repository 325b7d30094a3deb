// The fixture module of the scenario test: a library like libtorva.so whose export table
// offers the window fixtures of the class library's tests, so that torva-play loads and
// plays them the way it plays the module, and a window that makes the program die, for
// the report torva-play leaves then.

#include <csignal>
#include <cstdlib>
#include <span>

#include "platform/classlib/FileManager.h"
#include "platform/core/Exports.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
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

// The item list, which dies when Insert is pressed: "segv" by an invalid memory access,
// "abort" by an abort, "throw" by an exception that nothing catches.
core::ProcedureValue Crash(std::span<const core::ProcedureValue> arguments) {
  std::string how = core::TextArgument(arguments, 0);
  runtime::Window window("fixture$items", "P1$BROWSEWINDOW");
  window.Open();
  while (window.Accept()) {
    if (window.Event() == runtime::event::kCloseWindow) break;
    if (window.Event() != runtime::event::kAccepted || window.Field() != window.Equate("?Insert"))
      continue;
    if (how == "segv") std::raise(SIGSEGV);
    if (how == "abort") std::abort();
    if (how == "throw") throw 42;
  }
  window.Close();
  return {};
}

struct Registration {
  Registration() {
    Table().Add({"FIXTUREITEMS", "()", &Window<fixtures::FixtureItems>});
    Table().Add({"FIXTUREITEMFORM", "()", &Window<fixtures::FixtureItemForm>});
    Table().Add({"SELECTFIXTUREKIND", "()", &Window<fixtures::SelectFixtureKind>});
    Table().Add({"FIXTUREKINDNAME", "(SHORT),STRING", &KindName});
    Table().Add({"FIXTURECRASH", "(STRING)", &Crash});
  }
} const kRegistration;

}  // namespace

extern "C" __attribute__((visibility("default"))) const core::ExportTable* TorvaExportTable() {
  return &Table();
}

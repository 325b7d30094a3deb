// A module library that only starts and stops: its TORVA:INIT, TORVATRANSLATOR and
// TORVA:KILL record each call with the managers handed over, so that a test sees what
// the host calls, in which order and how often.

#include <span>

#include "platform/core/Exports.h"
#include "platform/siblings/ModuleCalls.h"

namespace {

core::ExportTable& Table() {
  static core::ExportTable table;
  return table;
}

template <const char* Name>
core::ProcedureValue Record(std::span<const core::ProcedureValue> arguments) {
  siblings::RecordModuleCall(Name,
                             static_cast<classlib::ErrorClass*>(core::ObjectArgument(arguments, 0)),
                             static_cast<classlib::INIClass*>(core::ObjectArgument(arguments, 1)));
  return {};
}

constexpr char kInit[] = "TORVA:INIT";
constexpr char kTranslator[] = "TORVATRANSLATOR";
constexpr char kKill[] = "TORVA:KILL";

struct Registration {
  Registration() {
    Table().Add({kInit, "(*ErrorClass,*INIClass)", &Record<kInit>});
    Table().Add({kTranslator, "()", &Record<kTranslator>});
    Table().Add({kKill, "()", &Record<kKill>});
  }
} const kRegistration;

}  // namespace

extern "C" __attribute__((visibility("default"))) const core::ExportTable* TorvaExportTable() {
  return &Table();
}

#pragma once
// The module's table of exported procedures. Each exported procedure registers itself
// while the library loads; the host reads the table through TorvaExportTable().

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Date.h"
#include "platform/core/Exports.h"
#include "platform/core/FieldTypes.h"

namespace torva {

core::ExportTable& ModuleExports();

// A static object of this type in a procedure's file adds the procedure to the table.
struct ExportRegistration {
  ExportRegistration(std::string name, std::string signature, core::ProcedureEntry entry);
};

// The module's windows that are not exported but that other subsystems of the module
// open by name (OpenNeighbour), as the host never sees them.
core::ExportTable& ModuleInternalWindows();
struct InternalRegistration {
  InternalRegistration(std::string name, std::string signature, core::ProcedureEntry entry);
};

// Entry points of the usual shapes: a window procedure without parameters ("()"), one
// taking a text ("(STRING)"), and one taking a short ("(SHORT)").
template <void (*Procedure)()>
core::ProcedureValue ExportedWindow(std::span<const core::ProcedureValue> /*arguments*/) {
  Procedure();
  return {};
}
template <void (*Procedure)(std::string_view)>
core::ProcedureValue ExportedTextWindow(std::span<const core::ProcedureValue> arguments) {
  Procedure(core::TextArgument(arguments, 0));
  return {};
}
template <void (*Procedure)(core::SHORT)>
core::ProcedureValue ExportedShortWindow(std::span<const core::ProcedureValue> arguments) {
  Procedure(static_cast<core::SHORT>(core::NumberArgument(arguments, 0)));
  return {};
}

// The entry point of a window procedure whatever its parameters: each argument is read as
// its parameter's type, a text for a text (std::string_view), a day number for a date, a
// whole number otherwise (SHORT, LONG, BYTE).
template <typename Parameter>
auto ArgumentAs(std::span<const core::ProcedureValue> arguments, size_t i) {
  if constexpr (std::is_convertible_v<std::string, Parameter>) {
    // The text lives until the call it is passed to has returned.
    return core::TextArgument(arguments, i);
  } else if constexpr (std::is_same_v<Parameter, core::Date>) {
    return core::Date(static_cast<int32_t>(core::NumberArgument(arguments, i)));
  } else {
    return static_cast<Parameter>(core::NumberArgument(arguments, i));
  }
}

template <typename... Parameters, size_t... I>
void CallWithArguments(void (*procedure)(Parameters...),
                       std::span<const core::ProcedureValue> arguments,
                       std::index_sequence<I...> /*places*/) {
  procedure(ArgumentAs<std::decay_t<Parameters>>(arguments, I)...);
}

template <auto Procedure>
core::ProcedureValue ExportedCall(std::span<const core::ProcedureValue> arguments) {
  [&]<typename... Parameters>(void (*procedure)(Parameters...)) {
    CallWithArguments(procedure, arguments, std::index_sequence_for<Parameters...>{});
  }(Procedure);
  return {};
}

// Calls an exported procedure of the module by its name, as the suite's procedures call
// one another; a name the table lacks calls nothing and answers no value.
core::ProcedureValue CallExported(std::string_view name,
                                  std::span<const core::ProcedureValue> arguments = {});

}  // namespace torva

extern "C" const core::ExportTable* TorvaExportTable();

#pragma once
// The table of exported procedures that a module library offers its host: exported name,
// signature and entry point. A module fills its table while it loads (static
// registration); the host reads it after loading. Reading is thread-safe once loaded.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace core {

// An argument or result of an exported procedure: STRING, SHORT/LONG (and DATE as its
// day number), REAL, or an object reference such as the error and INI managers.
using ProcedureValue = std::variant<std::monostate, std::string, long long, double, void*>;
using ProcedureEntry = ProcedureValue (*)(std::span<const ProcedureValue> arguments);

struct ExportedProcedure {
  std::string name;       // "TAPTRTYPE", "TORVA:INIT"
  std::string signature;  // "(STRING,LONG),STRING": arguments and result
  ProcedureEntry entry = nullptr;
};

class ExportTable {
 public:
  void Add(ExportedProcedure procedure);
  // Case-insensitive, as the host's menus name procedures.
  const ExportedProcedure* Find(std::string_view name) const;
  const std::vector<ExportedProcedure>& All() const { return procedures_; }

 private:
  std::vector<ExportedProcedure> procedures_;
};

// The name of the C function a module library exports to hand over its table.
inline constexpr const char* kExportTableSymbol = "TorvaExportTable";
using ExportTableFunction = const ExportTable* (*)();

// Reads argument i as text or number, with the defaults an omitted argument takes.
std::string TextArgument(std::span<const ProcedureValue> arguments, size_t i);
long long NumberArgument(std::span<const ProcedureValue> arguments, size_t i);
double RealArgument(std::span<const ProcedureValue> arguments, size_t i);
void* ObjectArgument(std::span<const ProcedureValue> arguments, size_t i);
std::string ToText(const ProcedureValue& value);

}  // namespace core

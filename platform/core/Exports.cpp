#include "platform/core/Exports.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace core {

void ExportTable::Add(ExportedProcedure procedure) {
  procedures_.push_back(std::move(procedure));
  std::sort(procedures_.begin(), procedures_.end(),
            [](const ExportedProcedure& a, const ExportedProcedure& b) { return a.name < b.name; });
}

const ExportedProcedure* ExportTable::Find(std::string_view name) const {
  for (const auto& p : procedures_) {
    if (EqualsIgnoreCase(p.name, name)) return &p;
  }
  return nullptr;
}

std::string ToText(const ProcedureValue& value) {
  if (auto s = std::get_if<std::string>(&value)) return *s;
  if (auto n = std::get_if<long long>(&value)) return std::to_string(*n);
  if (auto r = std::get_if<double>(&value)) return std::to_string(*r);
  return "";
}

std::string TextArgument(std::span<const ProcedureValue> arguments, size_t i) {
  return i < arguments.size() ? ToText(arguments[i]) : "";
}

long long NumberArgument(std::span<const ProcedureValue> arguments, size_t i) {
  if (i >= arguments.size()) return 0;
  const ProcedureValue& v = arguments[i];
  if (auto n = std::get_if<long long>(&v)) return *n;
  if (auto r = std::get_if<double>(&v)) return static_cast<long long>(*r);
  if (auto s = std::get_if<std::string>(&v)) {
    try {
      return std::stoll(std::string(Trim(*s)));
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

double RealArgument(std::span<const ProcedureValue> arguments, size_t i) {
  if (i >= arguments.size()) return 0;
  const ProcedureValue& v = arguments[i];
  if (auto r = std::get_if<double>(&v)) return *r;
  if (auto n = std::get_if<long long>(&v)) return static_cast<double>(*n);
  if (auto s = std::get_if<std::string>(&v)) {
    try {
      return std::stod(std::string(Trim(*s)));
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

void* ObjectArgument(std::span<const ProcedureValue> arguments, size_t i) {
  if (i >= arguments.size()) return nullptr;
  auto p = std::get_if<void*>(&arguments[i]);
  return p ? *p : nullptr;
}

}  // namespace core

#include "host/play/ProcedureCall.h"

#include <charconv>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/ledger/SiblingExports.h"

namespace host::play {

namespace {

using Failure = core::Result<core::ProcedureValue>;

core::Result<core::ProcedureValue> Convert(const std::string& type, const std::string& text) {
  if (type == "STRING" || type == "CSTRING" || type == "PSTRING" || type == "ASTRING") {
    return core::ProcedureValue(text);
  }
  if (type == "REAL" || type == "SREAL" || type == "DECIMAL" || type == "PDECIMAL") {
    auto d = core::Decimal::Parse(core::Trim(text));
    if (!d) return Failure::Failure("\"" + text + "\" is not a number for " + type);
    return core::ProcedureValue(d->ToDouble());
  }
  if (type == "DATE") {
    if (auto date = core::Date::FromIso(text)) {
      return core::ProcedureValue(static_cast<long long>(date->DayNumber()));
    }
  }
  if (type == "BYTE" || type == "SHORT" || type == "USHORT" || type == "LONG" || type == "ULONG" ||
      type == "SIGNED" || type == "UNSIGNED" || type == "DATE" || type == "TIME" ||
      type == "BOOL") {
    long long n = 0;
    std::string_view t = core::Trim(text);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc() || end != t.data() + t.size()) {
      return Failure::Failure("\"" + text + "\" is not a whole number for " + type);
    }
    return core::ProcedureValue(n);
  }
  // A reference to an object of the caller's (the error or INI manager): none is passed.
  if (core::EqualsIgnoreCase(text, "null") || text.empty())
    return core::ProcedureValue(static_cast<void*>(nullptr));
  return Failure::Failure("an argument of type " + type + " is passed as null");
}

}  // namespace

core::Result<std::vector<std::string>> SignatureArguments(std::string_view signature) {
  using R = core::Result<std::vector<std::string>>;
  size_t open = signature.find('(');
  size_t close = signature.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return R::Failure("signature \"" + std::string(signature) + "\" has no argument list");
  }
  std::vector<std::string> types;
  std::string_view list = signature.substr(open + 1, close - open - 1);
  size_t start = 0;
  while (start < list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    std::string type = core::Upper(core::Trim(list.substr(start, comma - start)));
    // "<LONG>" marks an argument that may be left out; "*STRING" one passed by address.
    std::string plain;
    for (char c : type) {
      if (c != '<' && c != '>' && c != '*' && c != '&') plain += c;
    }
    if (!plain.empty()) types.push_back(plain);
    start = comma + 1;
  }
  return types;
}

core::Result<core::ProcedureValue> CallProcedure(const core::ExportTable& module,
                                                 std::string_view name,
                                                 const std::vector<std::string>& arguments) {
  const core::ExportedProcedure* procedure = module.Find(name);
  // A window of a sibling module (the ledger's journal list) is called as the host's
  // menus call it.
  if (procedure == nullptr) procedure = siblings::SiblingExports().Find(name);
  if (procedure == nullptr)
    return Failure::Failure("the module exports no procedure " + std::string(name));
  auto types = SignatureArguments(procedure->signature);
  if (!types) return Failure::Failure(types.Error());
  if (arguments.size() > types->size()) {
    return Failure::Failure(procedure->name + " takes " + std::to_string(types->size()) +
                            " arguments, not " + std::to_string(arguments.size()));
  }
  std::vector<core::ProcedureValue> values;
  for (size_t i = 0; i < arguments.size(); ++i) {
    auto v = Convert((*types)[i], arguments[i]);
    if (!v)
      return Failure::Failure(procedure->name + " argument " + std::to_string(i + 1) + ": " +
                              v.Error());
    values.push_back(std::move(v).Value());
  }
  return procedure->entry(values);
}

}  // namespace host::play

#pragma once
// The command line of the host program torva: which database, which language, and
// whether it only lists the module's procedures, prints its usage or writes large demo
// books for benchmarks. A plain value type; parsing is stateless.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace host {

enum class Language { English, Indonesian };

struct HostOptions {
  std::optional<std::string> database;  // an SQLite file, postgresql://... or key=value
  std::optional<Language> language;
  bool list = false;
  bool help = false;
  std::optional<int> demoBooks;  // invoices of the large books to write, then end

  // Reads the arguments after the program's name; an unknown option, a missing value or
  // a value that does not fit says which.
  static core::Result<HostOptions> Parse(const std::vector<std::string>& arguments);
  static std::string Usage();
};

}  // namespace host

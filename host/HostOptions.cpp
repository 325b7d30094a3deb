#include "host/HostOptions.h"

#include <charconv>

namespace host {
namespace {

using Parsed = core::Result<HostOptions>;

std::optional<Language> LanguageNamed(const std::string& code) {
  if (code == "en") return Language::English;
  if (code == "id") return Language::Indonesian;
  return std::nullopt;
}

std::optional<int> PositiveNumber(const std::string& text) {
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n <= 0) return std::nullopt;
  return n;
}

}  // namespace

core::Result<HostOptions> HostOptions::Parse(const std::vector<std::string>& arguments) {
  HostOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--list") {
      options.list = true;
      continue;
    }
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    if (option != "--db" && option != "--lang" && option != "--demo-books") {
      return Parsed::Failure("unknown option " + option);
    }
    if (i + 1 >= arguments.size()) return Parsed::Failure(option + " needs a value");
    const std::string& value = arguments[++i];
    if (option == "--db") {
      if (value.empty()) return Parsed::Failure("--db needs a database");
      options.database = value;
    } else if (option == "--lang") {
      options.language = LanguageNamed(value);
      if (!options.language) return Parsed::Failure("--lang takes en or id, not " + value);
    } else {
      options.demoBooks = PositiveNumber(value);
      if (!options.demoBooks) {
        return Parsed::Failure("--demo-books takes a number of invoices, not " + value);
      }
    }
  }
  return options;
}

std::string HostOptions::Usage() {
  return "usage: torva [--db DATABASE] [--lang en|id] [--list] [--demo-books N]\n"
         "  --db DATABASE    an SQLite file, or a PostgreSQL server (postgresql://... or a\n"
         "                   libpq connection string); without it, torva.db in the data\n"
         "                   folder ($XDG_DATA_HOME/torva or ~/.local/share/torva)\n"
         "  --lang en|id     show the windows in English or Indonesian\n"
         "  --list           print the exported procedures of the module and end\n"
         "  --demo-books N   write the demo company with N purchase invoices into a new\n"
         "                   database (for benchmarks) and end\n"
         "  --help           print this text\n"
         "A new database is set up as the demo company on first use; its administrator's\n"
         "password is asked for, or taken from TORVA_ADMIN_PASSWORD (and the clerk's from\n"
         "TORVA_CLERK_PASSWORD).\n";
}

}  // namespace host

// The host program: loads the module library and either lists its exported procedures,
// writes large demo books for benchmarks, or runs the desktop: log in, then the menus of
// the module's procedures.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/DataFolder.h"
#include "host/DemoSetUp.h"
#include "host/HostOptions.h"
#include "host/ModuleLibrary.h"
#include "host/RunDesktop.h"
#include "host/StartPasswords.h"

namespace {

int ListProcedures() {
  auto module = host::ModuleLibrary::Load(host::ModuleLibrary::DefaultPath());
  if (!module) {
    std::fprintf(stderr, "torva: %s\n", module.Error().c_str());
    return 1;
  }
  const core::ExportTable& table = (*module)->Exports();
  for (const auto& p : table.All()) std::printf("%-32s %s\n", p.name.c_str(), p.signature.c_str());
  std::printf("%zu exported procedures\n", table.All().size());
  return 0;
}

// The desktop needs a screen: an X11 or Wayland display, or a Qt platform named outright
// (QT_QPA_PLATFORM=offscreen for tests).
bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

int WriteDemoBooks(int documents, std::string password, std::string clerk) {
  auto isNew = host::IsNewDatabase();
  if (!isNew) {
    std::fprintf(stderr, "torva: %s\n", isNew.Error().c_str());
    return 1;
  }
  if (!*isNew) {
    std::fprintf(stderr, "torva: the database has logins already; demo books go into a new one\n");
    return 1;
  }
  server::Status written = host::SetUpDemoCompany(std::move(password), std::move(clerk),
                                                  demo::BookSizes::Large(documents));
  if (!written) {
    std::fprintf(stderr, "torva: %s\n", written.Message().c_str());
    return 1;
  }
  std::printf("demo company written with %d purchase invoices\n", documents);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Out of the environment before anything else, on every run, so that no program this
  // one starts inherits them.
  host::StartPasswords passwords = host::StartPasswords::FromEnvironment();
  auto parsed = host::HostOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::fprintf(stderr, "torva: %s\n%s", parsed.Error().c_str(),
                 host::HostOptions::Usage().c_str());
    return 2;
  }
  const host::HostOptions& options = *parsed;
  if (options.help) {
    std::printf("%s", host::HostOptions::Usage().c_str());
    return 0;
  }
  if (options.list) return ListProcedures();

  std::string database;
  if (options.database) {
    database = *options.database;
  } else {
    auto folder = host::DataFolder();
    if (!folder) {
      std::fprintf(stderr, "torva: %s\n", folder.Error().c_str());
      return 1;
    }
    database = (*folder / host::kDefaultDatabaseName).string();
  }
  std::optional<std::string> password;
  if (options.demoBooks) {
    password = passwords.TakeAdministrator();
    if (!password) {
      std::fprintf(stderr, "torva: --demo-books takes the administrator's password from %s\n",
                   host::kAdminPasswordVariable);
      return 2;
    }
  } else if (!HasDisplay()) {
    std::fprintf(stderr,
                 "torva: there is no display to show the windows on (DISPLAY is not set).\n"
                 "Start it on a desktop, or see the module's procedures with: torva --list\n");
    return 1;
  }
  if (server::Status opened = host::OpenDatabase(database); !opened) {
    std::fprintf(stderr, "torva: cannot open the database: %s\n", opened.Message().c_str());
    return 1;
  }
  if (options.demoBooks) {
    return WriteDemoBooks(*options.demoBooks, std::move(*password),
                          passwords.TakeClerk().value_or(""));
  }
  return host::RunDesktop(argc, argv, options, std::move(passwords));
}

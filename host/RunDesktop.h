#pragma once
// The host's desktop: the first run's set-up of a new database, the login window and the
// main window with the module's menus, on the Qt front end. Returns the program's exit
// status. Runs on the program's main thread, which becomes the GUI thread.

#include "host/HostOptions.h"
#include "host/StartPasswords.h"

namespace host {

// The process's database is open (OpenDatabase); the passwords taken at the start serve
// the set-up of a new database.
int RunDesktop(int argc, char** argv, const HostOptions& options, StartPasswords passwords);

}  // namespace host

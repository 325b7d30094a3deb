#pragma once
// The host's desktop: the first run's set-up of a new database, the login window and the
// main window with the module's menus, on the Qt front end. Returns the program's exit
// status. Runs on the program's main thread, which becomes the GUI thread.

#include "host/HostOptions.h"

namespace host {

// The process's database is open (OpenDatabase).
int RunDesktop(int argc, char** argv, const HostOptions& options);

}  // namespace host

// The host built without the Qt front end (TORVA_BUILD_GUI off): only --list and
// --demo-books work.

#include <cstdio>

#include "host/RunDesktop.h"

namespace host {

int RunDesktop(int, char**, const HostOptions&, StartPasswords) {
  std::fprintf(stderr, "torva: this build has no desktop front end; use --list\n");
  return 1;
}

}  // namespace host

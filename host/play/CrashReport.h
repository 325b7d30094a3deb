#pragma once
// The last lines of torva-play's report when the program dies while it plays: on a crash
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL), an abort (SIGABRT) or std::terminate it writes which
// scenario was playing and the closing count, with async-signal-safe calls only, and
// exits 1. Installed once, from the main thread, before the first scenario.

#include <string_view>

namespace host::play {

class CrashReport {
 public:
  static void Install();
  // The scenario now playing (its name and where it is written) and the count of the
  // scenarios played before it; kept in fixed storage that a signal handler may read.
  static void Playing(std::string_view scenario, int passed, int failed);
};

}  // namespace host::play

#include "host/play/CrashReport.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>

namespace host::play {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previous[std::size(kSignals)];

// What is playing, as the handlers write it. Written by the main thread between scenarios
// only; the counts are read by a handler that may interrupt that write.
char playing[512];
std::atomic<size_t> playingLength{0};
std::atomic<int> passedCount{0}, failedCount{0};
std::atomic_flag dying = ATOMIC_FLAG_INIT;

// Room for the handler of a stack that overflowed.
alignas(16) char alternateStack[1 << 16];

void Write(const char* text, size_t length) {
  while (length > 0) {
    ssize_t written = ::write(STDOUT_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

void Write(const char* text) {
  Write(text, std::strlen(text));
}

void WriteNumber(int n) {
  char digits[16];
  size_t at = sizeof digits;
  unsigned value = n < 0 ? 0u : static_cast<unsigned>(n);
  do {
    digits[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && at > 0);
  Write(digits + at, sizeof digits - at);
}

// The crash line under the scenario that was playing, then the closing count with that
// scenario failed. Only the first thread that dies writes.
void WriteLastLines(const char* why, const char* detail = "") {
  if (dying.test_and_set()) return;
  Write("  CRASHED ");
  Write(why);
  Write(detail);
  size_t length = playingLength.load();
  if (length > 0) {
    Write(" while playing ");
    Write(playing, length);
  }
  Write("\nFAILED\n\n");
  WriteNumber(passedCount.load());
  Write(" passed, ");
  WriteNumber(failedCount.load() + 1);
  Write(" failed\n");
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "on signal SIGSEGV (invalid memory access)";
    case SIGBUS:
      return "on signal SIGBUS (bus error)";
    case SIGFPE:
      return "on signal SIGFPE (arithmetic error)";
    case SIGILL:
      return "on signal SIGILL (illegal instruction)";
    case SIGABRT:
      return "on signal SIGABRT (the program aborted)";
    default:
      return "on a signal";
  }
}

void OnSignal(int signal, siginfo_t* info, void* context) {
  WriteLastLines(SignalName(signal));
  // A handler that was there before (a sanitizer's, which tells where) has its say.
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    if (kSignals[i] != signal) continue;
    const struct sigaction& before = previous[i];
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
      before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
      before.sa_handler(signal);
    }
  }
  ::_exit(1);
}

void OnTerminate() {
  if (std::exception_ptr escaped = std::current_exception()) {
    try {
      std::rethrow_exception(escaped);
    } catch (const std::exception& e) {
      WriteLastLines("on an exception that nothing caught: ", e.what());
    } catch (...) {
      WriteLastLines("on an exception of no standard type that nothing caught");
    }
  }
  WriteLastLines("in std::terminate");
  ::_exit(1);
}

}  // namespace

void CrashReport::Install() {
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_sigaction = &OnSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &previous[i]);
  std::set_terminate(&OnTerminate);
}

void CrashReport::Playing(std::string_view scenario, int passed, int failed) {
  playingLength = 0;
  size_t length = std::min(scenario.size(), sizeof playing);
  std::copy_n(scenario.data(), length, playing);
  passedCount = passed;
  failedCount = failed;
  playingLength = length;
}

}  // namespace host::play

#pragma once
// Runs a program of the system without a shell: the program and its arguments as a list,
// each argument reaching the program as it is, whatever blanks, quotes or semicolons it
// holds. The program gets this process's environment without any TORVA_...PASSWORD
// variable. Waits for it and returns its exit status and what it wrote. Thread-safe.

#include <string>
#include <vector>

namespace report {

struct ProgramResult {
  bool started = false;  // false when the program could not be run (not installed)
  int exitCode = -1;     // the exit status, or -1 when it did not exit normally
  std::string output;    // what it wrote to standard output and standard error
};

// `arguments[0]` is the program, looked up on PATH unless it holds a '/'.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

}  // namespace report

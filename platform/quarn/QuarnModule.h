#pragma once
// The data module's start and stop (QUARN:INIT, QUARN:KILL) and its two module
// references: the error manager its windows and browses report through, and the INI
// manager whose file their list formats are kept in. Until a caller hands its own, the
// class library's standard error manager and an INI manager on "quarn.INI" serve. The
// references are shared by all threads; the module sets them while it starts, before
// windows open.

namespace classlib {
class ErrorClass;
class INIClass;
}  // namespace classlib

namespace quarn {

// Adopts the error and INI managers that are given (null keeps the current one) and
// hands the error manager to the file managers of every file of the data module. Only
// the first call does any work, as the module's own start does.
void QUARN_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini);
// Nothing to release; the references stay as they are.
void QUARN_KILL();

classlib::ErrorClass& QuarnErrors();
classlib::INIClass& QuarnIni();

}  // namespace quarn

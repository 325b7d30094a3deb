#pragma once
// The macros an area's list of globals is written with, so that each global is declared
// once: the list gives each global's accessor, its storage (thread_local: one per thread;
// static: one for the process) and its type, one X(...) a line, and the macros make the
// accessors' declarations, their definitions (0, blank or no date until set) and their
// registration with NamedGlobals under the global's own name: the accessor's, its first
// '_' read as ':' (GLO_CurrentLogin is "GLO:CurrentLogin"). An area reads:
//
//   #define QUARN_LOGIN_GLOBALS(X) X(GLO_CurrentLogin, thread_local, core::STRING<12>) ...
//   QUARN_LOGIN_GLOBALS(TORVA_DECLARE_GLOBAL)     in the area's header, and in its source,
//   QUARN_LOGIN_GLOBALS(TORVA_DEFINE_GLOBAL)      which includes NamedGlobals.h,
//   TORVA_REGISTER_GLOBALS(QUARN_LOGIN_GLOBALS);
//
// Declarations only.

// core::STRING<12>& GLO_CurrentLogin();
#define TORVA_DECLARE_GLOBAL(Name, storage, ...) __VA_ARGS__& Name();

#define TORVA_DEFINE_GLOBAL(Name, storage, ...) \
  __VA_ARGS__& Name() {                         \
    storage __VA_ARGS__ value{};                \
    return value;                               \
  }

#define TORVA_GLOBAL_REGISTRATION(Name, storage, ...) \
  {::runtime::NamedGlobals::NameOf(#Name), &Name},

// Registers every global of the list while the program starts.
#define TORVA_REGISTER_GLOBALS(List)                                 \
  namespace {                                                        \
  const ::runtime::NamedGlobals::Registration kGlobalsOf##List[] = { \
      List(TORVA_GLOBAL_REGISTRATION)};                              \
  }                                                                  \
  static_assert(true)

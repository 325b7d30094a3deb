#pragma once
// Globals by name ("GLO:CurrentLogin", "GlobalRequest"), read and written as text, so
// that scenario files and tools can set and check them. Names compare without regard to
// case. Registration and look-up are thread-safe; a getter or setter reaches the calling
// thread's copy of a per-thread global.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/runtime/Variable.h"

namespace runtime {

class NamedGlobals {
 public:
  using Getter = std::function<core::Value()>;
  using Setter = std::function<core::Result<bool>(const core::Value&)>;
  // The calling thread's copy of the global, for a control that shows it.
  using Locator = std::function<Variable()>;

  static NamedGlobals& Instance();

  // A later registration of the same name replaces the earlier one.
  void Register(std::string_view name, Getter getter, Setter setter, Locator locator = {});
  // A global reached through an accessor such as GlobalRequest() or GLO_CurrentLogin().
  template <typename T>
  void Register(std::string_view name, T& (*accessor)()) {
    Register(
        name, [accessor] { return ReadValue(accessor()); },
        [accessor](const core::Value& v) { return AssignValue(accessor(), v); },
        [accessor] { return Variable::Of(accessor()); });
  }

  bool Has(std::string_view name) const;
  std::optional<core::Value> Get(std::string_view name) const;
  // The text is taken as a number for a numeric global.
  core::Result<bool> Set(std::string_view name, std::string_view text);
  std::vector<std::string> Names() const;
  // The calling thread's copy as a use variable; nothing for an unknown name or a global
  // registered without one.
  std::optional<Variable> VariableOf(std::string_view name) const;

  void Unregister(std::string_view name);

  // The name a global's accessor stands for: its first '_' is the ':' that cannot stand
  // in a C++ name ("GLO_CurrentLogin" is "GLO:CurrentLogin", "GlobalRequest" itself).
  static std::string NameOf(std::string_view accessor);

  // A static object of this type registers a global while its library loads, and takes
  // it out again when the library unloads, so that nothing reaches unloaded code.
  struct Registration {
    template <typename T>
    Registration(std::string_view name, T& (*accessor)()) : name_(name) {
      Instance().Register(name, accessor);
    }
    ~Registration() { Instance().Unregister(name_); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    std::string name_;
  };

 private:
  struct Entry {
    std::string name;
    Getter get;
    Setter set;
    Locator locate;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;  // by upper-case name
};

}  // namespace runtime

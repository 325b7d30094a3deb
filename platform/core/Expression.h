#pragma once
// The runtime's expression evaluator: names bound to variables (BIND) and expression texts
// evaluated over them (EVALUATE), as list filters and report parameters use them.
// A Bindings object belongs to one window and thread; a compiled Expression is immutable.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Date.h"
#include "platform/core/DecimalField.h"
#include "platform/core/FixedString.h"
#include "platform/core/Result.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"

namespace core {

// Names are compared without regard to case, as the runtime does ("RPT1:SiteID").
class Bindings {
 public:
  using Getter = std::function<Value()>;

  void Bind(std::string_view name, Getter getter);
  // Binds a variable by address; the variable must outlive the binding.
  template <typename T>
  void Bind(std::string_view name, const T* variable) {
    Bind(name, Getter([variable] { return ToValue(*variable); }));
  }
  void Unbind(std::string_view name);
  const Getter* Find(std::string_view name) const;

  template <typename T>
  static Value ToValue(const T& v) {
    if constexpr (std::is_same_v<T, Decimal>) {
      return Value(v);
    } else if constexpr (std::is_same_v<T, Date>) {
      return Value(static_cast<long long>(v.DayNumber()));
    } else if constexpr (std::is_same_v<T, Time>) {
      return Value(static_cast<long long>(v.Value()));
    } else if constexpr (std::is_floating_point_v<T>) {
      return Value(Decimal::FromDouble(v));
    } else if constexpr (std::is_integral_v<T>) {
      return Value(static_cast<long long>(v));
    } else if constexpr (std::is_convertible_v<const T&, Decimal>) {
      return Value(static_cast<Decimal>(v));
    } else {
      return Value(std::string(std::string_view(v)));
    }
  }

 private:
  std::map<std::string, Getter> getters_;
};

class Expression {
 public:
  // Reports a syntax error with its position; names are resolved only when evaluated.
  static Result<Expression> Compile(std::string_view text);
  // An unbound name, an unknown function or a division by zero is an error result.
  Result<Value> Evaluate(const Bindings& bindings) const;
  const std::string& Text() const { return text_; }

  struct Node;

 private:
  std::string text_;
  std::shared_ptr<const Node> root_;
};

// Compiles and evaluates in one step.
Result<Value> Evaluate(std::string_view text, const Bindings& bindings);

}  // namespace core

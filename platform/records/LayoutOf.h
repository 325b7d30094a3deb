#pragma once
// Builds the layout of a record struct from its declarations, once, the first time it
// is asked for: the fields Fields(v) visits and the keys Keys() lists, both written with
// the macros of RecordDeclaration.h, with the struct's kTable, kPrefix and (views only)
// kView = true. Thread-safe.

#include <string_view>
#include <utility>

#include "platform/records/FieldOps.h"
#include "platform/records/LayoutAssembler.h"
#include "platform/records/RecordLayout.h"

namespace records {

// The visitor Fields(v) meets while the layout is built: it notes each member's type
// and place in the record and hands it on with its declaration's options.
template <typename T>
class LayoutBuilder {
 public:
  LayoutBuilder(LayoutAssembler& assembler, const T& prototype)
      : assembler_(assembler), prototype_(prototype) {}

  template <typename F>
  void Field(std::string_view name, F& member, const FieldOptions& options) {
    auto offset = static_cast<size_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&prototype_));
    assembler_.Add(FieldInfo{std::string(name), offset, &FieldOpsFor<F>(), false}, options);
  }

 private:
  LayoutAssembler& assembler_;
  const T& prototype_;
};

template <typename T>
constexpr bool IsView() {
  if constexpr (requires { T::kView; }) {
    return T::kView;
  } else {
    return false;
  }
}

template <typename T>
const RecordLayout& LayoutOf() {
  static const RecordLayout layout = [] {
    RecordLayout::Lifecycle lifecycle{
        []() -> void* { return new T(); },
        [](void* r) { delete static_cast<T*>(r); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* a, void* b) { std::swap(*static_cast<T*>(a), *static_cast<T*>(b)); },
        sizeof(T),
    };
    RecordLayout built(std::string(T::kTable), std::string(T::kPrefix), IsView<T>(), lifecycle);
    LayoutAssembler assembler(built);
    T prototype;
    LayoutBuilder<T> builder(assembler, prototype);
    prototype.Fields(builder);
    if constexpr (requires { T::Keys(); }) {
      static constexpr auto keys = T::Keys();
      assembler.Finish(keys);
    } else {
      assembler.Finish({});
    }
    return built;
  }();
  return layout;
}

}  // namespace records

#pragma once
// Builds the layout of a record struct from its field visitor Fields(v) and its key
// declarations Keys(k), once, the first time it is asked for. A record struct declares:
//   static constexpr std::string_view kTable = "RPNumbering";
//   static constexpr std::string_view kPrefix = "RPN";
//   static constexpr bool kView = true;  (views only)
//   template <typename V> void Fields(V& v) { v.Field("TrType", TrType); ... }
//   static void Keys(quarn::KeyBuilder& k) { k.Primary("PK", {"TrType", "SeqSet"}); }
// Thread-safe.

#include <string_view>
#include <utility>

#include "platform/quarn/records/FieldOps.h"
#include "platform/quarn/records/RecordLayout.h"

namespace quarn {

// Options of a field in Fields(v).
enum class FieldOption { None, Nullable };

// The visitor Fields(v) meets while the layout is built: it notes each member's name,
// type and place in the record.
template <typename T>
class LayoutBuilder {
 public:
  LayoutBuilder(RecordLayout& layout, const T& prototype)
      : layout_(layout), prototype_(prototype) {}

  template <typename F>
  void Field(std::string_view name, F& member, FieldOption option = FieldOption::None) {
    layout_.AddField(Info(name, member, option == FieldOption::Nullable), true);
  }

  // A timestamp column seen through a DATE and a TIME field over it.
  void Timestamp(std::string_view column, std::string_view dateName, core::Date& date,
                 std::string_view timeName, core::Time& time) {
    layout_.AddTimestamp(std::string(column), Info(dateName, date, true),
                         Info(timeName, time, true));
  }

 private:
  template <typename F>
  FieldInfo Info(std::string_view name, const F& member, bool nullable) {
    auto offset = static_cast<size_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&prototype_));
    return FieldInfo{std::string(name), offset, &FieldOpsFor<F>(), nullable};
  }

  RecordLayout& layout_;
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
    T prototype;
    LayoutBuilder<T> builder(built, prototype);
    prototype.Fields(builder);
    KeyBuilder keys;
    T::Keys(keys);
    built.AddKeys(keys.Declared());
    return built;
  }();
  return layout;
}

}  // namespace quarn

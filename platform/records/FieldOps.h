#pragma once
// The operations generic code needs on a field of each field type, reached through a
// pointer to the field: clear, compare, read and set as a runtime value, bind to a
// statement and read from a result column. One table per C++ field type; stateless.

#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/FieldTypes.h"
#include "platform/core/Value.h"
#include "platform/records/FieldType.h"
#include "platform/runtime/Variable.h"
#include "server/drivers/SqlValue.h"
#include "server/drivers/Statement.h"

namespace records {

struct FieldOps {
  FieldType type;
  // The C++ type of the field, for a copy into a variable of the same type.
  const std::type_info* variable;
  void (*clear)(void* field);
  bool (*equal)(const void* a, const void* b);
  core::Value (*get)(const void* field);
  // False, with the reason, when the value does not fit; the field is then unchanged.
  bool (*set)(void* field, const core::Value& value, std::string& error);
  void (*bind)(server::Statement& statement, int index, const void* field);
  // False, with the reason, when the column's value does not fit the field.
  bool (*read)(const server::Statement& statement, int column, void* field, std::string& error);
  server::SqlValue (*sql)(const void* field);
  // Storage of a field outside a record (a list's queue keeps fields of their own types).
  size_t size;
  size_t align;
  void (*construct)(void* at);  // a cleared field made at the address
  void (*destroy)(void* field);
  void (*copy)(void* to, const void* from);
  // The field as a control's use variable.
  runtime::Variable (*useVariable)(void* field);
};

// Helpers shared by the tables below.
namespace fieldops {

bool SetInteger(const core::Value& value, long long min, long long max, long long& out,
                std::string& error);
bool ReadInteger(const server::Statement& statement, int column, long long min, long long max,
                 long long& out, std::string& error);
bool SetDecimal(const core::Value& value, int precision, int scale, core::Decimal& out,
                std::string& error);
bool ReadDecimal(const server::Statement& statement, int column, int precision, int scale,
                 core::Decimal& out, std::string& error);
// A STRING or CSTRING field takes the text when it fits, counted in characters.
template <typename F>
bool TakeText(F& field, std::string_view text, std::string& error) {
  core::Result<bool> taken = field.TryAssign(text);
  if (!taken) error = taken.Error();
  return taken.Ok();
}
bool SetDate(const core::Value& value, core::Date& out, std::string& error);
bool ReadDate(const server::Statement& statement, int column, core::Date& out, std::string& error);
bool SetTime(const core::Value& value, core::Time& out, std::string& error);
bool ReadTime(const server::Statement& statement, int column, core::Time& out, std::string& error);
// 'hh:mm:ss', with '.cc' when the time has hundredths; empty for no time.
std::string TimeText(core::Time time);
// Also reads an engine's shorter fraction ('10:20:30.5').
std::optional<core::Time> ParseTime(std::string_view text);

template <typename T>
struct Traits;

template <typename I>
requires std::is_integral_v<I>
struct Traits<I> {
  static FieldType Type() {
    if constexpr (std::is_same_v<I, core::BYTE>) return {FieldType::Kind::Byte};
    if constexpr (std::is_same_v<I, core::SHORT>) return {FieldType::Kind::Short};
    if constexpr (std::is_same_v<I, core::LONG>) return {FieldType::Kind::Long};
  }
  static core::Value Get(const I& v) { return core::Value(static_cast<long long>(v)); }
  static bool Set(I& field, const core::Value& value, std::string& error) {
    long long n = 0;
    if (!SetInteger(value, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), n, error))
      return false;
    field = static_cast<I>(n);
    return true;
  }
  static void Bind(server::Statement& s, int index, const I& v) { s.BindInteger(index, v); }
  static bool Read(const server::Statement& s, int column, I& field, std::string& error) {
    long long n = 0;
    if (!ReadInteger(s, column, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), n,
                     error)) {
      return false;
    }
    field = static_cast<I>(n);
    return true;
  }
  static server::SqlValue Sql(const I& v) { return server::SqlValue::Integer(v); }
};

template <>
struct Traits<core::REAL> {
  static FieldType Type() { return {FieldType::Kind::Real}; }
  static core::Value Get(const double& v) { return core::Value(core::Decimal::FromDouble(v)); }
  static bool Set(double& field, const core::Value& value, std::string&) {
    field = value.AsNumber().ToDouble();
    return true;
  }
  static void Bind(server::Statement& s, int index, const double& v) { s.BindReal(index, v); }
  static bool Read(const server::Statement& s, int column, double& field, std::string&) {
    field = s.IsNull(column) ? 0.0 : s.Real(column);
    return true;
  }
  static server::SqlValue Sql(const double& v) { return server::SqlValue::Real(v); }
};

template <int P, int S, bool Packed>
struct Traits<core::DecimalField<P, S, Packed>> {
  using F = core::DecimalField<P, S, Packed>;
  static FieldType Type() {
    return {Packed ? FieldType::Kind::PackedDecimal : FieldType::Kind::Decimal, 0, P, S};
  }
  static core::Value Get(const F& v) { return core::Value(v.Value()); }
  static bool Set(F& field, const core::Value& value, std::string& error) {
    core::Decimal d;
    if (!SetDecimal(value, P, S, d, error)) return false;
    field = d;
    return true;
  }
  static void Bind(server::Statement& s, int index, const F& v) { s.BindDecimal(index, v.Value()); }
  static bool Read(const server::Statement& s, int column, F& field, std::string& error) {
    core::Decimal d;
    if (!ReadDecimal(s, column, P, S, d, error)) return false;
    field = d;
    return true;
  }
  static server::SqlValue Sql(const F& v) { return server::SqlValue::Number(v.Value()); }
};

template <size_t N>
struct Traits<core::STRING<N>> {
  using F = core::STRING<N>;
  static FieldType Type() { return {FieldType::Kind::String, static_cast<int>(N)}; }
  static core::Value Get(const F& v) { return core::Value(v.Padded()); }
  static bool Set(F& field, const core::Value& value, std::string& error) {
    return TakeText(field, value.AsText(), error);
  }
  // Stored without its padding; trailing blanks do not count in the engines' comparisons.
  static void Bind(server::Statement& s, int index, const F& v) {
    s.BindText(index, core::Clip(v.View()));
  }
  static bool Read(const server::Statement& s, int column, F& field, std::string& error) {
    return TakeText(field, s.Text(column), error);
  }
  static server::SqlValue Sql(const F& v) { return server::SqlValue::Text(v.Clipped()); }
};

template <size_t N>
struct Traits<core::CSTRING<N>> {
  using F = core::CSTRING<N>;
  static FieldType Type() { return {FieldType::Kind::CString, static_cast<int>(N)}; }
  static core::Value Get(const F& v) { return core::Value(v.Str()); }
  static bool Set(F& field, const core::Value& value, std::string& error) {
    return TakeText(field, value.AsText(), error);
  }
  static void Bind(server::Statement& s, int index, const F& v) { s.BindText(index, v.View()); }
  static bool Read(const server::Statement& s, int column, F& field, std::string& error) {
    return TakeText(field, s.Text(column), error);
  }
  static server::SqlValue Sql(const F& v) { return server::SqlValue::Text(v.Str()); }
};

template <>
struct Traits<core::Date> {
  static FieldType Type() { return {FieldType::Kind::Date}; }
  static core::Value Get(const core::Date& v) {
    return core::Value(static_cast<long long>(v.DayNumber()));
  }
  static bool Set(core::Date& field, const core::Value& value, std::string& error) {
    return SetDate(value, field, error);
  }
  // No date is null in the database.
  static void Bind(server::Statement& s, int index, const core::Date& v) {
    if (v.IsEmpty()) {
      s.BindNull(index);
    } else {
      s.BindText(index, v.ToIso());
    }
  }
  static bool Read(const server::Statement& s, int column, core::Date& field, std::string& error) {
    return ReadDate(s, column, field, error);
  }
  static server::SqlValue Sql(const core::Date& v) {
    return v.IsEmpty() ? server::SqlValue::Null() : server::SqlValue::Text(v.ToIso());
  }
};

template <>
struct Traits<core::Time> {
  static FieldType Type() { return {FieldType::Kind::Time}; }
  static core::Value Get(const core::Time& v) {
    return core::Value(static_cast<long long>(v.Value()));
  }
  static bool Set(core::Time& field, const core::Value& value, std::string& error) {
    return SetTime(value, field, error);
  }
  static void Bind(server::Statement& s, int index, const core::Time& v) {
    if (v.IsEmpty()) {
      s.BindNull(index);
    } else {
      s.BindText(index, TimeText(v));
    }
  }
  static bool Read(const server::Statement& s, int column, core::Time& field, std::string& error) {
    return ReadTime(s, column, field, error);
  }
  static server::SqlValue Sql(const core::Time& v) {
    return v.IsEmpty() ? server::SqlValue::Null() : server::SqlValue::Text(TimeText(v));
  }
};

}  // namespace fieldops

// The operations for fields of type T (one of the field types of core/FieldTypes.h).
template <typename T>
const FieldOps& FieldOpsFor() {
  using Tr = fieldops::Traits<T>;
  static const FieldOps ops{
      Tr::Type(),
      &typeid(T),
      [](void* f) { *static_cast<T*>(f) = T{}; },
      // As the runtime compares: texts without their trailing blanks.
      [](const void* a, const void* b) {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
      },
      [](const void* f) { return Tr::Get(*static_cast<const T*>(f)); },
      [](void* f, const core::Value& v, std::string& e) {
        return Tr::Set(*static_cast<T*>(f), v, e);
      },
      [](server::Statement& s, int i, const void* f) { Tr::Bind(s, i, *static_cast<const T*>(f)); },
      [](const server::Statement& s, int c, void* f, std::string& e) {
        return Tr::Read(s, c, *static_cast<T*>(f), e);
      },
      [](const void* f) { return Tr::Sql(*static_cast<const T*>(f)); },
      sizeof(T),
      alignof(T),
      [](void* at) { new (at) T{}; },
      [](void* f) { static_cast<T*>(f)->~T(); },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* f) { return runtime::Variable::Of(*static_cast<T*>(f)); },
  };
  return ops;
}

}  // namespace records

#pragma once
// The macros a record struct is written with, so that each field is named once: the
// member, its column, type and size, its options and the keys it belongs to come from
// one declaration, and Fields(v) visits the members in declaration order without a
// second list. A record reads:
//
//   struct RPNumbering {
//     static constexpr std::string_view kTable = "RPNumbering";
//     static constexpr std::string_view kPrefix = "RPN";
//     TORVA_RECORD();
//     TORVA_KEYS(Primary("PK"));
//
//     core::CSTRING<6> TORVA_FIELD(TrType, InKey("PK"));
//     core::CSTRING<5> TORVA_FIELD(SeqSet, InKey("PK"));
//     core::LONG TORVA_FIELD(NextNo);  // the value the next draw hands out
//   };
//
// Field options: InKey("name") or InKey("name", position), Nullable, InTimestamp("column").
// Keys: Primary("name"), Unique("name"), Key("name"), .AutoNumbered() on the primary
// key, and .From("name") on a key that shared fields name otherwise. See docs/records.md.
// Declarations only; nothing here holds state.

#include "platform/records/FieldOptions.h"
#include "platform/records/KeyDeclaration.h"

namespace records {

// The place of a field among its record's fields, from 0.
template <int I>
struct FieldSlot {};

// Visits the fields of a record in declaration order: each TORVA_FIELD answers for its
// own slot, and the visit ends at the first slot nobody answers for.
template <int I = 0, typename Record, typename Visitor>
void VisitFields(Record& record, Visitor& visitor) {
  if constexpr (requires { record.VisitField(visitor, FieldSlot<I>{}); }) {
    record.VisitField(visitor, FieldSlot<I>{});
    VisitFields<I + 1>(record, visitor);
  } else {
    static_assert(
        !requires { record.VisitField(visitor, FieldSlot<I + 1>{}); },
        "a field slot is missing: declare fields only with TORVA_FIELD");
  }
}

}  // namespace records

// Opens a record's fields; it comes before the first TORVA_FIELD. Slots are counted
// from here, so a field's slot is the same in every translation unit whatever
// __COUNTER__ stood at before the record.
#define TORVA_RECORD()                                 \
  static constexpr int kFirstFieldSlot_ = __COUNTER__; \
  template <typename V>                                \
  void Fields(V& v) {                                  \
    ::records::VisitFields(*this, v);                  \
  }                                                    \
  static_assert(true)

// Opens the fields a record adds to those of the struct it derives from, which come
// first (a struct of fields several tables share, itself opened with TORVA_RECORD). A
// derived record that adds no field writes neither: it has its base's fields.
#define TORVA_RECORD_EXTENDS(Base)                     \
  static constexpr int kFirstFieldSlot_ = __COUNTER__; \
  template <typename V>                                \
  void Fields(V& v) {                                  \
    Base::Fields(v);                                   \
    ::records::VisitFields(*this, v);                  \
  }                                                    \
  static_assert(true)

// Written after the field's type: `core::LONG TORVA_FIELD(Sys, InKey("PK"));`. Declares
// the member (zero, blank or no date until set) and the step of Fields(v) that visits it
// with its column name and options.
#define TORVA_FIELD(Name, ...)                                                      \
  Name{};                                                                           \
  template <typename V>                                                             \
  void VisitField(V& v, ::records::FieldSlot<__COUNTER__ - kFirstFieldSlot_ - 1>) { \
    using namespace ::records::declare;                                             \
    v.Field(#Name, Name, ::records::FieldOptions::Of(__VA_ARGS__));                 \
  }                                                                                 \
  static_assert(true)

// The record's keys, each declared once by name, in the order the layout lists them.
// A record without keys leaves it out.
#define TORVA_KEYS(...)                     \
  static constexpr auto Keys() {            \
    using namespace ::records::declare;     \
    return ::records::KeyList(__VA_ARGS__); \
  }                                         \
  static_assert(true)

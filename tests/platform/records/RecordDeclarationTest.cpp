/*
 * Builds layouts from structs declared with the TORVA_ macros and checks what comes out. A struct
 * lists its keys in TORVA_KEYS, and its fields name the keys they belong to; LayoutOf joins the
 * two into keys, fields and columns. Fields(visitor) walks the members of a record object instead.
 * Sound declarations are compared by names and flags, while contradictory ones must make LayoutOf
 * throw std::logic_error with an exact message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "platform/records/LayoutName.h"
#include "platform/records/LayoutOf.h"
#include "platform/records/RecordDeclaration.h"

namespace {

// Records of this test only; none is registered as a file.
struct Declared {
  static constexpr std::string_view kTable = "Declared";
  static constexpr std::string_view kPrefix = "DCL";
  TORVA_RECORD();
  // The order here is the order of layout.Keys(): PK at 0, Name_ at 1, ByKind at 2. The tests
  // index by it, so moving a key breaks them.
  TORVA_KEYS(Primary("PK").AutoNumbered(), Unique("Name_"), Key("ByKind"));

  // Neither PK field gives a place, so declaration order decides: SiteID, then ID. The automatic
  // number goes to ID, not to this text.
  core::CSTRING<11> TORVA_FIELD(SiteID, InKey("PK"));
  core::LONG TORVA_FIELD(ID, InKey("PK"));
  // Listed before Kind, but the key ByKind reads Kind first.
  core::CSTRING<21> TORVA_FIELD(Name, InKey("Name_"), InKey("ByKind", 2));
  core::SHORT TORVA_FIELD(Kind, InKey("ByKind", 1));
  core::BYTE TORVA_FIELD(Blocked, Nullable);
  // The DATE and the TIME half name the same timestamp and merge into one column, Stamp. The DATE
  // half has to come first; TimeFirst below shows the refusal.
  core::DATE TORVA_FIELD(Stamp_DATE, InTimestamp("Stamp"));
  core::TIME TORVA_FIELD(Stamp_TIME, InTimestamp("Stamp"));
  core::PDECIMAL<19, 4> TORVA_FIELD(Amount);
};

// Sees what Fields(v) hands each visitor.
struct NameCollector {
  std::vector<std::string> names;
  // A template because the value's type differs from field to field. A nullable field is recorded
  // with a question mark, so Blocked becomes "Blocked?".
  template <typename F>
  void Field(std::string_view name, F&, const records::FieldOptions& options) {
    names.push_back(std::string(name) + (options.nullable ? "?" : ""));
  }
};

// Turns a key's column numbers into names. They index layout.Columns(), not layout.Fields(), and
// the two differ once a date and a time have merged: Declared has eight fields but seven columns.
std::vector<std::string> ColumnNames(const records::RecordLayout& layout,
                                     const records::KeyInfo& key) {
  std::vector<std::string> names;
  for (int c : key.columns) names.push_back(layout.Columns()[static_cast<size_t>(c)].name);
  return names;
}

TEST(RecordDeclaration, FieldsAreVisitedInDeclarationOrder) {
  Declared record;
  NameCollector collector;
  record.Fields(collector);
  EXPECT_EQ(collector.names, (std::vector<std::string>{"SiteID", "ID", "Name", "Kind", "Blocked?",
                                                       "Stamp_DATE", "Stamp_TIME", "Amount"}));
  EXPECT_EQ(record.ID, 0);
  EXPECT_TRUE(record.Name.IsBlank());
  EXPECT_TRUE(record.Stamp_DATE.IsEmpty());
}

TEST(RecordDeclaration, KeysTakeTheirComponentsFromTheFields) {
  const records::RecordLayout& layout = records::LayoutOf<Declared>();
  ASSERT_EQ(layout.Keys().size(), 3u);
  const records::KeyInfo& primary = layout.Keys()[0];
  EXPECT_EQ(primary.name, "PK");
  EXPECT_TRUE(primary.primary && primary.unique && primary.autoNumbered);
  EXPECT_EQ(ColumnNames(layout, primary), (std::vector<std::string>{"SiteID", "ID"}));
  EXPECT_EQ(layout.Columns()[static_cast<size_t>(layout.AutoNumberColumn())].name, "ID");
  const records::KeyInfo& name = layout.Keys()[1];
  EXPECT_TRUE(name.unique && !name.primary);
  EXPECT_EQ(ColumnNames(layout, name), (std::vector<std::string>{"Name"}));
  const records::KeyInfo& byKind = layout.Keys()[2];
  EXPECT_FALSE(byKind.unique);
  EXPECT_EQ(ColumnNames(layout, byKind), (std::vector<std::string>{"Kind", "Name"}))
      << "the places the fields give, not their order";
}

TEST(RecordDeclaration, OptionsShapeTheColumns) {
  const records::RecordLayout& layout = records::LayoutOf<Declared>();
  EXPECT_TRUE(layout.TableColumn(layout.FindColumn("Blocked")).nullable);
  EXPECT_FALSE(layout.TableColumn(layout.FindColumn("Kind")).nullable);
  // FindColumn answers -1 for a name that is no column, so the result is checked before the cast;
  // as size_t a -1 would become a huge index.
  int stamp = layout.FindColumn("Stamp");
  ASSERT_GE(stamp, 0);
  EXPECT_TRUE(layout.Columns()[static_cast<size_t>(stamp)].IsTimestamp());
  EXPECT_EQ(layout.FindColumn("Stamp_DATE"), -1);
  // Eight fields give seven columns, because Stamp_DATE and Stamp_TIME share Stamp.
  EXPECT_EQ(layout.Fields().size(), layout.Columns().size() + 1);
  EXPECT_EQ(layout.Fields()[static_cast<size_t>(layout.FindField("Amount"))].ops->type.Name(),
            "PDECIMAL(19,4)");
}

// Fields two tables share, with a key each table names its own way, and a template of
// tables of which only some have a key.
struct SharedLineFields {
  TORVA_RECORD();

  // Sys belongs to two keys. "Document" is a label that an extending table picks up with From, not
  // the final name of a key.
  core::LONG TORVA_FIELD(Sys, InKey("PK"), InKey("Document"));
  core::LONG TORVA_FIELD(LineNo, InKey("PK"));
};

struct ExtendedLine : SharedLineFields {
  static constexpr std::string_view kTable = "ExtendedLine";
  static constexpr std::string_view kPrefix = "EXL";
  // Puts the shared fields ahead of the table's own, so the visit order is Sys, LineNo, Remarks.
  TORVA_RECORD_EXTENDS(SharedLineFields);
  // PK is matched by its own name, while FK_DOCUMENT gathers the fields labelled Document, which
  // leaves it with Sys as its one column.
  TORVA_KEYS(Primary("PK").AutoNumbered(), Key("FK_DOCUMENT").From("Document"));

  core::CSTRING<21> TORVA_FIELD(Remarks);
};

template <records::LayoutName Table, records::LayoutName SequenceKey = "">
struct KeyedSometimes {
  static constexpr std::string_view kTable = Table.View();
  static constexpr std::string_view kPrefix = Table.View();
  TORVA_RECORD();
  // The label on the Sequence field stays even when this key drops out, and that is accepted. A
  // name that TORVA_KEYS does not mention at all is refused, as UndeclaredKey shows.
  TORVA_KEYS(Primary("PK"), Key(SequenceKey.View()).From("Sequence"));

  core::LONG TORVA_FIELD(ID, InKey("PK"));
  core::LONG TORVA_FIELD(Sequence, InKey("Sequence"));
};

TEST(RecordDeclaration, ATableExtendsFieldsItSharesAndNamesTheirKeys) {
  ExtendedLine record;
  NameCollector collector;
  record.Fields(collector);
  EXPECT_EQ(collector.names, (std::vector<std::string>{"Sys", "LineNo", "Remarks"}));
  const records::RecordLayout& layout = records::LayoutOf<ExtendedLine>();
  ASSERT_EQ(layout.Keys().size(), 2u);
  EXPECT_EQ(ColumnNames(layout, layout.Keys()[0]), (std::vector<std::string>{"Sys", "LineNo"}));
  EXPECT_EQ(layout.Keys()[1].name, "FK_DOCUMENT");
  EXPECT_EQ(ColumnNames(layout, layout.Keys()[1]), (std::vector<std::string>{"Sys"}));
  EXPECT_EQ(layout.FindKey("Document"), nullptr);
}

TEST(RecordDeclaration, AKeyNamedEmptyIsLeftOut) {
  const records::RecordLayout& keyed = records::LayoutOf<KeyedSometimes<"KEYED", "SEQ_">>();
  ASSERT_EQ(keyed.Keys().size(), 2u);
  EXPECT_EQ(keyed.Keys()[1].name, "SEQ_");
  EXPECT_EQ(ColumnNames(keyed, keyed.Keys()[1]), (std::vector<std::string>{"Sequence"}));
  const records::RecordLayout& plain = records::LayoutOf<KeyedSometimes<"PLAIN">>();
  ASSERT_EQ(plain.Keys().size(), 1u);
  EXPECT_EQ(plain.Keys()[0].name, "PK");
  // Leaving out the key does not drop its field: ID and Sequence both remain columns.
  EXPECT_EQ(plain.Columns().size(), 2u);
}

// Declarations that do not add up, each refused when its layout is built.
struct UndeclaredKey {
  static constexpr std::string_view kTable = "UndeclaredKey";
  static constexpr std::string_view kPrefix = "BAD1";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));
  core::LONG TORVA_FIELD(ID, InKey("PK"));
  core::LONG TORVA_FIELD(Other, InKey("Other_"));
};

struct KeyWithoutFields {
  static constexpr std::string_view kTable = "KeyWithoutFields";
  static constexpr std::string_view kPrefix = "BAD2";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Empty_"));
  core::LONG TORVA_FIELD(ID, InKey("PK"));
};

// A has place 2 and B has none. Mixing the two ways would leave B's position open, so a key takes
// either all places or none.
struct HalfPlaced {
  static constexpr std::string_view kTable = "HalfPlaced";
  static constexpr std::string_view kPrefix = "BAD3";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));
  core::LONG TORVA_FIELD(A, InKey("PK", 2));
  core::LONG TORVA_FIELD(B, InKey("PK"));
};

// Places have to run from 1 without a gap; 1 and 3 leave 2 open, and the message names it.
struct PlaceMissing {
  static constexpr std::string_view kTable = "PlaceMissing";
  static constexpr std::string_view kPrefix = "BAD4";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"));
  core::LONG TORVA_FIELD(A, InKey("PK", 1));
  core::LONG TORVA_FIELD(B, InKey("PK", 3));
};

// The field after the DATE half is a LONG, so the timestamp Stamp never gets its TIME half.
struct DateWithoutTime {
  static constexpr std::string_view kTable = "DateWithoutTime";
  static constexpr std::string_view kPrefix = "BAD5";
  TORVA_RECORD();
  core::DATE TORVA_FIELD(Stamp_DATE, InTimestamp("Stamp"));
  core::LONG TORVA_FIELD(ID);
};

// Both halves are present but in the wrong order, and the refusal falls on Stamp_TIME, which has
// no DATE half before it.
struct TimeFirst {
  static constexpr std::string_view kTable = "TimeFirst";
  static constexpr std::string_view kPrefix = "BAD6";
  TORVA_RECORD();
  core::TIME TORVA_FIELD(Stamp_TIME, InTimestamp("Stamp"));
  core::DATE TORVA_FIELD(Stamp_DATE, InTimestamp("Stamp"));
};

// Automatic numbering needs a number to count in, and the one field of PK is text.
struct NumberedText {
  static constexpr std::string_view kTable = "NumberedText";
  static constexpr std::string_view kPrefix = "BAD7";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK").AutoNumbered());
  core::CSTRING<11> TORVA_FIELD(Code, InKey("PK"));
};

struct NumberedSecondary {
  static constexpr std::string_view kTable = "NumberedSecondary";
  static constexpr std::string_view kPrefix = "BAD8";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Line_").AutoNumbered());
  core::LONG TORVA_FIELD(ID, InKey("PK"));
  core::LONG TORVA_FIELD(Line, InKey("Line_"));
};

// ID joins both keys, so neither lacks a field and the second Primary is what gets refused.
struct TwoPrimaries {
  static constexpr std::string_view kTable = "TwoPrimaries";
  static constexpr std::string_view kPrefix = "BAD9";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Primary("PK2"));
  core::LONG TORVA_FIELD(ID, InKey("PK"), InKey("PK2"));
};

TEST(RecordDeclaration, RefusesADeclarationThatDoesNotAddUp) {
  struct Case {
    // Held as a function so that the layout is built inside the try block, not while the table of
    // cases is set up.
    std::function<void()> build;
    std::string reason;
  };
  const Case cases[] = {
      {[] { records::LayoutOf<UndeclaredKey>(); },
       "UndeclaredKey: a field names the undeclared key Other_"},
      {[] { records::LayoutOf<KeyWithoutFields>(); }, "KeyWithoutFields: key Empty_ has no field"},
      {[] { records::LayoutOf<HalfPlaced>(); },
       "HalfPlaced: key PK: either every field gives its place or none does"},
      {[] { records::LayoutOf<PlaceMissing>(); }, "PlaceMissing: key PK has no place 2"},
      {[] { records::LayoutOf<DateWithoutTime>(); },
       "DateWithoutTime: timestamp Stamp has no TIME part"},
      {[] { records::LayoutOf<TimeFirst>(); },
       "TimeFirst: field Stamp_TIME is no part of a timestamp that follows a DATE part"},
      {[] { records::LayoutOf<NumberedText>(); },
       "NumberedText: key PK numbers a field that is no number"},
      {[] { records::LayoutOf<NumberedSecondary>(); },
       "NumberedSecondary: key Line_ is auto-numbered but not primary"},
      {[] { records::LayoutOf<TwoPrimaries>(); }, "TwoPrimaries: a second primary key PK2"},
  };
  for (const Case& c : cases) {
    try {
      c.build();
      // Reached when nothing was thrown. ADD_FAILURE does not end the test by itself, so the
      // remaining declarations are still tried.
      ADD_FAILURE() << "accepted; expected: " << c.reason;
    } catch (const std::logic_error& refused) {
      EXPECT_EQ(std::string(refused.what()), c.reason);
    }
  }
}

}  // namespace

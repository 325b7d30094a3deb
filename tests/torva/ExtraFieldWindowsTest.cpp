// The lists of the supplier extra fields' codes played through the scripted driver on a
// fresh database of each engine: each list's own field, the entity's range of a lookup
// compared as text, the form that files every code under its list's field, and the one
// rights key of the four lists.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

constexpr void (*kLists[])() = {&torva::SUPPEXTRA1FIELDS, &torva::SUPPEXTRA2FIELDS,
                                &torva::SUPPEXTRA3FIELDS, &torva::SUPPEXTRA4FIELDS};

class ExtraFieldWindowsTest : public SupplierTest {
 protected:
  void AddCode(const std::string& id, int field) {
    Sql("insert into DBA.APSuppExtFields (ID, Description, ExtFieldsType) values ('" + id +
        "', 'Code " + id + "', " + std::to_string(field) + ")");
  }
};

// Codes of the other fields never show; opened to choose, a list offers only the codes
// within the entity's range, compared as text: with the default range an eight-digit code
// that begins with 1 is in, a code that begins with a letter is out.
TEST_P(ExtraFieldWindowsTest, EachListShowsItsFieldsCodesWithinTheEntitysRangeAsText) {
  for (int field = 1; field <= 4; ++field) {
    AddCode("F" + std::to_string(field), field);
    AddCode("10000000", field);
  }
  // As texts, 99 lies beyond 200, and 1500 and 10000000 between 100 and 200.
  AddCode("150", 2);
  AddCode("1500", 2);
  AddCode("99", 2);
  EntitySetting("ENT1", "SupExt2F", "100");
  EntitySetting("ENT1", "SupExt2T", "200");
  struct Case {
    int field;
    int request;
    const char* rows;  // the script's expectations
  } cases[] = {
      {1, 0,
       "  expect ?List rows 2\n  expect ?List row 1 \"10000000\"\n  expect ?List row 2 \"F1\"\n"},
      {1, 4, "  expect ?List rows 1\n  expect ?List row 1 \"10000000\"\n"},
      {2, 0, "  expect ?List rows 5\n"},
      {2, 4,
       "  expect ?List rows 3\n  expect ?List row 1 \"10000000\"\n  expect ?List row 2 \"150\"\n"
       "  expect ?List row 3 \"1500\"\n"},
      {3, 4, "  expect ?List rows 1\n  expect ?List row 1 \"10000000\"\n"},
      {4, 0, "  expect ?List rows 2\n  expect ?List row 2 \"F4\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " request " + std::to_string(c.request));
    std::string script = std::string("window \"Browse Records...\"\n") + c.rows + "  close\n";
    EXPECT_EQ(Play(script, kLists[c.field - 1], c.request), Strings{});
  }
}

// A code added or changed from a list is filed under the list's field, also when the lookup
// then does not offer it.
TEST_P(ExtraFieldWindowsTest, TheFormFilesEveryCodeUnderItsListsField) {
  AddCode("OLD", 1);
  EXPECT_EQ(Play(R"(
window "Browse Records..."
  expect ?List rows 0
  press ?Insert
window "Record Will Be Added"
  set ?APS5:Description "Out of range"
  set ?APS5:ID "ZZ"
  press ?OK
window "Browse Records..."
  expect ?List rows 0
  close
)",
                 &torva::SUPPEXTRA3FIELDS, runtime::kSelectRecord),
            Strings{});
  EXPECT_EQ(Rows("select ID, ExtFieldsType from DBA.APSuppExtFields order by ID"), "OLD|1;ZZ|3");
  quarn::APS5() = {};
  quarn::APS5().ID = "OLD";
  quarn::APS5().ExtFieldsType = 1;
  ASSERT_EQ(classlib::FileManager::ForFile("APSUPPEXTFIELDS").TryFetch("APSuppExtFields"), 0);
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  set ?APS5:Description "Renamed"
  press ?OK
)",
                 [] { torva::FAPCUSTEXTRAFIELDS(1); }, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select ID, Description, ExtFieldsType from DBA.APSuppExtFields where ID = 'OLD'"),
            "OLD|Renamed|1");
}

// The four lists keep their rights under one key: a clerk who may insert codes there may in
// each list, and one who may not, in none.
TEST_P(ExtraFieldWindowsTest, TheFourListsShareTheirRights) {
  AddLogin("CLERK", 0);
  Grant("ItemSize", "CLERK", 0b0011);  // Access and Insert
  ActAs("CLERK");
  for (void (*list)() : kLists) {
    EXPECT_EQ(Play(R"(
window "Browse Records..."
  expect ?Insert enabled
  expect ?Change disabled
  expect ?Delete disabled
  close
)",
                   list),
              Strings{});
  }
}

TORVA_FOR_EACH_ENGINE(ExtraFieldWindowsTest);

}  // namespace
}  // namespace suppliertest

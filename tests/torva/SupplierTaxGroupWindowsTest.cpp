// A supplier's item tax groups played through the scripted driver on a fresh database of
// each engine: the form that takes only an unblocked item and a tax group that exist, its
// item fixed once the row exists, and the dialog that has the database copy the groups to
// another supplier and gives the supplier buffer back as it came.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class SupplierTaxGroupWindowsTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    AddSupplier("S1", "Sinar Jaya");
    AddSupplier("S2", "Maju Terus");
    Sql("insert into DBA.INItem (ItemID, Description, Blocked) values ('BOLT', 'Bolt M8', 0)");
    Sql("insert into DBA.INItem (ItemID, Description, Blocked) values ('OLDNUT', 'Old nut', 1)");
    Sql("insert into DBA.INTaxGroup (ID, Description) values ('VAT11', 'VAT 11%')");
    Sql("insert into DBA.INTaxGroup (ID, Description) values ('EXEMPT', 'Exempt')");
    LoadSupplier("S1");
  }
};

// OK wants an item and a tax group; an item that does not exist or is blocked, and a tax
// group that does not exist, are cleared without a word.
TEST_P(SupplierTaxGroupWindowsTest, TheFormTakesOnlyAnUnblockedItemAndATaxGroupThatExist) {
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  expect ?LOC:ActionMessage "Record will be Added"
  expect ?APST:SuppID "S1"
  press ?OK
  expect ?APST:ItemID focused
  set ?APST:ItemID "OLDNUT"
  expect ?APST:ItemID ""
  set ?APST:ItemID "NOSUCH"
  expect ?APST:ItemID ""
  set ?APST:ItemID "BOLT"
  expect ?LOC:ItemDesc "Bolt M8"
  press ?OK
  expect ?APST:TaxGroupID focused
  set ?APST:TaxGroupID "VAT99"
  expect ?APST:TaxGroupID ""
  set ?APST:TaxGroupID "VAT11"
  expect ?LOC:TaxGroupDesc "VAT 11%"
  press ?OK
)",
                 &torva::FAPSUPPLIERTAXGROUP, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select SuppID, ItemID, TaxGroupID, ChangedBy from DBA.APSupplierTaxGroup"),
            "S1|BOLT|VAT11|ANN");
}

TEST_P(SupplierTaxGroupWindowsTest, ARowsItemIsFixedOnceTheRowExists) {
  Sql("insert into DBA.APSupplierTaxGroup (SuppID, ItemID, TaxGroupID, ChangedBy) values ('S1', "
      "'BOLT', 'VAT11', 'BOB')");
  quarn::APST() = {};
  quarn::APST().SuppID = "S1";
  quarn::APST().ItemID = "BOLT";
  ASSERT_EQ(classlib::FileManager::ForFile("APSUPPLIERTAXGROUP").TryFetch("KEY1"), 0);
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?LOC:ActionMessage "Record will be Changed"
  expect ?LOC:ItemDesc "Bolt M8"
  expect ?LOC:TaxGroupDesc "VAT 11%"
  expect ?APST:ItemID disabled
  expect ?LookupItem disabled
  set ?APST:TaxGroupID "EXEMPT"
  press ?OK
)",
                 &torva::FAPSUPPLIERTAXGROUP, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select ItemID, TaxGroupID, ChangedBy from DBA.APSupplierTaxGroup"),
            "BOLT|EXEMPT|ANN");
}

// The dialog has the database copy the groups, each code in the statement with its quotes
// doubled, and the supplier form finds its own supplier in the buffer afterwards.
TEST_P(SupplierTaxGroupWindowsTest, TheCopyGoesToTheDatabaseAndTheCallersSupplierStays) {
  AddSupplier("O'NEIL", "O'Neil Trading");
  Sql("insert into DBA.APSupplierTaxGroup (SuppID, ItemID, TaxGroupID, ChangedBy) values ('S1', "
      "'BOLT', 'VAT11', 'ANN')");
  quarn::APS4().Address = "an address the form has typed";
  EXPECT_EQ(Play(R"(
window "Copy Tax Group to Other Supplier"
  expect ?FROMSUPPID "S1"
  expect ?FROMSUPPNAME "Sinar Jaya"
  set ?TOSUPPID "NOSUCH"
  expect ?TOSUPPID ""
  set ?TOSUPPID "O'NEIL"
  expect ?TOSUPPNAME "O'Neil Trading"
  press ?OK
)",
                 &torva::PRECOPYTAXGROUP_APSUPPLIER),
            Strings{});
  EXPECT_TRUE(Sent("NoResultCall \"DBA\".AP_CopyTaxGroup('S1','O''NEIL')"));
  EXPECT_EQ(Rows("select SuppID, ItemID from DBA.APSupplierTaxGroup order by SuppID"),
            "O'NEIL|BOLT;S1|BOLT");
  EXPECT_EQ(quarn::APS4().SuppID.Str(), "S1");
  EXPECT_EQ(quarn::APS4().Address.Str(), "an address the form has typed");
}

TEST_P(SupplierTaxGroupWindowsTest, ACopyWithoutATargetStillAsksTheDatabaseAndCancelDoesNot) {
  EXPECT_EQ(Play(R"(
window "Copy Tax Group to Other Supplier"
  press ?OK
)",
                 &torva::PRECOPYTAXGROUP_APSUPPLIER),
            Strings{});
  EXPECT_TRUE(Sent("NoResultCall \"DBA\".AP_CopyTaxGroup('S1','')"));
  EXPECT_EQ(Play(R"(
window "Copy Tax Group to Other Supplier"
  set ?TOSUPPID "S2"
  press ?Cancel
)",
                 &torva::PRECOPYTAXGROUP_APSUPPLIER),
            Strings{});
  EXPECT_FALSE(Sent("NoResultCall \"DBA\".AP_CopyTaxGroup('S1','S2')"));
}

TORVA_FOR_EACH_ENGINE(SupplierTaxGroupWindowsTest);

}  // namespace
}  // namespace suppliertest

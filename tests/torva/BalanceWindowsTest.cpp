// The supplier balances played through the scripted driver on a fresh database of each
// engine: the list of one supplier's rows with the database's ending balance, a new row
// for the listed supplier in the login's period and entity with its figures worked out on
// screen, and a changed row that keeps its own supplier, period and entity.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class BalanceWindowsTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    AddSupplier("S1", "Sinar Jaya");
    AddSupplier("S2", "Maju Terus");
    Sql("insert into DBA.PXPeriod (PeriodID, Description, Year, Month) values (4, 'April', "
        "2024, 4)");
  }
  void AddBalance(const std::string& supplier, int period, const std::string& entity,
                  const std::string& figures) {
    Sql("insert into DBA.APBalance (SuppID, PeriodID, EntityID, Beginning, Purchase, "
        "Purch_Return, Payment, DB_Adjust, CR_Adjust) values ('" +
        supplier + "', " + std::to_string(period) + ", '" + entity + "', " + figures + ")");
  }
};

TEST_P(BalanceWindowsTest, TheListShowsTheSuppliersRowsWithTheDatabasesEnding) {
  AddBalance("S1", 4, "ENT1", "100, 50, 5, 30, 2, 1");
  AddBalance("S1", 5, "ENT2", "0, 0, 0, 75.5, 0, 0");
  AddBalance("S2", 5, "ENT1", "900, 0, 0, 0, 0, 0");
  LoadSupplier("S1");
  EXPECT_EQ(Play(R"script(
window "Browse Records..."
  expect ?APS4:SuppID "S1"
  expect ?APS4:SuppName "Sinar Jaya"
  expect ?List rows 2
  expect ?List row 1 "4" "ENT1" "100.00" "30.00" "5.00" "2.00" "50.00" "1.00" "114.00"
  expect ?List row 2 "5" "ENT2" "0.00" "75.50" "0.00" "0.00" "0.00" "0.00" "(75.50)"
  close
)script",
                 &torva::TAPBALANCE),
            Strings{});
}

TEST_P(BalanceWindowsTest, ANewRowIsTheListedSuppliersInTheLoginsPeriodWithItsFiguresWorkedOut) {
  LoadSupplier("S1");
  EXPECT_EQ(Play(R"(
window "Browse Records..."
  press ?Insert
window "Record Will Be Added"
  expect ?APB:PeriodID "5"
  expect ?APB:EntityID "ENT1"
  expect ?LOC:Ending "0.00"
  expect ?LOC:NetBalance "0.00"
  set ?APB:Beginning "100"
  set ?APB:Purchase "50"
  set ?APB:Payment "30"
  set ?APB:Purch_Return "5"
  set ?APB:DB_Adjust "2"
  set ?APB:CR_Adjust "1"
  expect ?LOC:Ending "114.00"
  tab ?ChecksTab
  set ?APB:Checks_Begin "10"
  set ?APB:Checks_Rcv "5"
  set ?APB:Checks_Clear "3"
  tab ?VATTab
  set ?APB:VAT_Begin "8"
  set ?APB:VAT_DB "2"
  set ?APB:VAT_CR "1"
  tab ?AdvanceTab
  set ?APB:Adv_Begin "20"
  set ?APB:Adv_DB "5"
  set ?APB:Adv_CR "10"
  tab ?SummaryTab
  expect ?LOC:ChecksBalance "12.00"
  expect ?LOC:VATBalance "7.00"
  expect ?LOC:AdvanceBalance "15.00"
  expect ?LOC:NetBalance "148.00"
  press ?OK
window "Browse Records..."
  expect ?List rows 1
  expect ?List row 1 "5" "ENT1" "100.00" "30.00" "5.00" "2.00" "50.00" "1.00" "114.00"
  close
)",
                 &torva::TAPBALANCE),
            Strings{});
  EXPECT_EQ(Rows("select SuppID, PeriodID, EntityID, Checks_Clear, VAT_CR, Adv_CR from "
                 "DBA.APBalance"),
            "S1|5|ENT1|3|1|10");
}

// A row opened for a change keeps its supplier, period and entity whatever the buffers and
// the login's period say; only a new row is primed from them.
TEST_P(BalanceWindowsTest, AChangedRowKeepsItsOwnSupplierPeriodAndEntity) {
  AddBalance("S2", 4, "ENT2", "100, 0, 0, 0, 0, 0");
  LoadSupplier("S1");  // the supplier buffer holds another supplier than the row
  quarn::APB() = {};
  quarn::APB().SuppID = "S2";
  quarn::APB().PeriodID = 4;
  quarn::APB().EntityID = "ENT2";
  ASSERT_EQ(classlib::FileManager::ForFile("APBALANCE").TryFetch("KEY1"), 0);
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?APB:PeriodID "4"
  expect ?APB:EntityID "ENT2"
  set ?APB:Beginning "250"
  press ?OK
)",
                 &torva::FAPBALANCE, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select SuppID, PeriodID, EntityID, Beginning from DBA.APBalance"),
            "S2|4|ENT2|250");
  // Viewed, the row shows its own keys too.
  EXPECT_EQ(Play(R"(
window "View Record"
  expect ?APB:PeriodID "4"
  expect ?APB:EntityID "ENT2"
  press ?OK
)",
                 &torva::FAPBALANCE, runtime::kViewRecord),
            Strings{});
}

// A period the books do not hold opens the period lookup: a period chosen there replaces
// the typed number; cancelled, the typed number stays with the focus on it.
TEST_P(BalanceWindowsTest, APeriodTheBooksDoNotHoldIsLookedUp) {
  LoadSupplier("S1");
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?APB:PeriodID "77"
window "Select a PXPeriod Record"
  close
window "Record Will Be Added"
  expect ?APB:PeriodID "77"
  expect ?APB:PeriodID focused
  press ?Cancel
)",
                 &torva::FAPBALANCE, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.APBalance"), "0");
  EXPECT_EQ(Play(R"(
window "Record Will Be Added"
  set ?APB:PeriodID "77"
window "Select a PXPeriod Record"
  choose ?List 1
  press ?Select
window "Record Will Be Added"
  expect ?APB:PeriodID "4"
  press ?OK
)",
                 &torva::FAPBALANCE, runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select SuppID, PeriodID, EntityID from DBA.APBalance"), "S1|4|ENT1");
}

TORVA_FOR_EACH_ENGINE(BalanceWindowsTest);

}  // namespace
}  // namespace suppliertest

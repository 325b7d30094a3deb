// The supplier an opening document may be booked to, and the days of its terms, on a
// fresh database of each engine.

#include <gtest/gtest.h>

#include <string>

#include "ModuleWindowTest.h"
#include "platform/quarn/records/AP.h"
#include "tests/support/Engines.h"
#include "torva/opening/OpeningSupplier.h"
#include "torva/settings/SupplierGroups.h"

namespace {

class OpeningSupplierTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    torva::Glo_FromSuppGroup() = 2;
    torva::Glo_ToSuppGroup() = 5;
    Sql("insert into DBA.APSupplier (SuppID, SuppName, GroupA_ID, BlockAP_) values "
        "('S1', 'Sinar', 2, 0)");
    Sql("insert into DBA.APSupplier (SuppID, SuppName, GroupA_ID, BlockAP_) values "
        "('S2', 'Bintang', 5, 1)");
    Sql("insert into DBA.APSupplier (SuppID, SuppName, GroupA_ID, BlockAP_) values "
        "('S3', 'Cahaya', 6, 0)");
    Sql("insert into DBA.APSupplier (SuppID, SuppName, GroupA_ID, BlockAP_) values "
        "('S4', 'Fajar', 1, 0)");
    Sql("insert into DBA.APSupplier (SuppID, SuppName, GroupA_ID, BlockAP_) values "
        "('S5', 'Gemilang', 5, 0)");
    Sql("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('NET30', 'Net 30', 30)");
    Sql("insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('COD', 'Cash', 0)");
  }
};

TEST_P(OpeningSupplierTest, OnlyAnOpenSupplierOfTheLoginsGroupsIsTaken) {
  if (!Ready()) return;
  struct Case {
    const char* supplier;
    bool open;
  } cases[] = {
      {"S1", true},    // the range's first group
      {"S5", true},    // its last
      {"S2", false},   // blocked for A/P
      {"S3", false},   // above the range
      {"S4", false},   // below it
      {"S9", false},   // unknown
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supplier);
    EXPECT_EQ(torva::SupplierOpenToLogin(c.supplier), c.open);
    // The supplier read is left for the form to show.
    if (std::string(c.supplier) != "S9" && *c.supplier) {
      EXPECT_EQ(quarn::APS4().SuppID.Clipped(), c.supplier);
    }
  }
}

TEST_P(OpeningSupplierTest, TheTermsGiveTheirDays) {
  if (!Ready()) return;
  struct Case {
    const char* terms;
    core::SHORT days;
  } cases[] = {
      {"NET30", 30}, {"COD", 0}, {"30", 0}, {"NET14", 0}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terms);
    EXPECT_EQ(torva::TermsDays(c.terms), c.days);
  }
}

TORVA_FOR_EACH_ENGINE(OpeningSupplierTest);

}  // namespace

// The supplier lookups played through the scripted driver on a fresh database of each
// engine: which suppliers each offers (blocked ones, the user's range of groups A, the
// company's limit by the login's entities, the children of the document's supplier), and
// the buffer each leaves its choice in.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/SupplierTest.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class SupplierPickersTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    AddGLGroupsOfTwoEntities();
    AddSupplier("BLK", "Blocked Trading", true, "", "LOCAL");
    AddSupplier("C1", "Sinar Jaya Branch", false, "S1", "LOCAL");
    AddSupplier("P1", "Prima Holding", false, "", "LOCAL");
    AddSupplier("PC", "Prima Cabang", false, "P1", "LOCAL");
    AddSupplier("S0", "Group Zero", false, "", "LOCAL");
    AddSupplier("S1", "Sinar Jaya", false, "", "LOCAL");
    AddSupplier("S2", "Maju Terus", false, "", "IMPORT");
    Sql("update DBA.APSupplier set GroupA_ID = 1 where SuppID in ('BLK', 'C1', 'P1', 'PC', 'S1')");
    Sql("update DBA.APSupplier set GroupA_ID = 2 where SuppID = 'S2'");
    // The range the user's AP settings gave when a window loaded them.
    torva::Glo_FromSuppGroup() = 1;
    torva::Glo_ToSuppGroup() = 2;
    quarn::RPT() = {};
  }

  static std::string Listed(const std::vector<std::string>& suppliers) {
    std::string lines = "  expect ?List rows " + std::to_string(suppliers.size()) + "\n";
    for (size_t row = 0; row < suppliers.size(); ++row) {
      lines += "  expect ?List row " + std::to_string(row + 1) + " \"" + suppliers[row] + "\"\n";
    }
    return lines;
  }
};

TEST_P(SupplierPickersTest, EachLookupOffersTheSuppliersItsUseAllows) {
  struct Case {
    const char* name;
    void (*lookup)();
    const char* caption;
    const char* limited;     // QEV_Supplier_UserLimited
    const char* useParent;   // AP_UseParentSupplier
    const char* document;    // the supplier of the document the lookup serves
    std::vector<std::string> offered;
  } cases[] = {
      // The documents': unblocked, group A from 1 to 2.
      {"documents", &torva::SELECTSUPPLIER_AP, "Select Supplier", "0", "1", "",
       {"C1", "P1", "PC", "S1", "S2"}},
      {"documents, by entity", &torva::SELECTSUPPLIER_AP, "Select Supplier", "1", "1", "",
       {"C1", "P1", "PC", "S1"}},
      // Every supplier, blocked ones and any group too.
      {"all", &torva::SELECTSUPPID, "Select Supplier ID", "0", "1", "",
       {"BLK", "C1", "P1", "PC", "S0", "S1", "S2"}},
      {"all, by entity", &torva::SELECTSUPPID, "Select Supplier ID", "1", "1", "",
       {"BLK", "C1", "P1", "PC", "S0", "S1"}},
      // The tax invoice's: the document's supplier and its children while parents are used.
      {"tax addressee", &torva::SELECTSUPPLIERTAXTO, "Select Supplier", "0", "1", "P1",
       {"P1", "PC"}},
      {"tax addressee, no parents", &torva::SELECTSUPPLIERTAXTO, "Select Supplier", "0", "0", "",
       {"BLK", "C1", "P1", "PC", "S0", "S1", "S2"}},
      {"tax addressee, by entity", &torva::SELECTSUPPLIERTAXTO, "Select Supplier", "1", "0", "",
       {"BLK", "C1", "P1", "PC", "S0", "S1"}},
      // A parent: any unblocked supplier.
      {"parent", &torva::SELECTSUPPLIER_PARENT, "Select Supplier", "0", "1", "",
       {"C1", "P1", "PC", "S0", "S1", "S2"}},
      {"parent, by entity", &torva::SELECTSUPPLIER_PARENT, "Select Supplier", "1", "1", "",
       {"C1", "P1", "PC", "S0", "S1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.PXConfig");
    Setting("QEV_Supplier_UserLimited", c.limited);
    Setting("AP_UseParentSupplier", c.useParent);
    quarn::RPT().SuppID = c.document;
    EXPECT_EQ(Play(std::string("window \"") + c.caption + "\"\n" + Listed(c.offered) + "  close\n",
                   c.lookup),
              Strings{});
  }
}

// Opened for a document, a lookup stands at the document's supplier.
TEST_P(SupplierPickersTest, ALookupOpensAtTheDocumentsSupplier) {
  quarn::RPT().SuppID = "S1";
  EXPECT_EQ(Play("window \"Select Supplier\"\n  expect ?List \"S1\"\n  close\n",
                 &torva::SELECTSUPPLIER_AP, runtime::kSelectRecord),
            Strings{});
}

// The parent lookup leaves its choice in the second buffer and gives the caller its own
// supplier back; the documents' lookup leaves it in the first.
TEST_P(SupplierPickersTest, AChoiceIsLeftInTheLookupsBuffer) {
  LoadSupplier("PC");
  quarn::APS1() = {};
  EXPECT_EQ(Play("window \"Select Supplier\"\n  key Down ?List\n  press ?Select\n",
                 &torva::SELECTSUPPLIER_PARENT, runtime::kSelectRecord),
            Strings{});
  EXPECT_EQ(quarn::APS1().SuppID.Str(), "P1");
  EXPECT_EQ(quarn::APS4().SuppID.Str(), "PC");
  EXPECT_EQ(Play("window \"Select Supplier\"\n  key Down ?List\n  press ?Select\n",
                 &torva::SELECTSUPPLIER_AP, runtime::kSelectRecord),
            Strings{});
  EXPECT_EQ(quarn::APS4().SuppID.Str(), "P1");
}

TORVA_FOR_EACH_ENGINE(SupplierPickersTest);

}  // namespace
}  // namespace suppliertest

// The bank accounts of a supplier played through the scripted driver on a fresh database
// of each engine: the list of the supplier's own accounts, the number a new account takes,
// and the bank typed in or, with the cash-bank reference on, picked by its code.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/AP.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class SupplierBankWindowsTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    AddSupplier("S1", "Sinar Jaya");
    AddSupplier("S2", "Maju Terus");
    Sql("insert into DBA.CABANKS (BankID, Description) values ('BCA', 'Bank Central Asia')");
    Sql("insert into DBA.CABANKS (BankID, Description) values ('BNI', 'Bank Negara Indonesia')");
  }
  void AddAccount(const std::string& supplier, int no, const std::string& bank) {
    Sql("insert into DBA.APSupplierBank (SuppID, No, BankName, CurrencyID, AccountNo) values ('" +
        supplier + "', " + std::to_string(no) + ", '" + bank + "', 'IDR', '00" +
        std::to_string(no) + "')");
  }
  static void LoadAccount(const std::string& supplier, int no) {
    quarn::APS() = {};
    quarn::APS().SuppID = supplier;
    quarn::APS().No = static_cast<core::SHORT>(no);
    ASSERT_EQ(classlib::FileManager::ForFile("APSUPPLIERBANK").TryFetch("KEY1"), 0);
  }
  // Adds an account to the supplier with the bank typed in.
  Strings AddThroughTheList(const std::string& expectedNo) {
    return Play(R"(
window "Browse Records..."
  press ?Insert
window "Record Will Be Added"
  expect ?APS:No ")" +
                    expectedNo +
                    R"("
  set ?LOC:CurrencyName "US Dollar"
  set ?APS:BankName "Citibank"
  set ?APS:AccountNo "777"
  press ?OK
window "Browse Records..."
  close
)",
                &torva::TAPSUPPLIERBANK);
  }
};

TEST_P(SupplierBankWindowsTest, ANewAccountTakesTheNextNumberOfTheSuppliersAccounts) {
  LoadSupplier("S1");
  EXPECT_EQ(AddThroughTheList("1"), Strings{});
  AddAccount("S2", 1, "BCA");
  AddAccount("S2", 2, "BCA");
  AddAccount("S2", 5, "BNI");
  LoadSupplier("S2");
  EXPECT_EQ(AddThroughTheList("6"), Strings{});
  EXPECT_EQ(Rows("select SuppID, No, BankName, CurrencyID, AccountNo from DBA.APSupplierBank "
                 "where BankName = 'Citibank' order by SuppID"),
            "S1|1|Citibank|USD|777;S2|6|Citibank|USD|777");
}

TEST_P(SupplierBankWindowsTest, TheListShowsTheSuppliersOwnAccounts) {
  AddAccount("S1", 1, "BCA");
  AddAccount("S2", 1, "BNI");
  AddAccount("S2", 2, "BCA");
  LoadSupplier("S2");
  EXPECT_EQ(Play(R"(
window "Browse Records..."
  expect ?List rows 2
  expect ?List row 1 "1" "BNI"
  expect ?List row 2 "2" "BCA"
  close
)",
                 &torva::TAPSUPPLIERBANK),
            Strings{});
}

// With the reference to the cash module's banks on, the bank is picked by its code and the
// account keeps the code; a code that names no bank goes back to the account's bank. An
// account stored with a typed name opens with that name as its code and no description.
TEST_P(SupplierBankWindowsTest, WithTheCashBankReferenceTheBankIsACashModuleBank) {
  Setting("APSupplierBank_ref_CABank", "1");
  AddAccount("S1", 1, "Old Bank Ltd");
  LoadSupplier("S1");
  LoadAccount("S1", 1);
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?APS:BankName hidden
  expect ?LOC:BankCode visible
  expect ?LOC:BankCode "Old Bank Lt"
  expect ?LOC:BankDescription ""
  set ?LOC:BankCode "XYZ"
  expect ?LOC:BankCode "Old Bank Lt"
  set ?LOC:BankCode "BNI"
  expect ?LOC:BankDescription "Bank Negara Indonesia"
  press ?OK
)",
                 &torva::FAPSUPPLIERBANK, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select BankName from DBA.APSupplierBank"), "BNI");
}

TEST_P(SupplierBankWindowsTest, WithoutTheCashBankReferenceTheBankIsTypedIn) {
  AddAccount("S1", 1, "BNI");
  LoadSupplier("S1");
  LoadAccount("S1", 1);
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  expect ?LOC:BankCode hidden
  expect ?APS:BankName "BNI"
  set ?APS:BankName "Bank of the Hills"
  press ?OK
)",
                 &torva::FAPSUPPLIERBANK, runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select BankName from DBA.APSupplierBank"), "Bank of the Hills");
}

TORVA_FOR_EACH_ENGINE(SupplierBankWindowsTest);

}  // namespace
}  // namespace suppliertest

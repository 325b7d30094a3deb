// The lookups of the creation of payments from a run, played through the scripted driver
// on each engine over the ledger's books with the payment run's cash side: which rounding
// lists, returns, return currencies and suppliers each offers and why, every value of
// their filters bound; and, where the payment itself checks the same thing, that
// AP_PaidCollRun takes exactly what the lookup offers: a rounding list, a return.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/browse/BrowseFilterRecording.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/GL.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/PaymentRunBooks.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace {

using Strings = std::vector<std::string>;
using torvatest::D;

class PaymentRunLookupsTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    server::Status written = ledgertest::WritePaymentRunBooks(*db_);
    ASSERT_TRUE(written) << written.Message();
    UseRealisedJournalType();
    Run("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID) values ('PS4', "
        "'PS4', 'IDR', 'G1')");
    Run("insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah'), "
        "('USD', 'US Dollar')");
    Run("insert into DBA.APCollection (SiteID, Sys, CollectionDate, EntityID, DaysAhead, void_, "
        "Confirm) values ('S1', 1, '2026-02-20', 'E1', 0, 0, 0)");
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_APPicturePrice() = 2;
    quarn::APCollection& run = quarn::APC();
    run.SiteID = "S1";
    run.Sys = 1;
    run.EntityID = "E1";
  }

  // A posted invoice of one line with one instalment, due in the run's days.
  void DueInvoice(long long sys, const std::string& trNo, const std::string& supplier,
                  const std::string& currency, const char* net) {
    Add({.sys = sys,
         .trNo = trNo,
         .kind = 1,
         .supplier = supplier,
         .currency = currency,
         .net = D(net),
         .lines = {{"ITEM1", D(net)}}});
    Run("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
        std::to_string(sys) + ", 1, '2026-02-15', " + net + ")");
    Post(sys);
  }
  // A posted purchase return of one line.
  void PostedReturn(long long sys, const std::string& trNo, const std::string& supplier,
                    const std::string& currency, const char* net) {
    Add({.sys = sys,
         .trNo = trNo,
         .kind = 2,
         .supplier = supplier,
         .currency = currency,
         .net = D(net),
         .lines = {{"ITEM1", D(net)}}});
    Post(sys);
  }
  // The run's sheet filled, the invoice's line paid by the type, then the run confirmed.
  static void FillRun() { Run("NoResultCall DBA.APCollectionSheet('2026-02-20','S1',1,'E1')"); }
  static void Plan(const std::string& invoice, int type, const std::string& cashType,
                   const std::string& amount, int selected = 1) {
    Run("update DBA.APCollectionDtl set Selected=" + std::to_string(selected) +
        ", Type_=" + std::to_string(type) + ", TRType='" + cashType + "', Amount=" + amount +
        " where SiteID='S1' and Sys=1 and InvoiceNo='" + invoice + "'");
  }
  static void Confirm() { Run("update DBA.APCollection set Confirm = 1 where Sys = 1"); }
  static void Setting(const std::string& key, const std::string& value) {
    Run("delete from DBA.PXConfig where Name = '" + key + "'");
    Run("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('" + key +
        "', 'G', 'G', '" + value + "')");
  }

  // The lookup played with the select request: the window with the caption shows exactly
  // these rows (by their first column) and is closed; the failures of the play.
  Strings Offers(const std::function<void()>& lookup, const std::string& caption,
                 const Strings& rows) {
    std::string script =
        "window \"" + caption + "\"\n  expect ?List rows " + std::to_string(rows.size()) + "\n";
    for (size_t n = 0; n < rows.size(); ++n)
      script += "  expect ?List row " + std::to_string(n + 1) + " \"" + rows[n] + "\"\n";
    return Play(lookup, script + "  close\n");
  }
  Strings Play(const std::function<void()>& lookup, const std::string& script) {
    testsupport::ScriptPlayer player(script);
    quarn::BrowseFilterRecording filters;
    Strings failures = player.Play(lookup, runtime::kSelectRecord);
    if (!filters.Reads().empty()) lastRead_ = filters.Reads().back();
    return failures;
  }
  // The filter the last list read by, and its bound values.
  const quarn::BrowseFilterRecording::Read& LastRead() const { return lastRead_; }

  static core::Result<long long> Pay(const ledgertest::RunPayment& payment) {
    auto answer = server::PassThrough::Query(
        ledgertest::PaidCollRunCall(payment, std::string(ledgertest::kClerk) + "       "));
    if (!answer) return core::Result<long long>::Failure(answer.Error());
    return core::Result<long long>(answer->rows[0][0].AsInteger());
  }
  // Whether the payment is taken; nothing of it stays.
  bool Taken(const ledgertest::RunPayment& payment) {
    server::Transaction tried(*db_);
    EXPECT_TRUE(tried.Started());
    auto paid = Pay(payment);
    return paid && *paid == 1;
  }

 private:
  quarn::BrowseFilterRecording::Read lastRead_;
};

// The rounding lists of the run's entity in the payment currency: a difference list on the
// entity's rounding account (a system account of kind 9), the account fixed to the
// currency or to none, neither blocked, and where counter accounts are limited to the
// login an account of the login's entities. A Cash payment 0.50 short of its line takes a
// list exactly when the lookup offers it.
TEST_P(PaymentRunLookupsTest, ARoundingListIsOfferedExactlyWhenThePaymentTakesIt) {
  if (!Ready()) return;
  DueInvoice(1, "INV1", "PS1", "IDR", "100");
  FillRun();
  Plan("INV1", 1, "CD1", "100");
  Confirm();
  Run("insert into DBA.CAContraAccList (ListID, Description, COAID, ConnType, Blocked_) values "
      "('RNDB', 'Blocked', 9020, 0, 1), ('RNDC', 'Of a module', 9020, 1, 0), "
      "('CASH', 'Cash account', 9018, 0, 0)");
  struct Case {
    const char* name;
    std::vector<std::string> changes;
    std::string currency;
    Strings offered;
  } const cases[] = {
      {"the rounding list", {}, "IDR", {"RND"}},
      {"an account without fixed currency in any currency", {}, "USD", {"RND"}},
      {"the account fixed to the currency",
       {"update DBA.GLCOA set FixedCcy = 1, CurrencyID = 'IDR' where COAID = 9020"},
       "IDR",
       {"RND"}},
      {"the account fixed to another currency",
       {"update DBA.GLCOA set FixedCcy = 1, CurrencyID = 'EUR' where COAID = 9020"},
       "IDR",
       {}},
      {"the account blocked", {"update DBA.GLCOA set Blocked = 1 where COAID = 9020"}, "IDR", {}},
      {"no system account of kind 9",
       {"update DBA.GLCOA set SystemAcc_ = 0 where COAID = 9020"},
       "IDR",
       {}},
      {"an entity without rounding account",
       {"update DBA.PXEntity set RoundingAcc = 0 where EntityID = 'E1'"},
       "IDR",
       {}},
      {"limited, the login of the entity",
       {"delete from DBA.PXConfig where Name = 'QEV_CounterAcc_UserLimited'",
        "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
        "('QEV_CounterAcc_UserLimited', 'G', 'G', '1')",
        "delete from DBA.LoginEntities where LoginID = 'CLERK'",
        "insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E1')"},
       "IDR",
       {"RND"}},
      {"limited, the login not of the entity",
       {"insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
        "('QEV_CounterAcc_UserLimited', 'G', 'G', '1')",
        "delete from DBA.LoginEntities where LoginID = 'CLERK' and EntityID = 'E1'"},
       "IDR",
       {}},
      {"a limit that is neither 0 nor 1",
       {"insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
        "('QEV_CounterAcc_UserLimited', 'G', 'G', '2')"},
       "IDR",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    for (const std::string& change : c.changes) Run(change);
    std::string currency = c.currency;
    EXPECT_EQ(Offers([&] { torva::SELECT_CAL_ROUNDING_AP(currency); },
                     "Select Rounding Account List", c.offered),
              Strings{});
    EXPECT_EQ(LastRead().globalFilter.find("'"), std::string::npos) << LastRead().globalFilter;
    EXPECT_EQ(LastRead().values.front(), currency);
    // The payment is in rupiah; where the lookup was asked for dollars its answer is the
    // rupiah one too, since the account is tied to no currency.
    for (const char* list : {"RND", "RNDB", "RNDC", "CASH"}) {
      SCOPED_TRACE(list);
      bool offered = std::find(c.offered.begin(), c.offered.end(), list) != c.offered.end();
      EXPECT_EQ(Taken({.rounding = "-0.50", .roundingList = list, .amount = "99.50"}), offered);
    }
  }
  // The choice is left in the list's buffer with its account.
  EXPECT_EQ(Play([] { torva::SELECT_CAL_ROUNDING_AP("IDR"); },
                 "window \"Select Rounding Account List\"\n  press ?Select\n"),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), 1);
  EXPECT_EQ(quarn::CAC5().ListID.Str(), "RND");
  EXPECT_EQ(quarn::GLC7().COAID, ledgertest::account::kRounding);
}

// S4: the supplier's Return lines of 60 and 40 settled by its return. The lookup offers
// the supplier's posted returns of the run's site and entity in the currency with
// something open; the payment takes exactly those. Open for 80 the return is proposed at
// 80 and takes 60 and 20, after which nothing is open and it is offered no more; open for
// 120 it is proposed at the lines' 100 and keeps 20 open.
TEST_P(PaymentRunLookupsTest, AReturnIsOfferedWhileOpenAndThePaymentTakesWhatIsOffered) {
  if (!Ready()) return;
  DueInvoice(1, "INVA", "PS4", "IDR", "60");
  DueInvoice(2, "INVB", "PS4", "IDR", "40");
  DueInvoice(3, "INVC", "PS2", "IDR", "30");
  FillRun();
  Plan("INVA", 4, "", "60");
  Plan("INVB", 4, "", "40");
  Plan("INVC", 4, "", "30");
  Confirm();
  // Never offered to PS4 in rupiah: in dollars, of another supplier, not posted.
  PostedReturn(21, "RET-USD", "PS4", "USD", "50");
  PostedReturn(22, "RET-PS2", "PS2", "IDR", "50");
  Add({.sys = 23,
       .trNo = ":RET-NEW",
       .kind = 2,
       .supplier = "PS4",
       .net = D("50"),
       .lines = {{"ITEM1", D("50")}}});
  quarn::GLO_APBatchID() = "B1";
  struct Case {
    const char* name;
    const char* returned;
    const char* proposed;  // the open amount, at most the lines' total
    const char* allocated;
    Strings offeredAfter;
  } const cases[] = {
      {"open for 80", "80", "80", "1|60;2|20", {}},
      {"open for 120", "120", "100", "1|60;2|40", {"RET1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    PostedReturn(20, "RET1", "PS4", "IDR", c.returned);
    EXPECT_EQ(Play([] { torva::SELECTAPRETURN2ALLOCATED("PS4", "IDR"); },
                   "window \"Browse Records...\"\n  expect ?List rows 1\n"
                   "  expect ?List row 1 \"RET1\"\n  press ?Select\n"),
              Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), 1);
    EXPECT_EQ(quarn::vPay().TRNo.Str(), "RET1");
    EXPECT_EQ(quarn::vPay().NetAmt, D(c.returned));
    EXPECT_EQ(quarn::vPay().AllocatedAmt, D("0"));
    EXPECT_EQ(quarn::vPay().Discrepancy, D(c.returned));
    EXPECT_EQ(LastRead().values, (Strings{"S1", "E1", "PS4", "IDR"}));
    EXPECT_EQ(std::min(D(c.returned), D("100")), D(c.proposed));
    ledgertest::RunPayment payment{.cashType = "",
                                   .kind = 4,
                                   .supplier = "PS4",
                                   .amount = c.proposed,
                                   .currency = "IDR",
                                   .batch = "B1",
                                   .ratePeriod = 0};
    // What the lookup does not offer, the payment does not take.
    for (const char* other : {"RET-USD", "RET-PS2", ":RET-NEW"}) {
      SCOPED_TRACE(other);
      ledgertest::RunPayment refused = payment;
      refused.returnNo = other;
      refused.amount = "10";
      EXPECT_FALSE(Taken(refused));
    }
    payment.returnNo = "RET1";
    auto paid = Pay(payment);
    ASSERT_TRUE(paid) << paid.Error();
    EXPECT_EQ(*paid, 1);
    EXPECT_EQ(Rows("select SchSys, Amount from DBA.RPPmtAllocation where TrNo = 'RET1' order by "
                   "SchSys"),
              c.allocated);
    EXPECT_EQ(Offers([] { torva::SELECTAPRETURN2ALLOCATED("PS4", "IDR"); }, "Browse Records...",
                     c.offeredAfter),
              Strings{});
  }
}

// A return of another site or entity than the run's is not offered, nor taken.
TEST_P(PaymentRunLookupsTest, AReturnOfAnotherSiteOrEntityIsNeitherOfferedNorTaken) {
  if (!Ready()) return;
  DueInvoice(1, "INVA", "PS4", "IDR", "60");
  FillRun();
  Plan("INVA", 4, "", "60");
  Confirm();
  PostedReturn(20, "RET1", "PS4", "IDR", "50");
  quarn::GLO_APBatchID() = "B1";
  ledgertest::RunPayment payment{.cashType = "",
                                 .kind = 4,
                                 .supplier = "PS4",
                                 .amount = "50",
                                 .currency = "IDR",
                                 .returnNo = "RET1",
                                 .batch = "B1",
                                 .ratePeriod = 0};
  for (const char* where : {"EntityID = 'E2'", "SiteID = 'S2'"}) {
    SCOPED_TRACE(where);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    EXPECT_EQ(Offers([] { torva::SELECTAPRETURN2ALLOCATED("PS4", "IDR"); }, "Browse Records...",
                     {"RET1"}),
              Strings{});
    EXPECT_TRUE(Taken(payment));
    quarn::APCollection& run = quarn::APC();
    std::string field = std::string(where).substr(0, std::string(where).find(' '));
    std::string value = std::string(where).substr(std::string(where).find('\'') + 1, 2);
    if (field == "EntityID")
      run.EntityID = value;
    else
      run.SiteID = value;
    EXPECT_EQ(
        Offers([] { torva::SELECTAPRETURN2ALLOCATED("PS4", "IDR"); }, "Browse Records...", {}),
        Strings{});
    run.SiteID = "S1";
    run.EntityID = "E1";
  }
}

// The currencies of a supplier's Return lines to pay in the run: selected Return lines
// only, in the currencies of their invoices.
TEST_P(PaymentRunLookupsTest, TheReturnCurrenciesAreThoseOfTheSuppliersReturnLinesToPay) {
  if (!Ready()) return;
  DueInvoice(1, "INVA", "PS2", "IDR", "60");
  DueInvoice(2, "INVB", "PS2", "USD", "40");
  DueInvoice(3, "INVC", "PS2", "USD", "30");
  DueInvoice(4, "INVD", "PS4", "IDR", "20");
  FillRun();
  Plan("INVA", 4, "", "60");
  Plan("INVB", 1, "CD1", "40");  // another payment type
  Plan("INVC", 4, "", "30", 0);  // not selected
  Plan("INVD", 4, "", "20");
  struct Case {
    const char* site;
    long long sys;
    const char* supplier;
    Strings offered;
  } const cases[] = {
      {"S1", 1, "PS2", {"IDR"}},
      {"S1", 1, "PS4", {"IDR"}},
      {"S1", 1, "PS1", {}},
      {"S1", 2, "PS2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.supplier) + " of run " + std::to_string(c.sys));
    EXPECT_EQ(Offers([&] { torva::SELECTCCYRETURN_APPAYMENTRUN(c.site, c.sys, c.supplier); },
                     "Select Currency", c.offered),
              Strings{});
    EXPECT_EQ(LastRead().values, (Strings{c.site, std::to_string(c.sys), c.supplier}));
  }
  Plan("INVC", 4, "", "30");
  EXPECT_EQ(Offers([] { torva::SELECTCCYRETURN_APPAYMENTRUN("S1", 1, "PS2"); }, "Select Currency",
                   {"IDR", "USD"}),
            Strings{});
}

// The suppliers with lines of the payment type to pay in the run, within the conditions of
// the supplier lookups: not blocked for AP, group A in the user's range (0 to 0 without a
// saved range), and the company's limit by the login's entities.
TEST_P(PaymentRunLookupsTest, TheSuppliersAreThoseWithLinesOfThePaymentTypeToPay) {
  if (!Ready()) return;
  DueInvoice(1, "INV1", "PS1", "IDR", "10");
  DueInvoice(2, "INV2", "PS2", "IDR", "20");
  DueInvoice(3, "INV3", "PS3", "USD", "30");
  DueInvoice(4, "INV4", "PS4", "IDR", "40");
  FillRun();
  Plan("INV1", 1, "CD1", "10");
  Plan("INV2", 2, "BD1", "20");
  Plan("INV3", 3, "CHK", "30");
  Plan("INV4", 4, "", "40");
  struct Case {
    const char* name;
    std::vector<std::string> changes;
    short type;
    Strings offered;
  } const cases[] = {
      {"cash", {}, 1, {"PS1"}},
      {"bank", {}, 2, {"PS2"}},
      {"checks", {}, 3, {"PS3"}},
      {"returns", {}, 4, {"PS4"}},
      {"a line of another type of the same supplier",
       {"update DBA.APCollectionDtl set Type_ = 1, TRType = 'CD1' where InvoiceNo = 'INV4'"},
       1,
       {"PS1", "PS4"}},
      {"a line without amount",
       {"update DBA.APCollectionDtl set Amount = 0 where InvoiceNo = 'INV1'"},
       1,
       {}},
      {"blocked for AP", {"update DBA.APSupplier set BlockAP_ = 1 where SuppID = 'PS1'"}, 1, {}},
      {"outside the group range",
       {"update DBA.APSupplier set GroupA_ID = 1 where SuppID = 'PS1'"},
       1,
       {}},
      {"limited, the login of the entity",
       {"insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
        "('QEV_Supplier_UserLimited', 'G', 'G', '1')",
        "delete from DBA.LoginEntities where LoginID = 'CLERK'",
        "insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E1')"},
       1,
       {"PS1"}},
      {"limited, the login of another entity",
       {"insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
        "('QEV_Supplier_UserLimited', 'G', 'G', '1')",
        "delete from DBA.LoginEntities where LoginID = 'CLERK'",
        "insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E2')",
        "delete from DBA.APGLGroupDtl where EntityID = 'E2'"},
       1,
       {}},
      {"a limit that is neither 0 nor 1",
       {"insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
        "('QEV_Supplier_UserLimited', 'G', 'G', '2')"},
       1,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    Run("delete from DBA.PXConfig where Name = 'QEV_Supplier_UserLimited'");
    for (const std::string& change : c.changes) Run(change);
    short type = c.type;
    EXPECT_EQ(Offers([type] { torva::SELECTSUPPLIER_APPAYMENTRUN("S1", 1, type); },
                     "Select Supplier", c.offered),
              Strings{});
    EXPECT_EQ(LastRead().globalFilter.find("'S1'"), std::string::npos) << LastRead().globalFilter;
  }
  // The choice is left in the supplier buffer.
  EXPECT_EQ(Play([] { torva::SELECTSUPPLIER_APPAYMENTRUN("S1", 1, 3); },
                 "window \"Select Supplier\"\n  press ?Select\n"),
            Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), 1);
  EXPECT_EQ(quarn::APS4().SuppID.Str(), "PS3");
}

TORVA_FOR_EACH_ENGINE(PaymentRunLookupsTest);

}  // namespace

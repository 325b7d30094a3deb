// The payment sheet of a run and its line editor: the editor's rules as tables (a change
// of type and the contra list, the save's checks, what a save carries to the next line),
// the contra-list filter as a table of lists in and out on each engine, and the sheet
// played through the scripted driver: its lines and totals, the selection, the checks
// before the payment creation opens (each refusal and a refused question), the editor's
// type changes, carry-over, the typed contra list that the lookup would not offer, the
// amount cap, and a void run looked at only.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/CA.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payrun/ContraListFilter.h"
#include "torva/payrun/PaymentRunType.h"
#include "torva/payrun/PaymentRunWindows.h"
#include "torva/payrun/PaymentSheetRules.h"

namespace {

using torva::CarriedLine;
using torva::LineAccount;
using Strings = std::vector<std::string>;

TEST(PaymentSheetRules, AChangeOfTypeKeepsTheContraListUnlessChecksComeOrGo) {
  // Rows: from 0 (none), Cash, Bank, AP Checks, Return; columns: to the same.
  const bool stays[5][5] = {{true, true, true, true, true},
                            {true, true, true, false, true},
                            {true, true, true, false, true},
                            {false, false, false, true, false},
                            {true, true, true, true, true}};
  for (core::SHORT from = 0; from <= 4; ++from) {
    for (core::SHORT to = 0; to <= 4; ++to) {
      SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
      EXPECT_EQ(torva::ContraListStaysOnTypeChange(from, to), stays[from][to]);
    }
  }
}

TEST(PaymentSheetRules, ASaveIsRefusedAtTheFirstMissingValue) {
  struct Case {
    torva::SheetLineValues line;
    std::optional<std::string_view> at;
  } const cases[] = {
      {{.type = 0, .transactionType = "Cash out", .contraList = "L1", .amount = 5}, "?_TYPE"},
      {{.type = 1, .transactionType = "", .contraList = "L1", .amount = 5}, "?_TRTYPEDESCCASH"},
      {{.type = 2, .transactionType = " ", .contraList = "L1", .amount = 5}, "?_TRTYPEDESCBANK"},
      {{.type = 3, .transactionType = "", .contraList = "", .amount = 0}, "?_TRTYPEDESCCHECK"},
      {{.type = 1, .transactionType = "Cash out", .contraList = "", .amount = 5}, "?_LISTID"},
      {{.type = 1, .transactionType = "Cash out", .contraList = "L1", .amount = 0}, "?_AMOUNT"},
      {{.type = 1, .transactionType = "Cash out", .contraList = "L1", .amount = 5}, std::nullopt},
      // A Return line needs neither a transaction type nor a contra list.
      {{.type = 4, .transactionType = "", .contraList = "", .amount = 5}, std::nullopt},
      {{.type = 4, .transactionType = "", .contraList = "", .amount = 0}, "?_AMOUNT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line.type) + " " + c.line.contraList);
    EXPECT_EQ(torva::SaveRefusedAt(c.line), c.at);
  }
}

TEST(PaymentSheetRules, TheContraListIsCarriedToALineOfTheSameAccountAndCurrency) {
  const CarriedLine carried{.type = 1, .transactionType = "CD1", .contraList = "L1",
                            .apAccount = 9002, .currency = "IDR"};
  struct Case {
    const char* what;
    std::optional<LineAccount> reached;
    const char* currency;
    bool carries;
  } const cases[] = {
      {"same account, no fixed currency, other currency", LineAccount{9002, false}, "USD", true},
      {"same account fixed, same currency", LineAccount{9002, true}, "IDR", true},
      {"same account fixed, other currency", LineAccount{9002, true}, "USD", false},
      {"other account", LineAccount{9016, false}, "IDR", false},
      {"no account", std::nullopt, "IDR", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(torva::CarriesContraList(carried, c.reached, c.currency), c.carries);
  }
  CarriedLine none = carried;
  none.apAccount = 0;
  EXPECT_FALSE(torva::CarriesContraList(none, LineAccount{0, false}, "IDR"));
}

TEST(PaymentSheetRules, AnAmountIsComparedWithWhatIsOpenInCents) {
  using torvatest::D;
  EXPECT_FALSE(torva::PaysMoreThanOpen(D("100.004"), D("100")));
  EXPECT_TRUE(torva::PaysMoreThanOpen(D("100.01"), D("100")));
  EXPECT_FALSE(torva::PaysMoreThanOpen(D("99.99"), D("100")));
}

// Ledger books with the cash side: cash, bank and check types of the clerk, the AP
// account of G1 (9002) as an AP system account without fixed currency, contra lists on
// it (L1, L2) and on the AP account of another group (LX on 9016), suppliers SUP1 (IDR),
// SUP2 (USD) of G1 and SUP3 of group G2; three posted invoices due in February, and run 1
// of S1 dated 20 February with its sheet built.
class PaymentSheetTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    for (const char* row :
         {"insert into DBA.CATrType (TrType, Description, DocType, system_, Numbering, CL, COAID) "
          "values ('CD1', 'Cash out', '2', 0, '2', 5, 9018)",
          "insert into DBA.CATrType (TrType, Description, DocType, system_, Numbering, CL, COAID) "
          "values ('BD1', 'Bank out', '4', 0, '2', 5, 9019)",
          "insert into DBA.CATrType (TrType, Description, DocType, system_, Numbering, CL, COAID) "
          "values ('CHK', 'Checks', '8', 0, '2', 5, 9019)",
          "insert into DBA.CATrType (TrType, Description, DocType, system_, Numbering, CL, COAID) "
          "values ('CDM', 'Cash by hand', '2', 0, '1', 5, 9018)",
          "insert into DBA.CATRTypeUsers (TrType, LoginID) values ('CD1', 'CLERK'), ('BD1', "
          "'CLERK'), ('CHK', 'CLERK'), ('CDM', 'CLERK')",
          "update DBA.GLCOA set SystemAcc_ = 3, FixedCcy = 0 where COAID in (9002, 9016)",
          "insert into DBA.CAContraAccList (ListID, Description, COAID, ConnType, PmtAlloc_, "
          "Blocked_) values ('L1', 'Trade payables', 9002, 1, 1, 0), ('L2', 'Payables two', 9002, "
          "1, 1, 0), ('LX', 'Other payables', 9016, 1, 1, 0)",
          "insert into DBA.APGLGroup (ID, Description) values ('G2', 'Other suppliers')",
          "insert into DBA.APGLGroupDtl (ID, EntityID, AP_Acc) values ('G2', 'E1', 9016)",
          "insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, GL_GroupID) values ('SUP3', "
          "'Supplier three', 'IDR', 'G2')"}) {
      Run(row);
    }
    DueInvoice(11, "PI-11", "SUP1", "IDR", "100", "2026-02-10");
    DueInvoice(12, "PI-12", "SUP2", "USD", "50", "2026-02-12");
    DueInvoice(13, "PI-13", "SUP3", "IDR", "70", "2026-02-14");
    Run("insert into DBA.APCollection (SiteID, Sys, CollectionDate, EntityID, DaysAhead, void_, "
        "Confirm) values ('S1', 1, '2026-02-20', 'E1', 0, 0, 0)");
    Run("NoResultCall DBA.APCollectionSheet('2026-02-20','S1',1,'E1')");
  }

  void DueInvoice(long long sys, const std::string& trNo, const std::string& supplier,
                  const std::string& currency, const char* net, const std::string& due) {
    Add({.sys = sys, .trNo = trNo, .kind = 1, .supplier = supplier, .currency = currency,
         .net = torvatest::D(net), .lines = {ledgertest::TestLine{"ITEM1", torvatest::D(net)}}});
    Run("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
        std::to_string(sys) + ", 1, '" + due + "', " + net + ")");
    Post(sys);
  }

  // The run in the buffers as the list hands it to the sheet.
  static void HoldRun() {
    quarn::APCollection& run = quarn::APC();
    records::ClearRecord(run);
    run.SiteID = "S1";
    run.Sys = 1;
    ASSERT_EQ(classlib::FileManager::ForFile("APCOLLECTION").TryFetch("APC:PK"), 0);
    quarn::APCollectionDtl& line = quarn::APCD();
    records::ClearRecord(line);
    line.SiteID = "S1";
    line.Sys = 1;
  }

  static Strings Sheet(const std::string& steps) {
    testsupport::ScriptPlayer player("window \"Payment Detail\"\n" + steps);
    return player.Play([] {
      HoldRun();
      torva::UpdatePaymentSheetQuickForm();
    });
  }

  static std::string Line(const char* invoice) {
    return Rows("select Selected, Type_, TRType, ListID, Amount from DBA.APCollectionDtl where "
                "Sys = 1 and InvoiceNo = '" + std::string(invoice) + "'");
  }
};

TEST_P(PaymentSheetTest, TheListOpensTheSheetOfTheRunWithItsLinesAndTotals) {
  if (!Ready()) return;
  testsupport::ScriptPlayer player(R"(window "Payment Run"
  choose ?LIST 1
  press ?COLSHEET
window "Payment Detail"
  expect ?LIST rows 3
  expect ?LOC:TOTALSELECTED "0"
  expect ?LOC:TOTALUNSELECTED "3"
  expect ?LOC:SELECTED "All"
  doubleclick ?LIST "PI-12"
  expect ?LOC:TOTALSELECTED "1"
  set ?LOC:SELECTED "Selected"
  expect ?LIST rows 1
  expect ?_INVOICENO "PI-12"
  set ?LOC:SELECTED "Unselected"
  expect ?LIST rows 2
  press ?SELECTALL
  expect ?LIST rows 0
  expect ?LOC:TOTALSELECTED "3"
  expect ?_INVOICENO ""
  expect ?SAVECHANGES disabled
  press ?UNSELECTALL
  expect ?LOC:TOTALUNSELECTED "3"
  press ?CLOSE
window "Payment Run"
  press ?EXIT
)");
  EXPECT_EQ(player.Play(&torva::TPAYMENTRUN), Strings{});
  EXPECT_TRUE(player.Sent(
      "Update DBA.APCollectionDtl set Selected=(if Selected=0 then 1 else 0 endif) where SiteID= "
      "'S1' and Sys = 1 and InvoiceNo='PI-12' and SchNo=1"));
  EXPECT_TRUE(player.Sent("Update DBA.APCollectionDtl set Selected=1 where SiteID= 'S1' and Sys = 1"));
  EXPECT_TRUE(player.Sent(
      "Select count(*) from DBA.APCollectionDtl where SiteID= 'S1' and Sys = 1 and Selected=0"));
  EXPECT_EQ(Rows("select count(*) from DBA.APCollectionDtl where Selected = 1"), "0");
}

// Each check refuses with its message and opens nothing; the line of another type paid in
// part meanwhile no longer blocks the payment creation.
TEST_P(PaymentSheetTest, CreatePaymentChecksTheRunBeforeItOpens) {
  if (!Ready()) return;
  struct Case {
    const char* what;
    std::vector<std::string> setUp;
    const char* message;
  } const cases[] = {
      {"not confirmed", {}, "Please confirm, before create payment"},
      {"nothing selected",
       {"update DBA.APCollection set Confirm = 1"},
       "Cannot create payment! No transactions can be processed."},
      {"selected lines pay nothing",
       {"update DBA.APCollectionDtl set Selected = 1, Amount = 0"},
       "Cannot create payment! No transactions can be processed."},
      {"a line pays more than it owes",
       {"update DBA.APCollectionDtl set Selected = 1, Amount = 99.99",
        "update DBA.APCollectionDtl set Amount = 100.01 where InvoiceNo = 'PI-11'"},
       "Paid amount cannot greater than outstanding amount"},
      // PI-11 was paid 40 from the run already: its standing history keeps it out.
      {"a line paid in part by an earlier type",
       {"update DBA.APCollectionDtl set Amount = 10",
        "insert into DBA.APCollectionDtlHistory (SiteID, Sys, InvoiceNo, SchNo, HistNo, Type_, "
        "Amount, Status, CATRSys, CATRNo, CADetSys) values ('S1', 1, 'PI-11', 1, 1, 1, 40, 0, 1, "
        "'CA-1', 1)",
        "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, TrDate, "
        "SchSiteID, SchSys, SchNo_, Amount, FromMovt) values ('S1', 1, 1, 1, 'PY-1', "
        "'2026-02-20', 'S1', 11, 1, 40, 0)",
        "update DBA.APCollectionDtl set Amount = 100 where InvoiceNo = 'PI-11'"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& statement : c.setUp) Run(statement);
    // Without a refusal the payment creation opens (warning that today is past the run's
    // payment date) and is cancelled.
    const std::string answer =
        c.message != nullptr
            ? "  message \"Warning\" \"" + std::string(c.message) + "\"\n"
            : "window \"Create Payment\"\n"
              "  message \"Warning\" \"Payment date must be between 20-02-2026 and 20-02-2026\"\n"
              "  press ?CANCEL\n"
              "window \"Payment Detail\"\n";
    EXPECT_EQ(Sheet("  press ?CREATEPAYMENT\n" + answer + "  press ?CLOSE\n"), Strings{});
  }
}

// A check question without an answer stops with the driver's message: nothing opens.
TEST_P(PaymentSheetTest, ARefusedCheckQuestionOpensNothing) {
  if (!Ready()) return;
  Run("update DBA.APCollection set Confirm = 1");
  testsupport::MessageWatch player(R"(window "Payment Detail"
  press ?CREATEPAYMENT
  press ?CLOSE
)",
                                   "File Error");
  player.SetLog([](const std::string& line) {
    if (line.find("press ?CREATEPAYMENT") != std::string::npos)
      Run("alter table DBA.APCollectionDtl rename to APCollectionDtlAway");
  });
  EXPECT_EQ(player.Play([] {
    HoldRun();
    torva::UpdatePaymentSheetQuickForm();
  }),
            Strings{});
  Run("alter table DBA.APCollectionDtlAway rename to APCollectionDtl");
  EXPECT_EQ(player.texts.size(), 1u);
}

// Type × contra list: a change to or from AP Checks clears the list, the others keep it;
// every change clears the transaction type.
TEST_P(PaymentSheetTest, ChangingTheTypeKeepsOrClearsTheContraList) {
  if (!Ready()) return;
  struct Case {
    int stored;
    const char* storedType;
    const char* to;
    const char* list;
  } const cases[] = {
      {1, "CD1", "Bank", "L1"},     {1, "CD1", "AP Checks", ""}, {3, "CHK", "Cash", ""},
      {2, "BD1", "Return", "L1"},   {3, "CHK", "Return", ""},    {2, "BD1", "Cash", "L1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " -> " + c.to);
    Run("update DBA.APCollectionDtl set Type_ = " + std::to_string(c.stored) + ", TRType = '" +
        c.storedType + "', ListID = 'L1' where InvoiceNo = 'PI-11'");
    EXPECT_EQ(Sheet(std::string(R"(  choose ?LIST "PI-11"
  expect ?_LISTID "L1"
  set ?_TYPE ")") + c.to + R"("
  expect ?_LISTID ")" + c.list + R"("
  press ?CLOSE
)"),
              Strings{});
  }
}

TEST_P(PaymentSheetTest, AStoredLineLoadsWithItsTypeAndTheDropListOfIt) {
  if (!Ready()) return;
  Run("update DBA.APCollectionDtl set Type_ = 2, TRType = 'BD1', ListID = 'L2', Amount = 30 "
      "where InvoiceNo = 'PI-11'");
  EXPECT_EQ(Sheet(R"(  choose ?LIST "PI-11"
  expect ?_TYPE "Bank"
  expect ?_TRTYPEDESC:PROMPT text "Bank Disbursement Type:"
  expect ?_TRTYPEDESCBANK "Bank out"
  expect ?_TRTYPEDESCBANK visible
  expect ?_TRTYPEDESCCASH hidden
  expect ?_LISTID "L2"
  expect ?_AMOUNT "30.00"
  expect ?_CCY "IDR"
  expect ?LOC:PAIDWITH hidden
  set ?_TYPE "Cash"
  expect ?_TRTYPEDESCCASH ""
  expect ?_TRTYPEDESCCASH rows 1
  press ?SAVECHANGES
  expect ?_TRTYPEDESCCASH focused
  set ?_TYPE "Return"
  expect ?_LISTID hidden
  expect ?_TRTYPEDESC:PROMPT text ""
  press ?CLOSE
)"),
            Strings{});
  // Nothing was saved.
  EXPECT_EQ(Line("PI-11"), "0|2|BD1|L2|30");
}

// "Paid with" names the cash document of an allocation of the instalment, else the AP
// document that made it.
TEST_P(PaymentSheetTest, PaidWithNamesTheDocumentsThatPaidTheInstalment) {
  if (!Ready()) return;
  Run("insert into DBA.CATRHdr (SiteID, CATRSys, TRNo, TRType, Kind, Void_) values ('S1', 7, "
      "'CA-7', 'CD1', '2', 0)");
  Run("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, TrDate, SchSiteID, "
      "SchSys, SchNo_, Amount, FromMovt) values ('S1', 7, 1, 1, 'PY-7', '2026-02-20', 'S1', 12, 1, "
      "5, 0)");
  EXPECT_EQ(Sheet(R"(  choose ?LIST "PI-12"
  expect ?LOC:PAIDWITH visible
  expect ?LOC:PAIDWITH "CA-7"
  choose ?LIST "PI-11"
  expect ?LOC:PAIDWITH hidden
  press ?CLOSE
)"),
            Strings{});
}

// A saved line carries its choices to the next one: the whole of them to a supplier of
// the same AP account, without the contra list to one of another account.
TEST_P(PaymentSheetTest, SavingCarriesTheChoicesToTheNextLine) {
  if (!Ready()) return;
  EXPECT_EQ(Sheet(R"(  choose ?LIST "PI-11"
  press ?SAVECHANGES
  expect ?_TYPE focused
  set ?_TYPE "Cash"
  set ?_TRTYPEDESCCASH "Cash out"
  set ?_LISTID "L1"
  key Enter ?_TYPE
  expect ?_LISTID focused
  set ?_AMOUNT "60"
  key Enter ?_AMOUNT
  expect ?SAVECHANGES focused
  set ?_REMARKS "first half"
  key F11
  expect ?_INVOICENO "PI-12"
  expect ?_TYPE "Cash"
  expect ?_TRTYPEDESCCASH "Cash out"
  expect ?_LISTID "L1"
  expect ?_AMOUNT "50.00"
  expect ?_CCY "USD"
  expect ?_REMARKS ""
  press ?SAVECHANGES
  expect ?_INVOICENO "PI-13"
  expect ?_TYPE "Cash"
  expect ?_LISTID ""
  expect ?_AMOUNT "70.00"
  press ?SAVECHANGES
  expect ?_LISTID focused
  set ?_TYPE "Return"
  press ?SAVECHANGES
  expect ?_INVOICENO "PI-13"
  choose ?LIST "PI-11"
  expect ?_REMARKS "first half"
  expect ?_AMOUNT "60.00"
  press ?CLOSE
)"),
            Strings{});
  EXPECT_EQ(Line("PI-11"), "0|1|CD1|L1|60");
  EXPECT_EQ(Line("PI-12"), "0|1|CD1|L1|50");
  // The carried list did not fit SUP3's account; the Return line keeps what the editor held.
  EXPECT_EQ(Line("PI-13"), "0|4|||70");
}

// A typed list the lookup would not offer for the line opens the lookup; its choice
// replaces the entry, a cancel puts the focus back.
TEST_P(PaymentSheetTest, ATypedContraListMustBeOneTheLookupOffers) {
  if (!Ready()) return;
  EXPECT_EQ(Sheet(R"(  choose ?LIST "PI-11"
  set ?_TYPE "Cash"
  set ?_LISTID "l2"
  expect ?_LISTID "L2"
  set ?_LISTID "LX"
window "Select Contra Account List"
  expect ?LIST rows 2
  choose ?LIST "L1"
  press ?SELECT
window "Payment Detail"
  expect ?_LISTID "L1"
  set ?_LISTID "NONE"
window "Select Contra Account List"
  press ?EXIT
window "Payment Detail"
  expect ?_LISTID focused
  press ?_LISTID:CL
window "Select Contra Account List"
  choose ?LIST "L2"
  press ?SELECT
window "Payment Detail"
  expect ?_LISTID "L2"
  set ?_AMOUNT "100.01"
  message "Warning" "Paid amount cannot greater than outstanding amount"
  expect ?_AMOUNT "100.00"
  press ?CLOSE
)"),
            Strings{});
}

TEST_P(PaymentSheetTest, AConfirmedRunKeepsItsSelectionAndAVoidOneIsLookedAtOnly) {
  if (!Ready()) return;
  Run("update DBA.APCollection set Confirm = 1");
  EXPECT_EQ(Sheet(R"(  expect ?SELECTALL disabled
  expect ?UNSELECTALL disabled
  doubleclick ?LIST "PI-11"
  expect ?LOC:TOTALSELECTED "0"
  expect ?_TYPE enabled
  press ?CLOSE
)"),
            Strings{});
  Run("update DBA.APCollection set Confirm = 0");
  Run("update DBA.APCollection set void_ = 1");
  EXPECT_EQ(Sheet(R"(  choose ?LIST "PI-11"
  expect ?_TYPE disabled
  expect ?SAVECHANGES disabled
  expect ?CREATEPAYMENT hidden
  doubleclick ?LIST "PI-11"
  expect ?LOC:TOTALSELECTED "1"
  press ?CLOSE
)"),
            Strings{});
}

// Which lists may pay a line, and why the others may not.
TEST_P(PaymentSheetTest, TheContraListFilterKeepsTheListsThatMayPayTheLine) {
  if (!Ready()) return;
  const torva::ContraListLine cash{
      .currency = "IDR", .entity = "E1", .apAccount = 9002, .type = 1, .login = "CLERK"};
  auto with = [&](auto change) {
    torva::ContraListLine line = cash;
    change(line);
    return line;
  };
  struct Case {
    const char* what;
    std::string setUp, undo;
    torva::ContraListLine line;
    bool offered;
  } const cases[] = {
      {"a Cash line", "", "", cash, true},
      {"a Bank line", "", "", with([](auto& l) { l.type = 2; }), true},
      {"a Return line", "", "", with([](auto& l) { l.type = 4; }), false},
      {"a line without type", "", "", with([](auto& l) { l.type = 0; }), false},
      {"another AP account", "", "", with([](auto& l) { l.apAccount = 9016; }), false},
      {"no AP account", "", "", with([](auto& l) { l.apAccount.reset(); }), false},
      {"another entity", "", "", with([](auto& l) { l.entity = "E2"; }), false},
      {"a list that takes differences", "update DBA.CAContraAccList set ConnType = 0",
       "update DBA.CAContraAccList set ConnType = 1", cash, false},
      {"a list that allocates nothing", "update DBA.CAContraAccList set PmtAlloc_ = 0",
       "update DBA.CAContraAccList set PmtAlloc_ = 1", cash, false},
      {"a blocked list", "update DBA.CAContraAccList set Blocked_ = 1",
       "update DBA.CAContraAccList set Blocked_ = 0", cash, false},
      {"a blocked account", "update DBA.GLCOA set Blocked = 1 where COAID = 9002",
       "update DBA.GLCOA set Blocked = 0 where COAID = 9002", cash, false},
      {"an account the ledger left unmarked", "update DBA.GLCOA set Blocked = null where COAID = 9002",
       "update DBA.GLCOA set Blocked = 0 where COAID = 9002", cash, true},
      {"no AP system account", "update DBA.GLCOA set SystemAcc_ = 0 where COAID = 9002",
       "update DBA.GLCOA set SystemAcc_ = 3 where COAID = 9002", cash, false},
      {"an account fixed to another currency",
       "update DBA.GLCOA set FixedCcy = 1, CurrencyID = 'USD' where COAID = 9002",
       "update DBA.GLCOA set FixedCcy = 0 where COAID = 9002", cash, false},
      {"an account fixed to the invoice's currency",
       "update DBA.GLCOA set FixedCcy = 1, CurrencyID = 'IDR' where COAID = 9002",
       "update DBA.GLCOA set FixedCcy = 0 where COAID = 9002", cash, true},
      {"a bank account's list for Cash",
       "insert into DBA.CACASHACCOUNTS (COAID, CB_) values (9002, 2)",
       "delete from DBA.CACASHACCOUNTS where COAID = 9002", cash, false},
      {"a bank account's list for AP Checks",
       "insert into DBA.CACASHACCOUNTS (COAID, CB_) values (9002, 2)",
       "delete from DBA.CACASHACCOUNTS where COAID = 9002", with([](auto& l) { l.type = 3; }),
       true},
      {"a cash module account that is no cash or bank",
       "insert into DBA.CACASHACCOUNTS (COAID, CB_) values (9002, 4)",
       "delete from DBA.CACASHACCOUNTS where COAID = 9002", cash, true},
      {"counter accounts limited, the login not in the entity",
       "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
       "('QEV_CounterAcc_UserLimited', 'G', 'G', '1')",
       "delete from DBA.PXConfig where Name = 'QEV_CounterAcc_UserLimited'",
       with([](auto& l) { l.login = "OTHER"; }), false},
      {"counter accounts limited, the login in the entity",
       "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
       "('QEV_CounterAcc_UserLimited', 'G', 'G', '1')",
       "delete from DBA.PXConfig where Name = 'QEV_CounterAcc_UserLimited'", cash, true},
  };
  Run("insert into DBA.LoginEntities (LoginID, EntityID) values ('CLERK', 'E1')");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.setUp.empty()) Run(c.setUp);
    std::optional<bool> offered = torva::ContraListOffered("L1", c.line);
    if (!c.undo.empty()) Run(c.undo);
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(*offered, c.offered);
  }
  EXPECT_EQ(torva::SupplierAPAccount("SUP1", "E1").value_or(LineAccount{}).coaid, 9002);
  EXPECT_FALSE(torva::SupplierAPAccount("BARE", "E1").has_value());
}

// The lookup lists what the filter keeps, for the line in the buffers.
TEST_P(PaymentSheetTest, TheLookupListsTheListsOfTheLineBeingEdited) {
  if (!Ready()) return;
  Run("update DBA.CAContraAccList set Blocked_ = 1 where ListID = 'L2'");
  HoldRun();
  quarn::RPT().SuppID = "SUP3";
  quarn::RPT().CurrencyID = "IDR";
  torva::PaymentRunType() = torva::kPayByCheck;
  testsupport::ScriptPlayer player(R"(window "Select Contra Account List"
  expect ?LIST rows 1
  expect ?LIST row 1 "LX" "Other payables" "A9016"
  press ?SELECT
)");
  EXPECT_EQ(player.Play(&torva::SELECT_CAL_AP, runtime::kSelectRecord), Strings{});
  EXPECT_EQ(quarn::CAC5().ListID.Clipped(), "LX");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  torva::PaymentRunType() = 0;
}

TORVA_FOR_EACH_ENGINE(PaymentSheetTest);

}  // namespace

// The window "Create Payment" played through the scripted driver on each engine, over a
// confirmed run of the payment-run books: PS1 (a rupiah invoice) and PS2 (a rupiah and a
// dollar invoice) paid by Cash, PS3 (a dollar invoice) by AP Checks. The call text of
// each payment type; the tests of the OK and where each puts the focus; the rounding as
// one table; a query the driver refuses stopping the creation; and the texts the window
// sends built per type.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/windows/CashWindows.h"
#include "tests/server/ledger/PaymentRunBooks.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payrun/PaymentCreation.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace {

using Strings = std::vector<std::string>;
using torvatest::D;

// Five letters and seven blanks, twelve characters in all. The call carries the login with its
// trailing blanks, so the expected texts must keep them to match.
constexpr const char* kClerk12 = "CLERK       ";

// Builds the call from values alone, with no database or window, and compares the whole text, so a
// changed order, quote or blank of the arguments shows here first.
TEST(PaymentCreationTexts, TheCallSendsOnlyThePaymentTypesOwnArguments) {
  // Fields of every type are filled at once on purpose. A value that strays into another type's
  // call then shows: PS3 and CHQ001 are set while type 1 must still send '' in their places.
  // Amount less Total Allocated, 100.05 - 100, gives the rounding of 0.05 expected below.
  torva::PaymentValues v{.run = {"S1", 7},
                         .entity = "E1",
                         .login = kClerk12,
                         .period = 2,
                         .trType = "CHK",
                         .date = *core::Date::FromIso("2026-02-20"),
                         .ratePeriod = 2,
                         .amount = D("100.05"),
                         .totalAllocated = D("100"),
                         .roundingList = "RND",
                         .checkSupplier = "PS3",
                         .returnSupplier = "PS4",
                         .checkNo = "CHQ001",
                         .bank = "BNK1",
                         .bankAccount = 9019,
                         .effective = *core::Date::FromIso("2026-02-25"),
                         .checkAmount = D("100"),
                         .checkCurrency = "USD",
                         .returnCurrency = "IDR",
                         .returnNo = "RET1",
                         .batch = "B1"};
  // Site, run, entity, period and login open the call for all four types; the differences start
  // with the cash type.
  const std::string head = "Select DBA.AP_PaidCollRun('S1',7,'E1',2,'CLERK       ',";
  struct Case {
    // The type's number also stands inside the expected text, in the conditions such as "if 1 =
    // 3", which the database evaluates. Type 4 sends an empty cash type, rate period 0, rounding 0
    // and no list, although the values hold CHK, 2, a difference of 0.05 and RND.
    long long type;
    std::string tail;
  } const cases[] = {
      {1, "'CHK','2026-02-20',2,1,0.05,'RND',if 1 = 3 then '' else '' endif,'','',0,"
          "if 1 = 3 then '' else null endif,if 1 = 3 then 0 else 100.05 endif,'','','')"},
      {2, "'CHK','2026-02-20',2,2,0.05,'RND',if 2 = 3 then '' else '' endif,'','',0,"
          "if 2 = 3 then '' else null endif,if 2 = 3 then 0 else 100.05 endif,'','','')"},
      // A check's argument 18 is the currency of its amount (argument 17).
      {3, "'CHK','2026-02-20',2,3,0.05,'RND',if 3 = 3 then 'PS3' else '' endif,'CHQ001','BNK1',"
          "9019,if 3 = 3 then '2026-02-25' else null endif,if 3 = 3 then 100 else 100.05 endif,"
          "'USD','','')"},
      {4, "'','2026-02-20',0,4,0,'',if 4 = 3 then '' else 'PS4' endif,'','',0,"
          "if 4 = 3 then '' else null endif,if 4 = 3 then 0 else 100.05 endif,'IDR','RET1','B1')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Only the type changes from case to case; the other values are shared, so what differs in the
    // text comes from the type alone.
    v.type = c.type;
    EXPECT_EQ(torva::PaidCollRunCall(v), head + c.tail);
  }
  // An amount below Total Allocated gives a negative rounding: 99.5 - 100 is sent as -0.5,
  // unquoted and without a closing zero. The 1 before it and the list after it pin its place in
  // the call.
  v.type = 1;
  v.amount = D("99.5");
  EXPECT_NE(torva::PaidCollRunCall(v).find(",1,-0.5,'RND',"), std::string::npos);
  // A quote inside a value must be doubled, or it would end the SQL literal early. Searching
  // backwards from position 0 can match only at the start, which makes this a prefix test.
  v.run.site = "O'S";
  EXPECT_EQ(torva::PaidCollRunCall(v).rfind("Select DBA.AP_PaidCollRun('O''S',", 0), 0u);
}

// The types run from 1 to 4, and a number just outside gives a null pointer, so a caller has to
// test the result before using it. The created texts open with a blank because the window puts the
// number of documents before them, as in "2 Cash Disbursement has been created."
TEST(PaymentCreationTexts, EachTypeHasItsLayoutAndMessage) {
  EXPECT_EQ(torva::LayoutOf(0), nullptr);
  EXPECT_EQ(torva::LayoutOf(5), nullptr);
  EXPECT_EQ(torva::LayoutOf(1)->created, " Cash Disbursement has been created.");
  EXPECT_EQ(torva::LayoutOf(2)->created, " Bank Disbursement has been created.");
  EXPECT_EQ(torva::LayoutOf(3)->created, " Issue Check has been created.");
  EXPECT_EQ(torva::LayoutOf(4)->created, " AP Purchase Return has been allocated");
  EXPECT_TRUE(torva::LayoutOf(3)->check && !torva::LayoutOf(3)->amountEditable);
  EXPECT_FALSE(torva::LayoutOf(4)->ratePeriod || torva::LayoutOf(4)->roundingList);
}

// Gives each test the same confirmed run, S1 number 1, with four planned lines: three for Cash and
// one for AP Checks. A test may replan lines through Plan, plays the window through Play, and then
// asks SentStarting what was sent and Rows what the database holds.
class PaidPaymentResultTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    // Leaving SetUp by a plain return does not by itself keep the test body from running, which is
    // why each windowed test asks Ready() again.
    if (!Ready()) return;
    UseRealisedJournalType();
    {
      // The books are written as one unit and the block ends before the rest of the setup. If a
      // step fails, the assertion leaves SetUp before the commit, and the test body is not run on
      // half-written books.
      server::Transaction books(*db_);
      ASSERT_TRUE(books.Started());
      server::Status written = ledgertest::WritePaymentRunBooks(*db_);
      ASSERT_TRUE(written) << written.Message();
      ASSERT_TRUE(books.Commit());
    }
    // The cash types and the rate period must share one rate type for the window to find a period.
    // Period 2 covers all of February, so the payment date of 20 February gives the "2" that the
    // scripts expect in ?_RATEID.
    Run("update DBA.CATrType set XRType = 'COM'");
    Run("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
        "(2, '2026-02-01', '2026-02-28', 'COM')");
    Run("insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah'), "
        "('USD', 'Dollar')");
    // These globals outlive a test, so they are set anew each time. The batch only matters to a
    // Return, which is refused while it is empty.
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_APBatchID() = "B1";
    // The invoices fall due on 15 February, five days before the run's date, so a run with
    // DaysAhead 0 still takes them in. PS2 has one invoice in each currency, which lets the Cash
    // test tell documents per supplier from entries per currency.
    DueInvoice(1, "INV1", "PS1", "IDR", "1000000");
    DueInvoice(2, "INV2", "PS2", "IDR", "500000");
    DueInvoice(3, "INV3", "PS2", "USD", "100");
    DueInvoice(4, "INV4", "PS3", "USD", "200");
    Run("insert into DBA.APCollection (SiteID, Sys, CollectionDate, EntityID, DaysAhead, void_, "
        "Confirm) values ('S1', 1, '2026-02-20', 'E1', 0, 0, 0)");
    // Makes the lines of the run from the due invoices. It has to come before Plan, which only
    // updates lines: on a run without lines it would change nothing and raise no error.
    Run("NoResultCall DBA.APCollectionSheet('2026-02-20','S1',1,'E1')");
    Plan("INV1", 1, "CD1", "1000000");
    Plan("INV2", 1, "CD1", "500000");
    Plan("INV3", 1, "CD1", "100");
    Plan("INV4", 3, "CHK", "200");
    // Confirmed last, once the lines carry their type, cash type and amount; the window is opened
    // on a confirmed run.
    Run("update DBA.APCollection set Confirm = 1 where SiteID = 'S1' and Sys = 1");
  }

  // Enters and posts an invoice with one item line and one instalment, both for the full net
  // amount, so that what is open on the instalment equals the invoice. The net is used as a
  // decimal and also joined unquoted into the SQL, so it must be a plain number without thousands
  // separators.
  void DueInvoice(long long sys, const std::string& trNo, const std::string& supplier,
                  const std::string& currency, const char* net) {
    Add({.sys = sys, .trNo = trNo, .kind = 1, .supplier = supplier, .currency = currency,
         .net = D(net), .lines = {ledgertest::TestLine{"ITEM1", D(net)}}});
    Run("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
        std::to_string(sys) + ", 1, '2026-02-15', " + net + ")");
    Post(sys);
  }
  // Selects the invoice's line of run 1 and overwrites its type, cash type and amount. Tests call
  // it again after SetUp to replan a line: Plan("INV1", 1, "CD1", "600000") turns the full payment
  // into a part payment.
  static void Plan(const std::string& invoice, int type, const std::string& cashType,
                   const std::string& amount) {
    Run("update DBA.APCollectionDtl set Selected=1, Type_=" + std::to_string(type) +
        ", TRType='" + cashType + "', Amount=" + amount + " where SiteID='S1' and Sys=1 and "
        "InvoiceNo='" + invoice + "'");
  }
  // Deleting first lets the same call add a setting or replace it. The delete goes by name alone,
  // so values in other scopes go too and the one row left is the general one.
  static void Setting(const std::string& name, const std::string& value) {
    Run("delete from DBA.PXConfig where Name = '" + name + "'");
    Run("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('" + name +
        "', 'G', 'G', '" + value + "')");
  }

  // The window opened on run 1 as the sheet opens it; the server's date lies after the
  // payment date, so the window first sets the payment date.
  static Strings Play(const std::string& steps) {
    // The run is read afresh for each play, since an earlier play or a direct update may have
    // changed the record or left the buffer altered.
    LoadRun();
    testsupport::ScriptPlayer player(std::string(kOpening) + steps);
    Strings failures = player.Play(&torva::FPAIDPAYMENTRESULT);
    // Replaces the texts of the play before, so SentStarting answers for the latest play only.
    sent_ = player.Sql();
    return failures;
  }
  // Clears the buffer before setting the key, so that nothing of an earlier record stays behind,
  // then reads the run by its primary key. The line buffer gets only the two key fields, which tie
  // it to the same run.
  static void LoadRun() {
    quarn::APCollection& run = quarn::APC();
    records::ClearRecord(run);
    run.SiteID = "S1";
    run.Sys = 1;
    ASSERT_EQ(torva::ReadByKey(classlib::FileManager::ForFile("APCOLLECTION"), "APC:PK"),
              classlib::kNoError);
    quarn::APCD().SiteID = "S1";
    quarn::APCD().Sys = 1;
  }
  static bool Sent(const std::string& text) {
    return std::find(sent_.begin(), sent_.end(), text) != sent_.end();
  }
  // Compares beginnings only, so a test can fix the arguments it cares about and leave the rest of
  // the call open.
  static bool SentStarting(const std::string& head) {
    for (const std::string& text : sent_)
      if (text.rfind(head, 0) == 0) return true;
    return false;
  }

  // Played before every script. Both bounds of the warning are the run's own date, so 20 February
  // is the one date allowed. The steps that follow start inside the open window.
  static constexpr const char* kOpening =
      "message \"Warning\" \"Payment date must be between 20-02-2026 and 20-02-2026\"\n"
      "window \"Create Payment\"\n";
  // The cash payment of CD1 chosen.
  static constexpr const char* kCash =
      "  expect ?LOC:TRANSCODE \"Cash\"\n"
      "  set ?_TRTYPEDESCCASH \"Cash out\"\n"
      "  expect ?_RATEID \"2\"\n"
      "  expect ?LOC:CURRENCYID \"IDR\"\n";
  // Static because Play is. A test that drives a player itself, to hook into its log, must fill
  // this from player.Sql() before it calls SentStarting, or it would be asking about an older
  // play.
  inline static Strings sent_;
};

// The call up to and including the type, so that the rounding comes next. For Cash it gives
// 'S1',1,'E1',2, the login, 'CD1','2026-02-20',2,1, and any other type gets CHK. It does not fit a
// Return, which has no cash type and rate period 0.
std::string CallHead(int type) {
  return "Select DBA.AP_PaidCollRun('S1',1,'E1',2,'" + std::string(kClerk12) + "','" +
         (type == 1 ? "CD1" : "CHK") + "','2026-02-20',2," + std::to_string(type) + ",";
}

// Cash pays PS1 and PS2: Total Allocated is the lines converted into rupiah; the database
// makes a cash document per supplier; the run then cannot be unconfirmed.
TEST_P(PaidPaymentResultTest, CashPaysTheCashLinesOfEverySupplier) {
  if (!Ready()) return;
  // 1,000,000 and 500,000 rupiah and 100 dollars at 16,062.3456.
  ASSERT_EQ(ledgertest::DollarRate(2), D("16062.3456"));
  // 1,500,000 rupiah plus 100 x 16,062.3456 = 1,606,234.56 makes 3,106,234.56. The amount starts
  // out equal to Total Allocated, so there is nothing to round and the rounding list stays
  // disabled. The message counts 2 because documents go by supplier, not by line.
  EXPECT_EQ(Play(std::string(kCash) +
                 "  expect ?LOC:TRANSCODE rows 2\n"
                 "  expect ?LOC:TOTALLOCATED \"3,106,234.56\"\n"
                 "  expect ?LOC:AMOUNT \"3,106,234.56\"\n"
                 "  expect ?GROUPROUNDLISTID disabled\n"
                 "  press ?OK\n"
                 "  message \"Information\" \"2 Cash Disbursement has been created.\"\n"),
            Strings{});
  EXPECT_TRUE(SentStarting(CallHead(1) + "0,'',if 1 = 3 then '' else '' endif,'','',0,"));
  EXPECT_EQ(Rows("select count(*) from DBA.CATRHdr where Kind = '2'"), "2");
  // PS1's rupiah, PS2's rupiah and PS2's dollars.
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TransCode = 12"), "3");
  // One history entry for each of the three lines paid, against two cash documents: the lines of
  // PS2 share a document but keep their own history.
  EXPECT_EQ(Rows("select count(*) from DBA.APCollectionDtlHistory where Status = 0"), "3");
  // What is left is the check; a second Cash is no longer offered.
  EXPECT_EQ(Play("  expect ?LOC:TRANSCODE \"AP Checks\"\n"
                 "  expect ?LOC:TRANSCODE rows 1\n"
                 "  press ?CANCEL\n"),
            Strings{});
}

TEST_P(PaidPaymentResultTest, ACheckIsIssuedOnceForItsNumber) {
  if (!Ready()) return;
  // Everything a check needs except its number. The currency follows from the bank account and the
  // check amount from the supplier's planned line, INV4 for 200 dollars.
  const std::string check =
      "  expect ?LOC:TRANSCODE \"Cash\"\n"
      "  set ?LOC:TRANSCODE \"AP Checks\"\n"
      "  expect ?GROUPCHECK visible\n"
      "  set ?_TRTYPEDESCCHECK \"Checks\"\n"
      "  set ?LOC:SUPPLIERID \"PS3\"\n"
      "  expect ?LOC:SUPPNAME \"PS3\"\n"
      "  set ?BANKACCSTR \"Dollar account\"\n"
      "  expect ?BANKIDSTR \"First bank\"\n"
      "  expect ?LOC:CCYCHECK \"USD\"\n"
      "  expect ?LOC:TOTALLOCATED \"200.00\"\n"
      "  expect ?LOC:CHECKAMOUNT \"200.00\"\n";
  // A number already in use is refused on entry and the field emptied, so the next number starts
  // from a blank field. The second one is typed with a leading blank, which must be gone in the
  // call below.
  EXPECT_EQ(Play(check + "  set ?NEWGIRO \"USED1\"\n"
                         "  message \"Warning\" \"Check No is not unique.\"\n"
                         "  expect ?NEWGIRO \"\"\n"
                         "  set ?NEWGIRO \" CHQ001\"\n"
                         "  press ?OK\n"
                         "  message \"Information\" \"1 Issue Check has been created.\"\n"),
            Strings{});
  // The script sets no effective date, so the call carries the payment date. The amount is the
  // same 200 in both branches of the condition, and the USD after it is the currency of the check.
  EXPECT_TRUE(SentStarting(CallHead(3) + "0,'',if 3 = 3 then 'PS3' else '' endif,'CHQ001','BNK1'," +
                           std::to_string(ledgertest::account::kBank) +
                           ",if 3 = 3 then '2026-02-20' else null endif,if 3 = 3 then 200 else 200 "
                           "endif,'USD','','')"));
  EXPECT_EQ(Rows("select count(*) from DBA.CACHECKS where ChkNo = 'CHQ001'"), "1");
  EXPECT_EQ(Rows("select Status from DBA.CA_CHECKBOOK where CheckNo = 'CHQ001'"), "1");
  // INV4 is paid by now, so another line has to be planned as a check for the type to be offered
  // again. The number just issued is then refused as soon as it is entered, before a supplier or
  // an account is chosen.
  Run("update DBA.APCollectionDtl set Type_ = 3, TRType = 'CHK' where InvoiceNo = 'INV1'");
  EXPECT_EQ(Play("  set ?LOC:TRANSCODE \"AP Checks\"\n"
                 "  set ?NEWGIRO \"CHQ001\"\n"
                 "  message \"Warning\" \"Check No is not unique.\"\n"
                 "  press ?CANCEL\n"),
            Strings{});
}

// A line part-paid by Cash still leaves its instalment open, for less than the line's
// amount: it no longer counts, so that the check is offered, totalled and made.
TEST_P(PaidPaymentResultTest, APartPaidLineNeverBlocksTheNextType) {
  if (!Ready()) return;
  // Type 0 takes both lines out of every payment type, which leaves INV1 as the only Cash line.
  Run("update DBA.APCollectionDtl set Type_ = 0 where InvoiceNo in ('INV2', 'INV3')");
  Plan("INV1", 1, "CD1", "600000");
  EXPECT_EQ(Play(std::string(kCash) +
                 "  expect ?LOC:TOTALLOCATED \"600,000.00\"\n"
                 "  press ?OK\n"
                 "  message \"Information\" \"1 Cash Disbursement has been created.\"\n"),
            Strings{});
  // 1,000,000 - 600,000 leaves 400,000 open, less than the line's own 600,000. Compared again,
  // that line would look overpaid and block the check played next.
  EXPECT_EQ(Rows("select count(*) from DBA.vInvoiceToPay where TrNo = 'INV1' and Discrepancy = "
                 "400000"),
            "1");
  EXPECT_EQ(Play("  expect ?LOC:TRANSCODE \"AP Checks\"\n"
                 "  expect ?LOC:TRANSCODE rows 1\n"
                 "  set ?_TRTYPEDESCCHECK \"Checks\"\n"
                 "  set ?LOC:SUPPLIERID \"PS3\"\n"
                 "  set ?BANKACCSTR \"Dollar account\"\n"
                 "  expect ?LOC:TOTALLOCATED \"200.00\"\n"
                 "  set ?NEWGIRO \"CHQ001\"\n"
                 "  press ?OK\n"
                 "  message \"Information\" \"1 Issue Check has been created.\"\n"),
            Strings{});
}

// Each test of the OK stops it with the focus on its field; a check of 0 stops too.
TEST_P(PaidPaymentResultTest, EachTestOfTheOkPutsTheFocusOnItsField) {
  if (!Ready()) return;
  const std::string checks = "  set ?LOC:TRANSCODE \"AP Checks\"\n";
  // Each check case fills one field more than the case before, so the first field still missing is
  // the one that must stop the OK. The first case has no steps at all, since Cash is already
  // chosen when the window opens.
  struct Case {
    const char* what;
    std::string steps;
    const char* focus;
  } const cases[] = {
      {"no cash type", "", "?_TRTYPEDESCCASH"},
      {"no check type", checks, "?_TRTYPEDESCCHECK"},
      {"no supplier", checks + "  set ?_TRTYPEDESCCHECK \"Checks\"\n", "?LOC:SUPPLIERID"},
      {"no bank account",
       checks + "  set ?_TRTYPEDESCCHECK \"Checks\"\n  set ?LOC:SUPPLIERID \"PS3\"\n",
       "?BANKACCSTR"},
      {"no check number",
       checks + "  set ?_TRTYPEDESCCHECK \"Checks\"\n  set ?LOC:SUPPLIERID \"PS3\"\n"
                "  set ?BANKACCSTR \"Dollar account\"\n",
       "?NEWGIRO"},
      {"a check of 0",
       checks + "  set ?_TRTYPEDESCCHECK \"Checks\"\n  set ?LOC:SUPPLIERID \"PS3\"\n"
                "  set ?BANKACCSTR \"Dollar account\"\n  set ?NEWGIRO \"CHQ001\"\n"
                "  set ?LOC:CHECKAMOUNT \"0\"\n",
       "?LOC:CHECKAMOUNT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No message stands between the OK and the focus: these tests stop silently, and the moved
    // focus is the user's only hint.
    EXPECT_EQ(Play(c.steps + "  press ?OK\n  expect " + c.focus + " focused\n  press ?CANCEL\n"),
              Strings{});
    EXPECT_FALSE(SentStarting("Select DBA.AP_PaidCollRun("));
  }
  EXPECT_EQ(Rows("select count(*) from DBA.CATRHdr"), "0");
}

// The rounding of a Cash payment against the AP rounding write-off limits (1.00 and 10 %):
// what the window asks, whether it pays, and the rounding the call carries.
TEST_P(PaidPaymentResultTest, TheRoundingIsPaidWithinTheTickedLimitsAndWithAList) {
  if (!Ready()) return;
  // Leaves INV1 alone in the run, planned for 100 rupiah, so that each rupiah of rounding is also
  // one percent of Total Allocated and both limits can be read off the amounts below.
  Run("update DBA.APCollectionDtl set Type_ = 0 where InvoiceNo <> 'INV1'");
  Plan("INV1", 1, "CD1", "100");
  Setting("APFix_LimitAmt", "1");
  Setting("APFix_LimitPct", "10");
  // With 102 the rounding of 2 breaks the limit of 1 but is only 2 %. With 111 the amount limit is
  // raised to 1000, so that just the 11 % breaks the limit of 10. Unticking the amount limit lets
  // the 2 through, while unticking both allows no rounding at all, not even 0.05.
  struct Case {
    const char* what;
    const char* useAmount;
    const char* usePercent;
    const char* limitAmount;
    const char* amount;
    const char* list;
    bool beyond;      // "Rounding Amount exceeds ..."
    bool needsList;   // stops on the rounding list
    const char* sent;  // the rounding the call carries; "" none
  } const cases[] = {
      {"equal", "1", "1", "1", "100", "", false, false, "0"},
      {"+0.05 within", "1", "1", "1", "100.05", "RND", false, false, "0.05"},
      {"beyond the amount", "1", "1", "1", "102", "RND", true, false, ""},
      {"beyond the percentage", "1", "1", "1000", "111", "RND", true, false, ""},
      {"an amount limit unticked", "0", "1", "1", "102", "RND", false, false, "2"},
      {"none ticked", "0", "0", "1000", "100.05", "RND", true, false, ""},
      {"-0.50 without a list", "1", "1", "1", "99.50", "", false, true, ""},
      {"-0.50 with a list", "1", "1", "1", "99.50", "RND", false, false, "-0.5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case pays on books of its own.
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    Setting("APFix_UseAmt", k.useAmount);
    Setting("APFix_UsePct", k.usePercent);
    Setting("APFix_LimitAmt", k.limitAmount);
    std::string steps = std::string(kCash) + "  set ?LOC:AMOUNT \"" + k.amount + "\"\n";
    const char* exceeds =
        "  message \"Information\" \"Rounding Amount exceeds limit amount of write off AP "
        "rounding\"\n";
    // A rounding beyond the limits is reported twice, first when the amount is entered and again
    // at the OK, so the script needs the message in both places.
    if (k.beyond) steps += exceeds;
    if (*k.list) steps += std::string("  set ?LOC:ROUNDACCLISTID \"") + k.list + "\"\n";
    steps += "  press ?OK\n";
    if (k.beyond) {
      steps += std::string(exceeds) + "  expect ?LOC:AMOUNT focused\n  press ?CANCEL\n";
    } else if (k.needsList) {
      steps += "  expect ?LOC:ROUNDACCLISTID focused\n  press ?CANCEL\n";
    } else {
      steps += "  message \"Information\" \"1 Cash Disbursement has been created.\"\n";
    }
    EXPECT_EQ(Play(steps), Strings{});
    // An empty text means that the case must stop before any call. A rounding of 0 still makes a
    // call, so it is written as "0".
    if (*k.sent) {
      std::string list = std::string(k.sent) == "0" ? "" : k.list;
      EXPECT_TRUE(SentStarting(CallHead(1) + k.sent + ",'" + list + "',"));
      EXPECT_EQ(Rows("select count(*) from DBA.CATRHdr"), "1");
    } else {
      EXPECT_FALSE(SentStarting("Select DBA.AP_PaidCollRun("));
    }
  }
}

// A line paid more than its instalment owes blocks every type and turns OK off.
TEST_P(PaidPaymentResultTest, AnOverpaidLineBlocksTheCreation) {
  if (!Ready()) return;
  // INV3 owes 100 dollars and is now planned for 200. The window still opens and offers Cash; the
  // test of the outstanding amount comes at the OK.
  Run("update DBA.APCollectionDtl set Amount = 200 where InvoiceNo = 'INV3'");
  EXPECT_EQ(Play(std::string(kCash) +
                 "  press ?OK\n"
                 "  message \"Warning\" \"Total Allocated Amount is no longer valid. It cannot "
                 "greater than outstanding amount\"\n"
                 "  expect ?OK disabled\n"
                 "  press ?CANCEL\n"),
            Strings{});
  EXPECT_FALSE(SentStarting("Select DBA.AP_PaidCollRun("));
}

// A question the driver refuses never lets the creation through: its message is shown
// and the OK stops (the outstanding test also keeps OK off); a refused question of the
// payment types offers none.
TEST_P(PaidPaymentResultTest, ARefusedQuestionStopsTheCreation) {
  if (!Ready()) return;
  // Each table is one that the question under test reads. Without RPTransHdr the outstanding test
  // still passes and Total Allocated fails after it, which leaves OK enabled; a failure of the
  // outstanding test itself disables it.
  struct Case {
    const char* what;
    const char* table;    // renamed while the step runs, so that the driver refuses
    const char* caption;  // of the driver's message
    const char* prefix;   // before the driver's message
    const char* after;    // what the user sees then
  } const cases[] = {
      {"the outstanding test", "APCollectionDtl", "",
       "Paid amount compare with outstanding amount  = ", "  expect ?OK disabled\n"},
      {"Total Allocated at OK", "RPTransHdr", "File Error", "", "  expect ?OK enabled\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Play is bypassed because these cases need a hook on the script's log, so the run is loaded
    // and sent_ filled by hand.
    LoadRun();
    testsupport::MessageWatch player(std::string(kOpening) + kCash + "  press ?OK\n" + c.after +
                                         "  press ?CANCEL\n",
                                     c.caption);
    std::string table = c.table;
    // The hook sees a script line before its step is played. The table is therefore gone when OK
    // is pressed and back when Cancel is, so that the next case and the closing count find it
    // under its own name.
    player.SetLog([table](const std::string& line) {
      if (line.find("press ?OK") != std::string::npos)
        Run("alter table DBA." + table + " rename to " + table + "Away");
      if (line.find("press ?CANCEL") != std::string::npos)
        Run("alter table DBA." + table + "Away rename to " + table);
    });
    EXPECT_EQ(player.Play(&torva::FPAIDPAYMENTRESULT), Strings{});
    // Must be fatal, because the next lines read the first text. An empty prefix matches any text,
    // so for Total Allocated it is the length test that proves there is a message.
    ASSERT_EQ(player.texts.size(), 1u);
    EXPECT_EQ(player.texts[0].rfind(c.prefix, 0), 0u) << player.texts[0];
    EXPECT_GT(player.texts[0].size(), std::string(c.prefix).size());
    sent_ = player.Sql();
    EXPECT_FALSE(SentStarting("Select DBA.AP_PaidCollRun("));
  }
  EXPECT_EQ(Rows("select count(*) from DBA.CATRHdr"), "0");
  // The payment types: none offered, nothing to press.
  LoadRun();
  testsupport::MessageWatch types(std::string(kOpening) +
                                      "  expect ?LOC:TRANSCODE hidden\n"
                                      "  expect ?OK disabled\n"
                                      "  press ?CANCEL\n",
                                  "File Error");
  // The first script line with "message " is the date warning played before the window opens, so
  // the table is already away when the payment types are read. It comes back at the first step
  // inside the window.
  types.SetLog([](const std::string& line) {
    if (line.find("message ") != std::string::npos)
      Run("alter table DBA.APCollectionDtl rename to APCollectionDtlAway");
    if (line.find("expect ?LOC:TRANSCODE") != std::string::npos)
      Run("alter table DBA.APCollectionDtlAway rename to APCollectionDtl");
  });
  EXPECT_EQ(types.Play(&torva::FPAIDPAYMENTRESULT), Strings{});
  // Asks only for at least one message, as the count does not matter here.
  EXPECT_FALSE(types.texts.empty());
}

// A Return allocates the supplier's purchase return to its Return lines in the currency:
// the amount is the return's open rest, at most Total Allocated; no rate period, no
// rounding list; without the AP batch nothing is done.
TEST_P(PaidPaymentResultTest, AReturnIsAllocatedInItsBatch) {
  if (!Ready()) return;
  // Number 9 keeps clear of the four invoices of SetUp. The return is for 80 and the line below
  // takes 60 of it, so the smaller of the two, 60, becomes the amount.
  Add({.sys = 9, .trNo = "RET1", .kind = 2, .supplier = "PS1", .currency = "IDR",
       .net = D("80"), .lines = {ledgertest::TestLine{"ITEM1", D("80")}}});
  Post(9);
  Plan("INV1", 4, "", "60");
  const std::string returned =
      "  set ?LOC:TRANSCODE \"Return\"\n"
      "  expect ?GROUPRETURN visible\n"
      "  expect ?_RATEID hidden\n"
      "  set ?LOC:SUPPLIERID2 \"PS1\"\n"
      "  expect ?LOC:SUPPNAME2 \"PS1\"\n"
      "  expect ?LOC:CCYRETURN rows 1\n"
      "  set ?LOC:CCYRETURN \"IDR\"\n"
      "  expect ?LOC:TOTALLOCATED \"60.00\"\n"
      "  set ?LOC:RETURNNO \"RET1\"\n"
      "  expect ?LOC:AMOUNT \"60.00\"\n"
      "  press ?OK\n";
  // All fields are filled in properly, so the missing batch alone can stop the OK. The batch is
  // set again before the second play, which repeats the same steps and goes through.
  quarn::GLO_APBatchID() = "";
  EXPECT_EQ(Play(returned + "  message \"Error\" \"AP Batch ID not found\"\n  press ?CANCEL\n"),
            Strings{});
  EXPECT_FALSE(SentStarting("Select DBA.AP_PaidCollRun("));
  quarn::GLO_APBatchID() = "B1";
  EXPECT_EQ(Play(returned +
                 "  message \"Information\" \"1 AP Purchase Return has been allocated\"\n"),
            Strings{});
  // Written out in full because CallHead does not fit a Return. The supplier stands in the else
  // branch of the condition, and the currency, return number and batch fill the last three
  // arguments.
  EXPECT_TRUE(SentStarting("Select DBA.AP_PaidCollRun('S1',1,'E1',2,'" + std::string(kClerk12) +
                           "','','2026-02-20',0,4,0,'',if 4 = 3 then '' else 'PS1' endif,'','',0,"
                           "if 4 = 3 then '' else null endif,if 4 = 3 then 0 else 60 endif,'IDR',"
                           "'RET1','B1')"));
  // 80 - 60 leaves 20 of the return open for a later allocation.
  EXPECT_EQ(Rows("select count(*) from DBA.VPaymentAllocated where TRNo = 'RET1' and "
                 "Discrepancy = 20"),
            "1");
}

// Both rights restrict their holder, unless a supervisor.
TEST_P(PaidPaymentResultTest, TheRestrictingRightsTakeTheDateAndTheAmount) {
  if (!Ready()) return;
  // RESTRICTED and CHIEF hold the same mask and differ only in level, so it is the level that
  // frees the second. ONLYACCESS shows that opening the window does not by itself restrict
  // anything.
  struct Case {
    const char* login;
    int level;
    core::LONG mask;
    const char* state;
  } const cases[] = {
      {"ONLYACCESS", 1, 1, "enabled"},
      {"RESTRICTED", 1, 1 | 2 | 4, "disabled"},
      {"CHIEF", 3, 1 | 2 | 4, "enabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login);
    ActAs(c.login, c.level);
    Grant("fPaidPaymentResult", c.login, c.mask);
    EXPECT_EQ(Play(std::string(kCash) + "  expect ?GLO:DATE " + c.state +
                   "\n  expect ?LOC:AMOUNT " + c.state + "\n  press ?CANCEL\n"),
              Strings{});
  }
}

// The rounding is tested again at OK: a limit another clerk lowered meanwhile stops it.
TEST_P(PaidPaymentResultTest, TheRoundingIsTestedAgainAtOk) {
  if (!Ready()) return;
  const char* exceeds =
      "  message \"Information\" \"Rounding Amount exceeds limit amount of write off AP "
      "rounding\"\n";
  LoadRun();
  // 3,106,234.60 - 3,106,234.56 is a rounding of 0.04, within the limits when it is entered, so no
  // message is expected at that point.
  testsupport::ScriptPlayer player(std::string(kOpening) + kCash +
                                   "  set ?LOC:AMOUNT \"3106234.60\"\n"
                                   "  set ?LOC:ROUNDACCLISTID \"RND\"\n"
                                   "  press ?OK\n" +
                                   exceeds + "  expect ?LOC:AMOUNT focused\n  press ?CANCEL\n");
  // Lowers the limit to 0.01 just as OK is pressed, in place of the other clerk. A window that
  // trusted its earlier test would let the 0.04 through.
  player.SetLog([](const std::string& line) {
    if (line.find("press ?OK") != std::string::npos) Setting("APFix_LimitAmt", "0.01");
  });
  EXPECT_EQ(player.Play(&torva::FPAIDPAYMENTRESULT), Strings{});
  sent_ = player.Sql();
  EXPECT_FALSE(SentStarting("Select DBA.AP_PaidCollRun("));
}

// The check book of a bank account: its entries with their status; the choice stays in
// the buffer.
TEST_P(PaidPaymentResultTest, TheCheckBookListsTheAccountsEntries) {
  if (!Ready()) return;
  // CHQ002 joins the entry that account 9019 already has, which gives two rows. CASH01 belongs to
  // account 9018 and must not be listed, or the count would be three.
  Run("insert into DBA.CA_CHECKBOOK (COAID, CheckNo, Status) values (9019, 'CHQ002', 1), "
      "(9018, 'CASH01', 0)");
  testsupport::ScriptPlayer player(
      "window \"Select Check Book\"\n"
      "  expect ?List rows 2\n"
      "  expect ?List row 2 \"CHQ002\" \"1\"\n"
      "  choose ?List 2\n"
      "  press ?Select\n");
  EXPECT_EQ(player.Play([] { quarn::MM_CHECKBOOK("9019"); }, 4), Strings{});
  // Choosing an entry has two results that a caller needs together: the completed response, and
  // the entry left in the check book buffer. After a close the response is cancelled, so the
  // buffer should not be read as a choice.
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(quarn::CACB().CheckNo.Clipped(), "CHQ002");
  testsupport::ScriptPlayer none("window \"Select Check Book\"\n  expect ?List rows 0\n  close\n");
  // The argument counts as an account number and not as a piece of the condition: taken as SQL,
  // "or 1=1" would list every entry instead of none.
  EXPECT_EQ(none.Play([] { quarn::MM_CHECKBOOK("9019 or 1=1"); }, 4), Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
}

// The TEST_P bodies run only through this instantiation, once for each engine. The two plain tests
// of the texts need no engine and run once.
TORVA_FOR_EACH_ENGINE(PaidPaymentResultTest);

}  // namespace

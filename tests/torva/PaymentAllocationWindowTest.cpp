// The allocation window of a payment, return or debit adjustment played through the
// scripted driver on each engine: the opening totals, the save cycle from the proposal to
// the exhausted strip and back after a delete, the rewrite of the header's amounts (tax
// paid apart, copy mode, a return), the period and closing-rate checks of an instalment,
// the change of a listed allocation, and the refusals of an approved payment.

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "PaymentAllocationTest.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace allocationtest {
namespace {

// Repeated in the scripts wherever the lookup comes up, whether its button was pressed or a save
// or delete left a remainder that opened it.
constexpr const char* kLookup = "window \"Browse Invoice to Pay Records...\"\n";

// The script's steps that choose the instalment of the invoice (or of the lookup's row
// number) through the lookup, back in the allocation window.
std::string ChooseInstalment(const std::string& row) {
  // A row starting with a digit goes in bare as a row number, other text goes in quotes: "1" gives
  // choose ?List 1, "PI-B" gives choose ?List "PI-B". The cast is needed because isdigit is
  // undefined for negative char values.
  bool number = !row.empty() && std::isdigit(static_cast<unsigned char>(row[0]));
  return std::string("window \"Invoice to Pay\"\n  press ?LookupInstalment\n") + kLookup +
         "  choose ?List " + (number ? row : "\"" + row + "\"") +
         "\n  press ?Select\nwindow \"Invoice to Pay\"\n";
}

TEST_P(PaymentAllocationTest, OpensWithThePaymentsTotals) {
  Allocation(1, ":JKT10", 2, 1, "30");
  // Another payment's 20 on the same instalment must appear neither in the list nor in the totals:
  // 30 is allocated and 100 - 30 = 70 is left.
  Allocation(2, ":JKT11", 2, 1, "20");
  LoadPayment();
  Played played = Play(R"(
window "Invoice to Pay"
  expect ?RPT:TrNo ":JKT10"
  expect ?RPT:NetAmt "100.00"
  expect ?LOC:PMATRDATE "15-03-2026"
  expect ?List rows 1
  expect ?List row 1 "PI-B" "1" "12-03-2026" "" "USD" "30.00"
  expect ?LOC:TOTAL_ALOKASI "30.00"
  expect ?LOC:DISC "70.00"
  expect ?LOC:DISC visible
  expect ?LookupInstalment enabled
  expect ?Save enabled
  expect ?Save text "Save"
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_TRUE(played.Sent("Select Sum(Amount) from DBA.RPPmtAllocation where TRNo = ':JKT10'"));
  // The remainder outlives the window in this global, which the update form's tests set themselves
  // before they insert.
  EXPECT_EQ(quarn::GLO_DiscrepancyAllocation().Value(), core::Decimal(70));
}

TEST_P(PaymentAllocationTest, ADocumentWithoutNumberHasNothingToAllocate) {
  // Must come before LoadPayment, or the buffer would still hold the old number.
  Payment("TrNo = ''");
  LoadPayment();
  Played played = Play(R"(
window "Invoice to Pay"
  expect ?List rows 0
  expect ?LOC:TOTAL_ALOKASI "0.00"
  expect ?LookupInstalment disabled
  expect ?Clear disabled
  expect ?Save enabled
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
  // The zero total has to come without a query, because a sum over an empty number would add up
  // the allocations of any document that has none.
  EXPECT_FALSE(played.Sent("Select Sum(Amount) from DBA.RPPmtAllocation where TRNo = ''"));
}

// Each save leaves a remainder that opens the lookup by itself, until the payment is used
// up; a delete then gives the remainder back.
TEST_P(PaymentAllocationTest, TheSaveCycleAllocatesUntilNothingIsLeft) {
  // Three instalments are offered, the two of PI-A and the one of PI-B; PI-C is of entity E2 and
  // PI-D is in IDR. The first save takes 60 of the 100, so PI-B is proposed at 40, the lesser of
  // its 200 and the remainder, and a typed 55 is cut back to 40. With nothing left no lookup opens
  // and Save goes off until a listed row is double-clicked. Deleting PI-B's 40 brings the lookup
  // back.
  LoadPayment();
  Played played = Play(std::string(R"(
window "Invoice to Pay"
  press ?LookupInstalment
)") + kLookup + R"(
  expect ?LOC:Supplier )" "\"SUP1 ( Sinar Jaya )\"" R"(
  expect ?List rows 3
  expect ?List row 1 "E1" "15-01-2026" "PI-A" "09-02-2026" "" "USD" "110.00" "60.00" "0.00" "60.00"
  choose ?List 1
  press ?Select
window "Invoice to Pay"
  expect ?PMA:SchNo_ "1"
  expect ?LOC:TRNO "PI-A"
  expect ?LOC:SCHAMT "60.00"
  expect ?LOC:INVAMT "110.00"
  expect ?LOC:TAMOUNT3 "60.00"
  press ?Save
)" + kLookup + R"(
  expect ?List rows 2
  choose ?List "PI-B"
  press ?Select
window "Invoice to Pay"
  expect ?LOC:TAMOUNT3 "40.00"
  set ?LOC:TAMOUNT3 "55"
  expect ?LOC:TAMOUNT3 "40.00"
  press ?Save
  expect ?List rows 2
  expect ?LOC:TOTAL_ALOKASI "100.00"
  expect ?LOC:DISC "0.00"
  expect ?LookupInstalment disabled
  expect ?Clear disabled
  expect ?Save disabled
  doubleclick ?List "PI-B"
  expect ?Save enabled
  expect ?Delete enabled
  press ?Delete
  message "Confirm Delete" "Are you sure you want to delete the highlighted record?" -> Yes
)" + kLookup + R"(
  press ?Close
window "Invoice to Pay"
  expect ?List rows 1
  expect ?LOC:DISC "40.00"
  expect ?LookupInstalment enabled
  expect ?Clear enabled
  expect ?Save text "Save"
  expect ?Delete disabled
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
  // A new allocation is sent with 0,0 in front; the change of a listed one, tested further down,
  // sends 1,1.
  EXPECT_TRUE(played.Sent("NoResultCall DBA.RP_QuickAllocation(0,0,':JKT10','JKT',1,1,"
                          "'2026-03-15'," + Today() + ",60)"));
  EXPECT_TRUE(played.Sent("NoResultCall DBA.RP_QuickAllocation(0,0,':JKT10','JKT',2,1,"
                          "'2026-03-15'," + Today() + ",40)"));
  // Today() is a quoted SQL literal, so substr(1, 10) takes the bare date from between the quotes.
  // Just the 60 for PI-A remains after the delete.
  EXPECT_EQ(Rows("select SchSys, SchNo_, Amount, FromMovt, DateAllocated from "
                 "DBA.RPPmtAllocation where TrNo = ':JKT10'"),
            "1|1|60|0|" + Today().substr(1, 10));
  EXPECT_EQ(quarn::GLO_DiscrepancyAllocation().Value(), core::Decimal(40));
}

TEST_P(PaymentAllocationTest, AListedAllocationIsChangedWithinItsInstalmentAndTheRemainder) {
  Allocation(1, ":JKT10", 2, 1, "30");
  // With the net cut to 50 the payment, not the instalment, sets the limit: 30 + min(170, 20) =
  // 50, so 80 is cut back to 50 while 45 stands. Saving 45 leaves 5 over, which is why the script
  // then has to close a lookup.
  Payment("NetAmt = 50");
  LoadPayment();
  // At most 30 + the lesser of the instalment's 170 and the payment's 20 left.
  Played played = Play(std::string(R"(
window "Invoice to Pay"
  doubleclick ?List 1
  expect ?Save text "Change"
  expect ?LookupInstalment disabled
  expect ?Delete enabled
  expect ?LOC:TAMOUNT3 "30.00"
  expect ?LOC:TRNO "PI-B"
  set ?LOC:TAMOUNT3 "80"
  expect ?LOC:TAMOUNT3 "50.00"
  set ?LOC:TAMOUNT3 "45"
  press ?Save
)") + kLookup + R"(
  press ?Close
window "Invoice to Pay"
  expect ?Save text "Save"
  expect ?LOC:TOTAL_ALOKASI "45.00"
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_TRUE(played.Sent("NoResultCall DBA.RP_QuickAllocation(1,1,':JKT10','JKT',2,1,"
                          "'2026-03-15'," + Today() + ",45)"));
  // One row, still numbered 1, shows that the save changed the allocation in place and added none.
  EXPECT_EQ(Rows("select No_, Amount from DBA.RPPmtAllocation"), "1|45");
}

// The header's amounts follow the allocations when tax is paid apart or in copy mode,
// never for a return; the form stores them, not the window.
TEST_P(PaymentAllocationTest, TheTotalsRewriteTheHeaderInTheBuffer) {
  // Each case allocates the 60 of PI-A's first instalment, whose invoice carries 10 tax in 110.
  // With tax apart the header takes 60 * 10 / 110 = 5.4545 as tax and 60 - 5.4545 = 54.5455 as
  // taxable; copy mode alone makes net and taxable 60 with no tax. The plain payment and the
  // return keep 100, and the return still shows the unallocated amount although the copy setting
  // is on.
  struct Case {
    const char* name;
    int kind;
    int taxApart;
    int copy;
    const char* tax;
    const char* taxable;
    const char* net;
    bool unallocatedShown;
  } const cases[] = {
      {"payment", 12, 0, 0, "0", "100", "100", true},
      {"tax paid apart", 12, 1, 0, "5.4545", "54.5455", "60", true},
      {"copy mode", 12, 0, 1, "0", "60", "60", false},
      {"copy mode, tax apart", 32, 1, 1, "5.4545", "54.5455", "60", false},
      {"return under the copy setting", 2, 0, 1, "0", "100", "100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The allocation of the case before would use up the instalment that the next one chooses, and
    // the header needs its type and amounts put back.
    Sql("delete from DBA.RPPmtAllocation");
    Payment("TransCode = " + std::to_string(c.kind) + ", TAXPMT = " + std::to_string(c.taxApart) +
            ", NetAmt = 100, Taxable = 100, Tax = 0");
    // Set before the window is played, since it decides there whether the unallocated amount is
    // shown.
    quarn::GLO_APCACopyAllocation() = static_cast<core::SHORT>(c.copy);
    LoadPayment();
    std::string shown = c.unallocatedShown ? "visible" : "hidden";
    // The lookup comes up again after the save in each case, even where the header's net has
    // become the 60 just allocated.
    Played played = Play(std::string(R"(
window "Invoice to Pay"
  expect ?LOC:DISC )") + shown + R"(
  press ?LookupInstalment
)" + kLookup + R"(
  choose ?List 1
  press ?Select
window "Invoice to Pay"
  expect ?LOC:TAMOUNT3 "60.00"
  press ?Save
)" + kLookup + R"(
  press ?Close
window "Invoice to Pay"
  expect ?LOC:TOTAL_ALOKASI "60.00"
  press ?Close
)",
                         &torva::TAPPMTALLOCATION);
    EXPECT_EQ(played.failures, Strings{});
    // The tax share is asked for in each case, including those whose header must stay as it was.
    EXPECT_TRUE(played.Sent(
        "select sum((b.tax/b.netamt)*a.amount) from DBA.RPPmtAllocation a,DBA.vInvoiceToPay b "
        "where a.SchSiteID=b.SiteID and a.SchSys=b.Sys and a.SchNo_=b.No_ and a.TRNo=':JKT10'"));
    // Read after the window has closed, as the buffer is where the new amounts live. Four decimals
    // are compared because 60 * 10 / 110 has no finite decimal form.
    const quarn::RPTransHdr& header = quarn::RPT();
    EXPECT_EQ(header.Tax.Value().ToString(4), core::Decimal::Parse(c.tax)->ToString(4));
    EXPECT_EQ(header.Taxable.Value().ToString(4), core::Decimal::Parse(c.taxable)->ToString(4));
    EXPECT_EQ(header.NetAmt.Value().ToString(4), core::Decimal::Parse(c.net)->ToString(4));
    // The stored net is still 100, which shows that the rewrite stayed in the buffer.
    EXPECT_EQ(Rows("select NetAmt from DBA.RPTransHdr where Sys = 10"), "100");
  }
}

// The later of the two periods must be open for AP, and every period from the earlier up
// to the one before the later must have its closing rate.
TEST_P(PaymentAllocationTest, AnInstalmentIsTakenOnlyFromOpenPeriodsWithClosingRates) {
  const std::string closed = R"(  message "Warning" "Cannot create allocation from closed period!")";
  auto noRate = [](int period) {
    return "  message \"Warning\" \"Closing rate for period " + std::to_string(period) +
           " is not available. |You must supply the rate for correct calculation of "
           "unrealized forex reversal.\"";
  };
  // A 0 in closedPeriod or withoutRate leaves the periods as they were reset. An empty `messages`
  // means that the instalment is taken. When both checks fail, the closed period is reported
  // before the missing rate, as for periods 10 and 13: 13 is closed, and the search from 10 to 12
  // finds 11. Two equal periods leave no range to search, so no rate is asked for even though
  // period 2 lacks one.
  struct Case {
    const char* name;
    int paymentPeriod;
    int invoicePeriod;
    int closedPeriod;
    int withoutRate;
    std::string messages;
    bool asksForRates;
  } const cases[] = {
      {"all open", 3, 1, 0, 0, "", true},
      {"same period", 2, 2, 0, 2, "", false},
      {"closed later period", 3, 1, 3, 0, closed, true},
      {"invoice after the payment", 1, 3, 3, 0, closed, true},
      {"no closing rate", 3, 1, 0, 1, noRate(1), true},
      {"rate of the later period is not needed", 3, 1, 0, 3, "", true},
      {"gap and closed", 10, 13, 13, 11, closed + "\n" + noRate(11), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opens all periods and restores all rates, undoing what the case before closed or cleared.
    Sql("update DBA.PXPeriod set AP_Status = 0, ClosingRateID = 100 + PeriodID");
    Payment("PeriodID = " + std::to_string(c.paymentPeriod));
    // Sys 2 is PI-B, the invoice the script chooses.
    Sql("update DBA.RPTransHdr set PeriodID = " + std::to_string(c.invoicePeriod) +
        " where Sys = 2");
    if (c.withoutRate != 0) {
      Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = " +
          std::to_string(c.withoutRate));
    }
    if (c.closedPeriod != 0) {
      Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = " +
          std::to_string(c.closedPeriod));
    }
    LoadPayment();
    bool refused = !c.messages.empty();
    // A refusal has to leave the strip empty: instalment 0, no number and 0.00. An accepted one
    // proposes 100, the lesser of PI-B's 200 and the payment's 100.
    Played played = Play(ChooseInstalment("PI-B") + R"(
)" + (refused ? c.messages + "\n" : "") + R"(
  expect ?PMA:SchNo_ ")" + (refused ? "0" : "1") + R"("
  expect ?LOC:TRNO ")" + (refused ? "" : "PI-B") + R"("
  expect ?LOC:TAMOUNT3 ")" + (refused ? "0.00" : "100.00") + R"("
  press ?Close
)",
                         &torva::TAPPMTALLOCATION);
    EXPECT_EQ(played.failures, Strings{});
    int low = std::min(c.paymentPeriod, c.invoicePeriod);
    int high = std::max(c.paymentPeriod, c.invoicePeriod);
    // The expected text stops one short of the later period: for 3 and 1 it asks between 1 and 2.
    // The search is expected even when the later period is closed, so the first refusal does not
    // cut the checks short.
    EXPECT_EQ(played.Sent("select first(PeriodID) from DBA.PXPeriod where PeriodID between " +
                          std::to_string(low) + " and " + std::to_string(high - 1) +
                          " and ClosingRateID=0 order by PeriodID"),
              c.asksForRates);
  }
}

TEST_P(PaymentAllocationTest, APaymentInTheHomeCurrenciesNeedsNoClosingRate) {
  // Both home currency globals are now USD, the currency of the payment. With every closing rate
  // cleared, the instalment can be taken only if the rate check is skipped.
  quarn::GLO_CCY1() = "USD";
  Sql("update DBA.PXPeriod set ClosingRateID = 0");
  LoadPayment();
  Played played = Play(ChooseInstalment("PI-B") + R"(
  expect ?LOC:TAMOUNT3 "100.00"
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
  // Looks for a fragment of the search, so that a query over any range of periods would be caught.
  for (const std::string& sql : played.sent) EXPECT_EQ(sql.find("first(PeriodID)"), std::string::npos);
}

TEST_P(PaymentAllocationTest, AnApprovedPaymentIsLockedAndRefusesWhatReachesIt) {
  Allocation(1, ":JKT10", 2, 1, "30");
  // Ticked before the window opens, so the lock is there from the start. The double-click, which
  // enables Save and Delete on an open payment, must change nothing here.
  TickApproval();
  LoadPayment();
  Played played = Play(R"(
window "Invoice to Pay"
  expect ?Save disabled
  expect ?Clear disabled
  expect ?Delete disabled
  expect ?LOC:TAMOUNT3 readonly
  doubleclick ?List 1
  expect ?Save disabled
  expect ?Delete disabled
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
}

// Another session approves the payment while the clerk allocates: the save and the delete
// are refused with their messages, and nothing changes.
TEST_P(PaymentAllocationTest, ApprovalMeanwhileRefusesTheSaveAndTheDelete) {
  Allocation(1, ":JKT10", 2, 1, "30");
  LoadPayment();
  // Builds a log callback that approves the payment when the given step is logged. The refusals
  // depend on that happening before the press takes effect: the window opened on an unapproved
  // payment and its buttons are still enabled. `step` is captured by value because the callback
  // outlives this call.
  auto approveAt = [this](const std::string& step) {
    return [this, step](const std::string& line) {
      if (line.find(step) != std::string::npos) TickApproval();
    };
  };
  Played saved = Play(ChooseInstalment("PI-A") + R"(
  press ?Save
  message "" "Cannot insert/update payment to approved transaction"
  expect ?List rows 1
  press ?Close
)",
                      &torva::TAPPMTALLOCATION, 0, approveAt("press ?Save"));
  EXPECT_EQ(saved.failures, Strings{});
  // Without this and the reload the second run would open locked, and Delete could not be pressed.
  // The refusal comes without the delete confirmation being asked first.
  Sql("update DBA.RPTrHdrApproval set Approved = 0");
  LoadPayment();
  Played deleted = Play(R"(
window "Invoice to Pay"
  choose ?List 1
  press ?Delete
  message "" "Cannot delete payment from approved transaction."
  expect ?List rows 1
  press ?Close
)",
                        &torva::TAPPMTALLOCATION, 0, approveAt("press ?Delete"));
  EXPECT_EQ(deleted.failures, Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation"), "1");
}

// The driver's own messages, whose texts differ between the engines, noted and answered;
// the header's table is put back as soon as the failure is shown.
class FileErrorWatch : public testsupport::ScriptPlayer {
 public:
  using ScriptPlayer::ScriptPlayer;
  int Message(const runtime::MessageBox& box) override {
    // Other messages go on to the base player, so an unexpected one still counts as a failure of
    // the script.
    if (box.caption != "File Error") return ScriptPlayer::Message(box);
    fileErrors.push_back(box.text);
    // Runs before the box is answered, so that the table is back by the time the window carries on
    // and reads the header again.
    if (restore) restore();
    return runtime::button::kOk;
  }
  std::vector<std::string> fileErrors;
  std::function<void()> restore;
};

// A header whose approval cannot be read is not allocated on a guess: the driver's message
// is shown and nothing is sent.
TEST_P(PaymentAllocationTest, AFailedApprovalQueryRefusesTheSave) {
  LoadPayment();
  // The instalment is chosen while the header table is still in place; it goes away when the Save
  // step is logged, so the approval query is what fails.
  FileErrorWatch player(ChooseInstalment("PI-A") + R"(
  press ?Save
  expect ?List rows 0
  press ?Close
)");
  player.SetLog([this](const std::string& line) {
    if (line.find("press ?Save") != std::string::npos) {
      Sql("alter table DBA.RPTransHdr rename to RPTransHdrAway");
    }
  });
  player.restore = [this] { Sql("alter table DBA.RPTransHdrAway rename to RPTransHdr"); };
  EXPECT_EQ(player.Play(&torva::TAPPMTALLOCATION), Strings{});
  // Exactly one error is expected; its text is noted but not compared, as it depends on the
  // engine.
  EXPECT_EQ(player.fileErrors.size(), 1u);
  EXPECT_FALSE(player.Sent("NoResultCall DBA.RP_QuickAllocation(0,0,':JKT10','JKT',1,1,"
                           "'2026-03-15'," + Today() + ",60)"));
  // Sent() matches one exact statement, so the empty table is checked as well: a save worded
  // differently would show up here.
  EXPECT_EQ(Allocations(), "");
}

TEST_P(PaymentAllocationTest, WithoutTheDeleteRightTheDeleteGroupIsOff) {
  // The login, its grant and the switch to BOB come before the window is played. The payment stays
  // unapproved because approval would switch off Save too, and then the missing right could not be
  // told apart from the lock.
  AddLogin("BOB", 1);
  Grant("TAPPmtAllocation", "BOB", 0x3);
  ActAs("BOB");
  Allocation(1, ":JKT10", 2, 1, "30");
  LoadPayment();
  Played played = Play(R"(
window "Invoice to Pay"
  expect ?Delete disabled
  expect ?Save enabled
  press ?Close
)",
                       &torva::TAPPMTALLOCATION);
  EXPECT_EQ(played.failures, Strings{});
}

TORVA_FOR_EACH_ENGINE(PaymentAllocationTest);

}  // namespace
}  // namespace allocationtest

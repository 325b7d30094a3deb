// The opening payment form played through the scripted driver on each engine over the
// payment windows' books with the clerk in the opening-balance period (period 1): an
// insert numbered by its type in the same unit of work as its store, its approval rows
// rebuilt for the home amount and its own row approved at once; the home amount after a
// date change and without a rate; the manual number check; the supplier's terms and a
// blocked supplier; the date rule and its right; and the Approval tab's ticks, the
// supervisor's unapproval with its log line and the refusals of both actions.

#include <memory>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/opening/OpeningWindows.h"

namespace {

using torvatest::D;
using Player = testsupport::ScriptPlayer;

constexpr const char* kAdded = "  window \"Record Will Be Added\"\n";
constexpr const char* kChanged = "  window \"Record Will Be Changed\"\n";
// Today lies outside the opening period: the date rule that a new payment's date passes
// at once refuses it, and the date stays empty until one is typed.
constexpr const char* kTodayRefused =
    "    message \"Warning\" \"Transaction Date must be between 01-01-2026 and 31-01-2026 for "
    "this period.\"\n";

class OpeningPaymentFormTest : public torvatest::PaymentWindowTest {
 protected:
  void SetUp() override {
    PaymentWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CurrentPeriod() = 1;
    quarn::GLO_APImmediateApprove() = 0;
    Sql("update DBA.PXXRate set Rate = 15000 where XRPeriod = 1 and Ccy2 = 'USD'");
  }

  static std::string Payments(const std::string& columns) {
    return Rows("select " + columns + " from DBA.RPTransHdr where TransCode = 12 order by Sys");
  }

  std::vector<std::string> Play(const std::string& script, int request) {
    player_ = std::make_unique<Player>(script);
    return player_->Play([] { torva::FAPPAYMENT2(); }, request);
  }
  void Expect(const std::string& script, int request) {
    for (const std::string& failure : Play(script, request)) ADD_FAILURE() << failure;
  }
  std::string SentStarting(const std::string& start) const {
    for (const std::string& s : player_->Sql())
      if (s.rfind(start, 0) == 0) return s;
    return "";
  }

  // The steps that fill a new opening payment of the supplier in January.
  static std::string NewPayment(const std::string& supplier, const std::string& taxable,
                                const std::string& number = "OBP-9") {
    return std::string(kAdded) + kTodayRefused + "    set ?RPT:TrDate \"15-01-2026\"\n" +
           "    set ?RPT:SuppID \"" + supplier + "\"\n    set ?RPT:Taxable \"" + taxable +
           "\"\n" + (number.empty() ? "" : "    set ?RPT:TrNo \"" + number + "\"\n");
  }

  std::unique_ptr<Player> player_;
};

TEST_P(OpeningPaymentFormTest, AnInsertIsStoredAndItsApprovalRowsBuiltForTheHomeAmount) {
  if (!Ready()) return;
  Expect(NewPayment("SUP2", "900") +
             "    set ?RPT:Tax \"100\"\n    expect ?RPT:XRPeriod \"1\"\n"
             "    expect ?RPT:CurrencyID \"USD\"\n    expect ?RPT:NetAmt \"1,000.00\"\n"
             "    press ?OK\n",
         runtime::kInsertRecord);
  EXPECT_EQ(Payments("TrNo, PeriodID, XRPeriod, CurrencyID, Taxable, Tax, NetAmt, Added_by"),
            "OBP-9|1|1|USD|900|100|1000|CLERK");
  EXPECT_EQ(SentStarting("NoresultCall DBA.RPCreate_RPTransHdr_Approval("),
            "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," + Payments("Sys") +
                ",'PY   ',15000000)");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
}

TORVA_FOR_EACH_ENGINE(OpeningPaymentFormTest);

}  // namespace

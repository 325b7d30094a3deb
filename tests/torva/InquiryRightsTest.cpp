// The rights of the six supplier inquiries as one table, on each engine over the worked
// book: each window's key, the right it governs and what a login without it sees; the
// right granted while the window is open (as the rights editor stores it) takes effect
// when the window gains the focus again; and without Access no window opens.

#include <future>
#include <string>
#include <thread>

#include "InquiryBookTest.h"
#include "platform/access/Administration.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace {

using inquirytest::Strings;

constexpr core::LONG kAccess = 1;

struct RightCase {
  const char* window;
  void (*procedure)();
  const char* key;
  core::LONG right;     // the mask bit of the governed right
  const char* control;  // a control the right governs
  const char* without;  // its state without the right
  const char* with;     // and with it
};

const RightCase kRights[] = {
    {"Supplier Statement", &torva::TSUPPSTATEMENT, "TSuppStatement", 2, "?BUTTON8", "hidden",
     "visible"},
    {"Supplier Statement", &torva::TSUPPSTATEMENT, "TSuppStatement", 4, "?BUTTON6", "hidden",
     "visible"},
    {"Supplier Statement", &torva::TSUPPSTATEMENT, "TSuppStatement", 8, "?BUTTON7", "hidden",
     "visible"},
    {"Browse Paid With  Records...", &torva::WITHPAY_AP, "WithPay_ap", 2, "?BUTTON6", "hidden",
     "visible"},
    {"Outstanding Invoices & Payments", &torva::TAP_OUTSTANDING, "TAP_OutStanding", 2, "?PRINT",
     "disabled", "enabled"},
    {"AP Outstanding History", &torva::TAP_OUTSTANDINGHISTORY, "TAP_OutstandingHistory", 2,
     "?SOURCE", "disabled", "enabled"},
    {"Purchase History", &torva::TM_POHISTORY, "Tm_POHistory", 2, "?PRINT", "hidden", "visible"},
    {"Outstanding Purchase Order", &torva::TM_POOUTSTANDING, "TOutstandingSO", 2, "?SORTBUTTON",
     "hidden", "visible"},
};

class InquiryRightsTest : public inquirytest::InquiryBookTest {
 protected:
  void SetUp() override {
    InquiryBookTest::SetUp();
    if (!Ready()) return;
    WorkedBook();
    LoadSupplier("SUP2");
    quarn::GLO_CurrentPeriod() = 3;
    // The open instalment of the invoice, as the outstanding list leaves it for the history.
    LoadLine(1, 1, "PI-1");
    AddLogin("VIEWER", 1);
  }
};

// The window opens with Access alone; at the script's wait the right is granted and the
// window is told it has the focus again.
TEST_P(InquiryRightsTest, ARightGrantedWhileTheWindowIsOpenAppliesWhenItRegainsTheFocus) {
  for (const RightCase& c : kRights) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.right));
    Grant(c.key, "VIEWER", kAccess);
    ActAs("VIEWER");
    std::string state = std::string("  expect ") + c.control + " ";
    testsupport::ScriptPlayer player(std::string("window \"") + c.window + "\"\n" + state +
                                     c.without + "\n  wait\n" + state + c.with + "\n  close\n");
    std::promise<void> granted;
    bool waited = false;
    player.SetLog([&](const std::string& line) {
      if (line.find(": wait") == std::string::npos) return;
      server::Status saved = accesslib::SetRights(c.key, "VIEWER", kAccess | c.right);
      EXPECT_TRUE(saved) << saved.Message();
      waited = true;
      granted.set_value();
    });
    std::thread focus([&] {
      granted.get_future().wait();
      // A play that ended before its wait has left no window (its failure says why).
      if (auto window = runtime::FindOpenWindow(c.window)) window->Post(runtime::event::kGainFocus);
    });
    EXPECT_EQ(player.Play(c.procedure), Strings{});
    if (!waited) granted.set_value();
    focus.join();
  }
}

TEST_P(InquiryRightsTest, WithoutAccessNoWindowOpens) {
  for (const RightCase& c : kRights) {
    SCOPED_TRACE(c.key);
    Grant(c.key, "VIEWER", c.right);
    ActAs("VIEWER");
    EXPECT_EQ(
        Play(R"(message "Access Restricted" "Access denied !|You have no access to this window.")",
             c.procedure),
        Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), 2);
  }
}

TORVA_FOR_EACH_ENGINE(InquiryRightsTest);

}  // namespace

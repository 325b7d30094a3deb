#pragma once
// The fixture of the allocation windows' tests, on each engine: a supplier with invoices in
// two currencies and two entities, thirteen open periods with their closing rates, and an
// unapproved USD payment of period 3 (":JKT10", 100.00, of JKT 10) that the windows
// allocate; helpers that play a window on the payment as its form leaves it in the header
// buffer and read the allocations back.

#include <functional>
#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/core/Date.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "tests/support/ScriptPlayer.h"

namespace allocationtest {

using Strings = std::vector<std::string>;

class PaymentAllocationTest : public torvatest::ModuleWindowTest {
 public:
  // The payment read into the header buffer, as its form leaves it.
  static void LoadPayment(int sys = 10);

 protected:
  void SetUp() override;

  // A header of JKT; `more` adds "Column = value" pairs separated by ", ".
  void Header(int sys, int kind, const std::string& number, const std::string& currency,
              const std::string& net, int period, const std::string& entity = "E1",
              const std::string& tax = "0");
  void Instalment(int sys, int no, const std::string& amount, const std::string& due);
  // An allocation row written as the statement screens or a tax adjustment write theirs.
  void Allocation(int no, const std::string& trNo, int invoiceSys, int schNo,
                  const std::string& amount, int fromMovt = 0);
  // The payment's header changed in the database ("NetAmt = 80").
  void Payment(const std::string& assignments);
  // One of the payment's approvers has approved it.
  void TickApproval();

  // Plays the procedure on the loaded payment; the failures, the SQL sent and the icons.
  struct Played {
    Strings failures;
    Strings sent;
    Strings icons;
    bool Sent(const std::string& text) const;
  };
  static Played Play(const std::string& script, void (*procedure)(), int request = 0,
                     std::function<void(const std::string&)> log = {});

  // "TrNo SchSys/SchNo Amount FromMovt" of every allocation, in order of invoice and number.
  static std::string Allocations();
  static std::string Today() { return core::SqlDate(core::Date::Today()); }
};

}  // namespace allocationtest

// RPChangeTRNo called through the pass-through as the change-of-number dialog sends it, on
// the suite's schema of each engine: what it renumbers, what it refuses, and two users
// giving documents one new number at the same moment.

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::PassThrough;

class NumberingRoutinesTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    // Site, Sys, number, kind, manual reference, invoice returned.
    for (const char* row : {
             "'S1', 1, 'PI001', 1, 'their 88', ''",  // the invoice renumbered below
             "'S1', 2, 'PR001', 2, '', 'PI001'",     // a return of its goods
             "'S1', 3, 'CA001', 11, 'PI001', ''",    // a credit adjustment of it
             "'S2', 4, 'DA001', 32, 'PI001', ''",    // a debit adjustment, in another site
             "'S1', 5, 'PI002', 1, 'PI001', ''",     // an invoice whose supplier wrote PI001
             "'S1', 6, 'PM001', 12, 'PI001', 'PI001'",
             "'S2', 7, 'PI003', 1, '', ''",
         }) {
      std::string sql =
          std::string(
              "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrManualRef, "
              "FromInvoiceNo) values (") +
          row + ")";
      ASSERT_TRUE(PassThrough::Execute(sql)) << sql;
    }
  }

  static std::string Headers() {
    return testsupport::PassThroughRows(
        "select Sys, TrNo, TrManualRef, FromInvoiceNo, Changed_by from DBA.RPTransHdr order by "
        "SiteID, Sys");
  }

  static server::Status Change(const std::string& oldNo, const std::string& newNo, int kind,
                               const std::string& login = "jdoe") {
    return PassThrough::Execute("NoResultCall DBA.RPChangeTRNo('" + oldNo + "','" + newNo + "'," +
                                std::to_string(kind) + ",'" + login + "')");
  }

  static constexpr const char* kBefore =
      "1|PI001|their 88||;2|PR001||PI001|;3|CA001|PI001||;5|PI002|PI001||;6|PM001|PI001|PI001|;"
      "4|DA001|PI001||;7|PI003|||";
};

TEST_P(NumberingRoutinesTest, TheDocumentAndEveryReferenceToItTakeTheNewNumber) {
  // Fifteen characters, as many as a number holds.
  server::Status status = Change("PI001", "PI-2024-0000009", 1);
  ASSERT_TRUE(status) << status.Message();
  EXPECT_EQ(Headers(),
            "1|PI-2024-0000009|their 88||jdoe;2|PR001||PI-2024-0000009|;3|CA001|PI-2024-0000009||;"
            "5|PI002|PI001||;6|PM001|PI001|PI001|;4|DA001|PI-2024-0000009||;7|PI003|||");
}

TEST_P(NumberingRoutinesTest, ARefusedChangeChangesNothing) {
  struct Case {
    const char* oldNo;
    const char* newNo;
    int kind;
    const char* login;
    const char* error;  // part of the refusal
  } cases[] = {
      {"PI001", "PI002", 1, "jdoe", "number PI002 is used by another document"},
      {"PI001", "PI003", 1, "jdoe", "number PI003 is used by another document"},  // other site
      {"PI001", "PM001", 1, "jdoe", "number PM001 is used by another document"},  // other kind
      {"PI777", "PI009", 1, "jdoe", "there is no document with number PI777 of kind 1"},
      {"PI001", "PI009", 2, "jdoe", "there is no document with number PI001 of kind 2"},
      {"PI001", "", 1, "jdoe", "no new number given"},
      {"PI001", "PI00000000000009", 1, "jdoe", "is longer than 15 characters"},
      // The references are renumbered first; the header then refuses the login, and the
      // routine's transaction takes the references back.
      {"PI001", "PI009", 1, "login-longer-than-twelve", "up to 12 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.oldNo) + " to " + c.newNo);
    server::Status status = Change(c.oldNo, c.newNo, c.kind, c.login);
    EXPECT_FALSE(status);
    EXPECT_NE(status.Message().find(c.error), std::string::npos) << status.Message();
    EXPECT_EQ(Headers(), kBefore);
  }
}

TEST_P(NumberingRoutinesTest, TwoDocumentsOfOneNumberAreNotRenumbered) {
  ASSERT_TRUE(PassThrough::Execute(
      "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode) values ('S2', 8, 'PI001', 1)"));
  server::Status status = Change("PI001", "PI009", 1);
  EXPECT_FALSE(status);
  EXPECT_NE(status.Message().find("2 documents carry number PI001"), std::string::npos)
      << status.Message();
  EXPECT_EQ(
      testsupport::PassThroughRows("select count(*) from DBA.RPTransHdr where TrNo = 'PI009'"),
      "0");
}

TEST_P(NumberingRoutinesTest, TwoUsersGivingOneNewNumberAtOnceAreRefusedButOne) {
  constexpr int kUsers = 6;
  constexpr int kRounds = 15;
  std::vector<std::string> numbers;
  for (int user = 0; user < kUsers; ++user) {
    numbers.push_back("U" + std::to_string(user));
    ASSERT_TRUE(PassThrough::Execute(
        "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode) values ('S9', " +
        std::to_string(100 + user) + ", '" + numbers.back() + "', 1)"));
  }
  std::vector<std::atomic<int>> taken(kRounds);
  std::vector<std::string> errors(kUsers);
  std::barrier start(kUsers);
  std::vector<std::thread> threads;
  for (int user = 0; user < kUsers; ++user) {
    threads.emplace_back([&, user] {
      for (int round = 0; round < kRounds; ++round) {
        start.arrive_and_wait();
        std::string wanted = "R" + std::to_string(round);
        server::Status status = Change(numbers[user], wanted, 1);
        if (status) {
          numbers[user] = wanted;
          ++taken[round];
        } else if (status.Message().find("is used by another document") == std::string::npos) {
          errors[user] = status.Message();
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& error : errors) EXPECT_EQ(error, "");
  for (int round = 0; round < kRounds; ++round) EXPECT_EQ(taken[round], 1) << "round " << round;
  EXPECT_EQ(
      testsupport::PassThroughRows("select count(*), count(distinct TrNo) from DBA.RPTransHdr"),
      std::to_string(7 + kUsers) + "|" + std::to_string(7 + kUsers));
}

TORVA_FOR_EACH_ENGINE(NumberingRoutinesTest);

}  // namespace

#include <set>
#include <thread>

#include "QuarnTest.h"
#include "tests/support/ScriptPlayer.h"
#include "platform/quarn/SessionNumbers.h"

namespace {

using quarn::SessionNumbers;
using Strings = std::vector<std::string>;

class SessionNumbersTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    quarntest::QuarnTest::SetUp();
    if (!Ready()) return;
    Sql("create table DBA.TestWork (SessionID integer, TrNo varchar(16))");
  }
};

TEST_P(SessionNumbersTest, TwoWindowsDrawingAtOnceNeverShareANumber) {
  constexpr int kDraws = 40;
  std::vector<core::LONG> drawn[2];
  auto draw = [&](int window) {
    for (int i = 0; i < kDraws; ++i) {
      drawn[window].push_back(i % 2 ? SessionNumbers::DrawRandom("TestWork")
                                    : SessionNumbers::DrawNext("TestWork"));
    }
    server::Database::CloseThisThread();
  };
  std::thread first(draw, 0), second(draw, 1);
  first.join();
  second.join();
  std::set<core::LONG> all;
  for (const auto& numbers : drawn) {
    for (core::LONG n : numbers) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 900'000'000);
      all.insert(n);
    }
  }
  EXPECT_EQ(all.size(), 2u * kDraws) << "every live session has a number of its own";
}

TEST_P(SessionNumbersTest, TheNextNumberLiesAboveEveryRowOfTheWorkTable) {
  Sql("insert into DBA.TestWork (SessionID, TrNo) values (500, '0')");
  core::LONG first = SessionNumbers::DrawNext("TestWork");
  EXPECT_EQ(first, 501);
  // Rows that came in under a higher number by another road are passed.
  Sql("insert into DBA.TestWork (SessionID, TrNo) values (502, 'X')");
  Sql("insert into DBA.TestWork (SessionID, TrNo) values (503, 'X')");
  EXPECT_EQ(SessionNumbers::DrawNext("testwork"), 504);
  // A released number is not handed out again by this form.
  SessionNumbers::Release("TestWork", first);
  EXPECT_EQ(SessionNumbers::DrawNext("TestWork"), 505);
}

TEST_P(SessionNumbersTest, AWorkTableThatIsNoNameIsRefused) {
  std::string message = "\"TestWork; drop table PXConfig\" is not a work table for session numbers";
  testsupport::ScriptPlayer player("message \"File Error\" " + testsupport::Quoted(message));
  EXPECT_EQ(SessionNumbers::DrawRandom("TestWork; drop table PXConfig"), 0);
  EXPECT_EQ(player.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(SessionNumbersTest);

}  // namespace

// A posting run over a large batch killed in the middle (SIGKILL, as when the machine
// goes down): afterwards every document is either posted with its whole journal or
// untouched, the supplier balances count exactly the posted ones, and a new run posts the
// rest.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "server/routines/RoutineRegistry.h"
#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

constexpr int kDocuments = 3000;

class KilledPostingTest : public LedgerTest {
 protected:
  // In the child: a connection of its own (the parent's is never touched there), the run,
  // and a byte on the pipe before and after it.
  [[noreturn]] void RunChild(int pipe) {
    auto connection = server::Database::Connect(database_->Target());
    if (!connection) _exit(2);
    std::vector<SqlValue> arguments{
        SqlValue::Text(Login()),     SqlValue::Text("2026-01-01"), SqlValue::Text("2026-12-31"),
        SqlValue::Text(kBatch),      SqlValue::Text("CN"),         SqlValue::Text("PY"),
        SqlValue::Text("0"),         SqlValue::Text("Z"),          SqlValue::Integer(0),
        SqlValue::Text(kEntity),     SqlValue::Text(kEntity)};
    char started = 's';
    if (write(pipe, &started, 1) != 1) _exit(3);
    auto run = server::RoutineRegistry::Call(**connection, "RP_CreateGL", arguments);
    char finished = run ? 'f' : 'e';
    if (write(pipe, &finished, 1) != 1) _exit(4);
    _exit(0);
  }

  // Each document posted with its whole, balanced journal, or not posted and without one.
  void CheckEachDocumentWholeOrUntouched() {
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPTransHdr} d WHERE d.{Posted} = 1 AND NOT "
                          "EXISTS (SELECT 1 FROM {GLTRHdr} j WHERE j.{SourceSys} = d.{Sys})")
                  .AsInteger(),
              0);
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPTransHdr} d WHERE d.{Posted} = 0 AND "
                          "(EXISTS (SELECT 1 FROM {GLTRHdr} j WHERE j.{SourceSys} = d.{Sys}) OR "
                          "EXISTS (SELECT 1 FROM {GLTRDtl} l WHERE l.{DocSys} = d.{Sys}))")
                  .AsInteger(),
              0);
    // Two lines each (payables and purchases), adding up to nothing.
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr} j WHERE (SELECT count(*) FROM "
                          "{GLTRDtl} l WHERE l.{JournalNo} = j.{JournalNo}) <> 2")
                  .AsInteger(),
              0);
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM (SELECT {JournalNo} FROM {GLTRDtl} GROUP BY "
                          "{JournalNo} HAVING sum({Amount1}) <> 0) unbalanced")
                  .AsInteger(),
              0);
    Decimal posted = Value(*db_, "SELECT coalesce(sum({NetAmt}), 0) FROM {RPTransHdr} WHERE "
                                 "{Posted} = 1")
                         .AsDecimal();
    EXPECT_EQ(Value(*db_, "SELECT coalesce(sum({Purchase}), 0) FROM {APBalance}").AsDecimal(), posted);
  }
};

TEST_P(KilledPostingTest, ARunKilledInTheMiddleLeavesEachDocumentWholeOrUntouched) {
  if (!Ready()) return;
  {
    server::Transaction books(*db_);
    ASSERT_TRUE(books.Started());
    for (int i = 1; i <= kDocuments; ++i) {
      Decimal net(1000 + i);
      ASSERT_TRUE(AddDocument(*db_, {.sys = i, .trNo = "PI-" + std::to_string(i), .kind = 1,
                                     .supplier = i % 2 ? "SUP1" : "SUP2", .net = net,
                                     .lines = {{"ITEM1", net}}}));
    }
    ASSERT_TRUE(books.Commit());
  }
  int pipes[2];
  ASSERT_EQ(pipe(pipes), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipes[0]);
    RunChild(pipes[1]);
  }
  close(pipes[1]);
  char started = 0;
  ASSERT_EQ(read(pipes[0], &started, 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  char finished = 0;
  EXPECT_EQ(read(pipes[0], &finished, 1), 0) << "the run ended before it was killed: " << finished;
  close(pipes[0]);

  CheckEachDocumentWholeOrUntouched();
  // The books take a new run as if nothing had happened.
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoResultCall DBA.RP_CreateGL('" + Login() +
      "','2026-01-01','2026-12-31','B1','CN','PY','0','Z',0,'E1','E1')"));
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPTransHdr} WHERE {Posted} = 1").AsInteger(),
            kDocuments);
  CheckEachDocumentWholeOrUntouched();
}

TORVA_FOR_EACH_ENGINE(KilledPostingTest);

}  // namespace
}  // namespace ledgertest

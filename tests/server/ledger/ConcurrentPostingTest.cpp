// Two clerks posting the same batch at once, each on a connection of their own: every
// document is posted once, whoever gets to it, and the supplier balances count each
// once. On PostgreSQL the runs share the work; on SQLite one waits for the other.

#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class ConcurrentPostingTest : public LedgerTest {};

TEST_P(ConcurrentPostingTest, TwoClerksPostingTheSameBatchPostEachDocumentOnce) {
  if (!Ready()) return;
  constexpr int kDocuments = 150;
  // The second login needs the batch and both document types; otherwise its run would have no
  // right to the documents and there would be no contest.
  ASSERT_TRUE(Insert(*db_, "GLBatchUsers",
                     {{"BatchID", SqlValue::Text(kBatch)}, {"LoginID", SqlValue::Text("ANNA")}}));
  for (const char* type : {"PI", "PY"}) {
    ASSERT_TRUE(Insert(*db_, "RPTrTypeUsers",
                       {{"TrType", SqlValue::Text(type)}, {"LoginID", SqlValue::Text("ANNA")}}));
  }
  Decimal invoiced;
  {
    // The documents must be committed before the threads start, since the clerks' own connections
    // cannot see uncommitted rows.
    server::Transaction books(*db_);
    ASSERT_TRUE(books.Started());
    for (int i = 1; i <= kDocuments; ++i) {
      // Amounts run from 1001 to 1150, so invoiced ends at 161325 and a document posted twice or
      // missed shows in the sum.
      Decimal net(1000 + i);
      TestDocument document{.sys = i, .trNo = "PI-" + std::to_string(i), .kind = 1,
                            .supplier = i % 2 ? "SUP1" : "BARE", .net = net,
                            .lines = {{"ITEM1", net}}};
      // Multiples of three go to SUP2 first; the even ones left as BARE then become SUP1 in period
      // 3. So 1 is SUP1, 2 is SUP1 in period 3, and 3 and 6 are SUP2. No document keeps BARE.
      if (i % 3 == 0) document.supplier = "SUP2";
      if (document.supplier == "BARE") document.supplier = "SUP1", document.period = 3;
      ASSERT_TRUE(AddDocument(*db_, document));
      invoiced += net;
    }
    ASSERT_TRUE(books.Commit());
  }

  // Neither clerk sends its call until both threads have arrived, so the runs overlap as far as
  // possible.
  std::barrier start(2);
  // Each thread writes only its own element, and they are read after both joins, so no lock is
  // needed.
  std::vector<std::string> failures(2);
  auto clerk = [&](int index, std::string login) {
    start.arrive_and_wait();
    server::Status run = server::PassThrough::Execute(
        "NoResultCall DBA.RP_CreateGL('" + Login(login) +
        "','2026-01-01','2026-12-31','B1','CN','PY','0','Z',0,'E1','E1')");
    if (!run) failures[static_cast<size_t>(index)] = run.Message();
    server::Database::CloseThisThread();
  };
  std::thread first(clerk, 0, kClerk);
  std::thread second(clerk, 1, "ANNA");
  first.join();
  second.join();
  EXPECT_EQ(failures[0], "");
  EXPECT_EQ(failures[1], "");

  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPTransHdr} WHERE {Posted} = 1").AsInteger(),
            kDocuments);
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr}").AsInteger(), kDocuments);
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM (SELECT {SourceSys} FROM {GLTRHdr} GROUP BY "
                        "{SourceSys} HAVING count(*) > 1) twice")
                .AsInteger(),
            0);
  // The sum spans all suppliers and periods, so a balance update lost between the two runs would
  // show here.
  EXPECT_EQ(Value(*db_, "SELECT sum({Purchase}) FROM {APBalance}").AsDecimal(), invoiced);
  // How the work divides is left open: one clerk may post everything, so a single creator is
  // enough.
  EXPECT_EQ(Value(*db_, "SELECT count(DISTINCT {CreatedBy}) FROM {GLTRHdr}").AsInteger() >= 1, true);
}

TORVA_FOR_EACH_ENGINE(ConcurrentPostingTest);

}  // namespace
}  // namespace ledgertest

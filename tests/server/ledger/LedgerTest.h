#pragma once
// The fixture of the ledger's tests: a fresh database of the test's engine with the
// schema and the small books of LedgerBooks, and the calls the module makes, sent as the
// module sends them through the pass-through. Use on the test's thread.

#include <gtest/gtest.h>

#include <string>

#include "platform/records/Schema.h"
#include "platform/core/Text.h"
#include "server/PassThrough.h"
#include "server/routines/SqlText.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/LedgerBooks.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace ledgertest {

class LedgerTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    server::Transaction books(*db_);
    ASSERT_TRUE(books.Started());
    server::Status written = WriteBooks(*db_);
    ASSERT_TRUE(written) << written.Message();
    ASSERT_TRUE(books.Commit());
  }

  // Added in a transaction of its own, as the module's paths write, so that the work its
  // guards leave for the end of the transaction is done with it.
  void Add(const TestDocument& document) {
    server::Transaction adding(*db_);
    ASSERT_TRUE(adding.Started());
    server::Status added = AddDocument(*db_, document);
    ASSERT_TRUE(added) << added.Message();
    server::Status committed = adding.Commit();
    ASSERT_TRUE(committed) << committed.Message();
  }

  // The module's statements, the login as it holds it (12 characters).
  static std::string Login(const std::string& login = kClerk) {
    return login + std::string(12 - login.size(), ' ');
  }
  server::Status Post(long long sys, const std::string& batch = kBatch,
                      const std::string& login = kClerk) {
    return server::PassThrough::Execute("NoResultCall DBA.RP_CreateGL_No('S1'," +
                                        std::to_string(sys) + ",'" + Login(login) + "','" + batch +
                                        "')");
  }
  server::Status Unpost(long long sys) {
    return server::PassThrough::Execute("NoResultCall DBA.RP_BatchUnPost_NO('S1'," +
                                        std::to_string(sys) + ",'" + Login() + "')");
  }

  // The journal's lines, "role|account|amount|amount1|amount2" each (amounts with four
  // places), joined by ';' in order; "error: " and the message when they cannot be read.
  std::string JournalLines(const std::string& journalNo) {
    auto lines = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {Role}, {COAID}, {Amount}, {Amount1}, {Amount2} "
                                     "FROM {GLTRDtl} WHERE {JournalNo} = ? ORDER BY {LineNo}"),
        std::vector<server::SqlValue>{server::SqlValue::Text(journalNo)});
    if (!lines) return "error: " + lines.Error();
    std::string text;
    for (const server::SqlRow& row : lines->rows) {
      text += (text.empty() ? "" : ";") + std::string(core::Trim(row[0].AsText())) + "|" +
              row[1].AsText();
      for (size_t c = 2; c < 5; ++c) text += "|" + row[c].AsDecimal().ToString(4);
    }
    return text;
  }
  long long Posted(long long sys) {
    return Value(*db_, "SELECT {Posted} FROM {RPTransHdr} WHERE {SiteID} = 'S1' AND {Sys} = ?",
                 {server::SqlValue::Integer(sys)})
        .AsInteger();
  }
};

}  // namespace ledgertest

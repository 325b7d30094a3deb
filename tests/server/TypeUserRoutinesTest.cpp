// RPCopyRPTrTypeUsers called through the pass-through as the copy dialogs send it, on the
// suite's schema of each engine.

#include <gtest/gtest.h>

#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::PassThrough;

class TypeUserRoutinesTest : public testsupport::DatabaseTest {
 protected:
  // The suite's own schema is asked for here, as the inserts of SetUp need its tables.
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  // Starts with ann and bob on AB, bob and carl on CD, and nobody on EF. Having bob on both means
  // that a copy from AB to CD meets a login the target already has.
  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.RPTRType (TrType, RP_) values ('AB', 0)",
             "insert into DBA.RPTRType (TrType, RP_) values ('CD', 0)",
             "insert into DBA.RPTRType (TrType, RP_) values ('EF', 0)",
             "insert into DBA.RPTrTypeUsers values ('AB', 'ann')",
             "insert into DBA.RPTrTypeUsers values ('AB', 'bob')",
             "insert into DBA.RPTrTypeUsers values ('CD', 'bob')",
             "insert into DBA.RPTrTypeUsers values ('CD', 'carl')",
         }) {
      // A fatal failure in SetUp keeps the test body from running on half the rows.
      ASSERT_TRUE(PassThrough::Execute(sql)) << sql;
    }
  }

  // The trims remove padding and the order is fixed, so one expected text serves each engine:
  // columns joined by "|", rows by ";".
  static std::string Users() {
    return testsupport::PassThroughRows(
        "select rtrim(TrType), rtrim(LoginID) from DBA.RPTrTypeUsers order by 1, 2");
  }
};

TEST_P(TypeUserRoutinesTest, TheTargetGetsTheSourcesLoginsAndKeepsItsOwn) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* users;
  } cases[] = {
      {"into a type with users", "AB   ", "CD   ", "AB|ann;AB|bob;CD|ann;CD|bob;CD|carl"},
      {"into a type without users", "CD   ", "EF   ",
       "AB|ann;AB|bob;CD|bob;CD|carl;EF|bob;EF|carl"},
      {"into itself", "AB   ", "AB   ", "AB|ann;AB|bob;CD|bob;CD|carl"},
      {"into a type that does not exist", "AB   ", "ZZ   ", "AB|ann;AB|bob;CD|bob;CD|carl"},
      {"with no target chosen", "AB   ", "", "AB|ann;AB|bob;CD|bob;CD|carl"},
      {"from a type that does not exist", "ZZ   ", "CD   ", "AB|ann;AB|bob;CD|bob;CD|carl"},
  };
  // The cases share one table, so each first removes the rows an earlier one can have added: those
  // of EF, ZZ and the empty type, and ann on CD. A new case that adds other rows needs its own
  // delete here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(
        PassThrough::Execute("delete from DBA.RPTrTypeUsers where TrType in ('EF', 'ZZ', '')"));
    ASSERT_TRUE(PassThrough::Execute(
        "delete from DBA.RPTrTypeUsers where TrType = 'CD' and LoginID = 'ann'"));
    std::string sql =
        std::string("NoResultCall \"DBA\".RPCopyRPTrTypeUsers('") + c.from + "','" + c.to + "')";
    // Success is expected in the cases that copy nothing as well: an unknown source or target, or
    // a type copied to itself, is no error and leaves the rows as they were.
    server::Status status = PassThrough::Execute(sql);
    EXPECT_TRUE(status) << sql << ": " << status.Message();
    EXPECT_EQ(Users(), c.users);
  }
}

TORVA_FOR_EACH_ENGINE(TypeUserRoutinesTest);

}  // namespace

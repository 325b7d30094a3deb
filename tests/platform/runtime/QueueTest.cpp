/*
 * Exercises a typed row queue from three sides: whole rows by position, single fields by number,
 * and a variable copied into a field. Each test takes a fresh queue from one factory, so nothing
 * carries over between tests. Version readings taken around a call show whether it registered a
 * change.
 */
#include <gtest/gtest.h>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Queue.h"

namespace {

struct Row {
  core::CSTRING<11> code;
  core::DECIMAL<12, 2> amount;
  core::SHORT kind = 0;
};

runtime::Queue<Row> MakeQueue() {
  // This order fixes the field numbers used below: Code is 1, Amount 2 and Kind 3.
  return runtime::Queue<Row>(
      {{"Code", &Row::code}, {"Amount", &Row::amount}, {"Kind", &Row::kind}});
}

std::string Codes(const runtime::Queue<Row>& q) {
  std::string s;
  for (const Row& r : q.Rows()) s += r.code.Str() + " ";
  return s;
}

TEST(Queue, PositionsCountFromOne) {
  auto q = MakeQueue();
  q.Add({"B", 2, 1});
  q.Add({"C", 3, 1});
  // The second argument is the position to insert at, so B and C move down to 2 and 3.
  q.Add({"A", 1, 2}, 1);
  EXPECT_EQ(Codes(q), "A B C ");
  EXPECT_EQ(q.Get(2).code, "B");
  EXPECT_EQ(q.Pointer(), 2u);
  q.Put(2, {"X", 9, 1});
  q.Delete(1);
  EXPECT_EQ(Codes(q), "X C ");
  EXPECT_EQ(q.Records(), 2u);
  EXPECT_THROW(q.Get(3), std::out_of_range);
  EXPECT_THROW(q.Delete(0), std::out_of_range);
  uint64_t before = q.Version();
  q.Free();
  EXPECT_EQ(q.Records(), 0u);
  EXPECT_GT(q.Version(), before);
}

TEST(Queue, FieldsByNumberAndSortByFields) {
  auto q = MakeQueue();
  q.Add({"B", 2, 1});
  q.Add({"A", 5, 2});
  q.Add({"C", 5, 1});
  EXPECT_EQ(q.FieldNumber("amount"), 2u);
  EXPECT_EQ(q.Field(1, 1).AsText(), "B");
  q.SortByFields({-2, 1});  // amount descending, then code
  EXPECT_EQ(Codes(q), "A C B ");
  size_t added = q.AddEmpty();
  EXPECT_TRUE(q.SetField(added, 1, core::Value("D")).Ok());
  EXPECT_FALSE(q.SetField(added, 2, core::Value("many")).Ok());
  // CSTRING<11> holds ten characters and this text has fifteen, so it is refused and the D stored
  // above stays.
  EXPECT_FALSE(q.SetField(added, 1, core::Value("longer than ten")).Ok());
  EXPECT_EQ(q[added].code, "D");
}

TEST(Queue, CopyFieldTakesAVariableOfTheFieldsOwnTypeOnly) {
  auto q = MakeQueue();
  size_t added = q.AddEmpty();
  uint64_t before = q.Version();
  core::CSTRING<11> code("K7");
  EXPECT_TRUE(q.CopyField(added, 1, &code, typeid(code)));
  EXPECT_EQ(q[added].code, "K7");
  EXPECT_GT(q.Version(), before);

  // Another type, even one of the same kind, is refused and the field stays as it was.
  core::CSTRING<21> wider("K8");
  core::DECIMAL<12, 2> amount(4);
  before = q.Version();
  EXPECT_FALSE(q.CopyField(added, 1, &wider, typeid(wider)));
  EXPECT_FALSE(q.CopyField(added, 1, &amount, typeid(amount)));
  EXPECT_EQ(q[added].code, "K7");
  EXPECT_EQ(q.Version(), before);
  // A bad row or field number throws, while a type mismatch only returns false.
  EXPECT_THROW(q.CopyField(added + 1, 1, &code, typeid(code)), std::out_of_range);
  EXPECT_THROW(q.CopyField(added, 4, &code, typeid(code)), std::out_of_range);
}

}  // namespace

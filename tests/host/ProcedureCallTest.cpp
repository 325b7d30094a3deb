#include <gtest/gtest.h>

#include "host/play/ProcedureCall.h"

namespace {

core::ExportTable MakeTable() {
  core::ExportTable table;
  table.Add({"ECHO", "(STRING,SHORT,DATE,REAL,*ErrorClass),STRING",
             [](std::span<const core::ProcedureValue> a) {
               return core::ProcedureValue(
                   core::TextArgument(a, 0) + "|" + std::to_string(core::NumberArgument(a, 1)) +
                   "|" + std::to_string(core::NumberArgument(a, 2)) + "|" +
                   std::to_string(core::RealArgument(a, 3)) + "|" +
                   (core::ObjectArgument(a, 4) == nullptr ? "null" : "object"));
             }});
  return table;
}

TEST(ProcedureCall, ArgumentsTakeTheTypesOfTheSignature) {
  core::ExportTable table = MakeTable();
  auto r = host::play::CallProcedure(table, "echo", {"PI", "3", "2000-01-01", "1.5", "null"});
  ASSERT_TRUE(r.Ok()) << r.Error();
  EXPECT_EQ(core::ToText(*r), "PI|3|72687|1.500000|null");
  EXPECT_EQ(core::ToText(*host::play::CallProcedure(table, "ECHO", {"A", "1", "72688"})),
            "A|1|72688|0.000000|null");

  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"A", "x"}, "ECHO argument 2: \"x\" is not a whole number for SHORT"},
      {{"A", "1", "31-01-2000"}, "ECHO argument 3: \"31-01-2000\" is not a whole number for DATE"},
      {{"A", "1", "1", "a lot"}, "ECHO argument 4: \"a lot\" is not a number for REAL"},
      {{"A", "1", "1", "1", "object"},
       "ECHO argument 5: an argument of type ERRORCLASS is passed as null"},
      {{"A", "1", "1", "1", "", "6"}, "ECHO takes 5 arguments, not 6"},
  };
  for (const auto& c : cases) {
    auto failed = host::play::CallProcedure(table, "ECHO", c.arguments);
    ASSERT_FALSE(failed.Ok());
    EXPECT_EQ(failed.Error(), c.error);
  }
  EXPECT_EQ(host::play::CallProcedure(table, "NOPE", {}).Error(),
            "the module exports no procedure NOPE");
  EXPECT_EQ(*host::play::SignatureArguments("(<LONG>,*STRING)"),
            (std::vector<std::string>{"LONG", "STRING"}));
}

}  // namespace

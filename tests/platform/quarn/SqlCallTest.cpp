#include <gtest/gtest.h>

#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"

namespace {

TEST(SqlCall, ValuesGoInWithTheModulesQuoting) {
  quarn::GLO_CurrentLogin() = "O'NEIL";
  core::STRING<5> type("PI");
  struct Case {
    std::string built;
    std::string expected;
  };
  for (const Case& c : {
           Case{quarn::SqlCall("NoResultCall DBA.RPChangeTRNo")
                    .Text("PI-001")
                    .Text("PI's 2")
                    .Number(1)
                    .Login(),
                "NoResultCall DBA.RPChangeTRNo('PI-001','PI''s 2',1,'O''NEIL')"},
           Case{quarn::SqlCall("NoresultCall DBA.RPCreate_RPTransHdr_Approval")
                    .Text("S1")
                    .Number(-12)
                    .Code(type)
                    .Number(*core::Decimal::Parse("1500.2500")),
                "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1',-12,'PI   ',1500.25)"},
           Case{quarn::SqlCall("call DBA.RP_BatchPrint")
                    .Number(7)
                    .Date(core::Date(72687))
                    .Date(core::Date())
                    .LoginAsHeld(),
                "call DBA.RP_BatchPrint(7,'2000-01-01',null,'O''NEIL      ')"},
           Case{quarn::SqlCall("select DBA.GetPK_Approval"), "select DBA.GetPK_Approval()"},
       }) {
    EXPECT_EQ(c.built, c.expected);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/NamedGlobals.h"

namespace {

core::CSTRING<13>& TestLogin() {
  thread_local core::CSTRING<13> login;
  return login;
}

TEST(NamedGlobals, SetAndGetByNameWithoutRegardToCase) {
  auto& globals = runtime::NamedGlobals::Instance();
  globals.Register("GLO:TestLogin", &TestLogin);
  ASSERT_TRUE(globals.Set("glo:testlogin", "ADMIN").Ok());
  EXPECT_EQ(TestLogin(), "ADMIN");
  EXPECT_EQ(globals.Get("GLO:TESTLOGIN")->AsText(), "ADMIN");

  ASSERT_TRUE(globals.Set("GlobalRequest", "4").Ok());
  EXPECT_EQ(runtime::GlobalRequest(), 4);
  EXPECT_EQ(globals.Set("GlobalRequest", "x").Error(), "GlobalRequest: \"x\" is not a number");
  EXPECT_EQ(globals.Set("GLO:Nothing", "1").Error(), "no global is named GLO:Nothing");
  EXPECT_FALSE(globals.Get("GLO:Nothing"));

  // Each thread has its own request.
  std::thread other([] { EXPECT_EQ(runtime::GlobalRequest(), 0); });
  other.join();
  runtime::GlobalRequest() = 0;
}

TEST(NamedGlobals, AnAccessorStandsForTheGlobalOfItsNameWithTheColonBack) {
  struct Case {
    const char* accessor;
    const char* name;
  };
  for (const Case& c :
       {Case{"GLO_CurrentLogin", "GLO:CurrentLogin"},
        Case{"Glo_FromSuppGroup", "Glo:FromSuppGroup"}, Case{"GLO_AP_Batch", "GLO:AP_Batch"},
        Case{"GlobalRequest", "GlobalRequest"}}) {
    EXPECT_EQ(runtime::NamedGlobals::NameOf(c.accessor), c.name) << c.accessor;
  }
  EXPECT_TRUE(runtime::NamedGlobals::Instance().Has("VCRRequest")) << "registered from its list";
}

}  // namespace

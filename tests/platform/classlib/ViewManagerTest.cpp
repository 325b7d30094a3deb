#include <gtest/gtest.h>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/ViewManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Schema.h"
#include "platform/runtime/BoundNames.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/support/Engines.h"

namespace {

using classlib::FileManager;
using classlib::ViewManager;
using Strings = std::vector<std::string>;

class ViewManagerTest : public ::testing::TestWithParam<server::Engine> {
 protected:
  void SetUp() override {
    TORVA_REQUIRE_ENGINE(GetParam());
    database_ = std::make_unique<server::TemporaryDatabase>(GetParam(), &records::CreateSchema);
    // Types PI (entity E1), PR (entity E2) and PX; the login ADMIN may use PI, PR and a
    // type that no longer exists.
    for (auto [type, entity, description] :
         {std::tuple{"PI", "E1", "Invoice"}, {"PR", "E2", "Return"}, {"PX", "E1", "Extra"}}) {
      FileManager& types = FileManager::ForFile("RPTRTYPE");
      types.PrimeRecord();
      quarn::RPT1().TrType = type;
      quarn::RPT1().EntityID = entity;
      quarn::RPT1().Description = description;
      quarn::RPT1().TransCode = 1;
      ASSERT_EQ(types.Insert(), 0) << types.ErrorMessage();
    }
    for (auto [type, login] :
         {std::pair{"PI", "ADMIN"}, {"PR", "ADMIN"}, {"ZZ", "ADMIN"}, {"PX", "CLERK"}}) {
      FileManager& users = FileManager::ForFile("RPTRTYPEUSERS");
      users.PrimeRecord();
      quarn::RPU().TrType = type;
      quarn::RPU().LoginID = login;
      ASSERT_EQ(users.Insert(), 0) << users.ErrorMessage();
    }
  }

  // The rows of the view: the user's type and the joined description.
  static Strings Rows(ViewManager& view) {
    Strings rows;
    view.Reset();
    while (view.Next() == classlib::kNoError) {
      rows.push_back(quarn::RPU().TrType.Str() + "/" + quarn::RPU().LoginID.Str() + "/" +
                     quarn::RPT1().Description.Str());
    }
    return rows;
  }

  std::unique_ptr<server::TemporaryDatabase> database_;
};

TEST_P(ViewManagerTest, JoinsReadTheirRowsAndTheFilterSeesBoundNames) {
  ViewManager view;
  view.Init(FileManager::ForFile("RPTRTYPEUSERS"));
  view.AddJoin(FileManager::ForFile("RPTRTYPE"), "RPT1:PK", {"RPU:TrType"});
  view.SetOrder("RPU:PK");
  // An outer join keeps the user of a type that is gone, with an empty description.
  EXPECT_EQ(Rows(view),
            (Strings{"PI/ADMIN/Invoice", "PR/ADMIN/Return", "PX/CLERK/Extra", "ZZ/ADMIN/"}));

  core::CSTRING<13> login("ADMIN");
  core::CSTRING<11> entity("E1");
  runtime::BoundNames().Bind("Glo:CurrentLogin", &login);
  runtime::BoundNames().Bind("Glo:Entity1", &entity);
  ASSERT_TRUE(
      view.SetFilter("RPU:LoginID = Glo:CurrentLogin and RPT1:EntityID = Glo:Entity1").Ok());
  EXPECT_EQ(Rows(view), Strings{"PI/ADMIN/Invoice"});
  entity = "E2";
  EXPECT_EQ(Rows(view), Strings{"PR/ADMIN/Return"});

  ViewManager inner;
  inner.Init(FileManager::ForFile("RPTRTYPEUSERS"));
  inner.AddJoin(FileManager::ForFile("RPTRTYPE"), "PK", {"RPU:TrType"}, true);
  EXPECT_EQ(Rows(inner).size(), 3u);
  runtime::BoundNames().Unbind("Glo:CurrentLogin");
  runtime::BoundNames().Unbind("Glo:Entity1");

  EXPECT_FALSE(view.SetFilter("RPU:LoginID = ").Ok());
  EXPECT_THROW(view.AddJoin(FileManager::ForFile("RPTRTYPE"), "RPT1:NOKEY", {"RPU:TrType"}),
               std::invalid_argument);
  EXPECT_THROW(view.AddJoin(FileManager::ForFile("RPTRTYPE"), "PK", {"RPU:NoField"}),
               std::invalid_argument);
}

TEST_P(ViewManagerTest, AFilterThatCannotBeEvaluatedIsShownOnceAndEndsTheRows) {
  auto script = runtime::Script::Parse(
      R"(message "Filter Error" "The filter of RPTRTYPEUSERS cannot be evaluated.|unknown name GLO:NOBODY )"
      R"(in \"RPU:LoginID = Glo:Nobody\"")");
  ASSERT_TRUE(script.Ok()) << script.Error();
  runtime::ScriptedDriver driver(std::move(script).Value());
  runtime::DriverScope scope(driver);
  ViewManager view;
  view.Init(FileManager::ForFile("RPTRTYPEUSERS"));
  ASSERT_TRUE(view.SetFilter("RPU:LoginID = Glo:Nobody").Ok());
  EXPECT_EQ(Rows(view), Strings{});
  EXPECT_EQ(view.Next(), classlib::kFileSystemError);
  EXPECT_EQ(driver.Finish(), Strings{});
  // The view's own field names are unbound again when it goes.
  view.Kill();
  EXPECT_EQ(runtime::BoundNames().Find("RPU:LoginID"), nullptr);
}

TORVA_FOR_EACH_ENGINE(ViewManagerTest);

}  // namespace

#include "QuarnTest.h"
#include "tests/support/ScriptPlayer.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Globals.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

class QuarnWindowsTest : public quarntest::QuarnTest {
 protected:
  // Opens the window as a form's lookup does.
  template <typename Procedure, typename... Args>
  int Lookup(Procedure procedure, Args... args) {
    runtime::GlobalRequest() = runtime::kSelectRecord;
    procedure(args...);
    return runtime::GlobalResponse();
  }
};

TEST_P(QuarnWindowsTest, LineAnalysisPickersOfferTheUnblockedValuesUnderTheFieldsName) {
  Sql("insert into DBA.PXSetup (ID, Dtl2Name, Dtl3Name, Dtl4Name, Dtl5Name) values (1, 'Weight', "
      "'Colour', '', 'Grade')");
  struct Case {
    void (*picker)();
    const char* table;
    const char* caption;
    core::CSTRING<81>* chosen;
  };
  for (const Case& c : {Case{&quarn::TPXDETAIL2P, "PXDetail2", "Colour", &quarn::PXD3().ID},
                        Case{&quarn::TPXDETAIL3P, "PXDetail3", "", &quarn::PXD4().ID},
                        Case{&quarn::TPXDETAIL4P, "PXDetail4", "Grade", &quarn::PXD5().ID}}) {
    std::string insert =
        std::string("insert into DBA.") + c.table + " (ID, Description, Blocked) values ";
    Sql(insert + "('RED', 'Red', 0)");
    Sql(insert + "('BLUE', 'Blue', 1)");
    Sql(insert + "('GREEN', 'Green', null)");
    Player player(
        "window \"quarn$tpxdetailp\"\n"
        "  expect caption \"" +
        std::string(c.caption) +
        "\"\n"
        "  expect ?List rows 2\n"
        "  expect ?List row 1 \"\" \"GREEN\" \"Green\"\n"
        "  expect ?List row 2 \"\" \"RED\"\n"
        "  set ?SortList \"Description\"\n  press ?SortButton\n"
        "  press ?SortButton\n"
        "  expect ?List row 1 \"\" \"RED\"\n"
        "  choose ?List 2\n  press ?Select\n");
    EXPECT_EQ(Lookup(c.picker), runtime::kRequestCompleted) << c.table;
    EXPECT_EQ(*c.chosen, "GREEN") << c.table;
    EXPECT_EQ(player.Finish(), Strings{}) << c.table;
  }
}

TEST_P(QuarnWindowsTest, WithoutTheSetUpRowThePickerKeepsItsOwnCaption) {
  Sql("insert into DBA.PXDetail2 (ID, Description, Blocked) values ('RED', 'Red', 0)");
  Player player("window \"Browse Records...\"\n  expect ?List rows 1\n  press ?Close\n");
  EXPECT_EQ(Lookup(&quarn::TPXDETAIL2P), runtime::kRequestCancelled);
  EXPECT_EQ(player.Finish(), Strings{});
}

TEST_P(QuarnWindowsTest, FormSetsAndApprovalSetsArePickedByCodeOrDescription) {
  for (const char* row :
       {"('STD', 'Standard forms')", "('EXP', 'Export forms')", "('A''B', 'Quoted code')"}) {
    Sql(std::string("insert into DBA.PXFormSet (FormSetID, Description) values ") + row);
  }
  Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', 'Two "
      "managers', 1)");
  Player sets(
      "window \"Select Form Set\"\n"
      "  expect ?List row 1 \"A'B\"\n"
      "  set ?LOC:Locator \"S\"\n  expect ?List selected 1\n"
      "  expect ?List row 1 \"STD\" \"Standard forms\"\n"
      "  press ?ClearLocator\n"
      "  set ?SortList \"Description\"\n  press ?SortButton\n"
      "  expect ?List row 1 \"EXP\" \"Export forms\"\n"
      "  doubleclick ?List 2\n");
  EXPECT_EQ(Lookup(&quarn::TPXFORMSET), runtime::kRequestCompleted);
  EXPECT_EQ(quarn::PXFS().FormSetID, "A'B");
  EXPECT_EQ(quarn::PXFS().Description, "Quoted code");
  EXPECT_EQ(sets.Finish(), Strings{});

  Player approval("window \"Select Approval Set\"\n  press ?Select\n");
  EXPECT_EQ(Lookup(&quarn::SELECTPXAPPROVALSET), runtime::kRequestCompleted);
  EXPECT_EQ(quarn::PXA().AppSetID, "AS1");
  EXPECT_EQ(quarn::PXA().Status, 1) << "the whole row is in the buffer";
  EXPECT_EQ(approval.Finish(), Strings{});
}

TEST_P(QuarnWindowsTest, TheRateViewerOpensOnThePeriodAndItsRatesFollowTheHighlightedOne) {
  for (int period : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (" +
        std::to_string(period) + ", '2024-01-01', '2024-01-31', 'BI')");
  }
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (12, 'IDR', 'USD', 15500)");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (12, 'USD', 'EUR', 0.92)");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (13, 'IDR', 'USD', 15600)");
  Player player(
      "window \"Exchange Rate\"\n"
      "  expect ?List selected 1\n"
      "  expect ?List row 1 \"12\" \"BI\" \"01-01-2024\" \"31-01-2024\"\n"
      "  expect ?RateList rows 2\n"
      "  expect ?RateList row 1 \"IDR\" \"USD\" \"15,500.0000\"\n"
      "  expect ?RateList row 2 \"USD\" \"EUR\" \"0.9200\"\n"
      "  key Down ?List\n"
      "  expect ?RateList rows 1\n"
      "  key Down ?List\n"
      "  expect ?RateList rows 0\n"
      "  key Up ?List\n  key Up ?List\n  key Up ?List\n"
      "  expect ?List row 1 \"10\"\n  expect ?List selected 2\n"
      "  choose ?List \"13\"\n"
      "  press ?Select\n");
  EXPECT_EQ(Lookup(&quarn::SELECTVIEWXRRATE, 12), runtime::kRequestCompleted);
  EXPECT_EQ(quarn::PXX3().XRPeriod, 13);
  EXPECT_EQ(quarn::PXX3().XRType, "BI");
  EXPECT_EQ(player.Finish(), Strings{});

  Player exit("window \"Exchange Rate\"\n  expect ?List row 1 \"10\"\n  close\n");
  EXPECT_EQ(Lookup(&quarn::SELECTVIEWXRRATE, 0), runtime::kRequestCancelled);
  EXPECT_EQ(exit.Finish(), Strings{});
}

TEST_P(QuarnWindowsTest, WithoutPeriodsTheRateViewerShowsNothingAndExitAnswersCancelled) {
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (12, 'IDR', 'USD', 15500)");
  Player player(
      "window \"Exchange Rate\"\n  expect ?List rows 0\n  expect ?RateList rows 0\n"
      "  press ?Select\n  press ?Close\n");
  EXPECT_EQ(Lookup(&quarn::SELECTVIEWXRRATE, 12), runtime::kRequestCancelled);
  EXPECT_EQ(player.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(QuarnWindowsTest);

}  // namespace

// PX_CheckPunctuation and PXGetNewMasterID called through the pass-through as the supplier
// form sends them, on the suite's schema of each engine: which codes the suite refuses, the
// codes a scheme of PXSetupAutomaticID draws, and sixteen clerks drawing at one moment.

#include <gtest/gtest.h>

#include <barrier>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::PassThrough;

// What the supplier form hands over of a new supplier.
struct NewSupplier {
  std::string entity = "ENT1", site = "HQ", name = "PT Abadi Jaya", code = "";
  int groupA = 3, groupB = 12;
};

class MasterCodeRoutinesTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  static void Sql(const std::string& sql) {
    server::Status status = PassThrough::Execute(sql);
    ASSERT_TRUE(status) << sql << ": " << status.Message();
  }

  // The supplier scheme: up to five segments of a name and a length.
  static void Scheme(const std::vector<std::pair<std::string, int>>& segments) {
    std::string names, lengths;
    for (size_t i = 0; i < 5; ++i) {
      bool used = i < segments.size();
      names += ", '" + (used ? segments[i].first : std::string()) + "'";
      lengths += ", " + std::to_string(used ? segments[i].second : 0);
    }
    Sql("delete from DBA.PXSetupAutomaticID");
    Sql("insert into DBA.PXSetupAutomaticID (masterID, Autonumber, SegmentName1, SegmentName2, "
        "SegmentName3, SegmentName4, SegmentName5, SegmentLength1, SegmentLength2, "
        "SegmentLength3, SegmentLength4, SegmentLength5) values ('APSupplier', 1" +
        names + lengths + ")");
  }

  // The call as the supplier form writes it, with the trees named Supply and Location.
  static std::string DrawText(const NewSupplier& s) {
    std::string text = "SELECT DBA.PXGetNewMasterID('APSupplier','" + s.entity + "','" + s.site +
                       "','" + s.name + "','" + s.code + "','" + std::to_string(s.groupA) + "','" +
                       std::to_string(s.groupB) + "','','','Supply','Location'";
    for (int i = 0; i < 10; ++i) text += ",''";
    return text + ")";
  }
  static std::string Draw(const NewSupplier& s = {}) {
    return testsupport::PassThroughRows(DrawText(s));
  }
};

TEST_P(MasterCodeRoutinesTest, TheApostropheTheDoubleQuoteAndTheBlankAreRefusedInCodes) {
  struct Case {
    const char* written;  // as the form writes it between the quotes
    const char* answer;
  } cases[] = {
      {"S0001", "0"}, {"PT-01/A", "0"}, {"S 01", "1"}, {"S''01", "1"},
      {"S\"01", "1"}, {"S01  ", "0"},  // the blanks a fixed-width code is padded with
      {"", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testsupport::PassThroughRows(std::string("SELECT DBA.PX_CheckPunctuation('") +
                                           c.written + "')"),
              c.answer)
        << c.written;
  }
}

TEST_P(MasterCodeRoutinesTest, ASchemeWritesItsSegmentsInOrderAroundTheRunningNumber) {
  struct Case {
    std::vector<std::pair<std::string, int>> scheme;
    NewSupplier supplier;
    const char* first;
    const char* second;
  } cases[] = {
      // The trees' group numbers with leading zeros, then the running number.
      {{{"Supply", 2}, {"Location", 2}, {"", 4}}, {}, "03120001", "03120002"},
      // A fixed prefix, whole or cut to its length.
      {{{"S", 0}, {"", 5}}, {}, "S00001", "S00002"},
      {{{"SUP", 2}, {"", 1}}, {}, "SU1", "SU2"},
      // The entity, the site, the name's letters and digits in capitals, the given code.
      {{{"Entity", 4}, {"", 3}}, {}, "ENT1001", "ENT1002"},
      {{{"Site", 0}, {"-", 1}, {"", 2}}, {}, "HQ-01", "HQ-02"},
      {{{"Name", 4}, {"", 2}}, {.name = "pt. a&b jaya"}, "PTAB01", "PTAB02"},
      {{{"Code", 3}, {"", 2}}, {.code = "KLMNOP"}, "KLM01", "KLM02"},
      // A running number in the middle counts for what comes before it.
      {{{"", 3}, {"Location", 2}}, {}, "00112", "00212"},
      // A scheme without segments is a running number alone.
      {{}, {}, "1", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Sql("delete from DBA.PXMasterIDCounter");
    Scheme(c.scheme);
    EXPECT_EQ(Draw(c.supplier), c.first);
    EXPECT_EQ(Draw(c.supplier), c.second);
  }
}

TEST_P(MasterCodeRoutinesTest, EachPrefixHasARunningNumberOfItsOwnAndCodesTakenAreSkipped) {
  Scheme({{"Supply", 2}, {"", 3}});
  Sql("insert into DBA.APSupplier (SuppID, SuppName) values ('03002', 'Typed by hand')");
  EXPECT_EQ(Draw({.groupA = 3}), "03001");
  EXPECT_EQ(Draw({.groupA = 4}), "04001");
  EXPECT_EQ(Draw({.groupA = 3}), "03003");
  EXPECT_EQ(testsupport::PassThroughRows(
                "select Prefix, NextNo from DBA.PXMasterIDCounter order by Prefix"),
            "03|4;04|2");
}

TEST_P(MasterCodeRoutinesTest, ADrawWithoutASchemeOrWithoutARunningNumberLeftIsRefused) {
  EXPECT_EQ(Draw(),
            "error: PXGetNewMasterID: there is no automatic numbering scheme for APSupplier");
  Scheme({{"Supply", 2}, {"Location", 2}});
  EXPECT_EQ(Draw(), "0312");
  Sql("insert into DBA.APSupplier (SuppID, SuppName) values ('0312', 'Drawn before')");
  EXPECT_EQ(Draw(),
            "error: PXGetNewMasterID: the code 0312 of APSupplier exists already, and its scheme "
            "has no running number");
}

// Sixteen clerks save new suppliers at one moment: each gets a code of his own.
TEST_P(MasterCodeRoutinesTest, SixteenClerksDrawingAtOnceGetSixteenCodes) {
  Scheme({{"S", 0}, {"", 4}});
  constexpr int kClerks = 16;
  std::vector<std::string> codes(kClerks);
  std::barrier start(kClerks);
  std::vector<std::thread> clerks;
  for (int clerk = 0; clerk < kClerks; ++clerk) {
    clerks.emplace_back([&, clerk] {
      start.arrive_and_wait();
      codes[clerk] = Draw();
    });
  }
  for (std::thread& clerk : clerks) clerk.join();
  std::set<std::string> distinct(codes.begin(), codes.end());
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kClerks));
  for (const std::string& code : codes) EXPECT_EQ(code.substr(0, 1), "S") << code;
  EXPECT_EQ(*distinct.begin(), "S0001");
  EXPECT_EQ(*distinct.rbegin(), "S0016");
}

TORVA_FOR_EACH_ENGINE(MasterCodeRoutinesTest);

}  // namespace

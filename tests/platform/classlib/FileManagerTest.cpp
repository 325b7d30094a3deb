#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/classlib/FileManager.h"
#include "platform/classlib/RelationManager.h"
#include "platform/core/Utf8.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/FileDefinition.h"
#include "platform/records/FileList.h"
#include "platform/records/Record.h"
#include "platform/records/RecordDeclaration.h"
#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/support/Engines.h"

namespace {

using classlib::FileManager;

// A small layout of this test only, with a key over a date that may be empty.
struct TestDated {
  static constexpr std::string_view kTable = "TestDated";
  static constexpr std::string_view kPrefix = "TSD";
  TORVA_RECORD();
  TORVA_KEYS(Primary("PK"), Key("Due_"));
  core::LONG TORVA_FIELD(ID, InKey("PK"));
  core::DATE TORVA_FIELD(Due, InKey("Due_"));
  core::CSTRING<11> TORVA_FIELD(Name);
};
#define TEST_DATED_FILES(X) X("TESTDATED", TSD, TestDated)
TEST_DATED_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(TEST_DATED_FILES);

class FileManagerTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  // Adds transaction types with the given code and kind, in that order.
  void AddTypes(std::vector<std::pair<const char*, int>> types) {
    FileManager& file = FileManager::ForFile("RPTRTYPE");
    for (auto [code, kind] : types) {
      file.PrimeRecord();
      quarn::RPT1().TrType = code;
      quarn::RPT1().TransCode = static_cast<core::SHORT>(kind);
      quarn::RPT1().Description = std::string("Type ") + code;
      ASSERT_EQ(file.Insert(), 0) << code << ": " << file.ErrorMessage();
    }
  }

  // The type codes Next (or Previous) gives until the end.
  std::string Read(FileManager& file, bool backwards = false) {
    std::string codes;
    while ((backwards ? file.Previous() : file.Next()) == 0)
      codes += quarn::RPT1().TrType.Str() + " ";
    EXPECT_EQ(file.ErrorCode(), classlib::kRecordNotAvailable) << file.ErrorMessage();
    return codes;
  }
};

TEST_P(FileManagerTest, EveryFieldTypeComesBackAsWritten) {
  quarn::RPTransHdr& header = quarn::RPT();
  records::ClearRecord(header);
  header.SiteID = "S1";
  header.Sys = 7;
  header.TrNo = "it's; -- \"x\"";
  header.TrType = "AB";  // STRING(5): comes back padded
  header.TransCode = -32768;
  header.COAID = 2147483647;
  header.Printed = 255;
  header.NUMERIC1 = 0.000012345678901;
  header.DISCPCT = *core::Decimal::Parse("-123.4567");
  header.NetAmt = *core::Decimal::Parse("12345678901.2345");
  header.Tax = *core::Decimal::Parse("-0.0001");
  header.Note = "Zahlung für Ω, 100% \\ sicher";
  header.TrDate = *core::Date::FromYmd(2024, 2, 29);
  header.EntryTime_DATE = *core::Date::FromYmd(1801, 1, 1);
  header.EntryTime_TIME = *core::Time::FromHms(23, 59, 58, 99);
  quarn::RPTransHdr written = header;
  // The database derives it: a final number without approval rows is approved.
  written.Approved = 1;
  FileManager& file = FileManager::ForFile("RPTRANSHDR");
  ASSERT_EQ(file.Insert(), 0) << file.ErrorMessage();
  records::ClearRecord(header);
  header.SiteID = "S1";
  header.Sys = 7;
  ASSERT_EQ(file.Fetch("RPT:PK"), 0) << file.ErrorMessage();
  EXPECT_TRUE(records::SameRecord(header, written));
  EXPECT_EQ(header.TrType.Padded(), "AB   ");
  EXPECT_EQ(header.NetAmt.Value().ToString(4), "12345678901.2345");
  EXPECT_EQ(header.EntryTime_TIME.Hundredths(), 99);
  EXPECT_TRUE(header.TaxInvoiceDate.IsEmpty());
}

TEST_P(FileManagerTest, TextsOfAnyScriptComeBackAsWrittenUpToTheirLength) {
  struct Case {
    const char* type;    // STRING(5)
    const char* number;  // CSTRING(16): fifteen characters
  } cases[] = {
      {"供应商发票", "供应商发票供应商发票供应商发票"},
      {"😀é", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"},
      {"ÀÉ", "Ünïcödé façade"},
  };
  FileManager& file = FileManager::ForFile("RPTRANSHDR");
  core::LONG sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    quarn::RPTransHdr& header = quarn::RPT();
    records::ClearRecord(header);
    header.SiteID = "S1";
    header.Sys = ++sys;
    header.TrType = c.type;
    header.TrNo = c.number;
    ASSERT_EQ(file.Insert(), 0) << file.ErrorMessage();
    records::ClearRecord(header);
    header.SiteID = "S1";
    header.Sys = sys;
    ASSERT_EQ(file.Fetch("RPT:PK"), 0) << file.ErrorMessage();
    EXPECT_EQ(header.TrType.Clipped(), c.type);
    EXPECT_EQ(core::CharacterCount(header.TrType.View()), 5u) << "padded to five characters";
    EXPECT_EQ(header.TrNo, c.number);
  }
}

TEST_P(FileManagerTest, FetchFindsByAnyKeyAndReportsWhatItCannotFind) {
  AddTypes({{"AB", 3}, {"CD", 1}, {"EF", 1}});
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  records::ClearRecord(quarn::RPT1());
  quarn::RPT1().TrType = "CD   ";  // a code with its blanks is the same key
  ASSERT_EQ(file.Fetch("RPT1:PK"), 0) << file.ErrorMessage();
  EXPECT_EQ(quarn::RPT1().Description, "Type CD");
  records::ClearRecord(quarn::RPT1());
  quarn::RPT1().TransCode = 1;
  ASSERT_EQ(file.Fetch("Code"), 0);
  EXPECT_EQ(quarn::RPT1().TrType, "CD") << "the first of equal keys in key order";
  quarn::RPT1().TrType = "ZZ";
  EXPECT_EQ(file.TryFetch("RPT1:PK"), classlib::kRecordNotFound);
  EXPECT_EQ(file.ErrorCode(), classlib::kRecordNotFound);
  EXPECT_THROW(file.Fetch("RPT1:NoSuchKey"), std::invalid_argument);
  EXPECT_THROW(FileManager::ForFile("NOSUCHFILE"), std::invalid_argument);
}

TEST_P(FileManagerTest, ADuplicateKeyIsRefusedAndNeverOverwritten) {
  AddTypes({{"AB", 1}});
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  for (const char* code : {"AB", "AB   "}) {
    file.PrimeRecord();
    quarn::RPT1().TrType = code;
    quarn::RPT1().Description = "Intruder";
    EXPECT_EQ(file.Insert(), classlib::kDuplicateKey) << code;
    EXPECT_FALSE(file.ErrorMessage().empty());
  }
  quarn::RPT1().TrType = "AB";
  ASSERT_EQ(file.Fetch("PK"), 0);
  EXPECT_EQ(quarn::RPT1().Description, "Type AB");
}

TEST_P(FileManagerTest, UpdateAndDeleteWorkOnTheRowLastRead) {
  AddTypes({{"AB", 1}, {"CD", 1}});
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  quarn::RPT1().TrType = "AB";
  ASSERT_EQ(file.Fetch("PK"), 0);
  quarn::RPT1().TrType = "XY";  // the code of the row read is changed
  quarn::RPT1().CL = 5;
  ASSERT_EQ(file.Update(), 0) << file.ErrorMessage();
  quarn::RPT1().TrType = "AB";
  EXPECT_EQ(file.TryFetch("PK"), classlib::kRecordNotFound);
  quarn::RPT1().TrType = "XY";
  ASSERT_EQ(file.Fetch("PK"), 0);
  EXPECT_EQ(quarn::RPT1().CL, 5);
  quarn::RPT1().TrType = "CD";
  EXPECT_EQ(file.Update(), classlib::kDuplicateKey) << "XY may not become CD, which exists";
  ASSERT_EQ(file.Delete(), 0) << "XY, the row last read, is removed";
  EXPECT_EQ(file.Delete(), classlib::kRecordNotAvailable) << "there is no row to remove any more";
  quarn::RPT1().TrType = "CD";
  ASSERT_EQ(file.Fetch("PK"), 0) << "CD itself is untouched";
  EXPECT_EQ(quarn::RPT1().Description, "Type CD");
}

TEST_P(FileManagerTest, NextAndPreviousFollowTheKeyFromAPosition) {
  AddTypes({{"E", 2}, {"A", 1}, {"D", 1}, {"C", 3}, {"B", 2}, {"F", 1}});
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  file.SetReadAhead(2);  // several pages
  file.Set("RPT1:PK");
  EXPECT_EQ(Read(file), "A B C D E F ");
  file.Set("RPT1:PK");
  EXPECT_EQ(Read(file, true), "F E D C B A ");
  // By kind, equal kinds in code order.
  file.Set("RPT1:Code");
  EXPECT_EQ(Read(file), "A D F B E C ");
  records::ClearRecord(quarn::RPT1());
  quarn::RPT1().TransCode = 2;
  file.SetFromBuffer("RPT1:Code");
  EXPECT_EQ(Read(file), "B E C ");
  quarn::RPT1().TransCode = 2;
  file.SetFromBuffer("RPT1:Code");
  EXPECT_EQ(Read(file, true), "E B F D A ");
  // Turning round goes back from the row last read.
  file.Set("PK");
  ASSERT_EQ(file.Next(), 0);
  ASSERT_EQ(file.Next(), 0);
  ASSERT_EQ(file.Next(), 0);
  ASSERT_EQ(file.Previous(), 0);
  EXPECT_EQ(quarn::RPT1().TrType, "B");
}

TEST_P(FileManagerTest, EmptyDatesComeFirstInKeyOrder) {
  FileManager& file = FileManager::ForFile("TESTDATED");
  struct Row {
    int id;
    core::Date due;
  } rows[] = {{1, *core::Date::FromYmd(2024, 5, 1)},
              {2, core::Date()},
              {3, *core::Date::FromYmd(2023, 1, 1)},
              {4, core::Date()},
              {5, *core::Date::FromYmd(2024, 5, 1)}};
  for (const Row& row : rows) {
    file.PrimeRecord();
    TSD().ID = row.id;
    TSD().Due = row.due;
    ASSERT_EQ(file.Insert(), 0) << file.ErrorMessage();
  }
  auto read = [&](bool backwards) {
    std::string ids;
    while ((backwards ? file.Previous() : file.Next()) == 0) ids += std::to_string(TSD().ID);
    return ids;
  };
  file.SetReadAhead(1);
  file.Set("Due_");
  EXPECT_EQ(read(false), "24315");
  file.Set("Due_");
  EXPECT_EQ(read(true), "51342");
  TSD().Due = core::Date();
  file.SetFromBuffer("Due_");
  EXPECT_EQ(read(false), "24315");
  TSD().Due = *core::Date::FromYmd(2023, 6, 1);
  file.SetFromBuffer("Due_");
  EXPECT_EQ(read(true), "342");
  TSD().Due = core::Date();
  ASSERT_EQ(file.Fetch("Due_"), 0);
  EXPECT_EQ(TSD().ID, 2);
}

TEST_P(FileManagerTest, TheRecordLayerNumbersHeadersWithinTheirSiteAndLinesWithinTheirHeader) {
  FileManager& headers = FileManager::ForFile("RPTRANSHDR");
  std::vector<std::string> sys;
  for (const char* site : {"S1", "S1", "S2", "S1"}) {
    headers.PrimeRecord();
    quarn::RPT().SiteID = site;
    ASSERT_EQ(headers.Insert(), 0) << headers.ErrorMessage();
    sys.push_back(std::string(site) + "/" + std::to_string(quarn::RPT().Sys));
  }
  EXPECT_EQ(sys, (std::vector<std::string>{"S1/1", "S1/2", "S2/1", "S1/3"}));
  FileManager& lines = FileManager::ForFile("RPTRANSDTL");
  for (int sysOfLine : {2, 2, 3}) {
    lines.PrimeRecord();
    quarn::RPT4().SiteID = "S1";
    quarn::RPT4().Sys = sysOfLine;
    quarn::RPT4().GrossAmt = 100;
    quarn::RPT4().DiscAmt = 10;
    quarn::RPT4().TaxAmt = 9;
    quarn::RPT4().NetAmt = 99;
    ASSERT_EQ(lines.Insert(), 0) << lines.ErrorMessage();
  }
  EXPECT_EQ(quarn::RPT4().LineNo, 1) << "the first line of S1/3";
  quarn::RPT4().Sys = 2;
  quarn::RPT4().LineNo = 2;
  ASSERT_EQ(lines.Fetch("RPTransDtl"), 0) << "S1/2 has lines 1 and 2";
  // The line totals of a header, through its view.
  FileManager& totals = FileManager::ForFile("VSUMRPTRANSDTL");
  quarn::VSUMRP().SiteID = "S1";
  quarn::VSUMRP().Sys = 2;
  ASSERT_EQ(totals.Fetch("VSUMRP:PK_"), 0) << totals.ErrorMessage();
  EXPECT_EQ(quarn::VSUMRP().GrossAmt.Value(), core::Decimal(200));
  EXPECT_EQ(quarn::VSUMRP().DiscRnd.Value(), core::Decimal(20));
}

TEST_P(FileManagerTest, NumbersDrawnFromSeveralThreadsNeverRepeat) {
  constexpr int kThreads = 8;
  constexpr int kRows = 40;
  std::vector<std::vector<int>> numbers(kThreads);
  std::vector<std::string> errors(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      FileManager& headers =
          FileManager::ForFile("RPTRANSHDR");  // this thread's manager and buffer
      for (int i = 0; i < kRows && errors[t].empty(); ++i) {
        headers.PrimeRecord();
        quarn::RPT().SiteID = "S1";
        if (headers.Insert() != 0) errors[t] = headers.ErrorMessage();
        numbers[t].push_back(quarn::RPT().Sys);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<int> distinct;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(errors[t], "");
    distinct.insert(numbers[t].begin(), numbers[t].end());
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kRows));
  EXPECT_EQ(*distinct.rbegin(), kThreads * kRows);
}

TEST_P(FileManagerTest, DrawCounterCreatesAndRaisesTheCounterRow) {
  FileManager& counters = FileManager::ForFile("RPNUMBERING");
  counters.PrimeRecord();
  quarn::RPN().TrType = "AB";
  quarn::RPN().SeqSet = "0112";
  long long drawn = 0;
  ASSERT_EQ(counters.DrawCounter("NextNo", drawn), 0) << counters.ErrorMessage();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(quarn::RPN().NextNo, 2);
  ASSERT_EQ(counters.DrawCounter("RPN:NextNo" + 4, drawn), 0);
  EXPECT_EQ(drawn, 2);
  quarn::RPN().NextNo = 0;
  ASSERT_EQ(counters.Fetch("PK"), 0);
  EXPECT_EQ(quarn::RPN().NextNo, 3);
}

TEST_P(FileManagerTest, ARefusedWriteLeavesTheCallersTransactionUsable) {
  AddTypes({{"AB", 1}});
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  {
    server::Transaction transaction(*db_);
    file.PrimeRecord();
    quarn::RPT1().TrType = "AB";
    EXPECT_EQ(file.Insert(), classlib::kDuplicateKey);
    quarn::RPT1().TrType = "CD";
    EXPECT_EQ(file.Insert(), 0) << file.ErrorMessage();
    ASSERT_TRUE(transaction.Commit());
  }
  quarn::RPT1().TrType = "CD";
  EXPECT_EQ(file.Fetch("PK"), 0);
}

TEST_P(FileManagerTest, ServerFailuresAreErrorNinetyWithTheDriversMessage) {
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  ASSERT_EQ(file.Open(), 0);
  ASSERT_TRUE(server::PassThrough::Execute("drop table DBA.RPTRType"));
  quarn::RPT1().TrType = "AB";
  EXPECT_EQ(file.TryFetch("PK"), classlib::kFileSystemError);
  EXPECT_NE(core::Lower(file.ErrorMessage()).find("rptrtype"), std::string::npos)
      << file.ErrorMessage();
  EXPECT_EQ(file.Open(), classlib::kFileSystemError);
  EXPECT_EQ(file.TryInsert(), classlib::kFileSystemError);
}

TEST_P(FileManagerTest, AValueTheFieldCannotHoldIsRefusedNamingTheField) {
  if (GetParam() == server::Engine::PostgreSQL)
    GTEST_SKIP() << "the server itself refuses such a value";
  // SQLite keeps any number in a decimal column; reading it refuses what DECIMAL(7,4) cannot hold.
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.RPTransHdr (SiteID, Sys, DISCPCT) values ('S1', 1, 123456.5)"));
  quarn::RPT().SiteID = "S1";
  quarn::RPT().Sys = 1;
  FileManager& file = FileManager::ForFile("RPTRANSHDR");
  EXPECT_EQ(file.Fetch("PK"), classlib::kFileSystemError);
  EXPECT_EQ(file.ErrorMessage(),
            "RPT:DISCPCT: value 123456.5 has more than 3 digits before the point");
}

TEST_P(FileManagerTest, ErrorsGoToTheFilesErrorHandlerUnlessTried) {
  std::vector<int> reported;
  classlib::SetFileErrorReporter(
      [&](classlib::ErrorClass&, const classlib::FileError& e) { reported.push_back(e.code); });
  alignas(16) static char handler[64];
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  FileManager::SetErrorsFor("rptrtype", reinterpret_cast<classlib::ErrorClass*>(handler));
  quarn::RPT1().TrType = "ZZ";
  file.TryFetch("PK");
  file.Fetch("PK");
  file.Set("PK");
  file.Next();  // the end of a run is no error
  file.SetErrors(nullptr);
  file.Fetch("PK");
  classlib::SetFileErrorReporter({});
  EXPECT_EQ(reported, (std::vector<int>{classlib::kRecordNotFound}));
}

TEST_P(FileManagerTest, SavedBuffersRestoreAndTellChanges) {
  FileManager& file = FileManager::ForFile("RPTRTYPE");
  quarn::RPT1().TrType = "AB";
  quarn::RPT1().CL = 3;
  int saved = file.SaveBuffer();
  EXPECT_TRUE(file.EqualBuffer(saved));
  quarn::RPT1().CL = 4;
  EXPECT_FALSE(file.EqualBuffer(saved));
  file.RestoreBuffer(saved);
  EXPECT_EQ(quarn::RPT1().CL, 3);
  EXPECT_FALSE(file.EqualBuffer(saved)) << "a restored copy is given up";
}

TEST_P(FileManagerTest, RelationManagersOpenCountedAndWriteThroughTheirFile) {
  classlib::RelationManager& relation = classlib::RelationManager::ForFile("RPTRTYPE");
  EXPECT_EQ(&relation.Me(), &FileManager::ForFile("rptrtype"));
  ASSERT_EQ(relation.Open(), 0);
  ASSERT_EQ(relation.Open(), 0);
  relation.Close();
  EXPECT_TRUE(relation.IsOpen());
  relation.Close();
  EXPECT_FALSE(relation.IsOpen());
  relation.Me().PrimeRecord();
  quarn::RPT1().TrType = "AB";
  EXPECT_EQ(relation.Delete(), classlib::kRecordNotAvailable) << "nothing read yet";
  ASSERT_EQ(relation.Insert(), 0);
  ASSERT_EQ(relation.Delete(), 0);
  EXPECT_EQ(relation.Me().TryFetch("PK"), classlib::kRecordNotFound);
}

TORVA_FOR_EACH_ENGINE(FileManagerTest);

}  // namespace

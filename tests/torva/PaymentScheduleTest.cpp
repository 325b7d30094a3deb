// The payment-schedule windows played through the scripted driver on each engine, every
// test over both schedule tables (the invoices' schedules and the debit adjustments' new
// schedules): the document's instalments and their total, a new instalment due after the
// document's terms, the limit of the schedule against the document's net amount compared
// in cents, the locks of an approved document and of an allocated instalment, the rights,
// and the read-only lists.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/lookups/DocumentWindows.h"

namespace {

using quarntest::Player;
using quarntest::Quoted;
using Strings = std::vector<std::string>;

// What sets the two families of schedule windows apart.
struct Family {
  const char* name;
  const char* table;  // as the module's SQL names it
  const char* prefix;
  void (*list)();
  void (*readOnly)();
  const char* rightsKey;
  const char* caption;
  bool showsNumber;
  bool allocated;  // allocations pay its instalments
};

const Family kFamilies[] = {
    {"payment schedule", "RPPmtSch", "RPP", &torva::TAPPMTSCH, &torva::TAPPMTSCH2, "TRPPmtSch",
     "Payment Schedule", true, true},
    {"new payment schedule", "RPPmtSchTemp", "RPST", &torva::TAPPMTSCHTEMP, &torva::TAPPMTSCHTEMP2,
     "TAPPmtSchTemp", "New Payment Schedule", false, false},
};

class PaymentScheduleTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_APPicturePrice() = 2;
    AddDocument("JKT", 7, "PI-001", "1000");
    // Instalments of other documents, which no window of this one shows.
    AddDocument("JKT", 8, "PI-002", "500");
    AddDocument("SBY", 7, "PI-001", "500");
  }

  void AddDocument(const std::string& site, int sys, const std::string& number,
                   const std::string& net, int terms = 30, int kind = 1) {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TrDate, TOP_days, NetAmt, TransCode) "
        "values ('" +
        site + "', " + std::to_string(sys) + ", '" + number + "', '2026-03-10', " +
        std::to_string(terms) + ", " + net + ", " + std::to_string(kind) + ")");
  }
  void AddInstalment(const Family& f, const std::string& site, int sys, int number,
                     const std::string& due, const std::string& amount,
                     const std::string& remarks = "") {
    Sql(std::string("insert into DBA.") + f.table +
        " (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('" + site + "', " +
        std::to_string(sys) + ", " + std::to_string(number) + ", '" + due + "', " + amount + ", '" +
        remarks + "')");
  }
  void ClearSchedules() {
    for (const Family& f : kFamilies) Sql(std::string("delete from DBA.") + f.table);
  }
  // The document the calling form holds in the header buffer.
  static void Hold(const std::string& site, int sys) {
    quarn::RPT().SiteID = site;
    quarn::RPT().Sys = sys;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }
  static std::string Schedule(const Family& f, const std::string& site = "JKT", int sys = 7) {
    return Rows(std::string("select No_, DueDate, Amount, Remarks from DBA.") + f.table +
                " where SiteID = '" + site + "' and Sys = " + std::to_string(sys) +
                " order by No_");
  }
  // The list played on the held document, with the SQL it sent recorded.
  static Strings Play(Player& player, void (*procedure)()) {
    classlib::PassThroughRecording recording(player);
    procedure();
    return player.Sql();
  }
  static bool Has(const Strings& sent, const std::string& text) {
    for (const std::string& s : sent) {
      if (s == text) return true;
    }
    return false;
  }
  static std::string Entry(const Family& f, const char* field) {
    return std::string("?") + f.prefix + ":" + field;
  }
};

TEST_P(PaymentScheduleTest, TheListsShowTheDocumentsInstalmentsAndTheirTotal) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    AddInstalment(f, "JKT", 7, 1, "2026-04-09", "400", "First half");
    AddInstalment(f, "JKT", 7, 2, "2026-05-09", "250.5", "Balance");
    AddInstalment(f, "JKT", 8, 1, "2026-04-09", "500");
    AddInstalment(f, "SBY", 7, 1, "2026-04-09", "500");
    for (void (*procedure)() : {f.list, f.readOnly}) {
      bool editable = procedure == f.list;
      Hold("JKT", 7);
      std::string number = f.showsNumber ? "  expect ?RPT:TrNo \"PI-001\"\n" : "";
      std::string buttons = editable ? "  expect ?Insert enabled\n  expect ?Change enabled\n"
                                       "  expect ?Delete enabled\n"
                                     : "";
      Player player("window " + Quoted(f.caption) + "\n" + number +
                    "  expect ?List rows 2\n"
                    "  expect ?List header 1 \"No.\"\n"
                    "  expect ?List header 2 \"Due Date\"\n"
                    "  expect ?List header 3 \"Amount\"\n"
                    "  expect ?List header 4 \"Remarks\"\n"
                    "  expect ?List row 1 \"1\" \"09-04-2026\" \"400.00\" \"First half\"\n"
                    "  expect ?List row 2 \"2\" \"09-05-2026\" \"250.50\" \"Balance\"\n"
                    "  expect ?LOC:Total \"650.50\"\n" +
                    buttons + "  press ?Close\n");
      Strings sent = Play(player, procedure);
      EXPECT_EQ(player.Finish(), Strings{}) << (editable ? "editable" : "read-only");
      EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
      EXPECT_TRUE(Has(sent, std::string("select Sum(amount) from DBA.") + f.table +
                                " where SiteID='JKT' and sys=7"));
    }
    ClearSchedules();
  }
}

TEST_P(PaymentScheduleTest, AmountsShowFourDecimalsWhenThePricePictureSaysSo) {
  quarn::GLO_APPicturePrice() = 4;
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    AddInstalment(f, "JKT", 7, 1, "2026-04-09", "400.1234");
    Hold("JKT", 7);
    Player player("window " + Quoted(f.caption) +
                  "\n"
                  "  expect ?List row 1 \"1\" \"09-04-2026\" \"400.1234\"\n"
                  "  expect ?LOC:Total \"400.1234\"\n"
                  "  press ?Change\n"
                  "window \"Record Will Be Changed\"\n"
                  "  expect " +
                  Entry(f, "Amount") +
                  " \"400.1234\"\n"
                  "  press ?Cancel\n"
                  "window " +
                  Quoted(f.caption) +
                  "\n"
                  "  press ?Close\n");
    Play(player, f.list);
    EXPECT_EQ(player.Finish(), Strings{});
    ClearSchedules();
  }
}

TEST_P(PaymentScheduleTest, ANewInstalmentFallsDueAfterTheDocumentsTerms) {
  struct Case {
    int terms;
    const char* shown;
    const char* stored;
  } const cases[] = {
      {30, "09-04-2026", "2026-04-09"},
      {0, "10-03-2026", "2026-03-10"},
      {-5, "05-03-2026", "2026-03-05"},
  };
  for (const Family& f : kFamilies) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", terms " + std::to_string(c.terms));
      Sql("update DBA.RPTransHdr set TOP_days = " + std::to_string(c.terms) +
          " where SiteID = 'JKT' and Sys = 7");
      AddInstalment(f, "JKT", 7, 1, "2026-03-31", "600");
      Hold("JKT", 7);
      Player player("window " + Quoted(f.caption) +
                    "\n"
                    "  press ?Insert\n"
                    "window \"Record Will Be Added\"\n"
                    "  expect " +
                    Entry(f, "SiteID") +
                    " \"JKT\"\n"
                    "  expect " +
                    Entry(f, "DueDate") + " \"" + c.shown +
                    "\"\n"
                    "  expect " +
                    Entry(f, "Amount") +
                    " \"0.00\"\n"
                    "  expect " +
                    Entry(f, "Remarks") +
                    " \"\"\n"
                    "  set " +
                    Entry(f, "Amount") +
                    " \"400\"\n"
                    "  set " +
                    Entry(f, "Remarks") +
                    " \"Balance\"\n"
                    "  press ?OK\n"
                    "window " +
                    Quoted(f.caption) +
                    "\n"
                    "  expect ?List rows 2\n"
                    "  expect ?LOC:Total \"1,000.00\"\n"
                    // The schedule now reaches the net amount: nothing more to add.
                    "  expect ?Insert disabled\n"
                    "  press ?Close\n");
      Strings sent = Play(player, f.list);
      EXPECT_EQ(player.Finish(), Strings{});
      EXPECT_EQ(Schedule(f), std::string("1|2026-03-31|600|;2|") + c.stored + "|400|Balance");
      EXPECT_TRUE(Has(sent, std::string("Select Sum(Amount) from DBA.") + f.table +
                                " where SiteID = 'JKT' and Sys = 7 and No_ <> 2"));
      ClearSchedules();
    }
  }
}

TEST_P(PaymentScheduleTest, TheScheduleNeverExceedsTheNetAmountComparedInCents) {
  struct Case {
    const char* what;
    const char* net;
    const char* others;  // the other instalment's amount
    const char* typed;
    const char* message;  // "" for none
    const char* kept;     // what the entry shows and OK saves
  } const cases[] = {
      {"over the net", "1000", "600", "500", "Total Amount > 1000", "400"},
      {"a net with decimals", "12.5", "0", "20", "Total Amount > 12.5", "12.5"},
      {"exactly the net", "150", "0", "150", "", "150"},
      {"a net of 100.0040 against instalments of 100.0000", "100.0040", "60", "40", "", "40"},
      {"instalments of 100.0040 against a net of 100", "100", "60.004", "40", "", "40"},
      {"others above the net leave nothing", "500", "600", "10", "Total Amount > 500", "0"},
  };
  for (const Family& f : kFamilies) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.what);
      Sql(std::string("update DBA.RPTransHdr set NetAmt = ") + c.net +
          " where SiteID = 'JKT' and Sys = 7");
      AddInstalment(f, "JKT", 7, 1, "2026-04-09", c.others);
      AddInstalment(f, "JKT", 7, 2, "2026-05-09", "0");
      Hold("JKT", 7);
      std::string message =
          *c.message ? std::string("  message \"Warning\" ") + Quoted(c.message) + "\n" : "";
      std::string shown = core::Decimal::Parse(c.kept)->ToString(2);
      Player player("window " + Quoted(f.caption) +
                    "\n"
                    "  choose ?List 2\n"
                    "  press ?Change\n"
                    "window \"Record Will Be Changed\"\n"
                    "  set " +
                    Entry(f, "Amount") + " " + Quoted(c.typed) + "\n" + message + "  expect " +
                    Entry(f, "Amount") + " " + Quoted(shown) +
                    "\n"
                    "  press ?OK\n"
                    "window " +
                    Quoted(f.caption) +
                    "\n"
                    "  press ?Close\n");
      Play(player, f.list);
      EXPECT_EQ(player.Finish(), Strings{});
      EXPECT_EQ(player.icons, *c.message ? Strings{"Hand"} : Strings{});
      EXPECT_EQ(Rows(std::string("select Amount from DBA.") + f.table + " where No_ = 2"), c.kept);
      ClearSchedules();
    }
  }
}

TEST_P(PaymentScheduleTest, AnAmountLeftUntouchedIsSavedAsItIs) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    // The schedule is over the net already; only an amount the user types is checked.
    AddInstalment(f, "JKT", 7, 1, "2026-04-09", "1200", "Agreed");
    Hold("JKT", 7);
    Player player("window " + Quoted(f.caption) +
                  "\n"
                  "  press ?Change\n"
                  "window \"Record Will Be Changed\"\n"
                  "  set " +
                  Entry(f, "Remarks") +
                  " \"Agreed by phone\"\n"
                  "  press ?OK\n"
                  "window " +
                  Quoted(f.caption) +
                  "\n"
                  "  press ?Close\n");
    Play(player, f.list);
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(Schedule(f), "1|2026-04-09|1200|Agreed by phone");
    ClearSchedules();
  }
}

TEST_P(PaymentScheduleTest, InsertIsOfferedWhileTheScheduleIsBelowTheNetAmount) {
  struct Case {
    const char* what;
    const char* net;
    const char* total;  // "" for a document without instalments
    bool offered;
  } const cases[] = {
      {"no instalments yet", "1000", "", true}, {"part of the net", "1000", "400", true},
      {"the whole net", "1000", "1000", false}, {"the net in cents", "100.0040", "100", false},
      {"a net of 0", "0", "", false},
  };
  for (const Family& f : kFamilies) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.what);
      Sql(std::string("update DBA.RPTransHdr set NetAmt = ") + c.net +
          " where SiteID = 'JKT' and Sys = 7");
      if (*c.total) AddInstalment(f, "JKT", 7, 1, "2026-04-09", c.total);
      Hold("JKT", 7);
      Player player("window " + Quoted(f.caption) +
                    "\n"
                    "  expect ?Insert " +
                    (c.offered ? "enabled" : "disabled") +
                    "\n"
                    "  expect ?Delete enabled\n"
                    "  press ?Close\n");
      Play(player, f.list);
      EXPECT_EQ(player.Finish(), Strings{});
      ClearSchedules();
    }
  }
}

TEST_P(PaymentScheduleTest, AnApprovedDocumentKeepsItsInstalmentsButNotTheirRemarks) {
  struct Case {
    const char* what;
    const char* approval;
  } const cases[] = {
      {"approved", "update DBA.RPTransHdr set Approved = 1 where SiteID = 'JKT' and Sys = 7"},
      {"approved by its first approver",
       "insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
       "('JKT', 7, 1, 'BOB', 1)"},
  };
  for (const Family& f : kFamilies) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.what);
      Sql(c.approval);
      AddInstalment(f, "JKT", 7, 1, "2026-04-09", "400", "First half");
      Hold("JKT", 7);
      Player player("window " + Quoted(f.caption) +
                    "\n"
                    "  expect ?Insert disabled\n"
                    "  expect ?Delete disabled\n"
                    "  expect ?Change enabled\n"
                    "  key Insert ?List\n"
                    "  press ?Change\n"
                    "window \"Record Will Be Changed\"\n"
                    "  expect " +
                    Entry(f, "SiteID") +
                    " disabled\n"
                    "  expect " +
                    Entry(f, "DueDate") +
                    " disabled\n"
                    "  expect " +
                    Entry(f, "Amount") +
                    " disabled\n"
                    "  set " +
                    Entry(f, "Remarks") +
                    " \"Paid early\"\n"
                    "  press ?OK\n"
                    "window " +
                    Quoted(f.caption) +
                    "\n"
                    "  expect ?Insert disabled\n"
                    "  expect ?Delete disabled\n"
                    "  press ?Close\n");
      Play(player, f.list);
      EXPECT_EQ(player.Finish(), Strings{});
      EXPECT_EQ(Schedule(f), "1|2026-04-09|400|Paid early");
      ClearSchedules();
      Sql("update DBA.RPTransHdr set Approved = 0");
      Sql("delete from DBA.RPTrHdrApproval");
    }
  }
}

TEST_P(PaymentScheduleTest, AnInstalmentThatAnAllocationPaysIsNeitherChangedNorDeleted) {
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
      "SchSys, SchNo_, Amount) values ('JKT', 0, 0, 1, 'PY-001', 'JKT', 7, 1, 400)");
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    AddInstalment(f, "JKT", 7, 1, "2026-04-09", "400", "Paid");
    AddInstalment(f, "JKT", 7, 2, "2026-05-09", "600", "Open");
    Hold("JKT", 7);
    std::string script;
    if (f.allocated) {
      script = "window " + Quoted(f.caption) +
               "\n"
               "  expect ?Change disabled\n"
               "  choose ?List 2\n"
               "  expect ?Change enabled\n"
               "  choose ?List 1\n"
               "  expect ?Change disabled\n"
               "  press ?Delete\n"
               "  message \"Warning\" \"Cannot delete Schedule record\"\n"
               "  expect ?List rows 2\n"
               "  press ?Close\n";
    } else {
      // Allocations name the invoices' instalments only.
      script = "window " + Quoted(f.caption) +
               "\n"
               "  expect ?Change enabled\n"
               "  press ?Delete\n"
               "  message \"Confirm Delete\" \"Are you sure you want to delete this record?\" "
               "-> Yes\n"
               "  expect ?List rows 1\n"
               "  press ?Close\n";
    }
    Player player(script);
    Play(player, f.list);
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(Schedule(f), f.allocated ? "1|2026-04-09|400|Paid;2|2026-05-09|600|Open"
                                       : "2|2026-05-09|600|Open");
    ClearSchedules();
  }
}

TEST_P(PaymentScheduleTest, TheLoginsRightsDecideTheUpdateButtons) {
  ActAs("CLERK", 0);
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    Grant(f.rightsKey, "CLERK", 1 | 4);  // Access and Change
    AddInstalment(f, "JKT", 7, 1, "2026-04-09", "400");
    Hold("JKT", 7);
    Player player("window " + Quoted(f.caption) +
                  "\n"
                  "  expect ?Insert disabled\n"
                  "  expect ?Change enabled\n"
                  "  expect ?Delete disabled\n"
                  "  key Insert ?List\n"
                  "  key Delete ?List\n"
                  "  expect ?List rows 1\n"
                  "  press ?Close\n");
    Play(player, f.list);
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(Schedule(f), "1|2026-04-09|400|");
    ClearSchedules();
  }
}

TEST_P(PaymentScheduleTest, ADebitAdjustmentShowsAsTheNewPaymentScheduleWithoutItsNumber) {
  AddDocument("JKT", 9, "DN-001", "300", 30, 32);
  Hold("JKT", 9);
  Player player(
      "window \"New Payment Schedule\"\n"
      "  expect ?RPT:TrNo hidden\n"
      "  expect ?List rows 0\n"
      "  expect ?LOC:Total \"0.00\"\n"
      "  expect ?Insert enabled\n"
      "  press ?Close\n");
  Play(player, &torva::TAPPMTSCH);
  EXPECT_EQ(player.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(PaymentScheduleTest);

}  // namespace

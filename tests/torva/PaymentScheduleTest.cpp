// The payment-schedule windows played through the scripted driver on each engine, every
// test over both schedule tables (the invoices' schedules and the debit adjustments' new
// schedules): the document's instalments and their total, a new instalment due after the
// document's terms, the limit of the schedule against the document's net amount compared
// in cents, the locks of an approved document and of an allocated instalment, the rights,
// and the read-only lists.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/lookups/DocumentWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using testsupport::Quoted;
using Strings = std::vector<std::string>;

// What sets the two families of schedule windows apart.
struct Family {
  const char* name;
  const char* table;  // as the module's SQL names it
  const char* prefix;
  // The editable window: the tests insert, change and delete through this one, while readOnly is
  // played on the same data to check that it shows the same rows and total.
  void (*list)();
  void (*readOnly)();
  // The key the rights test passes to Grant, so each family is opened under rights of its own.
  const char* rightsKey;
  const char* caption;
  // Whether the list window shows the document number in ?RPT:TrNo. Where it is false the listing
  // test leaves that step out of the script.
  bool showsNumber;
  bool allocated;  // allocations pay its instalments
};

// Each test that goes through ForEachFamily plays these rows in turn. Where the windows differ the
// test reads it from the row, so a change of caption, prefix or table belongs here and not in the
// scripts.
const Family kFamilies[] = {
    {"payment schedule", "RPPmtSch", "RPP", &torva::TAPPMTSCH, &torva::TAPPMTSCH2, "TRPPmtSch",
     "Payment Schedule", true, true},
    {"new payment schedule", "RPPmtSchTemp", "RPST", &torva::TAPPMTSCHTEMP, &torva::TAPPMTSCHTEMP2,
     "TAPPmtSchTemp", "New Payment Schedule", false, false},
};

// What a play left: the SQL sent and the icons of the messages shown.
struct Played {
  // Whole statements as they were sent. Has compares them for equality, so spacing and letter case
  // in an expected statement count.
  Strings sent;
  Strings icons;
};

// Most tests work on document 7 of site JKT, with a net amount of 1000, dated 10 March 2026 with
// terms of 30 days. Instalments are added per test, and header changes go through Document.
class PaymentScheduleTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    // Amounts are shown with two decimals unless a test sets another picture before it opens a
    // window.
    quarn::GLO_APPicturePrice() = 2;
    AddDocument("JKT", 7, "PI-001", "1000");
    // Documents whose instalments no window of the first one shows.
    AddDocument("JKT", 8, "PI-002", "500");
    // Shares both Sys and number with the document under test and differs only in site, so a list
    // or total that left the site out of its condition would take in this document's instalments
    // too.
    AddDocument("SBY", 7, "PI-001", "500");
  }

  // The kind goes into TransCode. It decides which schedule window a document gets: 32, a debit
  // adjustment, opens the new payment schedule even from TAPPMTSCH.
  void AddDocument(const std::string& site, int sys, const std::string& number,
                   const std::string& net, int kind = 1) {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TrDate, TOP_days, NetAmt, TransCode) "
        "values ('" +
        site + "', " + std::to_string(sys) + ", '" + number + "', '2026-03-10', 30, " + net + ", " +
        std::to_string(kind) + ")");
    // An approver still to approve: a document without approval rows is approved as soon
    // as it has its final number.
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
        "('" + site + "', " + std::to_string(sys) + ", 9, 'ANN', 0)");
  }
  // Takes the text of a SET clause. The change outlasts ForEachFamily, which clears instalments
  // only, so a test that loops over cases must set its value again in each.
  void Document(const std::string& assignments) {
    Sql("update DBA.RPTransHdr set " + assignments + " where SiteID = 'JKT' and Sys = 7");
  }
  // The amount goes into the statement as a bare number and keeps all its decimals, which the
  // tests of rounding to cents rely on. The remarks are put between quotes as they stand, so they
  // must not contain a quote themselves.
  void AddInstalment(const Family& f, int number, const std::string& due, const std::string& amount,
                     const std::string& remarks = "", const std::string& site = "JKT",
                     int sys = 7) {
    Sql(std::string("insert into DBA.") + f.table +
        " (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('" + site + "', " +
        std::to_string(sys) + ", " + std::to_string(number) + ", '" + due + "', " + amount + ", '" +
        remarks + "')");
  }
  // The test's steps for each family, each on a document without instalments.
  void ForEachFamily(const std::function<void(const Family&)>& steps) {
    for (const Family& f : kFamilies) {
      SCOPED_TRACE(f.name);
      steps(f);
      // Both tables are emptied whichever family has just run, the other documents' rows included.
      // The next family and the next case can then number their instalments from 1 again.
      for (const Family& other : kFamilies) Sql(std::string("delete from DBA.") + other.table);
    }
  }
  // One text for the whole schedule, with fields parted by | and rows by ; as in
  // "1|2026-03-31|600|;2|2026-04-09|400|Balance". Amounts come as stored, 400 and not 400.00, and
  // empty remarks leave a trailing bar.
  static std::string Schedule(const Family& f) {
    return Rows(std::string("select No_, DueDate, Amount, Remarks from DBA.") + f.table +
                " where SiteID = 'JKT' and Sys = 7 order by No_");
  }
  // The script for the family: $LIST is its list's caption, $P its record prefix.
  static std::string Script(const Family& f, std::string text) {
    for (auto [token, value] :
         {std::pair<std::string, std::string>{"$LIST", Quoted(f.caption)}, {"$P", f.prefix}}) {
      // The search resumes where the value was put in. That ends only because no value contains
      // its own token; a caption with $LIST in it would loop forever.
      for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
        text.replace(at, token.size(), value);
      }
    }
    return text;
  }
  // The window played on the document the calling form holds in the header buffer (JKT 7
  // unless said), with what the user was told and the SQL sent recorded.
  static Played Play(const std::string& script, void (*procedure)(), int sys = 7) {
    // The windows take their document from the header buffer, so the key is set first and the
    // fetch by primary key then loads the net amount, date and terms that go with it. A document
    // missing from the books fails here, before any window opens.
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = sys;
    EXPECT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
    Player player(script);
    EXPECT_EQ(player.Play(procedure), Strings{});
    return {player.Sql(), player.icons};
  }
  static bool Has(const Strings& sent, const std::string& text) {
    return std::find(sent.begin(), sent.end(), text) != sent.end();
  }
};

TEST_P(PaymentScheduleTest, TheListsShowTheDocumentsInstalmentsAndTheirTotal) {
  ForEachFamily([this](const Family& f) {
    AddInstalment(f, 1, "2026-04-09", "400", "First half");
    AddInstalment(f, 2, "2026-05-09", "250.5", "Balance");
    AddInstalment(f, 1, "2026-04-09", "500", "", "JKT", 8);
    AddInstalment(f, 1, "2026-04-09", "500", "", "SBY", 7);
    // Both windows run over the same rows. The expected total is 400 + 250.5 = 650.50; the two
    // instalments of 500 belong to the other documents and must appear in neither the list nor the
    // sum.
    for (void (*procedure)() : {f.list, f.readOnly}) {
      bool editable = procedure == f.list;
      SCOPED_TRACE(editable ? "editable" : "read-only");
      std::string number = f.showsNumber ? "  expect ?RPT:TrNo \"PI-001\"\n" : "";
      std::string buttons = editable ? "  expect ?Insert enabled\n  expect ?Change enabled\n"
                                       "  expect ?Delete enabled\n"
                                     : "";
      Played played = Play(Script(f, "window $LIST\n" + number + R"(
  expect ?List rows 2
  expect ?List header 1 "No."
  expect ?List header 2 "Due Date"
  expect ?List header 3 "Amount"
  expect ?List header 4 "Remarks"
  expect ?List row 1 "1" "09-04-2026" "400.00" "First half"
  expect ?List row 2 "2" "09-05-2026" "250.50" "Balance"
  expect ?LOC:Total "650.50"
)" + buttons + "  press ?Close\n"),
                           procedure);
      // Closing the list counts as a cancelled request, even for the editable window.
      EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
      EXPECT_TRUE(Has(played.sent, std::string("select Sum(amount) from DBA.") + f.table +
                                       " where SiteID='JKT' and sys=7"));
    }
  });
}

TEST_P(PaymentScheduleTest, AmountsShowFourDecimalsWhenThePricePictureSaysSo) {
  // Replaces the 2 from SetUp before a window opens. The picture has to reach three places: the
  // list column, the total and the amount field of the form.
  quarn::GLO_APPicturePrice() = 4;
  ForEachFamily([this](const Family& f) {
    AddInstalment(f, 1, "2026-04-09", "400.1234");
    Play(Script(f, R"(window $LIST
  expect ?List row 1 "1" "09-04-2026" "400.1234"
  expect ?LOC:Total "400.1234"
  press ?Change
window "Record Will Be Changed"
  expect ?$P:Amount "400.1234"
  press ?Cancel
window $LIST
  press ?Close
)"),
         f.list);
  });
}

TEST_P(PaymentScheduleTest, ANewInstalmentFallsDueAfterTheDocumentsTerms) {
  // The due date is the document date plus the terms: 10 March and 30 days give 9 April, 0 days
  // the same day, and negative terms count backwards, so -5 gives 5 March.
  struct Case {
    int terms;
    const char* shown;
    const char* stored;
  } const cases[] = {
      {30, "09-04-2026", "2026-04-09"},
      {0, "10-03-2026", "2026-03-10"},
      {-5, "05-03-2026", "2026-03-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("terms " + std::to_string(c.terms));
    Document("TOP_days = " + std::to_string(c.terms));
    ForEachFamily([&](const Family& f) {
      // With 600 already planned, the new 400 brings the schedule to exactly the net of 1000. That
      // is allowed without a message, and it turns Insert off.
      AddInstalment(f, 1, "2026-03-31", "600");
      Played played = Play(Script(f, R"(window $LIST
  press ?Insert
window "Record Will Be Added"
  expect ?$P:SiteID "JKT"
  expect ?$P:DueDate ")" + std::string(c.shown) +
                                         R"("
  expect ?$P:Amount "0.00"
  expect ?$P:Remarks ""
  set ?$P:Amount "400"
  set ?$P:Remarks "Balance"
  press ?OK
window $LIST
  expect ?List rows 2
  expect ?LOC:Total "1,000.00"
  expect ?Insert disabled
  press ?Close
)"),
                           f.list);
      // The schedule reached the net amount: there is nothing more to add.
      EXPECT_EQ(Schedule(f), std::string("1|2026-03-31|600|;2|") + c.stored + "|400|Balance");
      // The check adds up the other instalments only, leaving out the new record's own number.
      // Otherwise its amount could be counted twice once it is stored.
      EXPECT_TRUE(Has(played.sent, std::string("Select Sum(Amount) from DBA.") + f.table +
                                       " where SiteID = 'JKT' and Sys = 7 and No_ <> 2"));
    });
  }
}

TEST_P(PaymentScheduleTest, TheScheduleNeverExceedsTheNetAmountComparedInCents) {
  // An amount too high is lowered to what the others leave, and never below 0: 1000 - 600 leaves
  // 400, while 500 - 600 leaves 0. Comparing in cents matters for 60.004 + 40 = 100.004, which is
  // over 100 as it stands but equal to it as 100.00.
  struct Case {
    const char* what;
    const char* net;
    const char* others;  // the other instalment's amount
    const char* typed;
    const char* message;  // "" for none
    const char* kept;     // what OK saves
  } const cases[] = {
      {"over the net", "1000", "600", "500", "Total Amount > 1000", "400"},
      {"a net with decimals", "12.5", "0", "20", "Total Amount > 12.5", "12.5"},
      {"exactly the net", "150", "0", "150", "", "150"},
      {"a net of 100.0040 against instalments of 100.0000", "100.0040", "60", "40", "", "40"},
      {"instalments of 100.0040 against a net of 100", "100", "60.004", "40", "", "40"},
      {"others above the net leave nothing", "500", "600", "10", "Total Amount > 500", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document(std::string("NetAmt = ") + c.net);
    ForEachFamily([&](const Family& f) {
      AddInstalment(f, 1, "2026-04-09", c.others);
      AddInstalment(f, 2, "2026-05-09", "0");
      std::string message =
          *c.message ? std::string("  message \"Warning\" ") + Quoted(c.message) + "\n" : "";
      // The form shows the kept amount in the picture's two decimals, 12.5 as 12.50, whereas the
      // table is compared with the plain value.
      std::string shown = core::Decimal::Parse(c.kept)->ToString(2);
      Played played = Play(Script(f, R"(window $LIST
  choose ?List 2
  press ?Change
window "Record Will Be Changed"
  set ?$P:Amount )" + Quoted(c.typed) + "\n" +
                                         message + "  expect ?$P:Amount " + Quoted(shown) + R"(
  press ?OK
window $LIST
  press ?Close
)"),
                           f.list);
      EXPECT_EQ(played.icons, *c.message ? Strings{"Hand"} : Strings{});
      // What is stored is the lowered amount, not the typed one. The number alone finds the row,
      // since only this document has instalments here.
      EXPECT_EQ(Rows(std::string("select Amount from DBA.") + f.table + " where No_ = 2"), c.kept);
    });
  }
}

TEST_P(PaymentScheduleTest, AnAmountLeftUntouchedIsSavedAsItIs) {
  ForEachFamily([this](const Family& f) {
    // The schedule is over the net already; only an amount the user types is checked.
    AddInstalment(f, 1, "2026-04-09", "1200", "Agreed");
    Play(Script(f, R"(window $LIST
  press ?Change
window "Record Will Be Changed"
  set ?$P:Remarks "Agreed by phone"
  press ?OK
window $LIST
  press ?Close
)"),
         f.list);
    // Had saving checked the amount again, 1200 would have been cut to the net of 1000.
    EXPECT_EQ(Schedule(f), "1|2026-04-09|1200|Agreed by phone");
  });
}

TEST_P(PaymentScheduleTest, InsertIsOfferedWhileTheScheduleIsBelowTheNetAmount) {
  // A net of 100.0040 against 100 would leave 0.0040 open if compared as it stands; in cents
  // nothing is left and Insert is off. A net of 0 is reached before the first instalment.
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Document(std::string("NetAmt = ") + c.net);
    ForEachFamily([&](const Family& f) {
      // Without a row the sum has nothing to add up, and must count as 0 for Insert to be offered.
      if (*c.total) AddInstalment(f, 1, "2026-04-09", c.total);
      Play(Script(f, std::string("window $LIST\n  expect ?Insert ") +
                         (c.offered ? "enabled" : "disabled") +
                         "\n  expect ?Delete enabled\n  press ?Close\n"),
           f.list);
    });
  }
}

TEST_P(PaymentScheduleTest, AnApprovedDocumentKeepsItsInstalmentsButNotTheirRemarks) {
  // The first case approves the only approver, number 9. In the second, approver 1 has approved
  // while 9 is still open, and the document is locked all the same.
  struct Case {
    const char* what;
    const char* approval;
  } const cases[] = {
      {"approved",
       "update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'JKT' and Sys = 7"},
      {"approved by its first approver",
       "insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
       "('JKT', 7, 1, 'BOB', 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sql(c.approval);
    ForEachFamily([this](const Family& f) {
      AddInstalment(f, 1, "2026-04-09", "400", "First half");
      // The Insert key is pressed as well as the button being checked, since a key could reach the
      // form past a disabled button. Change stays enabled because the remarks may still be edited,
      // so the form locks its other fields one by one.
      Play(Script(f, R"(window $LIST
  expect ?Insert disabled
  expect ?Delete disabled
  expect ?Change enabled
  key Insert ?List
  press ?Change
window "Record Will Be Changed"
  expect ?$P:SiteID disabled
  expect ?$P:DueDate disabled
  expect ?$P:Amount disabled
  set ?$P:Remarks "Paid early"
  press ?OK
window $LIST
  expect ?Insert disabled
  expect ?Delete disabled
  press ?Close
)"),
           f.list);
      EXPECT_EQ(Schedule(f), "1|2026-04-09|400|Paid early");
    });
    // Takes back either case, so that the next one starts with approver 9 still to approve.
    Sql("delete from DBA.RPTrHdrApproval where ApproverNo = 1");
    Sql("update DBA.RPTrHdrApproval set Approved = 0");
  }
}

TEST_P(PaymentScheduleTest, AnInstalmentThatAnAllocationPaysIsNeitherChangedNorDeleted) {
  // Points at instalment 1 of JKT 7 through SchSiteID, SchSys and SchNo_. It is written once,
  // outside the loop, because ForEachFamily leaves allocations alone and both families must meet
  // the same one.
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
      "SchSys, SchNo_, Amount) values ('JKT', 0, 0, 1, 'PY-001', 'JKT', 7, 1, 400)");
  ForEachFamily([this](const Family& f) {
    AddInstalment(f, 1, "2026-04-09", "400", "Paid");
    AddInstalment(f, 2, "2026-05-09", "600", "Open");
    if (f.allocated) {
      // The lock follows the selected row: Change goes off on instalment 1 and comes back on 2.
      // Delete can still be pressed on the paid instalment and is answered with a warning instead
      // of the usual question.
      Play(Script(f, R"(window $LIST
  expect ?Change disabled
  choose ?List 2
  expect ?Change enabled
  choose ?List 1
  expect ?Change disabled
  press ?Delete
  message "Warning" "Cannot delete Schedule record"
  expect ?List rows 2
  press ?Close
)"),
           f.list);
      EXPECT_EQ(Schedule(f), "1|2026-04-09|400|Paid;2|2026-05-09|600|Open");
    } else {
      // Allocations name the invoices' instalments only.
      Play(Script(f, R"(window $LIST
  expect ?Change enabled
  press ?Delete
  message "Confirm Delete" "Are you sure you want to delete this record?" -> Yes
  expect ?List rows 1
  press ?Close
)"),
           f.list);
      EXPECT_EQ(Schedule(f), "2|2026-05-09|600|Open");
    }
  });
}

TEST_P(PaymentScheduleTest, TheLoginsRightsDecideTheUpdateButtons) {
  ActAs("CLERK", 0);
  ForEachFamily([this](const Family& f) {
    Grant(f.rightsKey, "CLERK", 1 | 4);  // Access and Change
    AddInstalment(f, 1, "2026-04-09", "400");
    // Insert and Delete are not granted, so their keys must do nothing either. The row count and
    // the stored schedule show that neither got through.
    Play(Script(f, R"(window $LIST
  expect ?Insert disabled
  expect ?Change enabled
  expect ?Delete disabled
  key Insert ?List
  key Delete ?List
  expect ?List rows 1
  press ?Close
)"),
         f.list);
    EXPECT_EQ(Schedule(f), "1|2026-04-09|400|");
  });
}

TEST_P(PaymentScheduleTest, ADebitAdjustmentShowsAsTheNewPaymentScheduleWithoutItsNumber) {
  // The caption is written out in this script, because the window is opened through the invoices'
  // procedure yet must present itself as the other family's. With no instalments the total is
  // 0.00, below the net of 300, so Insert is offered.
  AddDocument("JKT", 9, "DN-001", "300", 32);
  Play(R"(window "New Payment Schedule"
  expect ?RPT:TrNo hidden
  expect ?List rows 0
  expect ?LOC:Total "0.00"
  expect ?Insert enabled
  press ?Close
)",
       &torva::TAPPMTSCH, 9);
}

TORVA_FOR_EACH_ENGINE(PaymentScheduleTest);

}  // namespace

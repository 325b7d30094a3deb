// The guards of documents and approval rows, whatever path writes: the file manager (a
// window's store), the pass-through (the module's SQL text) and a routine. A posted
// document keeps its number and amounts, a closed period keeps its documents and
// approvals, a stale buffer written back cannot undo a posting or approve a document, a
// deleted document takes its rows with it, a system type's document is posted as soon as
// it is approved, and without journals a change of Posted books the supplier's balance.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

// Parse's result is dereferenced without a check, so only well-formed decimal text may be passed.
// Amounts are given as text so that they stay exact instead of going through a double.
Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

// The tests share three small documents and a few readers. Every write goes through the path under
// test, while results are read back from the tables with plain SQL, because a file buffer may
// still hold what was refused.
class DocumentGuardsTest : public LedgerTest {
 protected:
  // The net amount includes the tax: 111 with 11 of VAT posts 100 to the expense account, 11 to
  // the tax account and 111 to the supplier's. With no type given it is an ordinary document,
  // which stays unposted until a test posts it.
  TestDocument Invoice(long long sys, const std::string& trNo, const std::string& type = "") {
    return {.sys = sys, .trNo = trNo, .kind = 1, .type = type, .net = D("111"), .tax = D("11"),
            .lines = {{"ITEM1", D("111"), D("11"), false, {{"VAT", D("11")}}}}};
  }
  // A system type's invoice of a supplier whose G/L group has no accounts: it cannot be
  // posted.
  TestDocument BareSystemInvoice(long long sys, const std::string& trNo) {
    // It differs from a postable system invoice only in its supplier, so a refusal can be put down
    // to the missing account. Without tax the whole 111 belongs to the one line.
    return {.sys = sys, .trNo = trNo, .kind = 1, .type = "SYS", .supplier = "BARE",
            .net = D("111"), .lines = {{"ITEM1", D("111")}}};
  }
  // The header as a window holds it: read into the RPTransHdr buffer by its key.
  classlib::FileManager& Header(long long sys) {
    // The file and its buffer are shared, so a later call for another document overwrites what
    // RPT() holds. Write or drop pending changes first.
    classlib::FileManager& file = classlib::FileManager::ForFile("RPTRANSHDR");
    // Both key fields must be set before the Fetch, which looks the record up by what the buffer
    // holds.
    quarn::RPT().SiteID = "S1";
    quarn::RPT().Sys = static_cast<core::LONG>(sys);
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // and the test runs on.
    EXPECT_EQ(file.Fetch("RPT:PK"), classlib::kNoError);
    return file;
  }
  // A document with one approver who has not approved yet, then given its final number.
  void AddWithApprover(const TestDocument& document, const std::string& number) {
    // The order of the three steps matters. A system document without approval rows is posted as
    // soon as it has its final number, so the approver must be in place before the number changes.
    Add(document);
    ASSERT_TRUE(Insert(*db_, "RPTrHdrApproval",
                       {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(document.sys)},
                        {"ApproverNo", SqlValue::Integer(1)}, {"ApproverID", SqlValue::Text("ANNA")}}));
    // Only now is the number final. From here the missing approval alone holds a system document
    // back, and ticking it is what posts the document.
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {Sys} = ?",
                        {SqlValue::Text(number), SqlValue::Integer(document.sys)}));
  }
  // A placeholder can stand for a value but not for a table, so the name is joined into the text
  // and must come from a literal in the test.
  long long Count(const std::string& table, long long sys) {
    return Value(*db_, "SELECT count(*) FROM {" + table + "} WHERE {SiteID} = 'S1' AND {Sys} = ?",
                 {SqlValue::Integer(sys)})
        .AsInteger();
  }
  // Reads period 2, where the documents of these tests lie unless a test moves them. It expects a
  // balance row to exist; a test that expects none counts the rows instead.
  Decimal Purchases(const std::string& supplier = "SUP1") {
    return Value(*db_, "SELECT {Purchase} FROM {APBalance} WHERE {SuppID} = ? AND {PeriodID} = 2",
                 {SqlValue::Text(supplier)})
        .AsDecimal();
  }
};

// Each of the three write paths tries to change the posted document in turn, and the tables are
// checked once at the end, so a single change slipping through any of them shows.
TEST_P(DocumentGuardsTest, APostedDocumentKeepsItsNumberAndAmountsWhateverWrites) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  ASSERT_TRUE(Post(1));
  // The file manager and the pass-through must give this same text, which shows that the rule does
  // not depend on the path taken.
  const std::string refused = "Document PI-1 is posted: its number, amounts and accounts stay as "
                              "they are until it is unposted";

  // Read after the posting, so the buffer is current and the changed amount is the only reason for
  // a refusal.
  classlib::FileManager& file = Header(1);
  quarn::RPT().NetAmt = D("999");
  // The window sees a general file system error as the code; the reason is found in
  // ErrorMessage().
  EXPECT_EQ(file.TryUpdate(), classlib::kFileSystemError);
  EXPECT_EQ(file.ErrorMessage(), refused);

  server::Status passed = server::PassThrough::Execute(
      "update DBA.RPTransHdr set TrNo = 'PI-2' where SiteID = 'S1' and Sys = 1");
  EXPECT_FALSE(passed);
  EXPECT_EQ(passed.Message(), refused);

  // The routine answers with a message of its own that starts with its name, not with the text the
  // table's guard gives for a direct update.
  server::Status renumbered =
      server::PassThrough::Execute("NoResultCall DBA.RPChangeTRNo('PI-1','PI-2',1,'CLERK')");
  EXPECT_FALSE(renumbered);
  EXPECT_EQ(renumbered.Message(),
            "RPChangeTRNo: document PI-1 is posted; it keeps its number until it is unposted");

  // Number and amount are read from the table, since the buffer was given 999 and proves nothing
  // about what was stored.
  EXPECT_EQ(Value(*db_, "SELECT {TrNo} FROM {RPTransHdr} WHERE {Sys} = 1").AsText(), "PI-1");
  EXPECT_EQ(Value(*db_, "SELECT {NetAmt} FROM {RPTransHdr} WHERE {Sys} = 1").AsDecimal(), D("111"));
  // What posting does not depend on may change.
  EXPECT_TRUE(server::PassThrough::Execute(
      "update DBA.RPTransHdr set Printed = 1, Changed_by = 'ANNA' where SiteID = 'S1' and Sys = 1"));
}

// Writing back an old buffer is not an error: the write succeeds and the typed fields are kept,
// but Posted and Approved stay as the table has them. Users thus lose no input because someone
// else posted in between.
TEST_P(DocumentGuardsTest, AStaleBufferWrittenBackCannotUndoAPostingOrApprove) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  // The buffer now holds Posted as 0. The posting below sets it to 1 in the table only, so the
  // later write carries an outdated 0.
  classlib::FileManager& file = Header(1);  // read before the posting
  ASSERT_TRUE(Post(1));
  quarn::RPT().Note = "typed meanwhile";
  // The write must succeed, not be refused: number and amounts are unchanged, and the note is a
  // field that a posted document may still change.
  ASSERT_EQ(file.TryUpdate(), classlib::kNoError) << file.ErrorMessage();
  // Had the stale 0 been stored, the document would count as unposted while its journal still
  // existed.
  EXPECT_EQ(Posted(1), 1);
  EXPECT_EQ(Value(*db_, "SELECT {Note} FROM {RPTransHdr} WHERE {Sys} = 1").AsText(),
            "typed meanwhile");

  Add(Invoice(2, ":S1-2"));
  classlib::FileManager& second = Header(2);
  // Here the buffer is current and the window sets the flag itself. The write reports no error,
  // yet the flag is not stored.
  quarn::RPT().Approved = 1;
  ASSERT_EQ(second.TryUpdate(), classlib::kNoError);
  EXPECT_EQ(Value(*db_, "SELECT {Approved} FROM {RPTransHdr} WHERE {Sys} = 2").AsInteger(), 0);
}

// Closing a period freezes what counts in the books, for unposted documents too. The test goes
// through a header change, an approval, a deletion and an addition, each with its own refusal
// text, and one harmless change that must pass.
TEST_P(DocumentGuardsTest, AClosedPeriodKeepsItsDocumentsAndTheirApprovals) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  // The approver's row is there before the period is closed, so that there is something to tick
  // afterwards and something the refused deletion could have removed.
  ASSERT_TRUE(Insert(*db_, "RPTrHdrApproval",
                     {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                      {"ApproverNo", SqlValue::Integer(1)}, {"ApproverID", SqlValue::Text("ANNA")},
                      {"Approved", SqlValue::Integer(0)}, {"GroupNo", SqlValue::Integer(0)}}));
  // The period is closed only after the document is in it, because adding one to a closed period
  // is refused, as the end of this test shows.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2"));

  classlib::FileManager& file = Header(1);
  // The void mark is frozen along with the amounts, although setting it changes no amount.
  quarn::RPT().Void_ = 1;
  EXPECT_EQ(file.TryUpdate(), classlib::kFileSystemError);
  EXPECT_EQ(file.ErrorMessage(), "Document PI-1 lies in the closed period 2: its number, amounts, "
                                 "posting and void mark stay as they are");
  // The refused value is still in the buffer. Without this reset the note would be sent together
  // with the void mark and be refused as well.
  quarn::RPT().Void_ = 0;
  quarn::RPT().Note = "a remark";
  EXPECT_EQ(file.TryUpdate(), classlib::kNoError) << file.ErrorMessage();

  // Only the approval row is touched here, so its guard has to look up the document and that
  // document's period.
  server::Status ticked = server::PassThrough::Execute(
      "update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'S1' and Sys = 1");
  EXPECT_FALSE(ticked);
  EXPECT_EQ(ticked.Message(), "The period of document PI-1 is closed: its approvals stay as they are");

  server::Status deleted =
      server::PassThrough::Execute("delete from DBA.RPTransHdr where SiteID = 'S1' and Sys = 1");
  EXPECT_FALSE(deleted);
  EXPECT_EQ(deleted.Message(), "Document PI-1 lies in the closed period 2 and cannot be deleted");

  // AddDocument is called directly because the test needs the status of the refused insert.
  server::Status added = AddDocument(*db_, Invoice(2, "PI-2"));
  EXPECT_FALSE(added);
  EXPECT_EQ(added.Message(), "Period 2 is closed: no document is added to it");
  // The refused deletion must also leave the approver's row, not remove the dependent rows and
  // then keep the header.
  EXPECT_EQ(Count("RPTrHdrApproval", 1), 1);
}

// Rows are put in the dependent tables first, then the document is deleted through the file
// manager. Two further documents show the refusals, one for allocations and one for posting, and
// that a refusal leaves the lines alone.
TEST_P(DocumentGuardsTest, ADeletedDocumentTakesItsRowsWithItButAPostedOneStays) {
  if (!Ready()) return;
  Add(Invoice(1, ":S1-1"));
  ASSERT_TRUE(Insert(*db_, "RPTrHdrApproval",
                     {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                      {"ApproverNo", SqlValue::Integer(1)}, {"ApproverID", SqlValue::Text("ANNA")}}));
  ASSERT_TRUE(server::PassThrough::Execute(
      "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1',1,'PI   ',111)"));
  // Its own instalments, and those of the couple credit adjustment it asks for.
  for (const char* table : {"RPPmtSch", "RPPmtSchTemp"}) {
    ASSERT_TRUE(Insert(*db_, table,
                       {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                        {"No_", SqlValue::Integer(1)}, {"Amount", SqlValue::Number(D("111"))}}));
  }
  // Remarks carry a module code in App, so these rows belong to the document only because App is
  // RP.
  for (const char* table : {"PXAdditionalRemarks", "PXAdditionalRemarksDetail"}) {
    ASSERT_TRUE(Insert(*db_, table,
                       {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                        {"App", SqlValue::Text("RP")}, {"Number", SqlValue::Integer(1)}}));
  }
  // Another module's remark on a document of the same site and Sys stays.
  ASSERT_TRUE(Insert(*db_, "PXAdditionalRemarks",
                     {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                      {"App", SqlValue::Text("AR")}, {"Number", SqlValue::Integer(1)}}));
  // Its own allocation to another document's instalment goes with it.
  Add(Invoice(3, "PI-3"));
  // An allocation names its paying document by number and the instalment by site, Sys and
  // instalment number. Both calls in this test produce No_ 30 (3 * 10); the first row is gone by
  // the time the second is added.
  auto allocate = [&](const std::string& payer, long long instalmentOf) {
    return Insert(*db_, "RPPmtAllocation",
                  {{"SiteID", SqlValue::Text("S1")}, {"No_", SqlValue::Integer(instalmentOf * 10)},
                   {"TrNo", SqlValue::Text(payer)}, {"SchSiteID", SqlValue::Text("S1")},
                   {"SchSys", SqlValue::Integer(instalmentOf)}, {"SchNo_", SqlValue::Integer(1)},
                   {"Amount", SqlValue::Number(D("10"))}});
  };
  // The row's Sys column points at document 3, so the deletion of document 1 has to find it by the
  // number :S1-1.
  ASSERT_TRUE(allocate(":S1-1", 3));
  ASSERT_EQ(Header(1).TryDelete(), classlib::kNoError);
  // PXAdditionalRemarks is left out of this list because the other module's row has the same site
  // and Sys and would be counted.
  for (const char* table : {"RPTrHdrApproval", "RPTrHdrApprovalKey", "RPTransDtl", "RPTransTaxDtl",
                            "RPPmtSch", "RPPmtSchTemp", "PXAdditionalRemarksDetail"})
    EXPECT_EQ(Count(table, 1), 0) << table;
  // The table must hold one row by now, the AR one; the document's own RP remark went with it.
  EXPECT_EQ(Value(*db_, "SELECT {App} FROM {PXAdditionalRemarks}").AsText(), "AR");
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPPmtAllocation}").AsInteger(), 0);

  // A document others are allocated to stays.
  ASSERT_TRUE(allocate("PY-9", 3));
  classlib::FileManager& allocated = Header(3);
  EXPECT_EQ(allocated.TryDelete(), classlib::kFileSystemError);
  EXPECT_EQ(allocated.ErrorMessage(),
            "Document PI-3 has allocations of other documents and cannot be deleted");
  // Its line is still there, so the refusal came with nothing of the document removed.
  EXPECT_EQ(Count("RPTransDtl", 3), 1);

  // This document has neither approvals nor allocations, so posting is the only reason left to
  // refuse its deletion.
  Add(Invoice(2, "PI-2"));
  ASSERT_TRUE(Post(2));
  classlib::FileManager& posted = Header(2);
  EXPECT_EQ(posted.TryDelete(), classlib::kFileSystemError);
  EXPECT_EQ(posted.ErrorMessage(), "Document PI-2 is posted and cannot be deleted");
  EXPECT_EQ(Count("RPTransDtl", 2), 1);
}

// Allocations refer to their paying document by number, not by Sys. When the number changes they
// must follow, or they would point at a document that no longer exists under it.
TEST_P(DocumentGuardsTest, ANewNumberIsCarriedToTheDocumentsOwnAllocations) {
  if (!Ready()) return;
  Add(Invoice(1, ":S1-1"));
  // Both rows have the same TrNo and differ in site and No_. The instalment's Sys 9 belongs to no
  // document here, as only the paying side matters.
  auto allocation = [&](const std::string& site, long long no) {
    return Insert(*db_, "RPPmtAllocation",
                  {{"SiteID", SqlValue::Text(site)}, {"No_", SqlValue::Integer(no)},
                   {"TrNo", SqlValue::Text(":S1-1")}, {"SchSiteID", SqlValue::Text("S1")},
                   {"SchSys", SqlValue::Integer(9)}, {"SchNo_", SqlValue::Integer(1)},
                   {"Amount", SqlValue::Number(D("10"))}});
  };
  ASSERT_TRUE(allocation("S1", 1));
  // A document of another site that happens to carry the same temporary number.
  ASSERT_TRUE(allocation("S2", 2));
  // The temporary number becomes final by a plain update of the header, without the routine, and
  // the allocation must follow all the same.
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = 'PI-1' WHERE {Sys} = 1"));
  EXPECT_EQ(Value(*db_, "SELECT {TrNo} FROM {RPPmtAllocation} WHERE {SiteID} = 'S1'").AsText(),
            "PI-1");
  // Temporary numbers are not unique across sites, so the match has to include the site.
  EXPECT_EQ(Value(*db_, "SELECT {TrNo} FROM {RPPmtAllocation} WHERE {SiteID} = 'S2'").AsText(),
            ":S1-1");
  // The document is not posted, so the routine accepts the change, and the allocation follows a
  // second time, from PI-1 to PI-7.
  ASSERT_TRUE(
      server::PassThrough::Execute("NoResultCall DBA.RPChangeTRNo('PI-1','PI-7',1,'CLERK')"));
  EXPECT_EQ(Value(*db_, "SELECT {TrNo} FROM {RPPmtAllocation} WHERE {SiteID} = 'S1'").AsText(),
            "PI-7");
}

// Two events can complete the approval of a system document: receiving its final number when
// nobody has to approve, or the last tick when somebody does. Both are tried, and no test code
// calls Post.
TEST_P(DocumentGuardsTest, ASystemDocumentIsPostedAsSoonAsItIsApproved) {
  if (!Ready()) return;
  // Without approval rows: at its final number.
  Add(Invoice(1, ":S1-1", "SYS"));
  // The number with the leading colon is still temporary, which holds the posting back.
  EXPECT_EQ(Posted(1), 0);
  classlib::FileManager& file = Header(1);
  // The buffer says Posted 0 when it is written; the posting follows from the new number within
  // this same update.
  quarn::RPT().TrNo = "SYS-1";
  ASSERT_EQ(file.TryUpdate(), classlib::kNoError) << file.ErrorMessage();
  EXPECT_EQ(Posted(1), 1);
  // The journal goes into the system batch, which tells it from one that a user posts.
  EXPECT_EQ(Value(*db_, "SELECT {BatchID} FROM {GLTRHdr} WHERE {JournalNo} = 'SYS-1'").AsText(),
            kSystemBatch);
  // The second home amounts come from dividing by 16062.3456 and rounding to four places: 111
  // gives 0.0069, 100 gives 0.0062 and 11 gives 0.0007. They balance, so no remainder line
  // appears.
  EXPECT_EQ(JournalLines("SYS-1"), "AP|9002|-111.0000|-111.0000|-0.0069;"
                                   "EXP|9012|100.0000|100.0000|0.0062;"
                                   "TAX|9009|11.0000|11.0000|0.0007");

  // With approval rows: when the last approver ticks.
  AddWithApprover(Invoice(2, ":S1-2", "SYS"), "SYS-2");
  // The number is final already, so only the open approval keeps the document unposted.
  EXPECT_EQ(Posted(2), 0);
  ASSERT_TRUE(server::PassThrough::Execute(
      "update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'S1' and Sys = 2"));
  EXPECT_EQ(Posted(2), 1);
}

// Approval and posting of a system document succeed or fail together. A tick that stayed while the
// posting failed would leave an approved document that nothing posts.
TEST_P(DocumentGuardsTest, AnApprovalThatCannotPostItsSystemDocumentIsRefused) {
  if (!Ready()) return;
  // Giving the number works even though the document cannot be posted, because posting is not
  // tried before the approval.
  AddWithApprover(BareSystemInvoice(2, ":S1-2"), "SYS-2");
  server::Status ticked = server::PassThrough::Execute(
      "update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'S1' and Sys = 2");
  EXPECT_FALSE(ticked);
  // The message names the document and then gives posting's own reason, so the approver learns
  // what to set up.
  EXPECT_EQ(ticked.Message(), "The system document SYS-2 is approved but cannot be posted: AP "
                              "account of G/L group NONE for entity E1 is not set");
  // The tick itself is undone, so it can be repeated once the account is set.
  EXPECT_EQ(Value(*db_, "SELECT {Approved} FROM {RPTrHdrApproval} WHERE {Sys} = 2").AsInteger(), 0);
  EXPECT_EQ(Posted(2), 0);
}

// The system documents one statement approves are posted together, each as it would be
// alone; one that cannot be posted refuses the statement and posts none of them.
TEST_P(DocumentGuardsTest, SystemDocumentsApprovedTogetherArePostedEachAsAlone) {
  if (!Ready()) return;
  // Each document has its own approver row, so the single update below completes two approvals at
  // once.
  AddWithApprover(Invoice(2, ":S1-2", "SYS"), "SYS-2");
  AddWithApprover(Invoice(3, ":S1-3", "SYS"), "SYS-3");
  ASSERT_TRUE(server::PassThrough::Execute(
      "update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'S1' and Sys in (2, 3)"));
  for (long long sys : {2, 3}) EXPECT_EQ(Posted(sys), 1) << sys;
  for (const char* number : {"SYS-2", "SYS-3"}) {
    EXPECT_EQ(JournalLines(number), "AP|9002|-111.0000|-111.0000|-0.0069;"
                                    "EXP|9012|100.0000|100.0000|0.0062;"
                                    "TAX|9009|11.0000|11.0000|0.0007")
        << number;
  }
  // Both invoices of 111 are booked for the same supplier and period. A total of 111 would mean
  // that one posting had overwritten the other.
  EXPECT_EQ(Purchases(), D("222"));

  // A refusal of any of them, also one that only their order gives (the second carrying
  // the first's number finds its journal), is posting's own and posts none of them.
  struct Refused {
    // The first document could be posted on its own in both cases, so its staying unposted shows
    // that the whole statement was refused.
    TestDocument first, second;
    std::string secondNumber, message;
  };
  // In the second case document 6 is numbered SYS-6 and so is document 7. Each could be posted
  // alone; only after the first has written journal SYS-6 does the second fail.
  const Refused cases[] = {
      {Invoice(4, ":S1-4", "SYS"), BareSystemInvoice(5, ":S1-5"), "SYS-5",
       "The system document SYS-5 is approved but cannot be posted: AP account of G/L group "
       "NONE for entity E1 is not set"},
      {Invoice(6, ":S1-6", "SYS"), Invoice(7, ":S1-7", "SYS"), "SYS-6",
       "The system document SYS-6 is approved but cannot be posted: Journal number already "
       "exists in GL."},
  };
  // The cases share one database and leave their unposted documents behind, so each uses Sys
  // values of its own.
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.message);
    AddWithApprover(c.first, "SYS-" + std::to_string(c.first.sys));
    AddWithApprover(c.second, c.secondNumber);
    server::Status ticked = server::PassThrough::Execute(
        "update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'S1' and Sys in (" +
        std::to_string(c.first.sys) + ", " + std::to_string(c.second.sys) + ")");
    EXPECT_FALSE(ticked);
    EXPECT_EQ(ticked.Message(), c.message);
    for (long long sys : {c.first.sys, c.second.sys}) EXPECT_EQ(Posted(sys), 0) << sys;
    // The two journals are SYS-2 and SYS-3 from above. A third would be left over from the first
    // document of a refused pair.
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr}").AsInteger(), 2);
    // The first document's 111 must not stay in the balance either; 333 would show a partly undone
    // posting.
    EXPECT_EQ(Purchases(), D("222"));
  }
}

// With this setting Posted alone decides the balance, whoever changes it. The expected purchases
// run 111, 222, and after both are taken back there is no balance row.
TEST_P(DocumentGuardsTest, WithoutJournalsAChangeOfPostedBooksTheSuppliersBalance) {
  if (!Ready()) return;
  // The setting must be in place before the first change of Posted, as it decides whether a
  // journal is written.
  ASSERT_TRUE(Insert(*db_, "PXConfig",
                     {{"Name", SqlValue::Text("QEV_AP_PostWithoutJurnal")},
                      {"Scope1", SqlValue::Text("G")}, {"Scope2", SqlValue::Text("G")},
                      {"Value", SqlValue::Text("1")}}));
  Add(Invoice(1, "PI-1"));
  Add(Invoice(2, "PI-2"));
  // A list flips Posted itself.
  classlib::FileManager& file = Header(1);
  // Unlike the stale buffer of the earlier test, this write changes Posted on purpose, and without
  // journals it is accepted and booked.
  quarn::RPT().Posted = 1;
  ASSERT_EQ(file.TryUpdate(), classlib::kNoError) << file.ErrorMessage();
  EXPECT_EQ(Purchases(), D("111"));
  // The routine posts without a journal.
  ASSERT_TRUE(Post(2));
  EXPECT_EQ(Posted(2), 1);
  EXPECT_EQ(Purchases(), D("222"));
  // Both postings moved the balance, yet neither wrote a journal.
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr}").AsInteger(), 0);
  ASSERT_TRUE(Unpost(2));
  // The shared buffer still holds document 1 with Posted 1, as posting and unposting document 2
  // did not read it again.
  quarn::RPT().Posted = 0;
  ASSERT_EQ(file.TryUpdate(), classlib::kNoError) << file.ErrorMessage();
  // Rows are counted because the balance row is removed when nothing is left in it, not kept with
  // zeros.
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {APBalance}").AsInteger(), 0);
}

// The guard covers the line and tax tables themselves, since their rows can be written without
// touching the header. Unposting lifts it again.
TEST_P(DocumentGuardsTest, APostedDocumentsLinesStayAsTheyAre) {
  if (!Ready()) return;
  Add(Invoice(1, "PI-1"));
  ASSERT_TRUE(Post(1));
  server::Status changed = server::PassThrough::Execute(
      "update DBA.RPTransDtl set NetAmt = 1 where SiteID = 'S1' and Sys = 1");
  EXPECT_FALSE(changed);
  EXPECT_EQ(changed.Message(), "Document PI-1 is posted: its lines stay as they are until it is unposted");
  // Adding a row is a change as well, and this one goes through the connection directly instead of
  // the pass-through.
  server::Status added = Insert(*db_, "RPTransTaxDtl",
                                {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                                 {"LineNo", SqlValue::Integer(1)}, {"TypeID", SqlValue::Text("LUX")}});
  EXPECT_FALSE(added);
  ASSERT_TRUE(Unpost(1));
  // The same table accepts a change right after the unposting, so the refusal hung on the posting
  // alone.
  EXPECT_TRUE(server::PassThrough::Execute(
      "update DBA.RPTransDtl set Remarks = 'unposted' where SiteID = 'S1' and Sys = 1"));
}

// A line write that meets both refusals names the posting; a line moved between two
// documents is refused for the one it leaves before the one it joins.
TEST_P(DocumentGuardsTest, ALineWriteIsRefusedForTheFirstReasonOfEachDocumentItTouches) {
  if (!Ready()) return;
  // Posted and, further down, in a closed period: this document meets both refusals, and the
  // posting is the one to be named.
  Add(Invoice(1, "PI-1"));
  ASSERT_TRUE(Post(1));
  TestDocument closed = Invoice(2, "PI-2");
  TestDocument open = Invoice(3, "PI-3");
  // Period 3 stays open, so this document has no reason of its own to refuse a line.
  open.period = 3;
  Add(closed);
  Add(open);
  // Closing comes after the posting and the adding, since a closed period takes no new document.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2"));
  const std::string posted = "Document PI-1 is posted: its lines stay as they are until it is unposted";
  const std::string closedPeriod = "Document PI-2 lies in a closed period: its lines stay as they are";
  struct Case {
    // The last three statements move a line. From 1 to 3 the posted document it leaves is named;
    // from 3 to 2 the one it leaves is free, so the closed one it joins is named; from 2 to 1 both
    // would refuse and the one it leaves wins. Line number 9 is unused, so no duplicate key gets
    // in the way.
    const char* sql;
    std::string refusal;
  } cases[] = {
      {"insert into DBA.RPTransDtl (SiteID, Sys, LineNo) values ('S1', 1, 9)", posted},
      {"insert into DBA.RPTransTaxDtl (SiteID, Sys, LineNo, TypeID) values ('S1', 2, 9, 'LUX')",
       closedPeriod},
      {"delete from DBA.RPTransDtl where SiteID = 'S1' and Sys = 2", closedPeriod},
      {"update DBA.RPTransDtl set Sys = 3, LineNo = 9 where SiteID = 'S1' and Sys = 1", posted},
      {"update DBA.RPTransDtl set Sys = 2, LineNo = 9 where SiteID = 'S1' and Sys = 3", closedPeriod},
      {"update DBA.RPTransDtl set Sys = 1, LineNo = 9 where SiteID = 'S1' and Sys = 2", closedPeriod},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    server::Status refused = server::PassThrough::Execute(c.sql);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Message(), c.refusal);
  }
  // Each document began with one line, so three in all shows that no statement inserted or deleted
  // one.
  EXPECT_EQ(Count("RPTransDtl", 1) + Count("RPTransDtl", 2) + Count("RPTransDtl", 3), 3);
  // A line of the open, unposted document can still be changed, so the guard does not refuse every
  // line write.
  EXPECT_TRUE(server::PassThrough::Execute(
      "update DBA.RPTransDtl set Remarks = 'open' where SiteID = 'S1' and Sys = 3"));
}

// Tests written with TEST_P do not run until their suite is instantiated, so this line must stay.
TORVA_FOR_EACH_ENGINE(DocumentGuardsTest);

}  // namespace
}  // namespace ledgertest

// The ledger's rules on random books, on each engine, 1,000 cases each (more when
// TORVA_PROPERTY_CASES asks):
// - posting random documents of every kind, one by one or in a batch run, leaves every
//   journal balanced in both home currencies and the document currency, on accounts of
//   its entity; Posted is 1 exactly when the document's journal exists; each supplier's
//   balance is what the payables lines of its journals say; and unposting them all leaves
//   every table as it was but the reprocessing marks and the audit columns;
// - Approved equals the value derived from the approval rows after random ticks, stale
//   writes of the header, rebuilds, numbering and voiding, and a rebuild that changes
//   nothing keeps the ticks;
// - nothing of a closed period changes, whatever tries to change it.
// Each case works in a transaction of its own that is rolled back afterwards.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/records/RP.h"
#include "tests/server/ledger/LedgerTest.h"
#include "tests/server/ledger/RandomBooks.h"
#include "tests/support/Property.h"

namespace ledgertest {

namespace {

using server::SqlValue;

constexpr int kCases = 1000;

// The rows of the tables, each as text in a fixed order, without the columns that may
// differ (audit columns, reprocessing marks).
std::string Snapshot(server::Connection& db, const std::vector<std::string>& tables,
                     const std::set<std::string>& skipped) {
  std::string text;
  for (const std::string& table : tables) {
    // The false condition fetches no rows but still yields the column names, so a column added to
    // a table is compared without a change here.
    auto columns = db.QueryOnce("SELECT * FROM " + db.QuoteIdentifier(table) + " WHERE 1 = 0");
    if (!columns) return "error: " + columns.Error();
    std::string list;
    for (const std::string& column : columns->columns) {
      // The look-up is made in lower case, so names in the skipped set must be written in lower
      // case too.
      if (skipped.count(core::Lower(column))) continue;
      list += (list.empty() ? "" : ", ") + db.QuoteIdentifier(column);
    }
    std::string order;
    // Commas plus one give the number of chosen columns: three columns hold two commas and order
    // by "1, 2, 3". Sorting by all of them makes the text independent of the order in which the
    // engine returns rows. A column name must not hold a comma itself.
    for (size_t i = 1; i <= static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1; ++i)
      order += (order.empty() ? "" : ", ") + std::to_string(i);
    text += table + ":" + testsupport::RowsText(db.QueryOnce(
                              "SELECT " + list + " FROM " + db.QuoteIdentifier(table) +
                              " ORDER BY " + order)) +
            "\n";
  }
  return text;
}

// A table missing from this list is not compared after unposting, so a table that posting starts
// to write belongs here.
const std::vector<std::string> kBookTables = {
    "RPTransHdr", "RPTransDtl", "RPTransTaxDtl", "RPTRCCDtl", "RPTrHdrApproval",
    "RPTrHdrApprovalKey", "GLTRHdr", "GLTRDtl", "GLTRDtlCC", "APBalance", "PXCalculateUFXLog",
    "TorvaFollowUp"};
// Skipped in whichever of the tables they occur, and spelled in lower case for Snapshot's look-up.
const std::set<std::string> kAuditColumns = {"changed_by", "createdat", "builtat", "reprocess_"};

// The fixture of the three properties. What SetUp writes lies outside the cases' own transactions,
// so it is still there when a case has been rolled back and the next one starts.
class LedgerPropertyTest : public LedgerTest {
 protected:
  // Returning early does not skip the test body, which is why each test asks Ready() again.
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    // The log rows exist before a snapshot is taken, so a mark set by posting shows up in
    // Reprocess_ alone, which Snapshot leaves out. A row added during posting would count as a
    // difference.
    for (int period = 1; period <= 4; ++period) {
      ASSERT_TRUE(Insert(*db_, "PXCalculateUFXLog",
                         {{"AppID", SqlValue::Text("AP")}, {"PeriodID", SqlValue::Integer(period)},
                          {"EntityID", SqlValue::Text(kEntity)}, {"Reprocess_", SqlValue::Integer(0)}}));
    }
  }

  long long Count(const std::string& sql) { return Value(*db_, sql).AsInteger(); }

  // The invariants of the books after postings.
  void CheckBooks() {
    auto sums = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT {JournalNo}, sum({Amount}), sum({Amount1}), sum({Amount2}) FROM {GLTRDtl} "
              "GROUP BY {JournalNo}"));
    RC_ASSERT(sums.Ok());
    // The three sums are the document currency and the two home currencies. The comparison is
    // exact, so a rounding rest of 0.01 in one of them fails the case.
    for (const server::SqlRow& row : sums->rows) {
      RC_ASSERT(row[1].AsDecimal().IsZero());
      RC_ASSERT(row[2].AsDecimal().IsZero());
      RC_ASSERT(row[3].AsDecimal().IsZero());
    }
    // The left join keeps lines whose account is not in GLCOA; their entity is null, which the
    // first condition counts. An inner join would let such lines drop out unseen.
    RC_ASSERT(Count("SELECT count(*) FROM {GLTRDtl} l JOIN {GLTRHdr} h ON h.{JournalNo} = "
                    "l.{JournalNo} LEFT JOIN {GLCOA} a ON a.{COAID} = l.{COAID} "
                    "WHERE a.{EntityID} IS NULL OR a.{EntityID} <> h.{EntityID}") == 0);
    // One count covers both directions: Posted set without a journal, and a journal whose document
    // is not marked. Site, Sys and kind must all match.
    RC_ASSERT(Count("SELECT count(*) FROM {RPTransHdr} d WHERE d.{Posted} <> CASE WHEN EXISTS "
                    "(SELECT 1 FROM {GLTRHdr} j WHERE j.{SourceSiteID} = d.{SiteID} AND "
                    "j.{SourceSys} = d.{Sys} AND j.{SourceKind} = d.{TransCode}) THEN 1 ELSE 0 END") == 0);
    // A journal carries the number of the document it came from.
    RC_ASSERT(Count("SELECT count(*) FROM {GLTRHdr} j JOIN {RPTransHdr} d ON j.{SourceSiteID} = "
                    "d.{SiteID} AND j.{SourceSys} = d.{Sys} WHERE j.{JournalNo} <> d.{TrNo}") == 0);
    // Each supplier's balance is what the payables lines of its journals say.
    std::map<std::string, Decimal> payable;
    auto lines = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT l.{SuppID}, h.{PeriodID}, l.{Amount1} FROM {GLTRDtl} l JOIN {GLTRHdr} h ON "
              "h.{JournalNo} = l.{JournalNo} WHERE l.{Role} = 'AP'"));
    RC_ASSERT(lines.Ok());
    // Payables lines are negative for an invoice, so they are subtracted: a line of -100 gives
    // +100 owed. The key is supplier and period, as "SUP1/2", with the supplier trimmed so that
    // column padding cannot split it.
    for (const server::SqlRow& row : lines->rows)
      payable[std::string(core::Trim(row[0].AsText())) + "/" + row[1].AsText()] -= row[2].AsDecimal();
    auto balances = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT {SuppID}, {PeriodID}, {Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, "
              "{CR_Adjust} FROM {APBalance}"));
    RC_ASSERT(balances.Ok());
    std::map<std::string, Decimal> booked;
    for (const server::SqlRow& row : balances->rows) {
      // Purchases and credit adjustments raise what is owed, the other three lower it: 100 - 20 -
      // 30 - 0 + 5 = 55. The value is assigned, not added, so this counts on one row per supplier
      // and period.
      booked[std::string(core::Trim(row[0].AsText())) + "/" + row[1].AsText()] =
          row[2].AsDecimal() - row[3].AsDecimal() - row[4].AsDecimal() - row[5].AsDecimal() +
          row[6].AsDecimal();
    }
    // Both directions are needed. A key missing on one side reads as zero there, so a zero balance
    // row without journal lines passes, while an amount known to one side alone fails.
    for (auto& [key, amount] : payable) RC_ASSERT(booked[key] == amount);
    for (auto& [key, amount] : booked) RC_ASSERT(payable[key] == amount);
  }

  // The batch argument is present for RP_CreateGL and absent for RP_BatchUnpost, whose argument
  // list is otherwise the same. The date range spans the whole year, so it takes in the dates
  // AddDocument can produce.
  std::string BatchRun(const char* routine, bool withBatch) {
    return std::string("NoResultCall DBA.") + routine + "('" + Login() +
           "','2026-01-01','2026-12-31'," + (withBatch ? "'B1'," : "") +
           "'CN','PY','0','Z',0,'E1','E1')";
  }
};

TEST_P(LedgerPropertyTest, PostingKeepsEveryJournalBalancedAndUnpostingRestoresTheBooks) {
  if (!Ready()) return;
  testsupport::CheckProperty(
      [this] {
        // The upper bound is exclusive, so a case has one to four documents.
        int count = *rc::gen::inRange(1, 5);
        std::vector<TestDocument> documents;
        for (int i = 0; i < count; ++i) documents.push_back(*Documents(i + 1));
        bool inBatches = *rc::gen::arbitrary<bool>();
        // Nothing commits this transaction, so whichever way the case ends, a thrown RC_ASSERT
        // included, its books are dropped and shrinking starts again from the same rows.
        server::Transaction undone(*db_);
        RC_ASSERT(undone.Started().IsOk());
        for (const TestDocument& document : documents) {
          server::Status added = AddDocument(*db_, document);
          RC_ASSERT(added.IsOk());
        }
        // Taken once the documents are in and before the first posting, so it is the state that
        // unposting has to bring back.
        std::string before = Snapshot(*db_, kBookTables, kAuditColumns);
        if (inBatches) {
          RC_ASSERT(server::PassThrough::Execute(BatchRun("RP_CreateGL", true)).IsOk());
        } else {
          // The outcome is not asserted, as a random document may be refused; CheckBooks then
          // still requires that a document without a journal is not marked Posted.
          for (const TestDocument& document : documents) Post(document.sys);
        }
        CheckBooks();
        // The tag puts the share of cases that posted something into the report, so a run that
        // mostly posted nothing can be noticed.
        RC_TAG(Count("SELECT count(*) FROM {RPTransHdr} WHERE {Posted} = 1") > 0 ? "posted"
                                                                                : "none posted");
        if (inBatches) {
          RC_ASSERT(server::PassThrough::Execute(BatchRun("RP_BatchUnpost", false)).IsOk());
        } else {
          for (const TestDocument& document : documents) {
            // Refused documents have nothing to undo, so they are passed over; for the posted ones
            // unposting must succeed.
            if (Posted(document.sys) == 1) RC_ASSERT(Unpost(document.sys).IsOk());
          }
        }
        // The tables are compared as whole text, so a balance row that posting created and
        // unposting left behind at zero would fail as well.
        RC_ASSERT(Snapshot(*db_, kBookTables, kAuditColumns) == before);
      },
      kCases);
}

// The approved state a document's rows give it, worked out here on its own: void, no;
// without rows, when its number is final; with rows, when each group (all rows as one,
// unless the band runs by group) has what completes it.
long long DerivedApproved(server::Connection& db, long long sys) {
  auto header = db.QueryOnce(server::SqlText::Spell(
                                 db, "SELECT {Void_}, {TrNo} FROM {RPTransHdr} WHERE {Sys} = ?"),
                             std::vector<SqlValue>{SqlValue::Integer(sys)});
  // -1 matches neither stored state, so a header that cannot be read fails the comparison in the
  // caller.
  if (!header || header->rows.empty()) return -1;
  // Void is decided before the rows are looked at, so ticks on a void document do not count.
  if (header->rows[0][0].AsInteger() != 0) return 0;
  std::string number(core::Trim(header->rows[0][1].AsText()));
  auto rows = db.QueryOnce(server::SqlText::Spell(
                               db, "SELECT {Approved}, {GroupNo} FROM {RPTrHdrApproval} WHERE {Sys} = ?"),
                           std::vector<SqlValue>{SqlValue::Integer(sys)});
  // A number starting with a colon is not final yet: ":S1-1" gives 0 and "PI-1" gives 1. An empty
  // number gives 0 too.
  if (rows->rows.empty()) return !number.empty() && number[0] != ':' ? 1 : 0;
  auto band = db.QueryOnce(server::SqlText::Spell(
                               db, "SELECT b.{Partial}, b.{Minimal}, b.{ByGroup} FROM "
                                   "{RPTrHdrApprovalKey} k JOIN {PXApprovalSetDtl} b ON b.{PK_} = "
                                   "k.{SetDtlPK} WHERE k.{Sys} = ?"),
                           std::vector<SqlValue>{SqlValue::Integer(sys)});
  // Without a band the three settings fall back to off, which means a single group in which all
  // members must tick.
  bool partial = !band->rows.empty() && band->rows[0][0].AsInteger() != 0;
  long long minimal = band->rows.empty() ? 0 : band->rows[0][1].AsInteger();
  bool byGroup = !band->rows.empty() && band->rows[0][2].AsInteger() != 0;
  std::map<long long, std::pair<long long, long long>> groups;  // members, approved
  for (const server::SqlRow& row : rows->rows) {
    // Key 0 collects all rows when the band does not run by group, whatever their GroupNo.
    auto& group = groups[byGroup ? row[1].AsInteger() : 0];
    ++group.first;
    if (row[0].AsInteger() != 0) ++group.second;
  }
  for (const auto& [number, group] : groups) {
    long long needed = group.first;
    if (partial) {
      // At least one tick is needed even when Minimal is 0. By group the need is capped at the
      // group's size: with Minimal 3, a group of two needs 2 and a group of four needs 3. Without
      // groups there is no cap, so Minimal 3 with two approvers is never reached.
      needed = std::max<long long>(1, minimal);
      if (byGroup) needed = std::min(needed, group.first);
    }
    // One group that falls short is enough to leave the document unapproved.
    if (group.second < needed) return 0;
  }
  return 1;
}

// One random approval band. The switches are integers because they are written to the table as
// they stand, and the size of groups is also the number of approvers.
struct BandDraw {
  long long from, to;
  int sequential, partial, minimal, byGroup;
  std::vector<int> groups;  // of its approvers, in their order
};

// RapidCheck finds this overload by argument-dependent lookup when it prints a counterexample, so
// it must stay in the namespace of BandDraw.
void showValue(const BandDraw& b, std::ostream& out) {
  out << "{from " << b.from << " to " << b.to << ", seq " << b.sequential << ", partial "
      << b.partial << " min " << b.minimal << ", by group " << b.byGroup << ", "
      << b.groups.size() << " approvers}";
}

rc::Gen<BandDraw> Bands() {
  return rc::gen::exec([] {
    BandDraw b;
    // The bounds are set around the amounts the steps use: 50 lies below both non-zero starts,
    // 2000000 between them and 7000000 above both.
    b.from = *rc::gen::element<long long>(0, 1000000, 5000000);
    b.to = *rc::gen::element<long long>(0, 0, 10000000);
    b.sequential = *rc::gen::inRange(0, 2);
    b.partial = *rc::gen::inRange(0, 2);
    b.minimal = *rc::gen::inRange(0, 4);
    b.byGroup = *rc::gen::inRange(0, 2);
    // Zero to four approvers against a Minimal of 0 to 3, so a band may have nobody in it or ask
    // for more ticks than it has approvers.
    int approvers = *rc::gen::inRange(0, 5);
    for (int i = 0; i < approvers; ++i) b.groups.push_back(*rc::gen::inRange(0, 3));
    return b;
  });
}

// Draws approval bands, writes two documents and applies random steps to them. After each step the
// stored Approved of both is compared with DerivedApproved, so a wrong value is caught at the step
// that caused it.
TEST_P(LedgerPropertyTest, ApprovedIsWhatTheRowsSayWhateverWritesThem) {
  if (!Ready()) return;
  testsupport::CheckProperty(
      [this] {
        std::vector<BandDraw> bands = *rc::gen::container<std::vector<BandDraw>>(
            static_cast<size_t>(*rc::gen::inRange(1, 4)), Bands());
        server::Transaction undone(*db_);
        RC_ASSERT(undone.Started().IsOk());
        RC_ASSERT(Insert(*db_, "PXApprovalSet", {{"AppSetID", SqlValue::Text("AS1")},
                                                 {"Status", SqlValue::Integer(1)}})
                      .IsOk());
        // There is no condition, so whichever type a document has, it falls under the drawn bands.
        RC_ASSERT(Execute(*db_, "UPDATE {RPTRType} SET {AppSetID} = 'AS1'").IsOk());
        // The counter runs on across the bands, so no user is an approver twice.
        int login = 0;
        for (size_t i = 0; i < bands.size(); ++i) {
          const BandDraw& b = bands[i];
          long long pk = static_cast<long long>(i + 1);
          RC_ASSERT(Insert(*db_, "PXApprovalSetDtl",
                           {{"PK_", SqlValue::Integer(pk)}, {"AppSetID", SqlValue::Text("AS1")},
                            {"FromAmount", SqlValue::Integer(b.from)},
                            {"ToAmount", SqlValue::Integer(b.to)},
                            {"Sequential", SqlValue::Integer(b.sequential)},
                            {"Partial", SqlValue::Integer(b.partial)},
                            {"Minimal", SqlValue::Integer(b.minimal)},
                            {"ByGroup", SqlValue::Integer(b.byGroup)}})
                        .IsOk());
          for (size_t a = 0; a < b.groups.size(); ++a) {
            RC_ASSERT(Insert(*db_, "PXApprovalSetUser",
                             {{"PK_", SqlValue::Integer(pk)},
                              {"Seq", SqlValue::Integer(static_cast<long long>(a + 1))},
                              {"LoginID", SqlValue::Text("U" + std::to_string(++login))},
                              {"GroupNo", SqlValue::Integer(b.groups[a])}})
                          .IsOk());
          }
        }
        // Having a second document shows whether a step on one disturbs the other, as both are
        // checked each time.
        const int documents = 2;
        for (long long sys = 1; sys <= documents; ++sys) {
          RC_ASSERT(AddDocument(*db_, {.sys = sys, .trNo = ":S1-" + std::to_string(sys), .kind = 1,
                                       .net = Decimal(100), .lines = {{"ITEM1", Decimal(100)}}})
                        .IsOk());
        }
        // By document, the amount of the last rebuild that was asked for while the document was
        // neither approved nor void.
        std::map<long long, std::string> lastAmount;
        int steps = *rc::gen::inRange(3, 16);
        for (int step = 0; step < steps; ++step) {
          long long sys = *rc::gen::inRange<long long>(1, documents + 1);
          int what = *rc::gen::inRange(0, 6);
          std::string rowsBefore = testsupport::RowsText(db_->QueryOnce(server::SqlText::Spell(
              *db_, "SELECT {ApproverNo}, {ApproverID}, {GroupNo}, {Approved} FROM "
                    "{RPTrHdrApproval} WHERE {Sys} = " + std::to_string(sys) +
                    " ORDER BY {ApproverNo}")));
          // The sum is non-zero when the document is approved, void or both, the states in which a
          // rebuild must leave the rows alone.
          long long wasApproved =
              Value(*db_, "SELECT {Approved} + {Void_} FROM {RPTransHdr} WHERE {Sys} = ?",
                    {SqlValue::Integer(sys)})
                  .AsInteger();
          // Lies inside the case's transaction, so committing a step keeps it for the following
          // steps but not beyond the case.
          server::Transaction attempt(*db_);
          RC_ASSERT(attempt.Started().IsOk());
          bool done = true;
          if (what == 0) {
            std::string amount = *rc::gen::element<std::string>("50", "2000000", "7000000", "-7000000");
            // Before the first rebuild the remembered amount is an empty string, which equals none
            // of the drawn ones, so that rebuild is not held to keeping the rows.
            bool same = lastAmount[sys] == amount;
            done = server::PassThrough::Execute(
                       "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," + std::to_string(sys) +
                       ",'PI   '," + amount + ")")
                       .IsOk();
            RC_ASSERT(done);
            std::string rowsAfter = testsupport::RowsText(db_->QueryOnce(server::SqlText::Spell(
                *db_, "SELECT {ApproverNo}, {ApproverID}, {GroupNo}, {Approved} FROM "
                      "{RPTrHdrApproval} WHERE {Sys} = " + std::to_string(sys) +
                      " ORDER BY {ApproverNo}")));
            // A rebuild that changes nothing, or of an approved or void document, keeps
            // the rows and their ticks.
            if (same || wasApproved != 0) RC_ASSERT(rowsAfter == rowsBefore);
            // An amount offered to an approved or void document is not remembered, since the rows
            // still stem from the earlier one. After a rebuild at 50, an approval, a call with
            // 7000000 and an untick, it is again 50 that must change nothing.
            if (wasApproved == 0) lastAmount[sys] = amount;
          } else if (what == 1 || what == 2) {
            // Approver numbers 1 to 4 may go beyond the rows the document has; the update then
            // touches no row and still counts as done.
            long long approver = *rc::gen::inRange<long long>(1, 5);
            done = Execute(*db_,
                           "UPDATE {RPTrHdrApproval} SET {Approved} = ? WHERE {Sys} = ? AND "
                           "{ApproverNo} = ?",
                           {SqlValue::Integer(what == 1 ? 1 : 0), SqlValue::Integer(sys),
                            SqlValue::Integer(approver)})
                       .IsOk();
          } else if (what == 3) {
            // A window's buffer, read before someone else ticks, written back afterwards.
            classlib::FileManager& file = classlib::FileManager::ForFile("RPTRANSHDR");
            // The key fields have to be set before Fetch, which looks the record up by them and
            // fills the buffer.
            quarn::RPT().SiteID = "S1";
            quarn::RPT().Sys = static_cast<core::LONG>(sys);
            RC_ASSERT(file.Fetch("RPT:PK") == classlib::kNoError);
            // Ticks all rows of the document behind the buffer's back, so the Approved value read
            // just before may now be out of date.
            RC_ASSERT(Execute(*db_, "UPDATE {RPTrHdrApproval} SET {Approved} = 1 WHERE {Sys} = ?",
                              {SqlValue::Integer(sys)})
                          .IsOk());
            // Either value may contradict the rows. The write has to succeed all the same, and the
            // check after the step then expects the derived value, not this one.
            quarn::RPT().Approved = static_cast<core::SHORT>(*rc::gen::inRange(0, 2));
            quarn::RPT().Note = "stale";
            done = file.TryUpdate() == classlib::kNoError;
          } else if (what == 4) {
            // Replaces the provisional number by a final one, which by itself approves a document
            // without approval rows.
            done = Execute(*db_, "UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {Sys} = ?",
                           {SqlValue::Text("PI-" + std::to_string(sys)), SqlValue::Integer(sys)})
                       .IsOk();
          } else {
            // No step takes the void back, so later steps on this document exercise a void one.
            done = server::PassThrough::Execute("update DBA.RPTransHdr set Void_ = 1 where Sys = " +
                                                std::to_string(sys))
                       .IsOk();
          }
          // Refusal is not an accepted outcome here: each kind of step must go through even on an
          // approved or void document.
          RC_ASSERT(done);
          RC_ASSERT(attempt.Commit().IsOk());
          for (long long d = 1; d <= documents; ++d) {
            long long stored =
                Value(*db_, "SELECT {Approved} FROM {RPTransHdr} WHERE {Sys} = ?", {SqlValue::Integer(d)})
                    .AsInteger();
            RC_ASSERT(stored == DerivedApproved(*db_, d));
            long long ticked = Value(*db_,
                                     "SELECT count(*) FROM {RPTrHdrApproval} WHERE {Sys} = ? AND "
                                     "{Approved} <> 0",
                                     {SqlValue::Integer(d)})
                                   .AsInteger();
            // This function answers whether there is any tick at all, so it can give 1 while
            // Approved is still 0 because a group is short.
            RC_ASSERT(quarn::GETDETAILAPPROVED("S1", static_cast<core::LONG>(d), "RP") ==
                      (ticked > 0 ? 1 : 0));
          }
        }
      },
      kCases);
}

// The rows of period 2 the close must keep: its documents (but the columns that may still
// change there), their approvals and lines, its journals and its supplier balances.
std::string PeriodRows(server::Connection& db) {
  // Approvals and lines are chosen by their header's period, so a document moved out of period 2
  // would take its rows out of this text with it and show as a change.
  std::string text;
  for (const char* sql : {
           "SELECT {SiteID}, {Sys}, {TrNo}, {TransCode}, {SuppID}, {CurrencyID}, {Taxable}, {Tax}, "
           "{NetAmt}, {Posted}, {Approved}, {Void_}, {PeriodID} FROM {RPTransHdr} "
           "WHERE {PeriodID} = 2 ORDER BY 1, 2",
           "SELECT a.{Sys}, a.{ApproverNo}, a.{ApproverID}, a.{Approved} FROM {RPTrHdrApproval} a "
           "JOIN {RPTransHdr} d ON d.{SiteID} = a.{SiteID} AND d.{Sys} = a.{Sys} "
           "WHERE d.{PeriodID} = 2 ORDER BY 1, 2",
           "SELECT l.{Sys}, l.{LineNo}, l.{NetAmt}, l.{TaxAmt} FROM {RPTransDtl} l JOIN "
           "{RPTransHdr} d ON d.{SiteID} = l.{SiteID} AND d.{Sys} = l.{Sys} "
           "WHERE d.{PeriodID} = 2 ORDER BY 1, 2",
           "SELECT h.{JournalNo}, l.{LineNo}, l.{COAID}, l.{Amount}, l.{Amount1}, l.{Amount2} "
           "FROM {GLTRHdr} h JOIN {GLTRDtl} l ON l.{JournalNo} = h.{JournalNo} "
           "WHERE h.{PeriodID} = 2 ORDER BY 1, 2",
           "SELECT {SuppID}, {Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, {CR_Adjust}, "
           "{VAT_DB}, {VAT_CR} FROM {APBalance} WHERE {PeriodID} = 2 ORDER BY 1"}) {
    text += testsupport::RowsText(db.QueryOnce(server::SqlText::Spell(db, sql))) + "\n";
  }
  return text;
}

// Fills periods 2 and 3, closes period 2 and then tries random statements against documents of
// both. A statement may succeed or be refused, but the rows of period 2 must read the same at the
// end.
TEST_P(LedgerPropertyTest, NothingOfAClosedPeriodChanges) {
  if (!Ready()) return;
  testsupport::CheckProperty(
      [this] {
        int count = *rc::gen::inRange(1, 5);
        server::Transaction undone(*db_);
        RC_ASSERT(undone.Started().IsOk());
        std::vector<TestDocument> documents;
        for (int i = 0; i < count; ++i) {
          TestDocument document = *Documents(i + 1);
          // The drawn period is replaced so that documents fall either in the period about to
          // close or in one that stays open; the rate period follows it.
          document.period = *rc::gen::element(2, 3);
          document.ratePeriod = document.period;
          // Kinds 1 and 2 without lines are left out of the books and of the list, so a case can
          // end up with fewer documents than drawn.
          if ((document.kind == 1 || document.kind == 2) && document.lines.empty()) continue;
          RC_ASSERT(AddDocument(*db_, document).IsOk());
          // Posting comes before the close so that period 2 can hold journals and balances to
          // protect, besides unposted documents.
          if (*rc::gen::arbitrary<bool>()) Post(document.sys);
          documents.push_back(document);
        }
        // If all were left out the case is discarded, as elementOf below needs something to choose
        // from.
        RC_PRE(!documents.empty());
        // The close is written straight into the period's row, and the reference text is taken
        // after it, so nothing the close itself does counts as a change.
        RC_ASSERT(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2").IsOk());
        std::string before = PeriodRows(*db_);
        int attempts = *rc::gen::inRange(1, 10);
        for (int i = 0; i < attempts; ++i) {
          // The document may lie in the open period, where a change is allowed; such an attempt
          // checks that its side effects do not reach period 2.
          const TestDocument& d = *rc::gen::elementOf(documents);
          std::string sys = std::to_string(d.sys);
          // Mixes direct writes, routine calls and an insert of a new document into period 2. Some
          // of them ignore the chosen document and aim at the period, a range of dates or fixed
          // keys.
          std::string statement = *rc::gen::element<std::string>(
              "update DBA.RPTransHdr set NetAmt = NetAmt + 1 where Sys = " + sys,
              "update DBA.RPTransHdr set TrNo = 'NEW-" + sys + "' where Sys = " + sys,
              "update DBA.RPTransHdr set Void_ = 1, Posted = 0 where Sys = " + sys,
              "update DBA.RPTransHdr set PeriodID = 3 where Sys = " + sys,
              "delete from DBA.RPTransHdr where Sys = " + sys,
              "update DBA.RPTrHdrApproval set Approved = 1 - Approved where Sys = " + sys,
              "update DBA.RPTransDtl set NetAmt = 0 where Sys = " + sys,
              "NoResultCall DBA.RP_CreateGL_No('S1'," + sys + ",'" + Login() + "','B1')",
              "NoResultCall DBA.RP_BatchUnPost_NO('S1'," + sys + ",'" + Login() + "')",
              "NoResultCall DBA.RPChangeTRNo('" + d.trNo + "','X-" + sys + "'," +
                  std::to_string(d.kind) + ",'CLERK')",
              "NoresultCall DBA.RPCreate_RPTransHdr_Approval('S1'," + sys + ",'PI   ',1)",
              BatchRun("RP_BatchUnpost", false),
              "insert into DBA.RPTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TransCode) "
              "values ('S1', 99, 2, 'E1', 'LATE', 1)",
              "select DBA.RP_FixDiscrepancy(0,2,'E1',1,1000000,0,0,'DN','CN',9015,'CLERK',1)",
              "select DBA.AP_ProcessBatchTaxInvNo(1,'T','2026-02-20',null,2,'CLERK')",
              "select DBA.APCreateTaxAdj(1,'DN','CN','CLERK')");
          // A transaction for each attempt: a refused statement leaves it uncommitted, so whatever
          // it did before failing is dropped and the next attempt starts from intact books.
          server::Transaction attempt(*db_);
          RC_ASSERT(attempt.Started().IsOk());
          server::Status status = server::PassThrough::Execute(statement);
          if (status.IsOk()) {
            RC_ASSERT(attempt.Commit().IsOk());
          } else {
            // A refusal must carry this code. Accepting any failure would let a misspelled
            // statement pass for a protected period.
            RC_ASSERT(status.Code() == 90);
          }
        }
        // Compared once after all attempts, so changes that build up over several statements are
        // caught as well.
        RC_ASSERT(PeriodRows(*db_) == before);
      },
      kCases);
}

TORVA_FOR_EACH_ENGINE(LedgerPropertyTest);

}  // namespace
}  // namespace ledgertest

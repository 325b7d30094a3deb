// Every refusal of posting one document (RP_CreateGL_No), each with its message, and
// that a refused document stays as it was: unposted, without a journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

// The test adds the document, then runs prepare, then posts with the batch. The message is
// compared as a whole, so any change in the wording of a refusal has to be made here too.
struct RefusalCase {
  std::string name;
  TestDocument document;
  std::function<server::Status(server::Connection&)> prepare;  // besides the document
  std::string batch;
  std::string message;
};

// The parse result is dereferenced unchecked, so the text must be a valid decimal literal.
Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

server::Status Nothing(server::Connection&) {
  return server::Status::Ok();
}

// The statement is captured by value: the returned function outlives the argument it was made from
// and runs later, once per case.
std::function<server::Status(server::Connection&)> Running(std::string sql) {
  return [sql](server::Connection& db) { return Execute(db, sql); };
}

// An invoice of 100.00 that posts as it stands.
TestDocument Invoice(std::string trNo) {
  // The net includes the tax: 111 less 11 leaves the 100.00. The single line repeats both figures,
  // so the lines add up to the document and a case that changes one of them breaks just that.
  return {.sys = 1, .trNo = std::move(trNo), .kind = 1, .net = D("111"), .tax = D("11"),
          .lines = {{"ITEM1", D("111"), D("11"), false, {{"VAT", D("11")}}}}};
}

// The document is taken by value, so the change works on a copy and the finished document can
// stand inside the initializer of a case.
template <typename Change>
TestDocument With(TestDocument document, Change change) {
  change(document);
  return document;
}

// Approval rows all ticked: the document is approved whatever its number.
std::function<server::Status(server::Connection&)> TickedChain() {
  // Without these rows the number :S1-1 is refused as not approved. With them the same number gets
  // past that check and is refused for not being final, which is how the two cases are told apart.
  return [](server::Connection& db) {
    return Insert(db, "RPTrHdrApproval",
                  {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(1)},
                   {"ApproverNo", SqlValue::Integer(1)}, {"ApproverID", SqlValue::Text("BOSS")},
                   {"Approved", SqlValue::Integer(1)}, {"GroupNo", SqlValue::Integer(0)}});
  };
}

// Most cases start from an invoice that would post and spoil one thing, in the document itself or
// through prepare, so the message can be put down to that one thing. Two causes may share a
// message: a period closed in AP or in GL reads the same, and so does a journal type that is blank
// or UFX.
std::vector<RefusalCase> Cases() {
  // The first case stores its document as sys 2 and deletes it again, because the test adds a
  // document for every case and then posts sys 1. In the last case three lines of 100.01 make the
  // net of 300.03, so the document passes the check that refuses PI-A, whose line of 111 faces a
  // net of 90, and gets as far as the missing error account.
  return {
      {"NoSuchDocument", With(Invoice("X"), [](TestDocument& d) { d.sys = 2; }),
       Running("DELETE FROM {RPTransHdr} WHERE {Sys} = 2"), kBatch, "There is no document S1/1"},
      {"AKindTheLedgerDoesNotBook",
       With(Invoice("SI-1"), [](TestDocument& d) { d.kind = 3; }), Nothing, kBatch,
       "Document SI-1 is of kind 3; only kinds 1, 2, 11, 12 and 32 are posted"},
      {"Void", Invoice("PI-V"),
       Running("UPDATE {RPTransHdr} SET {Void_} = 1 WHERE {Sys} = 1"), kBatch,
       "Document PI-V is void"},
      {"NotApproved", Invoice(":S1-1"), Nothing, kBatch, "Document :S1-1 is not approved"},
      {"ATemporaryNumber", Invoice(":S1-1"), TickedChain(), kBatch,
       "Document :S1-1 has no final number"},
      {"NoNumber", Invoice(""), TickedChain(), kBatch, "Document S1/1 has no final number"},
      {"ItsNumberIsAJournalOfTheLedgerAlready", Invoice("GL-7"),
       Running("INSERT INTO {GLTRHdr} ({JournalNo}, {JournalType}, {PeriodID}, {EntityID}) "
               "VALUES ('GL-7', 'APJ', 2, 'E2')"),
       kBatch, "Journal number already exists in GL."},
      {"APClosedPeriod", Invoice("PI-C"),
       Running("UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2"), kBatch,
       "Period 2 is closed"},
      {"GLClosedPeriod", Invoice("PI-G"),
       Running("UPDATE {PXPeriod} SET {GL_Status} = 1 WHERE {PeriodID} = 2"), kBatch,
       "Period 2 is closed"},
      {"AnUnknownBatch", Invoice("PI-B"), Nothing, "NOPE", "Batch NOPE is unknown"},
      {"ABatchNotGrantedToTheLogin", Invoice("PI-N"), Nothing, kSystemBatch,
       "Batch SYS1 is not granted to CLERK"},
      {"NoAPJournalType", Invoice("PI-J"),
       Running("UPDATE {PXEntity} SET {AP_JournalType} = '' WHERE {EntityID} = 'E1'"), kBatch,
       "The AP journal type of entity E1 is not set"},
      {"AnUnrealisedExchangeJournalType", Invoice("PI-U"),
       Running("UPDATE {PXEntity} SET {AP_JournalType} = 'UFX' WHERE {EntityID} = 'E1'"), kBatch,
       "The AP journal type of entity E1 is not set"},
      {"NoRateOfTheDocumentCurrency",
       With(Invoice("PI-R"), [](TestDocument& d) { d.currency = "JPY"; }), Nothing, kBatch,
       "The rate of JPY in rate period 2 is missing"},
      {"NoRateOfTheSecondCurrency",
       With(Invoice("PI-S"), [](TestDocument& d) { d.ratePeriod = 50; }), Nothing, kBatch,
       "The rate of USD in rate period 50 is missing"},
      {"NoClosingRateInThePreviousPeriod", Invoice("PI-K"),
       Running("UPDATE {PXPeriod} SET {ClosingRateID} = 0 WHERE {PeriodID} = 1"), kBatch,
       "There is no closing rate in previous period."},
      {"AnInvoiceWithoutLines",
       With(Invoice("PI-L"), [](TestDocument& d) { d.lines.clear(); }), Nothing, kBatch,
       "Document PI-L has no lines"},
      {"LinesThatDoNotAddUp",
       With(Invoice("PI-A"), [](TestDocument& d) { d.net = D("90"); }), Nothing, kBatch,
       "The lines of document PI-A add up to 111.0000, not to its net amount 90.0000"},
      {"NoPayablesAccount",
       With(Invoice("PI-P"), [](TestDocument& d) { d.supplier = "BARE"; }), Nothing, kBatch,
       "AP account of G/L group NONE for entity E1 is not set"},
      {"NoPurchaseAccount",
       With(Invoice("PI-E"), [](TestDocument& d) { d.lines[0].item = "ITEM2"; }),
       Running("UPDATE {APGLGroupDtl} SET {Purchase_Acc} = 0"), kBatch,
       "EXP account of G/L group G1 for entity E1 is not set"},
      {"NoVatAccount", Invoice("PI-T"), Running("UPDATE {APGLGroupDtl} SET {VAT} = 0"), kBatch,
       "TAX account of G/L group G1 for entity E1 is not set"},
      {"AContraAccountOfAnotherEntity",
       {.sys = 1, .trNo = "CN-X", .kind = 11, .net = D("100"), .coaid = account::kOtherEntity},
       Nothing, kBatch, "CONTRA account of G/L group G1 for entity E1 is not set"},
      {"NoTemporaryAccountForAPayment", {.sys = 1, .trNo = "PY-X", .kind = 12, .net = D("100")},
       Running("UPDATE {APGLGroupDtl} SET {AP_TempAcc} = 0"), kBatch,
       "CTR account of G/L group G1 for entity E1 is not set"},
      {"NoSystemErrorAccountForARemainder",
       {.sys = 1, .trNo = "PI-Z", .kind = 1, .supplier = "SUP2", .currency = "USD",
        .net = D("300.03"),
        .lines = {{"ITEM1", D("100.01")}, {"ITEM2", D("100.01")}, {"ITEM2", D("100.01"), {}, true}}},
       Running("UPDATE {PXEntity} SET {SystemErrorAcc} = 0"), kBatch,
       "ERR account of G/L group G1 for entity E1 is not set"},
  };
}

class PostingRefusalsTest : public LedgerTest {};

// All cases run in one test body, so the trace with the case name is what tells which of them
// failed. A failed ASSERT ends the whole run, while a failed EXPECT lets the remaining cases go
// on.
TEST_P(PostingRefusalsTest, EachRefusalSaysWhyAndLeavesTheDocumentAsItWas) {
  if (!Ready()) return;
  for (const RefusalCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case and not committed. The cases depend on that: nearly all add sys 1
    // again, and a period closed by one case would otherwise still be closed for the next and hide
    // the refusal meant there.
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    // The document goes in before prepare runs, as some preparations update or delete its row.
    Add(c.document);
    server::Status prepared = c.prepare(*db_);
    ASSERT_TRUE(prepared) << prepared.Message();
    server::Status posted = Post(1, c.batch);
    ASSERT_FALSE(posted);
    // Every refusal carries the same code, so the message is the one thing that tells them apart.
    EXPECT_EQ(posted.Code(), 90);
    EXPECT_EQ(posted.Message(), c.message);
    // Restricted to journals from AP because the case of the taken number inserts a GLTRHdr row
    // itself, without a SourceApp. Counting all journals would fail there although nothing was
    // posted.
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {GLTRHdr} WHERE {SourceApp} = 'AP'").AsInteger(), 0);
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPTransHdr} WHERE {Posted} <> 0").AsInteger(), 0);
    // Nothing has been posted in these books before, so a single balance row would mean that a
    // refused posting had already begun to book.
    EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {APBalance}").AsInteger(), 0);
  }
}

TORVA_FOR_EACH_ENGINE(PostingRefusalsTest);

}  // namespace
}  // namespace ledgertest

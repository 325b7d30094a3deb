// The journal each kind of document posts, line by line: roles, accounts, and the amounts
// in the document currency and both home currencies, with the remainder line where the
// rounding of the conversions leaves one; and the cost-centre split of a contra line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

// One document with the journal it must produce. The name only labels a failure.
struct JournalCase {
  std::string name;
  TestDocument document;
  // The lines stand in the order of the journal. Debits are positive and credits negative, and
  // each of the three amount columns adds up to zero once the ERR line is counted.
  std::vector<std::string> lines;  // "role|account|amount|amount1|amount2"
};

// Takes well-formed text only, as the parsed value is used without a check.
Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

// The cases cover the kinds of document, three currencies and the two ways a rounding remainder
// can arise. Sys and number differ in every case, because all of them are posted into one
// database.
std::vector<JournalCase> Cases() {
  using L = TestLine;
  // In the first case each expense is the line less its tax, so 1071000 - 271000 gives 800000, on
  // 9006 because the line is marked true. VAT adds up over the lines: 110000 + 50000 + 171000 =
  // 331000. The second home debits sum to 170.0249 against 170.0250, so ERR takes 0.0001. In the
  // last case three lines of 1606395.1835 make 4819185.5505 against 4819185.5504, so ERR takes
  // -0.0001 in the first home currency.
  return {
      {"InvoiceAccountsByItemGroupReceivingAndTaxType",
       {.sys = 1, .trNo = "PI-1", .kind = 1, .net = D("2731000"), .tax = D("431000"),
        .lines = {L{"ITEM1", D("1110000"), D("110000"), false, {{"VAT", D("110000")}}},
                  L{"ITEM2", D("550000"), D("50000"), false, {{"VAT", D("50000")}}},
                  L{"ITEM2", D("1071000"), D("271000"), true,
                    {{"LUX", D("100000")}, {"VAT", D("171000")}}}}},
       {"AP|9002|-2731000.0000|-2731000.0000|-170.0250",
        "EXP|9012|1000000.0000|1000000.0000|62.2574", "EXP|9005|500000.0000|500000.0000|31.1287",
        "EXP|9006|800000.0000|800000.0000|49.8059", "TAX|9014|100000.0000|100000.0000|6.2257",
        "TAX|9009|331000.0000|331000.0000|20.6072", "ERR|9001|0.0000|0.0000|0.0001"}},
      {"InvoiceInTheSecondCurrency",
       {.sys = 2, .trNo = "PI-2", .kind = 1, .supplier = "SUP2", .currency = "USD",
        .net = D("1234.56"), .tax = D("112.23"),
        .lines = {L{"ITEM1", D("1000"), D("0")}, L{"ITEM2", D("234.56"), D("112.23")}}},
       {"AP|9002|-1234.5600|-19829929.3839|-1234.5600",
        "EXP|9012|1000.0000|16062345.6000|1000.0000", "EXP|9005|122.3300|1964906.7372|122.3300",
        "TAX|9009|112.2300|1802677.0467|112.2300"}},
      {"ReturnOnTheReturnAccounts",
       {.sys = 3, .trNo = "PR-1", .kind = 2, .net = D("610500"), .tax = D("60500"),
        .lines = {L{"ITEM1", D("550000"), D("50000")}, L{"ITEM2", D("60500"), D("10500")}}},
       {"AP|9002|610500.0000|610500.0000|38.0081", "EXP|9013|-500000.0000|-500000.0000|-31.1287",
        "EXP|9007|-50000.0000|-50000.0000|-3.1129", "TAX|9009|-60500.0000|-60500.0000|-3.7666",
        "ERR|9001|0.0000|0.0000|0.0001"}},
      {"CreditAdjustmentInAThirdCurrency",
       {.sys = 4, .trNo = "CN-1", .kind = 11, .currency = "EUR", .net = D("1110"),
        .tax = D("110"), .coaid = account::kContra},
       {"AP|9002|-1110.0000|-19447755.0000|-1210.7668",
        "CONTRA|9015|1000.0000|17520500.0000|1090.7809",
        "TAX|9009|110.0000|1927255.0000|119.9859"}},
      {"DebitAdjustment",
       {.sys = 5, .trNo = "DN-1", .kind = 32, .net = D("333000"), .tax = D("33000"),
        .coaid = account::kContra},
       {"AP|9002|333000.0000|333000.0000|20.7317", "CONTRA|9015|-300000.0000|-300000.0000|-18.6772",
        "TAX|9009|-33000.0000|-33000.0000|-2.0545"}},
      {"PaymentWithoutTax",
       {.sys = 6, .trNo = "PY-1", .kind = 12, .supplier = "SUP2", .currency = "USD",
        .net = D("777.77")},
       {"AP|9002|777.7700|12492810.5373|777.7700", "CTR|9003|-777.7700|-12492810.5373|-777.7700"}},
      {"PaymentOfSeparateTax",
       {.sys = 7, .trNo = "PY-2", .kind = 12, .net = D("1110000"), .tax = D("110000")},
       {"AP|9002|1110000.0000|1110000.0000|69.1057",
        "CTR|9003|-1000000.0000|-1000000.0000|-62.2574",
        "TAX|9009|-110000.0000|-110000.0000|-6.8483"}},
      {"OpeningInvoiceWithoutLines",
       {.sys = 8, .trNo = "OB-1", .kind = 1, .supplier = "SUP2", .period = 1, .currency = "USD",
        .net = D("5000")},
       {"AP|9002|-5000.0000|-80311728.0000|-5000.0000", "CTR|9003|5000.0000|80311728.0000|5000.0000"}},
      {"AdvanceDeductionCreditsTheAdvanceAccount",
       {.sys = 9, .trNo = "PI-3", .kind = 1, .net = D("600000"),
        .lines = {L{"ITEM1", D("1000000"), D("0")}, L{"ADV1", D("-400000"), D("0")}}},
       {"AP|9002|-600000.0000|-600000.0000|-37.3544", "EXP|9012|1000000.0000|1000000.0000|62.2574",
        "EXP|9004|-400000.0000|-400000.0000|-24.9030"}},
      {"LinesOfOneAccountAddUp",
       {.sys = 10, .trNo = "PI-4", .kind = 1, .supplier = "SUP2", .currency = "USD",
        .net = D("1000"),
        .lines = {L{"ITEM1", D("333.33"), D("0")}, L{"ITEM2", D("333.33"), D("0")},
                  L{"ITEM1", D("333.34"), D("0")}}},
       {"AP|9002|-1000.0000|-16062345.6000|-1000.0000", "EXP|9012|666.6700|10708283.9412|666.6700",
        "EXP|9005|333.3300|5354061.6588|333.3300"}},
      {"TheHomeRemainderGoesToTheSystemErrorAccount",
       {.sys = 11, .trNo = "PI-5", .kind = 1, .supplier = "SUP2", .currency = "USD",
        .net = D("300.03"),
        .lines = {L{"ITEM1", D("100.01"), D("0")}, L{"ITEM2", D("100.01"), D("0")},
                  L{"ITEM2", D("100.01"), D("0"), true}}},
       {"AP|9002|-300.0300|-4819185.5504|-300.0300", "EXP|9012|100.0100|1606395.1835|100.0100",
        "EXP|9005|100.0100|1606395.1835|100.0100", "EXP|9006|100.0100|1606395.1835|100.0100",
        "ERR|9001|0.0000|-0.0001|0.0000"}},
  };
}

// Adds nothing to the base; it gives these tests a suite name of their own to be instantiated
// under.
class JournalWriterTest : public LedgerTest {};

TEST_P(JournalWriterTest, EachKindPostsItsLines) {
  if (!Ready()) return;
  // Documents are added and posted one after another without clearing the tables, so the journals
  // of earlier cases are still there. Each check reads by document number.
  for (const JournalCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Add(c.document);
    server::Status posted = Post(c.document.sys);
    // A refused posting ends the whole test, so later cases do not run; a wrong journal below is
    // only recorded and the loop goes on.
    ASSERT_TRUE(posted) << posted.Message();
    std::string expected;
    // Joined with semicolons like the text JournalLines returns, so one comparison covers the
    // number, order and content of the lines.
    for (const std::string& line : c.lines) expected += (expected.empty() ? "" : ";") + line;
    EXPECT_EQ(JournalLines(c.document.trNo), expected);
    EXPECT_EQ(Posted(c.document.sys), 1);
  }
}

// The split is stored with positive amounts on the document and must come out with the sign of the
// contra line it belongs to.
TEST_P(JournalWriterTest, AContraLineCarriesTheDocumentsCostCentres) {
  if (!Ready()) return;
  // The contra line is 333000 - 33000 = 300000, which the two centres share as 200000 and 100000.
  // Their second home amounts, 12.4515 and 6.2257, add up to the 18.6772 that such a line carries.
  Add({.sys = 1, .trNo = "DN-9", .kind = 32, .net = D("333000"), .tax = D("33000"),
       .coaid = account::kContra,
       .costCentres = {{1, "D1", D("200000"), D("200000"), D("12.4515")},
                       {1, "D2", D("100000"), D("100000"), D("6.2257")}}});
  ASSERT_TRUE(Post(1));
  // Sorted by cost centre, because without an order the rows could arrive either way and the text
  // comparison would not be stable.
  auto splits = db_->QueryOnce(server::SqlText::Spell(
      *db_, "SELECT {LineNo}, {CC_No}, {CC_ID}, {Amount}, {Amount2} FROM {GLTRDtlCC} "
            "WHERE {JournalNo} = 'DN-9' ORDER BY {CC_ID}"));
  // The rows are used right below, so a failed query has to end the test here.
  ASSERT_TRUE(splits) << splits.Error();
  std::string text;
  for (const server::SqlRow& row : splits->rows) {
    // Four decimals are written out for both amounts, so that the text does not depend on how an
    // engine returns trailing zeros.
    text += (text.empty() ? "" : ";") + row[0].AsText() + "|" + row[1].AsText() + "|" +
            row[2].AsText() + "|" + row[3].AsDecimal().ToString(4) + "|" +
            row[4].AsDecimal().ToString(4);
  }
  // The contra line is the journal's second; a debit adjustment credits it.
  EXPECT_EQ(text, "2|1|D1|-200000.0000|-12.4515;2|1|D2|-100000.0000|-6.2257");
}

// The suite is instantiated here; TEST_P alone only registers the tests without running them.
TORVA_FOR_EACH_ENGINE(JournalWriterTest);

}  // namespace
}  // namespace ledgertest

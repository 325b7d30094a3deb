// The adjustment form played through the scripted driver on each engine, for each kind
// of adjustment it serves (a column of the cases): a new document primed from the login's
// default type and numbered on completion (a failed draw stores nothing), quick entry, the
// read-only opening from the outstanding history, the number check of a typed number,
// the contra account's rules (list, module, user limit, entity, replacement), the entity
// kept while cost-centre rows stand, the delete refusals and the Approve button's
// refusals in their order; the tax rule and the control state as plain functions.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/adjustment/AdjustmentFormState.h"
#include "torva/adjustment/AdjustmentTax.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/frame/ModuleExports.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

// A kind the one form serves: its procedure, its TransCode and its types.
struct Kind {
  // Goes into SCOPED_TRACE, so a failure inside a loop over kKinds says which kind was running.
  const char* name;
  // The window procedure itself. Play passes it one SHORT: 0 for an ordinary opening and 1 for the
  // read-only one.
  void (*form)(core::SHORT);
  // Written to TransCode of both the document types and the stored headers, so the types seeded
  // for a kind and its documents carry the same code.
  int transCode;
  // Also the stem of the two special types that SetUp derives from it: "CN" gives "CNM" for typed
  // numbers and "CNZ" for a draw that fails.
  const char* autoType;     // numbered by its counter, the login's default
  const char* schedule;     // the kind's schedule button
};

// The order counts: tests that need one kind take kKinds[0] as the credit kind, and kDebit below
// is bound to kKinds[1]. A new kind belongs at the end, and it must have its own schedule button
// and a type stem that does not clash with the seeded types.
const Kind kKinds[] = {
    {"credit", &torva::fAPCreditNote, 11, "CN", "?PaymentSchedule"},
    {"debit", &torva::fAPDebitNote, 32, "DN", "?NewSchedule"},
};
const Kind& kDebit = kKinds[1];

// Seeds one small company for each test and offers the steps the tests share. The usual sequence
// for a stored document is Stored, then further SQL, then Load, then Play, and last a look at the
// tables. Tests that loop over kinds or cases stay in the same database, so they delete their rows
// before the next round.
class AdjustmentFormTest : public torvatest::ModuleWindowTest {
 protected:
  // The base class goes first because it decides whether the engine can be used. If Ready() is
  // false, nothing is seeded and the globals keep their values. The allocation rule and the
  // copy-allocation switch are not set here; tests that depend on them set them themselves.
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_CurrentSiteID() = "JKT";
    quarn::GLO_CurrentPeriod() = 3;
    quarn::GLO_CurrentEntityID() = "E1";
    // The login's entity range runs from "A" to "ZZ". E1 and E2 fall inside it, while account 506
    // carries entity '0', which sorts before "A" and is therefore outside. The contra tests rely
    // on this.
    quarn::GLO_Entity1() = "A";
    quarn::GLO_Entity2() = "ZZ";
    // Immediate approval starts switched off, so completing a new document leaves it unapproved
    // unless a test turns this on.
    quarn::GLO_APImmediateApprove() = 0;
    torva::Glo_FromSuppGroup() = 0;
    torva::Glo_ToSuppGroup() = 999;
    for (const char* sql : {
             "insert into DBA.PXPeriod (PeriodID, AP_Status, Year, Month, StartDate, EndDate) "
             "values (3, 0, 2024, 3, '2024-03-01', '2024-03-31')",
             "insert into DBA.PXEntity (EntityID, Description) values ('E1', 'Head office')",
             "insert into DBA.PXEntity (EntityID, Description) values ('E2', 'Branch')",
             "insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah')",
             "insert into DBA.PXCurrency (CurrencyID, Description) values ('USD', 'Dollar')",
             "insert into DBA.APSupplier (SuppID, SuppName, CurrencyID) values ('S1', 'Supplier "
             "one', 'IDR')",
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (3, "
             "'2020-01-01', '2030-12-31', '')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 15000)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'IDR', 1)",
             // The contra accounts: an ordinary one, one split over a cost-centre number,
             // a blocked one, one of another entity range and one of an AR list only.
             "insert into DBA.GLCOA (COAID, Code, EntityID, Blocked, LongDesc, SystemAcc_, "
             "CurrencyID, FixedCcy) values (501, '5100', 'E1', 0, 'Discounts received', 0, '', 0), "
             "(504, '5400', 'E1', 0, 'Rebates by department', 0, '', 0), "
             "(505, '5500', 'E1', 1, 'Blocked account', 0, '', 0), "
             "(506, '5600', '0', 0, 'Outside the entities', 0, '', 0), "
             "(509, '5900', 'E1', 0, 'Sales returns', 0, '', 0)",
             "insert into DBA.INRP_ContraAccList (ListID, COAID, Description, Code, Module_) "
             "values ('L1', 501, 'Discounts', '5100', 'AP'), ('L4', 504, 'Rebates', '5400', 'AP'), "
             "('L5', 505, 'Blocked', '5500', 'AP'), ('L6', 506, 'Outside', '5600', 'AP'), "
             "('L9', 509, 'Returns', '5900', 'AR')",
             "insert into DBA.GLCOACCDTL (COAID, CC_No) values (504, 1)",
             "insert into DBA.GLCOACC (COAID, CC_No, CC_ID) values (504, 1, 'D1')",
         }) {
      Sql(sql);
    }
    // Three types per kind, told apart by Numbering and the counter length stored in CL. "CN" has
    // Numbering 2 and length 4, so its first number is CN0001. "CNM" has Numbering 1 and leaves
    // the number to the user. "CNZ" has Numbering 2 with length 0, so a draw from it has no digits
    // to use and fails.
    for (const Kind& kind : kKinds) {
      std::string code = std::to_string(kind.transCode);
      for (const auto& [type, numbering, counter] :
           {std::tuple{std::string(kind.autoType), "2", "4"},
            std::tuple{std::string(kind.autoType) + "M", "1", "0"},
            std::tuple{std::string(kind.autoType) + "Z", "2", "0"}}) {
        // TaxCalc 'N' and entity E1 are what a new document is primed with. No approval set is
        // given here; the immediate-approval test adds one to type DN.
        Sql("insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
            "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('" + type +
            "', 'JKT', 'Type " + type + "', '" + numbering + "', " + code + ", 0, 0, " + counter +
            ", 'N', 0, 0, 'E1')");
        // ANN is the login the tests run as, and each type gets a row that allows it to her.
        Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + type + "', 'ANN')");
      }
    }
  }

  // A stored document JKT 7 of the kind, in the header buffer as the list hands it over,
  // waiting for its approver ANN.
  void Stored(const Kind& kind, const std::string& extra = "", const std::string& values = "") {
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
        "('JKT', 7, 1, 'ANN', 0)");
    // Both kinds store the number CN0007, so the debit tests allocate to CN0007 too. `extra` is
    // pasted straight after the last column and `values` after the last value, so both must begin
    // with a comma and name equally many items, as in ", TrManualRef" with ", 'REF-1'". The base
    // row is open, has no tax, is worth 100 and uses account 501 of list L1.
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
        "TrDate, TaxCalc, CurrencyID, SuppID, XRPeriod, COAID, ContraListID, Taxable, NetAmt, "
        "Approved, Void_, Posted" + extra + ") values ('JKT', 7, 'CN0007', " +
        std::to_string(kind.transCode) + ", '" + kind.autoType +
        "', 'E1', 3, '2024-03-10', 'N', 'IDR', 'S1', 3, 501, 'L1', 100, 100, 0, 0, 0" + values + ")");
  }

  // The debit adjustment allocates to invoice instalments: INV-1's one instalment of 1000
  // takes the allocations of the document numbered `trNo`.
  void AllocateDebit(const std::string& trNo, const std::string& amount, int fromMovt = 0,
                     int instalment = 1) {
    // The invoice gets the fixed Sys 20 and is inserted only if no header has that Sys, so the
    // helper can be called repeatedly within one test. No other document of a test may use Sys 20,
    // or the invoice would silently be left out.
    Sql(
        "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, SuppID, CurrencyID, "
        "NetAmt, Approved, Posted, Void_) select 'JKT', 20, 'INV-1', 1, 3, 'S1', 'IDR', 1000, 1, 0, "
        "0 where not exists (select 1 from DBA.RPTransHdr where Sys = 20)");
    // A further instalment number adds another 1000 to the same invoice. Calling again with a
    // number already there reuses that instalment.
    Sql(
        "insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) select 'JKT', 20, " +
        std::to_string(instalment) + ", 1000 where not exists (select 1 from DBA.RPPmtSch where "
        "Sys = 20 and No_ = " + std::to_string(instalment) + ")");
    // CATRSys and CA_DetSys stay 0, so No_ has to tell the allocations apart. It is the row count
    // plus one: the first row gets 1, the second 2. That holds as long as rows are removed all
    // together, as ClearDebit does, and not singly. `fromMovt` 1 marks an allocation made from a
    // supplier statement.
    Sql(
        "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, SchSys, "
        "SchNo_, Amount, FromMovt) values ('JKT', 0, 0, (select count(*) + 1 from "
        "DBA.RPPmtAllocation), '" + trNo + "', 'JKT', 20, " + std::to_string(instalment) + ", " +
        amount + ", " +
        std::to_string(fromMovt) + ")");
  }

  // A case's set-up, steps parted by ';': SQL statements, "allocate N" (document CN0007
  // allocated N) and "config AP_MustAllocateAdj=N" (the list's loaded setting).
  void Steps(const std::string& steps) {
    // An empty string runs no step, and the last step needs no closing ';'. Steps are neither
    // trimmed nor parsed as SQL: a blank after ';' would stop "allocate " or "config " from being
    // recognised, and a ';' inside an SQL literal would cut the statement in two.
    for (size_t start = 0; start < steps.size();) {
      size_t end = steps.find(';', start);
      if (end == std::string::npos) end = steps.size();
      std::string step = steps.substr(start, end - start);
      if (step.starts_with("config AP_MustAllocateAdj=")) {
        // The prefix is 26 characters long, so substr(26) starts at the number. The global is set
        // directly and no configuration row is written, so the value stays until it is set again.
        // That is why callers put it back to 2 before their steps.
        quarn::GLO_APMustAllocateAdj() = static_cast<core::SHORT>(std::stoi(step.substr(26)));
      } else if (step.starts_with("allocate ")) {
        // The text after the nine characters of "allocate " goes into the SQL as it stands. The
        // allocation goes to instalment 1 and does not count as a statement's.
        AllocateDebit("CN0007", step.substr(9));
      } else {
        Sql(step);
      }
      start = end + 1;
    }
  }

  // Every debit document, its approval, allocations, schedules and journals gone.
  void ClearDebit() {
    // Approval and posting marks are taken back before the rows that carry them are deleted, and
    // allocations go before the headers and instalments they refer to. Keep this order when adding
    // a table. RPTrHdrApprovalKey is not cleared here, so a test that fills it must empty it
    // itself.
    Sql("update DBA.RPTrHdrApproval set Approved = 0");
    for (const char* table : {"RPPmtAllocation", "GLTRHdr"}) Sql(std::string("delete from DBA.") + table);
    Sql("update DBA.RPTransHdr set Posted = 0");
    for (const char* table : {"RPTransHdr", "RPPmtSch", "RPTrHdrApproval", "RPPmtSchTemp",
                              "RPTRCCDtl"}) {
      Sql(std::string("delete from DBA.") + table);
    }
  }

  // Reads JKT 7 back into the header buffer that the form starts from. It has to follow the last
  // SQL of the set-up, or the form would open on values older than the row. Clearing the buffer
  // first keeps fields of an earlier case out of it. ASSERT_EQ leaves just this function, so a
  // failed fetch is reported but the calling test runs on.
  static void Load() {
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }

  // Runs the form once under a new player and returns what did not go as scripted. An empty list
  // means the whole script was met, hence the comparisons with Strings{}. `sent`, when given,
  // receives the SQL issued during the run, for tests that must know what was sent and not merely
  // what the tables hold afterwards.
  static Strings Play(const Kind& kind, const std::string& script, int request,
                      core::SHORT parameter = 0, Strings* sent = nullptr) {
    Player player(script);
    Strings failures = player.Play([&] { kind.form(parameter); }, request);
    if (sent) *sent = player.Sql();
    return failures;
  }

  // The window as the request captions it.
  static std::string Added(const Kind&) { return "window \"Record Will Be Added\"\n"; }
  // A script names the window it expects to be in. After a child window such as the cost-centre
  // allocation has closed, the caption has to be given again before the form's own controls can be
  // addressed, which is why scripts repeat Changed(kind) or Added(kind).
  static std::string Changed(const Kind&) { return "window \"Record Will Be Changed\"\n"; }

  // The user completes a primed document and presses OK.
  static constexpr const char* kComplete = R"(
  set ?RPT:SuppID "S1"
  set ?RPT:CurrencyID "IDR"
  set ?LOC:Code "5100"
  expect ?RPT:Taxable enabled
  set ?RPT:TaxCalc "Exclude"
  set ?RPT:Taxable "1000"
  expect ?RPT:Tax "100.00"
  expect ?RPT:NetAmt "1,100.00"
  press ?OK
)";

  // Reads the whole table, so it gives one document only if the test has left no other behind.
  // rtrim removes padding from the type and login columns, which would otherwise spoil the
  // comparison. Columns come back joined by '|' and rows by ';'.
  static std::string Headers() {
    return Rows("select TrNo, rtrim(TrType), TransCode, EntityID, SuppID, CurrencyID, XRPeriod, "
                "COAID, ContraListID, TaxCalc, Taxable, Tax, NetAmt, rtrim(Added_by) from "
                "DBA.RPTransHdr order by Sys");
  }
};

// Follows a new document from priming to storage for both kinds. The script first checks what the
// form fills in and locks by itself, then kComplete types the rest, and finally the stored row is
// compared.
TEST_P(AdjustmentFormTest, ANewDocumentIsPrimedFromTheDefaultTypeAndNumberedOnCompletion) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    quarn::GLO_APDefaultJournalType() = kind.autoType;
    std::string type = kind.autoType;
    // The taxable amount starts disabled because no contra account has been chosen; kComplete
    // expects it enabled right after code 5100 is set. With "Exclude", 1000 is taken as the amount
    // before tax, so 10% gives a tax of 100.00 and a net of 1,100.00.
    EXPECT_EQ(Play(kind, Added(kind) + "  expect ?TrTypeStr \"Type " + type + R"("
  expect ?RPT:EntityID "E1"
  expect ?LOC:EntityDesc "Head office"
  expect ?RPT:TrNo disabled
  expect ?TrTypeStr2 hidden
  expect ?ChgAmount hidden
  expect )" + kind.schedule + R"( disabled
  expect ?RPT:Taxable disabled
  expect ?RPT:XRPeriod "3"
)" + kComplete,
                   runtime::kInsertRecord),
              Strings{});
    // For the credit kind this reads CN0001|CN|11|E1|S1|IDR|3|501|L1|E|1000|100|1100|ANN. Typing
    // code 5100 has to store both the account 501 and its list L1, and the method shown as
    // "Exclude" is stored as "E".
    EXPECT_EQ(Headers(), type + "0001|" + type + "|" + std::to_string(kind.transCode) +
                             "|E1|S1|IDR|3|501|L1|E|1000|100|1100|ANN");
    // The next kind's Headers() must find its own document alone.
    Sql("delete from DBA.RPTransHdr");
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  }
}

// The type draws no number: the form stays open and nothing more is stored; cancelling
// leaves no document.
TEST_P(AdjustmentFormTest, AFailedDrawKeepsTheFormOpenAndStoresNothing) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // The default type is now the one with counter length 0, so the form is filled in normally and
    // fails only when OK asks for a number.
    quarn::GLO_APDefaultJournalType() = std::string(kind.autoType) + "Z";
    // kComplete ends by pressing OK, so the message comes from that press. The form must still be
    // open afterwards, with the focus on the date, and it takes an explicit Cancel to leave it.
    EXPECT_EQ(Play(kind, Added(kind) + kComplete + "\n  message \"\" \"Type " + kind.autoType +
                             R"(Z has a counter length of 0 digits; no number was drawn"
  expect ?RPT:TrDate focused
  expect ?LOC:ImmediateApprove disabled
  press ?Cancel
)",
                   runtime::kInsertRecord),
              Strings{});
    // The count covers the whole table, so a header kept without a number would be noticed too.
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "0");
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  }
}

// Two documents are completed in one run of the form, without it being opened again. After the
// first OK the form must be blank once more: no supplier, no account, the type's own tax method
// back and the taxable amount locked. Running kComplete a second time shows that nothing of the
// first document is needed or in the way.
TEST_P(AdjustmentFormTest, QuickEntryPrimesTheNextDocumentInTheSameWindow) {
  // The 11 at the end of the key equals the TransCode of the credit kind, the one this test plays.
  quarn::SETCONFIG("AP_QuickForm11", "G", "G", "1");
  const Kind& kind = kKinds[0];
  quarn::GLO_APDefaultJournalType() = kind.autoType;
  EXPECT_EQ(Play(kind, Added(kind) + kComplete + R"(
  expect ?RPT:SuppID ""
  expect ?LOC:Code ""
  expect ?RPT:TaxCalc "No-tax calculation"
  expect ?RPT:Taxable disabled
)" + kComplete + R"(
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
  // The form primes a third document after the second OK and is then cancelled. The filter looks
  // at numbered documents alone, so the result shows that exactly two were completed and that
  // their numbers follow on.
  EXPECT_EQ(Rows("select TrNo from DBA.RPTransHdr where TrNo <> '' order by Sys"),
            "CN0001;CN0002");
}

// Opened from the outstanding history the document is shown with every lock and nothing
// is stored; the cost-centre window opens read-only.
TEST_P(AdjustmentFormTest, TheReadOnlyOpeningStoresNothing) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Stored(kind);
    // Account 504 is split over cost-centre number 1, which gives the script a cost-centre window
    // to open. The base document's account 501 has no such split.
    Sql("update DBA.RPTransHdr set COAID = 504, ContraListID = 'L4' where Sys = 7");
    Load();
    Strings sent;
    // The last arguments make this a change request with parameter 1. The same document opened
    // with 0 would be editable, so the locks checked here come from the parameter and not from the
    // document.
    EXPECT_EQ(Play(kind, Changed(kind) + R"(  expect ?RPT:SuppID disabled
  expect ?OK disabled
  expect )" + kind.schedule + R"( disabled
  expect ?Approve disabled
  expect ?Insert disabled
  expect ?RPT:STRING1 disabled
  expect ?LOC:Code disabled
  expect ?RPT:Taxable disabled
  press ?CC
window "Cost Center Allocation"
  expect ?INSERT disabled
  expect ?DELETE disabled
  expect ?LOC:USETPL disabled
  press ?EXIT
)" + Changed(kind) + R"(  press ?Cancel
)",
                   runtime::kChangeRecord, 1, &sent),
              Strings{});
    // The empty last column is Changed_by: closing the window has not even stamped the row.
    EXPECT_EQ(Rows("select Void_, Approved, COAID, Changed_by from DBA.RPTransHdr"), "0|0|504|");
    // The row alone could not reveal an update that wrote back the same values, so the statements
    // themselves are searched. The second check makes sure that opening the form read-only does
    // not call RPCreate_RPTransHdr_Approval either.
    for (const std::string& sql : sent) {
      EXPECT_EQ(sql.find("update"), std::string::npos) << sql;
      EXPECT_EQ(sql.find("RPCreate_RPTransHdr_Approval"), std::string::npos) << sql;
    }
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
  }
}

// A typed number that another document carries is emptied, also when two others do.
TEST_P(AdjustmentFormTest, ATypedNumberOthersCarryIsRefused) {
  const Kind& kind = kKinds[0];
  // Type "CNM" leaves the number open for typing; under "CN" the field would be disabled.
  quarn::GLO_APDefaultJournalType() = std::string(kind.autoType) + "M";
  // One holder of X-1 is at the login's own site and one at another, so the check meets more than
  // one match. It must give the same single warning as for one.
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode) values ('JKT', 90, 'X-1', 11), "
      "('BDG', 91, 'X-1', 11)");
  // The refused number must be gone from the field and the focus must return there. Typing X-2,
  // which no document has, then shows that the refusal does not block the next attempt.
  EXPECT_EQ(Play(kind, Added(kind) + R"(  expect ?RPT:TrNo enabled
  set ?RPT:TrNo "X-1"
  message "Warning" "Transaction No already exists"
  expect ?RPT:TrNo ""
  expect ?RPT:TrNo focused
  set ?RPT:TrNo "X-2"
  expect ?RPT:TrNo "X-2"
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

struct ContraCase {
  const char* name;
  // Split at the first '=' into key and value.
  const char* setting;  // "key=value" or ""
  const char* code;
  // Checked apart from the stored account, because the field and the row could disagree after a
  // refusal.
  const char* shown;    // the code the field shows afterwards
  long long coaid;      // the header's account afterwards
};

// The stored document starts with account 501, code 5100. A refused code must therefore bring 5100
// back into the field and leave 501 in the row, and no message is scripted for it.
TEST_P(AdjustmentFormTest, AContraCodeIsTakenOnlyFromAnOpenAccountOfAnAPList) {
  // Each refused account is shut out by its own data: 5900 is open but stands in list L9 of module
  // AR alone, 5500 has Blocked 1, and 5600 belongs to entity '0'. Code 5400 would be accepted, as
  // the picker test shows, until LimitAdjCoaByUser is 1, because no list is assigned to the login.
  const ContraCase cases[] = {
      {"an account of an AP list", "", "5100", "5100", 501},
      {"a list of another module", "", "5900", "5100", 501},
      {"a blocked account", "", "5500", "5100", 501},
      {"an account outside the login's entities", "", "5600", "5100", 501},
      {"a list the login is not given", "LimitAdjCoaByUser=1", "5400", "5100", 501},
      {"an account of another entity than the document's", "AP_FILTER_CONTRA_TO_HDR_ENTITY=1",
       "5600", "5100", 501},
  };
  const Kind& kind = kKinds[0];
  for (const ContraCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A setting made for one case must not decide the next, so the stored configuration is emptied
    // before each.
    Sql("delete from DBA.PXConfig");
    std::string setting = c.setting;
    if (!setting.empty()) {
      size_t eq = setting.find('=');
      quarn::SETCONFIG(setting.substr(0, eq), "G", "G", setting.substr(eq + 1));
    }
    Stored(kind);
    Load();
    EXPECT_EQ(Play(kind, Changed(kind) + "  set ?LOC:Code \"" + c.code + "\"\n  expect ?LOC:Code \"" +
                             c.shown + "\"\n  press ?Cancel\n",
                   runtime::kChangeRecord),
              Strings{});
    // Cancel does not hide a wrongly accepted code from this check: a replaced account is written
    // at once, as the replacement test below shows, so it would still be in the row.
    EXPECT_EQ(Rows("select COAID from DBA.RPTransHdr"), std::to_string(c.coaid));
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
  }
}

// Replacing the account asks first: No keeps account and cost-centre rows, Yes takes the
// new account and the rows go at once.
TEST_P(AdjustmentFormTest, ReplacingTheContraAccountAsksAndTakesTheCostCentreRows) {
  // The two runs share one document. No has to come first, because it leaves account and rows as
  // they were for the Yes run, whereas Yes removes what the question is about.
  const Kind& kind = kKinds[0];
  Stored(kind);
  Sql("update DBA.RPTransHdr set COAID = 504, ContraListID = 'L4' where Sys = 7");
  Sql("insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct, Amount) values ('JKT', 7, 1, "
      "'D1', 100, 100)");
  const char* kQuestion =
      "message \"Question\" \"Changing account code will automatically replace cost center "
      "detail and|cannot be cancelled.|Do you want to continue?\"";
  Load();
  EXPECT_EQ(Play(kind, Changed(kind) + "  set ?LOC:Code \"5100\"\n  " + kQuestion +
                           " -> No\n  expect ?LOC:Code \"5400\"\n  press ?Cancel\n",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select COAID, (select count(*) from DBA.RPTRCCDtl) from DBA.RPTransHdr"),
            "504|1");
  Load();
  EXPECT_EQ(Play(kind, Changed(kind) + "  set ?LOC:Code \"5100\"\n  " + kQuestion +
                           " -> Yes\n  expect ?LOC:Code \"5100\"\n  press ?Cancel\n",
                 runtime::kChangeRecord),
            Strings{});
  // The form was left with Cancel and the replacement is stored all the same. Account and list
  // must change together, 501 with L1, and the cost-centre rows of the old account must be gone.
  EXPECT_EQ(Rows("select COAID, ContraListID, (select count(*) from DBA.RPTRCCDtl) from "
                 "DBA.RPTransHdr"),
            "501|L1|0");
}

// A debit adjustment's typed amount leads on to its allocation: "Invoice to Pay..." takes the
// focus while the amount is not 0; an amount of 0 keeps the focus on the amount.
TEST_P(AdjustmentFormTest, ADebitAdjustmentsAmountLeadsOnToItsAllocation) {
  Stored(kDebit);
  Load();
  // 150 is typed before 0 so that the button is first seen enabled and focused. Its being disabled
  // afterwards is then an effect of the 0 and not the state the form opened in.
  EXPECT_EQ(Play(kDebit, Changed(kDebit) + R"(  set ?RPT:Taxable "150"
  expect ?Payment enabled
  expect ?Payment focused
  set ?RPT:Taxable "0"
  expect ?Payment disabled
  expect ?RPT:Taxable focused
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

// The form's Cost Center button splits the taxable amount through the choice window: three
// IDs marked and prorated give thirds that add up to the taxable exactly.
TEST_P(AdjustmentFormTest, ASplitThroughShowAllTotalsTheTaxable) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // CCShowAll is needed for the ?SHOWALL step of the script; the other two settings name the
    // home and second currency. They are written again for the second kind, which does no harm.
    for (const char* setting : {"CCShowAll=1", "HomeCurrency=IDR", "SecondCurrency=USD"}) {
      std::string text(setting);
      size_t eq = text.find('=');
      quarn::SETCONFIG(text.substr(0, eq), "G", "G", text.substr(eq + 1));
    }
    Stored(kind);
    Sql("update DBA.RPTransHdr set COAID = 504, ContraListID = 'L4' where Sys = 7");
    // Three IDs exist under number 1, but SetUp links account 504 to D1 alone. That is why the
    // allocation window opens with one row and the choice window offers three.
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (1, 'D1', "
        "'Sales', 0), (1, 'D2', 'Finance', 0), (1, 'D3', 'Warehouse', 0)");
    Load();
    // The first attempt to leave is refused because nothing has been split yet while the taxable
    // is 100. After the three IDs are marked and prorated the total is 100.0000, and the same Exit
    // goes through.
    EXPECT_EQ(Play(kind, Changed(kind) + R"(  press ?CC
window "Cost Center Allocation"
  expect ?LIST:2 rows 1
  press ?EXIT
  message "Warning" "Cost Center total must be same with taxable"
  press ?SHOWALL
window "Choose CC ID for CC No '1'"
  doubleclick ?LIST 1
  doubleclick ?LIST 2
  doubleclick ?LIST 3
  press ?PRORATE
  expect ?_TOTAMT "100.0000"
  press ?OK
window "Cost Center Allocation"
  expect ?LOC:TAMOUNT "100.0000"
  press ?EXIT
)" + Changed(kind) + "  press ?Cancel\n",
                   runtime::kChangeRecord),
              Strings{});
    // 100 / 3 at four decimals is 33.3333, and three of those make 99.9999. The last row takes the
    // remaining 0.0001 and becomes 33.3334; without that the total check would refuse the split.
    EXPECT_EQ(Rows("select CC_ID, Amount from DBA.RPTRCCDtl order by CC_ID"),
              "D1|33.3333;D2|33.3333;D3|33.3334");
    // The database's own check must agree with the window's, giving 0 for this document, and the
    // work table of the choice window must be left empty.
    EXPECT_EQ(Rows("select DBA.RPTrHdr_CheckCC('JKT', 7), count(*) from DBA.PXTempCCID"), "0|0");
    for (const char* table : {"RPTRCCDtl", "GLCostCenter", "RPTransHdr", "RPTrHdrApproval"}) {
      Sql(std::string("delete from DBA.") + table);
    }
  }
}

// The contra field's button opens the filtered picker from its top, with the open AP
// entries of the login's range; the entry chosen there becomes the form's account.
TEST_P(AdjustmentFormTest, TheContraButtonTakesAnAccountFromTheFilteredPicker) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Stored(kind);
    Load();
    // Of the five seeded list entries two remain: 5500 is blocked, 5600 lies outside the entity
    // range and 5900 is in an AR list. Choosing 5400 replaces account 501, so the question comes
    // up even though no cost-centre rows exist. The list shows its own text "Rebates", while the
    // form shows the account's "Rebates by department".
    EXPECT_EQ(Play(kind, Changed(kind) + R"(  press ?CallLookup:5
window "Select COAID"
  expect ?LOCATOR ""
  expect ?LIST rows 2
  expect ?LIST row 1 "5100" "501" "Discounts"
  expect ?LIST row 2 "5400" "504" "Rebates"
  choose ?LIST 2
  press ?SELECT
)" + Changed(kind) + R"(  message "Question" "Changing account code will automatically replace cost center detail and|cannot be cancelled.|Do you want to continue?" -> Yes
  expect ?LOC:Code "5400"
  expect ?GLC7:LongDesc "Rebates by department"
  press ?Cancel
)",
                   runtime::kChangeRecord),
              Strings{});
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
  }
}

// An entity the account does not suit: refused while cost-centre rows stand, else the
// account is cleared.
TEST_P(AdjustmentFormTest, AnEntityChangeKeepsTheCostCentreRowsAccount) {
  const Kind& kind = kKinds[0];
  // With this setting the contra account has to belong to the header's entity. Account 501 is in
  // E1, so changing the entity to E2 makes it unsuitable.
  quarn::SETCONFIG("AP_FILTER_CONTRA_TO_HDR_ENTITY", "G", "G", "1");
  quarn::SETCONFIG("UseClearEntityOnTRType_", "G", "G", "1");
  Stored(kind);
  // It is the existence of a cost-centre row that counts here. Account 501 is not itself split
  // over cost centres.
  Sql("insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct, Amount) values ('JKT', 7, 1, "
      "'D1', 100, 100)");
  Load();
  EXPECT_EQ(Play(kind, Changed(kind) + R"(  set ?RPT:EntityID "E2"
  message "Warning" "Cannot change entity. This transaction has cost center details"
  expect ?RPT:EntityID "E1"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  // The same change is tried again without the row. Now nothing has to be protected, so the entity
  // is taken and the user is led to the emptied account field.
  Sql("delete from DBA.RPTRCCDtl");
  Load();
  EXPECT_EQ(Play(kind, Changed(kind) + R"(  set ?RPT:EntityID "E2"
  expect ?LOC:Code ""
  expect ?LOC:Code focused
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

struct DeleteCase {
  const char* name;
  const char* setUp;
  const char* message;
};

// The script for a delete request consists of the message alone, without a window line: the
// refusal comes before any form is shown.
TEST_P(AdjustmentFormTest, AnApprovedOrPaidDocumentIsNotDeleted) {
  const Kind& kind = kKinds[0];
  const DeleteCase cases[] = {
      {"approved", "update DBA.RPTrHdrApproval set Approved = 1", "Cannot delete Approved record"},
      {"paid", "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
               "SchSys, SchNo_, Amount) values ('JKT', 0, 0, 1, 'PY1', 'JKT', 7, 1, 10)",
       "Cannot delete Schedule record"},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored(kind);
    // The instalment stands in both cases and does not prevent deletion by itself in the
    // "approved" case, where the approval is reported. In the "paid" case the allocation points to
    // it through SchSys 7 and SchNo_ 1.
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 7, 1, 100)");
    Sql(c.setUp);
    Load();
    EXPECT_EQ(Play(kind, std::string("message \"Warning\" \"") + c.message + "\"\n",
                   runtime::kDeleteRecord),
              Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "1");
    // The caller must be able to tell the refusal from a completed deletion.
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
    for (const char* table : {"RPPmtAllocation", "RPTransHdr", "RPTrHdrApproval", "RPPmtSch"}) {
      Sql(std::string("delete from DBA.") + table);
    }
  }
}

struct ApproveCase {
  const char* name;
  const char* setUp;   // statements parted by ';', or ""
  const char* answer;  // the script after pressing Approve
  // The expected Approved value of the login's row after the press: 0 for a refusal, 1 for a pass.
  int ticked;
};

// The Approve button's refusals, one small fixture each, in the button's order; the
// last case passes every step and ticks the login's row.
TEST_P(AdjustmentFormTest, TheApproveButtonRefusesInItsOrder) {
  const Kind& kind = kKinds[0];
  // The document is worth 100. Account 504 without cost-centre rows compares a total of 0 with
  // 100. The schedule is compared to the cent: 100.006 becomes 100.01 and does not match 100.00,
  // while 100.004 becomes 100.00 and passes. The provisional-number case has its full instalment,
  // so the number is the sole obstacle. A taxable of 0 brings no message, just the focus on the
  // amount.
  const ApproveCase cases[] = {
      {"the default cost centre", "insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) "
                                  "values ('JKT', 7, 1, '0', 100)",
       R"(message "Warning" "Cannot approve transaction with default \"0\" cost center number")",
       0},
      {"cost centres not adding up", "update DBA.RPTransHdr set COAID = 504",
       "message \"Warning\" \"Cost Center total must be same with taxable\"", 0},
      {"no instalment", "", "message \"Warning\" \"Access denied !|Amount is not fully scheduled.\"",
       0},
      {"schedule 100.006 against 100.00",
       "update DBA.RPTransHdr set Taxable = 100.006, NetAmt = 100.006;insert into DBA.RPPmtSch (SiteID, Sys, No_, "
       "Amount) values ('JKT', 7, 1, 100)",
       "message \"Warning\" \"Access denied !|Amount is not fully scheduled.\"", 0},
      {"a provisional number",
       "update DBA.RPTransHdr set TrNo = ':7';insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) "
       "values ('JKT', 7, 1, 100)",
       "message \"Warning\" \"Cannot approve document with malformed transaction number "
       "(:nnn...).\"",
       0},
      {"taxable 0", "update DBA.RPTransHdr set Taxable = 0, NetAmt = 0",
       "expect ?RPT:Taxable focused", 0},
      {"schedule 100.004 against 100.00",
       "update DBA.RPTransHdr set Taxable = 100.004, NetAmt = 100.004;insert into DBA.RPPmtSch (SiteID, Sys, No_, "
       "Amount) values ('JKT', 7, 1, 100)",
       "expect ?Approve text \"Unapprove\"", 1},
  };
  for (const ApproveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored(kind);
    // The statements change the row in the table, so they must run before Load; otherwise the form
    // would judge the plain document of 100.
    Steps(c.setUp);
    Load();
    // Approving works on the chosen row of the approver list, so the script goes to that tab and
    // picks ANN's row before it presses the button.
    EXPECT_EQ(Play(kind, Changed(kind) + "  tab ?Tab:5\n  choose ?List 1\n  press ?Approve\n  " +
                             c.answer + "\n  press ?Cancel\n",
                   runtime::kChangeRecord),
              Strings{});
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), std::to_string(c.ticked));
    for (const char* table : {"RPTransHdr", "RPTrHdrApproval", "RPPmtSch", "RPTRCCDtl"}) {
      Sql(std::string("delete from DBA.") + table);
    }
  }
}

// Unapproving is refused while an active payment pays an instalment; once that payment is
// void the row is unticked and the log names the login.
TEST_P(AdjustmentFormTest, APaidDocumentIsNotUnapproved) {
  const Kind& kind = kKinds[0];
  Stored(kind);
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 7, 1, 100)");
  // The allocation stands before its payment, which then keeps it.
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, SchSys, "
      "SchNo_, Amount) values ('JKT', 0, 0, 1, 'PY1', 'JKT', 7, 1, 10)");
  // This is the payment named by the allocation: number PY1 in period 3, both of which the refusal
  // quotes. While Void_ is 0 it counts as active.
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Void_) values ('JKT', "
      "8, 'PY1', 12, 3, 0)");
  Load();
  std::string script = Changed(kind) + "  tab ?Tab:5\n  choose ?List 1\n  press ?Approve\n";
  // The raw string uses the delimiter s because the message ends in a bracket followed by a quote,
  // which would close a plain raw string too early.
  EXPECT_EQ(Play(kind, script + R"s(  message "Unapprove Sales Invoicing" "Error : Cannot unapprove paid invoice. |See AP Payment no. PY1 (period 3)"
  press ?Cancel
)s",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), "1");
  // The allocation row itself stays. Voiding the payment has to be enough to lift the refusal.
  Sql("update DBA.RPTransHdr set Void_ = 1 where Sys = 8");
  Load();
  Strings sent;
  EXPECT_EQ(Play(kind, script + "  expect ?Approve text \"Approve\"\n  press ?Cancel\n",
                 runtime::kChangeRecord, 0, &sent),
            Strings{});
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), "0");
  bool logged = false;
  // The whole statement is compared, so the login, the document number and the place named in the
  // log are fixed by this test.
  for (const std::string& sql : sent) {
    logged |= sql == "NORESULTCALL DBA.PXInsert_PXExceptionLog(0, 'User ANN unapprove trno: "
                     "CN0007', 'AP', 'Transactions', 'Approve')";
  }
  EXPECT_TRUE(logged);
}

// The export table is searched by upper-case name, and the signature must match the one SHORT that
// Kind::form takes. ASSERT_NE stops the test before a missing entry is dereferenced.
TEST_P(AdjustmentFormTest, TheFormsAreExported) {
  for (const char* name : {"FAPCREDITNOTE", "FAPDEBITNOTE"}) {
    const core::ExportedProcedure* entry = TorvaExportTable()->Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->signature, "(SHORT)");
  }
}

// Opens the allocation window and closes it again without touching it. The form reacts to the
// return, so what follows in a script must start with the form's own caption.
constexpr const char* kInvoiceToPay = R"(  press ?Payment
window "Invoice to Pay"
  press ?Close
)";

struct CopyCase {
  const char* method;  // as the option shows it
  const char* taxable;
  const char* tax;
  const char* net;
};

// A new debit adjustment carries a provisional number from its opening, so what is
// allocated before it is numbered goes with it to the number drawn; under copy-allocation
// the allocated total becomes its amount: the net amount for "E", split as "I" splits it,
// the taxable for "N".
TEST_P(AdjustmentFormTest, ANewDebitAdjustmentIsAllocatedUnderItsProvisionalNumber) {
  // 550 is allocated in both cases. Under "Exclude" it is taken as the net amount: 550 / 1.1 gives
  // 500 taxable and 50 tax. Without tax the whole 550 is the taxable amount and the net alike.
  const CopyCase cases[] = {{"Exclude", "500.00", "50.00", "550.00"},
                            {"No-tax calculation", "550.00", "0.00", "550.00"}};
  quarn::GLO_APDefaultJournalType() = kDebit.autoType;
  quarn::GLO_APCACopyAllocation() = 1;
  // Runs on over the cases because the documents are not deleted in between, so the numbers become
  // DN0001 and DN0002. It also picks the instalment: two allocations of 550 make 1100, more than
  // the 1000 of one instalment.
  int drawn = 0;
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.method);
    // The invoice stands first; the new document then takes the site's next Sys.
    std::string provisional = ":JKT" + std::to_string(std::max(20, std::stoi(Rows(
                                           "select coalesce(max(Sys), 0) from DBA.RPTransHdr"))) + 1);
    std::string number = "DN000" + std::to_string(++drawn);
    // The allocation must exist before the form opens and must carry the number the form is about
    // to take. In the first case the table is empty, so 20 + 1 gives :JKT21, the invoice taking
    // 20. In the second the highest Sys is 21, which gives :JKT22.
    AllocateDebit(provisional, "550", 0, drawn);
    // The header has to be complete before the allocation window can be opened, so ?Payment is
    // checked both before and after the fields are set. The amounts are taken over on returning
    // from that window, and from then on the supplier, the tax method and the net amount are
    // closed.
    EXPECT_EQ(Play(kDebit, Added(kDebit) + "  expect ?RPT:TrNo \"" + provisional + R"("
  expect ?Payment disabled
  set ?RPT:SuppID "S1"
  set ?RPT:CurrencyID "IDR"
  set ?LOC:Code "5100"
  set ?RPT:TaxCalc ")" + c.method + R"("
  expect ?RPT:Taxable disabled
  expect ?Payment enabled
)" + kInvoiceToPay + Added(kDebit) + "  expect ?RPT:Taxable \"" + c.taxable +
                               "\"\n  expect ?RPT:Tax \"" + c.tax + "\"\n  expect ?RPT:NetAmt \"" +
                               c.net + R"("
  expect ?RPT:NetAmt disabled
  expect ?RPT:SuppID disabled
  expect ?RPT:TaxCalc disabled
  press ?OK
)",
                   runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(Rows("select Taxable, Tax, NetAmt from DBA.RPTransHdr where TrNo = '" + number + "'"),
              c.method[0] == 'E' ? "500|50|550" : "550|0|550");
    // The allocation was written under the provisional number. Finding it under the drawn one,
    // with its amount unchanged, shows that numbering carried it along.
    EXPECT_EQ(Rows("select TrNo, Amount from DBA.RPPmtAllocation where SchNo_ = " +
                   std::to_string(drawn)),
              number + "|550");
  }
}

// Allocations close the supplier, the currency and the tax method and keep the entity;
// once Invoice to Pay returns with them, neither amount is typed.
TEST_P(AdjustmentFormTest, ADebitAdjustmentsAllocationsCloseItsHeader) {
  quarn::SETCONFIG("UseClearEntityOnTRType_", "G", "G", "1");
  Stored(kDebit);
  AllocateDebit("CN0007", "100");
  Load();
  // The supplier, currency and tax method are closed from the opening, but the taxable amount is
  // still open until Invoice to Pay has been visited. The s delimiter is needed because
  // "allocation(s)" followed by a quote would end a plain raw string.
  EXPECT_EQ(Play(kDebit, Changed(kDebit) + R"s(  expect ?RPT:SuppID disabled
  expect ?CallLookup disabled
  expect ?RPT:CurrencyID disabled
  expect ?RPT:TaxCalc disabled
  expect ?RPT:Taxable enabled
  set ?RPT:EntityID "E2"
  message "Warning" "Cannot change entity. This transaction has allocation(s)"
  expect ?RPT:EntityID "E1"
)s" + kInvoiceToPay + Changed(kDebit) + R"(  expect ?RPT:Taxable disabled
  expect ?RPT:NetAmt disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select EntityID from DBA.RPTransHdr where Sys = 7"), "E1");
}

// The couple request: the other supplier is not the document's own, OK wants the
// supplier and the credit type, the complete request is stored and opens the couple's
// schedule; unticking clears it.
TEST_P(AdjustmentFormTest, ADebitAdjustmentAsksForItsCoupleCreditAdjustment) {
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID) values ('S2', 'Supplier two', "
      "'IDR')");
  // The two manual references are filled in so that the script can see them emptied and locked
  // when the request is ticked.
  Stored(kDebit, ", TrManualRef, TrManualRef2", ", 'REF-1', 'REF-2'");
  Load();
  // OK is pressed twice on an incomplete request. The first time the supplier is missing and keeps
  // the focus; the second time the supplier is there and the focus moves on to the credit type.
  // The schedule button opens up once both are given.
  EXPECT_EQ(Play(kDebit, Changed(kDebit) + R"(  expect ?RPT:CustSellTo hidden
  expect ?NewSchedule disabled
  set ?LOC:Adjust2Other "on"
  expect ?RPT:CustSellTo visible
  expect ?LOC:ToCrTypeStr visible
  expect ?RPT:TrManualRef ""
  expect ?RPT:TrManualRef disabled
  expect ?RPT:TrManualRef2 disabled
  set ?RPT:CustSellTo "S1"
  message "Warning" "Cannot adjust to same supplier"
  expect ?RPT:CustSellTo ""
  expect ?RPT:CustSellTo focused
  press ?OK
  expect ?RPT:CustSellTo focused
  set ?RPT:CustSellTo "S2"
  expect ?LOC:SuppDesc "Supplier two"
  press ?OK
  expect ?LOC:ToCrTypeStr focused
  set ?LOC:ToCrTypeStr "Type CN"
  expect ?NewSchedule enabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  // The script ended with Cancel, so the request was stored as soon as it was complete. PriceID
  // holds the chosen credit type, and the old manual reference has been cleared from the row as
  // well.
  EXPECT_EQ(Rows("select CustSellTo, PriceID, TrManualRef from DBA.RPTransHdr where Sys = 7"),
            "S2|CN|");
  Load();
  // The second opening starts from the stored row: CustSellTo and PriceID alone have to bring back
  // the tick, the supplier's name and the schedule button.
  EXPECT_EQ(Play(kDebit, Changed(kDebit) + R"(  expect ?LOC:Adjust2Other "on"
  expect ?LOC:SuppDesc "Supplier two"
  expect ?NewSchedule enabled
  set ?LOC:Adjust2Other "off"
  expect ?RPT:CustSellTo hidden
  expect ?NewSchedule disabled
  expect ?RPT:TrManualRef enabled
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select CustSellTo, PriceID from DBA.RPTransHdr where Sys = 7"), "|");
}

// The rate ID stands only when its period covers the document's date; a type of the
// same rate type keeps the period in force.
TEST_P(AdjustmentFormTest, ADebitAdjustmentsRateIDCoversItsDate) {
  // The document is dated 2024-03-10. Period 4 ends in 2020 and does not cover it, period 5 covers
  // March 2024, and period 3 from SetUp covers it as well.
  Sql("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (4, '2020-01-01', "
      "'2020-12-31', ''), (5, '2024-03-01', '2024-03-31', '')");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (5, 'IDR', 'USD', 15500), "
      "(5, 'IDR', 'IDR', 1)");
  Stored(kDebit);
  Load();
  // The refused 4 must give way to the 3 that stood before and not to an empty field. Accepting 5
  // then shows that the date decides and not the mere change of ID.
  EXPECT_EQ(Play(kDebit, Changed(kDebit) + R"(  set ?RPT:XRPeriod "4"
  expect ?RPT:XRPeriod "3"
  expect ?RPT:XRPeriod focused
  set ?RPT:XRPeriod "5"
  expect ?RPT:XRPeriod "5"
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select XRPeriod from DBA.RPTransHdr where Sys = 7"), "5");
  quarn::GLO_APDefaultJournalType() = kDebit.autoType;
  // The new document moves from type DN to DNM, both seeded without a rate type of their own. The
  // number becomes typable, and OK must stay enabled.
  EXPECT_EQ(Play(kDebit, Added(kDebit) + R"(  expect ?RPT:TrNo disabled
  set ?TrTypeStr "Type DNM"
  expect ?RPT:TrNo enabled
  expect ?OK enabled
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

// The Approve button of a debit adjustment, one small fixture a case in the button's
// order: the allocation as AP_MustAllocateAdj asks it (to the cent), the number, the cost
// centres, the couple's schedule, the amount; a case that passes ticks the row.
TEST_P(AdjustmentFormTest, TheDebitApproveButtonChecksAllocationAndCouple) {
  // The rules as the cases show them: 1 wants the full amount allocated, 0 takes nothing or
  // everything but no part, 2 accepts a part. Amounts are compared to the cent, so a net of
  // 100.004 counts as 100.00 and 100.005 as 100.01. The case with number ':7' and nothing
  // allocated under rule 1 breaks two rules, and the allocation is reported first. A couple's
  // instalments must add up: 60 + 40 passes, 99.99 does not.
  const ApproveCase cases[] = {
      {"must 1, none allocated", "config AP_MustAllocateAdj=1",
       "message \"Warning\" \"Access denied !|Amount is not fully allocated.\"", 0},
      {"must 1, part allocated", "config AP_MustAllocateAdj=1;allocate 50",
       "message \"Warning\" \"Access denied !|Amount is not fully allocated.\"", 0},
      {"must 1, all allocated", "config AP_MustAllocateAdj=1;allocate 100",
       "expect ?Approve text \"Unapprove\"", 1},
      {"must 0, none allocated", "config AP_MustAllocateAdj=0",
       "expect ?Approve text \"Unapprove\"", 1},
      {"must 0, part allocated", "config AP_MustAllocateAdj=0;allocate 50",
       "message \"Warning\" \"Access denied !|Amount is not fully allocated.\"", 0},
      {"must 2, part allocated", "config AP_MustAllocateAdj=2;allocate 50",
       "expect ?Approve text \"Unapprove\"", 1},
      {"net 100.004 against 100.00",
       "config AP_MustAllocateAdj=1;allocate 100;update DBA.RPTransHdr set Taxable = 100.004, "
       "NetAmt = 100.004 where Sys = 7",
       "expect ?Approve text \"Unapprove\"", 1},
      {"net 100.005 against 100.00",
       "config AP_MustAllocateAdj=1;allocate 100;update DBA.RPTransHdr set Taxable = 100.005, "
       "NetAmt = 100.005 where Sys = 7",
       "message \"Warning\" \"Access denied !|Amount is not fully allocated.\"", 0},
      {"the allocation before the number",
       "config AP_MustAllocateAdj=1;update DBA.RPTransHdr set TrNo = ':7' where Sys = 7",
       "message \"Warning\" \"Access denied !|Amount is not fully allocated.\"", 0},
      {"a provisional number", "update DBA.RPTransHdr set TrNo = ':7' where Sys = 7",
       "message \"Warning\" \"Cannot approve document with malformed transaction number "
       "(:nnn...).\"",
       0},
      {"the default cost centre",
       "insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values ('JKT', 7, 1, '0', "
       "100)",
       R"(message "Warning" "Cannot approve transaction with default \"0\" cost center number")",
       0},
      {"cost centres not adding up", "update DBA.RPTransHdr set COAID = 504 where Sys = 7",
       "message \"Warning\" \"Cost Center total must be same with taxable\"", 0},
      {"a couple without schedule",
       "update DBA.RPTransHdr set CustSellTo = 'S2', PriceID = 'CN' where Sys = 7",
       "message \"Warning\" \"Access denied !|Amount is not fully scheduled.\"", 0},
      {"a couple scheduled 99.99 of 100.00",
       "update DBA.RPTransHdr set CustSellTo = 'S2', PriceID = 'CN' where Sys = 7;insert into "
       "DBA.RPPmtSchTemp (SiteID, Sys, No_, Amount) values ('JKT', 7, 1, 99.99)",
       "message \"Warning\" \"Access denied !|Amount is not fully scheduled.\"", 0},
      {"a couple scheduled in full",
       "update DBA.RPTransHdr set CustSellTo = 'S2', PriceID = 'CN' where Sys = 7;insert into "
       "DBA.RPPmtSchTemp (SiteID, Sys, No_, Amount) values ('JKT', 7, 1, 60), ('JKT', 7, 2, 40)",
       "expect ?Approve text \"Unapprove\"", 1},
      {"net 0", "update DBA.RPTransHdr set Taxable = 0, NetAmt = 0 where Sys = 7",
       "expect ?RPT:Taxable focused", 0},
  };
  Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID) values ('S2', 'Supplier two', "
      "'IDR')");
  for (const ApproveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before Steps, so cases without a "config" step run under rule 2 and are not stopped by
    // a missing allocation, whatever the preceding case had set.
    quarn::GLO_APMustAllocateAdj() = 2;
    Stored(kDebit);
    Steps(c.setUp);
    Load();
    EXPECT_EQ(Play(kDebit, Changed(kDebit) + "  tab ?Tab:5\n  choose ?List 1\n  press ?Approve\n  " +
                               c.answer + "\n  press ?Cancel\n",
                   runtime::kChangeRecord),
              Strings{});
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), std::to_string(c.ticked));
    ClearDebit();
  }
}

struct UnapproveCase {
  const char* name;
  // A list and not one ';' string, since the couple's statements are put together from pieces. The
  // word "statement" stands for an allocation made from a supplier statement.
  std::vector<std::string> setUp;
  // Null when the unapproval is expected to succeed.
  const char* message;
};

// Unapproving an approved debit adjustment is refused while a supplier statement has
// allocated it, or while its couple credit adjustment is posted or allocated to; with
// none of these the row is unticked and the unapproval logged.
TEST_P(AdjustmentFormTest, ADebitAdjustmentKeepsItsApprovalForItsStatementAndCouple) {
  // Left unfinished on purpose: it stops before the value of Posted, and a case completes it with
  // "0)". The couple points back to the adjustment through TrManualRef 'CN0007'.
  const std::string couple =
      "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, PeriodID, SuppID, "
      "TrManualRef, TrManualRef2, NetAmt, Approved, Void_, Posted) values ('JKT', 30, 'CP-1', 11, "
      "'CN', 3, 'S2', 'CN0007', 'Couple Transaction', 100, 0, 0, ";
  // The other half of the link, from the adjustment to its couple CP-1. Every case with a couple
  // runs both statements, so each document names the other.
  const std::string createdCouple =
      "update DBA.RPTransHdr set TrManualRef = 'CP-1', TrManualRef2 = 'Create Couple' where Sys = 7";
  const UnapproveCase cases[] = {
      {"a statement allocation", {"statement"},
       "Cannot unapprove because this transaction has been allocated from supplier "
       "statement.|Please delete the allocation(s) first."},
      {"an allocated couple",
       {createdCouple, couple + "0)",
        "insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 30, 1, 100)",
        "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
        "SchSys, SchNo_, Amount) values ('JKT', 0, 0, 1, 'PY-9', 'JKT', 30, 1, 10)"},
       "Cannot unapprove transaction with allocated couple"},
      {"a couple neither posted nor allocated", {createdCouple, couple + "0)"}, nullptr},
      // Last: a posted document stays.
      {"a posted couple",
       {createdCouple, couple + "0)",
        "insert into DBA.GLTRHdr (JournalNo, SourceSiteID, SourceSys, SourceApp, SourceKind) "
        "values ('CP-1', 'JKT', 30, 'AP', 11)",
        "update DBA.RPTransHdr set Posted = 1 where Sys = 30"},
       "Cannot unapprove transaction with posted couple"},
  };
  for (const UnapproveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored(kDebit);
    for (const std::string& step : c.setUp) {
      if (step == "statement") {
        // The final 1 is `fromMovt`, which sets this allocation apart from one made in Invoice to
        // Pay.
        AllocateDebit("CN0007", "100", 1);
      } else {
        Sql(step);
      }
    }
    // The approval is set after the case's own steps, so those work on a document that is still
    // unapproved. Sys 7 is named because other headers may stand beside it.
    Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 7");
    Load();
    Strings sent;
    std::string answer = c.message ? std::string("  message \"Warning\" \"") + c.message + "\"\n"
                                   : std::string("  expect ?Approve text \"Approve\"\n");
    EXPECT_EQ(Play(kDebit, Changed(kDebit) + "  tab ?Tab:5\n  choose ?List 1\n  press ?Approve\n" +
                               answer + "  press ?Cancel\n",
                   runtime::kChangeRecord, 0, &sent),
              Strings{});
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval where Sys = 7"), c.message ? "1" : "0");
    bool logged = false;
    for (const std::string& sql : sent) logged |= sql.find("unapprove trno: CN0007") != std::string::npos;
    // Checked in both directions: a successful unapproval must be logged, and a refused one must
    // leave no entry claiming that it happened.
    EXPECT_EQ(logged, c.message == nullptr);
    ClearDebit();
  }
}

// A sequential chain without groups, read afresh at each press: ANN, the second approver,
// waits for BOB; BOB's row waits for ANN's to be unapproved first.
TEST_P(AdjustmentFormTest, ADebitAdjustmentsChainKeepsItsOrderBothWays) {
  Stored(kDebit);
  // Sequential 1 makes the approvers act in the order of ApproverNo. The key row below ties
  // document JKT 7 to this set detail through SetDtlPK 1.
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
      "values (1, 'AS1', 0, 0, 1)");
  Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
      "('JKT', 7, 'RP', 1, 100)");
  // Stored has made ANN the first approver. Her row is replaced so that BOB comes first and she
  // second.
  Sql("delete from DBA.RPTrHdrApproval");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 7, 1, 'BOB', 0), ('JKT', 7, 2, 'ANN', 0)");
  // The row is the position in the approver list: 1 is BOB, 2 is ANN.
  auto press = [](const std::string& row, const std::string& answer) {
    return Changed(kDebit) + "  tab ?Tab:5\n  choose ?List " + row + "\n  press ?Approve\n" +
           answer + "  press ?Cancel\n";
  };
  auto ticks = [this] {
    return Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval order by ApproverNo");
  };
  Load();
  EXPECT_EQ(Play(kDebit,
                 press("2",
                       "  message \"Error\" \"Access denied !|Another user must approve first.\"\n"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(ticks(), "BOB|0;ANN|0");
  // Both rows are ticked by SQL, which passes over the order. The chain is now complete and can be
  // tested backwards, where the last approver has to withdraw first.
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  Load();
  EXPECT_EQ(Play(kDebit,
                 press("1", "  message \"Error\" \"Access denied !|Another user must "
                                  "unapprove first.\"\n"),
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(ticks(), "BOB|1;ANN|1");
}

struct ImmediateCase {
  const char* name;
  const char* setUp;   // steps as Steps reads them, for the new document JKT 1
  const char* answer;  // the script after OK
  // The login and her Approved mark after OK. ANN|0 means that the row was built but not ticked.
  const char* ticks;
};

// "Immediate Approve" on a new debit adjustment: its approval rows are built on OK and the
// login's row ticked after the immediate approval's checks, in their order; a refusal
// tells why and the document is saved unapproved.
TEST_P(AdjustmentFormTest, ANewDebitAdjustmentIsApprovedAtOnceAfterItsChecks) {
  // The set-up runs before the document exists, so the cost-centre row is written in advance for
  // Sys 1, the Sys the new document will get in an emptied table. Its amount of 1000 equals the
  // taxable from kComplete, so the ID '0' is the one thing wrong with it.
  const ImmediateCase cases[] = {
      {"nothing in the way", "", "", "ANN|1"},
      {"not allocated", "config AP_MustAllocateAdj=1",
       "  message \"Warning\" \"Access denied !|Amount is not fully allocated.\"\n", "ANN|0"},
      {"the default cost centre",
       "insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values ('JKT', 1, 1, '0', "
       "1000)",
       "  message \"Warning\" \"Cannot approve transaction with default \\\"0\\\" cost center "
       "number\"\n",
       "ANN|0"},
  };
  quarn::GLO_APImmediateApprove() = 1;
  quarn::GLO_APDefaultJournalType() = kDebit.autoType;
  // Set, detail, user and type together are what approval rows are built from. The range from 0 to
  // 999999999 takes in the document's 1100, ANN is the single user, and type DN is linked to the
  // set.
  Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
      "'Adjustments', 1)");
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
      "values (1, 'AS1', 0, 999999999, 1)");
  Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (1, 1, 'ANN')");
  Sql("update DBA.RPTRType set AppSetID = 'AS1' where TrType = 'DN'");
  for (const ImmediateCase& c : cases) {
    SCOPED_TRACE(c.name);
    quarn::GLO_APMustAllocateAdj() = 2;
    Steps(c.setUp);
    // The tick is on from the start because the global is 1. A refusal appears after kComplete's
    // OK, and the script ends there without a Cancel, since the document is saved and the form
    // closes by itself.
    EXPECT_EQ(Play(kDebit, Added(kDebit) + "  expect ?LOC:ImmediateApprove \"on\"\n" + kComplete +
                               c.answer,
                   runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval"), c.ticks);
    // Emptying the headers also lets the next case's document be JKT 1 again, which the prepared
    // cost-centre row depends on.
    ClearDebit();
    // ClearDebit leaves this table alone, and the next document has the same site and Sys, so it
    // would meet the old key.
    Sql("delete from DBA.RPTrHdrApprovalKey");
  }
}

// Gives the TEST_P tests above their engines. The tests below are plain TESTs without fixture or
// database and run once.
TORVA_FOR_EACH_ENGINE(AdjustmentFormTest);

struct TaxCase {
  const char* method;
  const char* taxable;
  const char* net;
  const char* taxableAfter;
  const char* taxAfter;
  const char* netAfter;
};

TEST(AdjustmentTax, EachMethodGivesAmountsThatAddUp) {
  // At 10%, "E" works upward from the taxable and "I" downward from the net: 100 / 1.1 is 90.9091
  // at four decimals, and the tax is 9.0909, so the two make 100 again. Under "N" the given net of
  // 999 is ignored and replaced by the taxable of 250.
  const TaxCase cases[] = {
      {"E", "1000", "0", "1000.0000", "100.0000", "1100.0000"},
      {"I", "0", "1100", "1000.0000", "100.0000", "1100.0000"},
      {"I", "0", "100", "90.9091", "9.0909", "100.0000"},
      {"N", "250", "999", "250.0000", "0.0000", "250.0000"},
  };
  for (const TaxCase& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.taxable + " " + c.net);
    torva::AdjustmentAmounts after = torva::ApplyAdjustmentTax(
        c.method, {*core::Decimal::Parse(c.taxable), core::Decimal(), *core::Decimal::Parse(c.net)});
    EXPECT_EQ(after.taxable.ToString(4), c.taxableAfter);
    EXPECT_EQ(after.tax.ToString(4), c.taxAfter);
    EXPECT_EQ(after.net.ToString(4), c.netAfter);
    // Compares the decimals themselves and not their four-place texts, so a remainder hidden by
    // formatting would be found.
    EXPECT_EQ(after.taxable + after.tax, after.net);
  }
}

struct StateCase {
  const char* name;
  // Changes a fresh AdjustmentFacts, so a case lists just what differs from the defaults. It is a
  // plain function pointer, which means the lambdas cannot capture anything.
  void (*facts)(torva::AdjustmentFacts&);
  const char* control;
  // The whole state is compared. {} therefore demands a control that is enabled, visible and not
  // read-only.
  torva::ControlState expected;
};

TEST(AdjustmentControlState, TheDocumentAndTheRightsDecide) {
  using torva::AdjustmentFacts;
  using torva::ControlState;
  // The cases lean on the defaults of AdjustmentFacts: no contra account, no tax, a change and not
  // an insert, and the rights granted. Changing a default there changes what these cases mean, so
  // pairs such as "no date right on a change" and "on an insert" should be read together.
  const StateCase cases[] = {
      {"open: the taxable typed", [](AdjustmentFacts& f) { f.contraSet = true; }, "?RPT:Taxable", {}},
      {"tax included: the net typed",
       [](AdjustmentFacts& f) {
         f.contraSet = true;
         f.taxCalc = "I";
       },
       "?RPT:Taxable", {.disabled = true}},
      {"no contra yet", [](AdjustmentFacts&) {}, "?RPT:Taxable", {.disabled = true}},
      {"approved by rows", [](AdjustmentFacts& f) { f.approvedByRows = true; }, "?RPT:SuppID",
       {.disabled = true}},
      {"read-only: OK off", [](AdjustmentFacts& f) { f.readOnly = true; }, "?OK", {.disabled = true}},
      {"read-only: contra fixed", [](AdjustmentFacts& f) { f.readOnly = true; }, "?LOC:Code",
       {.disabled = true}},
      {"approved without Chg_Approve",
       [](AdjustmentFacts& f) {
         f.approved = true;
         f.rights.chgApprove = false;
       },
       "?GroupCode", {.disabled = true}},
      {"tax adjustment: contra fixed", [](AdjustmentFacts& f) { f.taxAdjustment = true; },
       "?LOC:Code", {.disabled = true}},
      {"tax adjustment: Change Amount shown", [](AdjustmentFacts& f) { f.taxAdjustment = true; },
       "?ChgAmount", {}},
      {"posted tax adjustment",
       [](AdjustmentFacts& f) {
         f.taxAdjustment = true;
         f.posted = true;
       },
       "?ChgAmount", {.disabled = true}},
      {"no Payment Schedule right", [](AdjustmentFacts& f) { f.rights.paymentSchedule = false; },
       "?PaymentSchedule", {.hidden = true}},
      {"no date right on a change", [](AdjustmentFacts& f) { f.rights.trDate = false; },
       "?RPT:TrDate", {.readOnly = true}},
      {"no date right on an insert",
       [](AdjustmentFacts& f) {
         f.rights.trDate = false;
         f.inserting = true;
       },
       "?RPT:TrDate", {}},
      {"no date right, server date enforced",
       [](AdjustmentFacts& f) {
         f.rights.trDate = false;
         f.inserting = true;
         // With the server date enforced, the freedom that an insert gives in the preceding case
         // is taken away again.
         f.enforceServerDate = true;
       },
       "?RPT:TrDate", {.readOnly = true}},
      {"no tax: tax invoice date off", [](AdjustmentFacts&) {}, "?RPT:TaxInvoiceDate",
       {.disabled = true}},
      {"no tax, strict rates: the date chooses the period",
       [](AdjustmentFacts& f) {
         f.allowApproveWithout = 0;
         f.allowChangeRateID = 1;
       },
       "?RPT:TaxInvoiceDate", {}},
      {"a cost-centre account with a taxable",
       [](AdjustmentFacts& f) {
         f.accountHasCostCentres = true;
         f.taxableZero = false;
       },
       "?CC", {}},
      {"a cost-centre account without a taxable",
       [](AdjustmentFacts& f) { f.accountHasCostCentres = true; }, "?CC", {.disabled = true}},
      {"another login's row", [](AdjustmentFacts& f) { f.approvalRow = true; }, "?Approve",
       {.disabled = true}},
      {"a supervisor on another's approved row",
       [](AdjustmentFacts& f) {
         // approvalRowOwn stays false, so it is the supervisor's standing that opens the button.
         // The "another login's row" case shows it disabled without that.
         f.approvalRow = f.approvalRowApproved = f.supervisor = true;
       },
       "?Approve", {}},
      {"own row in a closed period",
       [](AdjustmentFacts& f) {
         f.approvalRow = f.approvalRowOwn = true;
         // Status 1 stands for a closed period here, while SetUp seeds period 3 with AP_Status 0.
         // It outweighs the row being the login's own.
         f.periodAPStatus = 1;
       },
       "?Approve", {.disabled = true}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdjustmentFacts facts;
    c.facts(facts);
    torva::HeaderControls controls = torva::AdjustmentControlState(facts);
    // Checked first because at() throws on a missing key; a mistyped control name is then reported
    // as a failed assertion under the case's name.
    ASSERT_TRUE(controls.contains(c.control));
    EXPECT_EQ(controls.at(c.control), c.expected);
  }
}

}  // namespace

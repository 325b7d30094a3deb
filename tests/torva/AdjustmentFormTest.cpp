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
  const char* name;
  void (*form)(core::SHORT);
  int transCode;
  const char* autoType;     // numbered by its counter, the login's default
};

const Kind kKinds[] = {
    {"credit", &torva::fAPCreditNote, 11, "CN"},
};

class AdjustmentFormTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_CurrentSiteID() = "JKT";
    quarn::GLO_CurrentPeriod() = 3;
    quarn::GLO_CurrentEntityID() = "E1";
    quarn::GLO_Entity1() = "A";
    quarn::GLO_Entity2() = "ZZ";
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
    for (const Kind& kind : kKinds) {
      std::string code = std::to_string(kind.transCode);
      for (const auto& [type, numbering, counter] :
           {std::tuple{std::string(kind.autoType), "2", "4"},
            std::tuple{std::string(kind.autoType) + "M", "1", "0"},
            std::tuple{std::string(kind.autoType) + "Z", "2", "0"}}) {
        Sql("insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
            "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('" + type +
            "', 'JKT', 'Type " + type + "', '" + numbering + "', " + code + ", 0, 0, " + counter +
            ", 'N', 0, 0, 'E1')");
        Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + type + "', 'ANN')");
      }
    }
  }

  // A stored document JKT 7 of the kind, in the header buffer as the list hands it over,
  // waiting for its approver ANN.
  void Stored(const Kind& kind, const std::string& extra = "", const std::string& values = "") {
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
        "('JKT', 7, 1, 'ANN', 0)");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
        "TrDate, TaxCalc, CurrencyID, SuppID, XRPeriod, COAID, ContraListID, Taxable, NetAmt, "
        "Approved, Void_, Posted" + extra + ") values ('JKT', 7, 'CN0007', " +
        std::to_string(kind.transCode) + ", '" + kind.autoType +
        "', 'E1', 3, '2024-03-10', 'N', 'IDR', 'S1', 3, 501, 'L1', 100, 100, 0, 0, 0" + values + ")");
  }

  static void Load() {
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }

  static Strings Play(const Kind& kind, const std::string& script, int request,
                      core::SHORT parameter = 0, Strings* sent = nullptr) {
    Player player(script);
    Strings failures = player.Play([&] { kind.form(parameter); }, request);
    if (sent) *sent = player.Sql();
    return failures;
  }

  // The window as the request captions it.
  static std::string Added(const Kind&) { return "window \"Record Will Be Added\"\n"; }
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

  static std::string Headers() {
    return Rows("select TrNo, rtrim(TrType), TransCode, EntityID, SuppID, CurrencyID, XRPeriod, "
                "COAID, ContraListID, TaxCalc, Taxable, Tax, NetAmt, rtrim(Added_by) from "
                "DBA.RPTransHdr order by Sys");
  }
};

TEST_P(AdjustmentFormTest, ANewDocumentIsPrimedFromTheDefaultTypeAndNumberedOnCompletion) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    quarn::GLO_APDefaultJournalType() = kind.autoType;
    EXPECT_EQ(Play(kind, Added(kind) + R"(  expect ?TrTypeStr "Type CN"
  expect ?RPT:EntityID "E1"
  expect ?LOC:EntityDesc "Head office"
  expect ?RPT:TrNo disabled
  expect ?TrTypeStr2 hidden
  expect ?ChgAmount hidden
  expect ?PaymentSchedule disabled
  expect ?RPT:Taxable disabled
  expect ?RPT:XRPeriod "3"
)" + kComplete,
                   runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(Headers(), "CN0001|CN|" + std::to_string(kind.transCode) +
                             "|E1|S1|IDR|3|501|L1|E|1000|100|1100|ANN");
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  }
}

// The type draws no number: the form stays open and nothing more is stored; cancelling
// leaves no document.
TEST_P(AdjustmentFormTest, AFailedDrawKeepsTheFormOpenAndStoresNothing) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    quarn::GLO_APDefaultJournalType() = std::string(kind.autoType) + "Z";
    EXPECT_EQ(Play(kind, Added(kind) + kComplete + R"(
  message "" "Type CNZ has a counter length of 0 digits; no number was drawn"
  expect ?RPT:TrDate focused
  expect ?LOC:ImmediateApprove disabled
  press ?Cancel
)",
                   runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "0");
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  }
}

TEST_P(AdjustmentFormTest, QuickEntryPrimesTheNextDocumentInTheSameWindow) {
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
  EXPECT_EQ(Rows("select TrNo from DBA.RPTransHdr where TrNo <> '' order by Sys"),
            "CN0001;CN0002");
}

// Opened from the outstanding history the document is shown with every lock and nothing
// is stored; the cost-centre window opens read-only.
TEST_P(AdjustmentFormTest, TheReadOnlyOpeningStoresNothing) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Stored(kind);
    Sql("update DBA.RPTransHdr set COAID = 504, ContraListID = 'L4' where Sys = 7");
    Load();
    Strings sent;
    EXPECT_EQ(Play(kind, Changed(kind) + R"(  expect ?RPT:SuppID disabled
  expect ?OK disabled
  expect ?PaymentSchedule disabled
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
    EXPECT_EQ(Rows("select Void_, Approved, COAID, Changed_by from DBA.RPTransHdr"), "0|0|504|");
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
  quarn::GLO_APDefaultJournalType() = std::string(kind.autoType) + "M";
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode) values ('JKT', 90, 'X-1', 11), "
      "('BDG', 91, 'X-1', 11)");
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
  const char* setting;  // "key=value" or ""
  const char* code;
  const char* shown;    // the code the field shows afterwards
  long long coaid;      // the header's account afterwards
};

TEST_P(AdjustmentFormTest, AContraCodeIsTakenOnlyFromAnOpenAccountOfAnAPList) {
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
    EXPECT_EQ(Rows("select COAID from DBA.RPTransHdr"), std::to_string(c.coaid));
    Sql("delete from DBA.RPTransHdr");
    Sql("delete from DBA.RPTrHdrApproval");
  }
}

// Replacing the account asks first: No keeps account and cost-centre rows, Yes takes the
// new account and the rows go at once.
TEST_P(AdjustmentFormTest, ReplacingTheContraAccountAsksAndTakesTheCostCentreRows) {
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
  EXPECT_EQ(Rows("select COAID, ContraListID, (select count(*) from DBA.RPTRCCDtl) from "
                 "DBA.RPTransHdr"),
            "501|L1|0");
}

// The form's Cost Center button splits the taxable amount through the choice window: three
// IDs marked and prorated give thirds that add up to the taxable exactly.
TEST_P(AdjustmentFormTest, ASplitThroughShowAllTotalsTheTaxable) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    for (const char* setting : {"CCShowAll=1", "HomeCurrency=IDR", "SecondCurrency=USD"}) {
      std::string text(setting);
      size_t eq = text.find('=');
      quarn::SETCONFIG(text.substr(0, eq), "G", "G", text.substr(eq + 1));
    }
    Stored(kind);
    Sql("update DBA.RPTransHdr set COAID = 504, ContraListID = 'L4' where Sys = 7");
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (1, 'D1', "
        "'Sales', 0), (1, 'D2', 'Finance', 0), (1, 'D3', 'Warehouse', 0)");
    Load();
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
    EXPECT_EQ(Rows("select CC_ID, Amount from DBA.RPTRCCDtl order by CC_ID"),
              "D1|33.3333;D2|33.3333;D3|33.3334");
    EXPECT_EQ(Rows("select DBA.RPTrHdr_CheckCC('JKT', 7), count(*) from DBA.PXTempCCID"), "0|0");
  }
}

// The contra field's button opens the filtered picker from its top, with the open AP
// entries of the login's range; the entry chosen there becomes the form's account.
TEST_P(AdjustmentFormTest, TheContraButtonTakesAnAccountFromTheFilteredPicker) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Stored(kind);
    Load();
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
  quarn::SETCONFIG("AP_FILTER_CONTRA_TO_HDR_ENTITY", "G", "G", "1");
  quarn::SETCONFIG("UseClearEntityOnTRType_", "G", "G", "1");
  Stored(kind);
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
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 7, 1, 100)");
    Sql(c.setUp);
    Load();
    EXPECT_EQ(Play(kind, std::string("message \"Warning\" \"") + c.message + "\"\n",
                   runtime::kDeleteRecord),
              Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "1");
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
  int ticked;
};

// The Approve button's refusals, one small fixture each, in the button's order; the
// last case passes every step and ticks the login's row.
TEST_P(AdjustmentFormTest, TheApproveButtonRefusesInItsOrder) {
  const Kind& kind = kKinds[0];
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
    std::string statements = c.setUp;
    for (size_t start = 0; start < statements.size();) {
      size_t end = statements.find(';', start);
      if (end == std::string::npos) end = statements.size();
      Sql(statements.substr(start, end - start));
      start = end + 1;
    }
    Load();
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
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Void_) values ('JKT', "
      "8, 'PY1', 12, 3, 0)");
  Load();
  std::string script = Changed(kind) + "  tab ?Tab:5\n  choose ?List 1\n  press ?Approve\n";
  EXPECT_EQ(Play(kind, script + R"s(  message "Unapprove Sales Invoicing" "Error : Cannot unapprove paid invoice. |See AP Payment no. PY1 (period 3)"
  press ?Cancel
)s",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), "1");
  Sql("update DBA.RPTransHdr set Void_ = 1 where Sys = 8");
  Load();
  Strings sent;
  EXPECT_EQ(Play(kind, script + "  expect ?Approve text \"Approve\"\n  press ?Cancel\n",
                 runtime::kChangeRecord, 0, &sent),
            Strings{});
  EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), "0");
  bool logged = false;
  for (const std::string& sql : sent) {
    logged |= sql == "NORESULTCALL DBA.PXInsert_PXExceptionLog(0, 'User ANN unapprove trno: "
                     "CN0007', 'AP', 'Transactions', 'Approve')";
  }
  EXPECT_TRUE(logged);
}

TEST_P(AdjustmentFormTest, TheFormsAreExported) {
  for (const char* name : {"FAPCREDITNOTE"}) {
    const core::ExportedProcedure* entry = TorvaExportTable()->Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->signature, "(SHORT)");
  }
}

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
    EXPECT_EQ(after.taxable + after.tax, after.net);
  }
}

struct StateCase {
  const char* name;
  void (*facts)(torva::AdjustmentFacts&);
  const char* control;
  torva::ControlState expected;
};

TEST(AdjustmentControlState, TheDocumentAndTheRightsDecide) {
  using torva::AdjustmentFacts;
  using torva::ControlState;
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
         f.approvalRow = f.approvalRowApproved = f.supervisor = true;
       },
       "?Approve", {}},
      {"own row in a closed period",
       [](AdjustmentFacts& f) {
         f.approvalRow = f.approvalRowOwn = true;
         f.periodAPStatus = 1;
       },
       "?Approve", {.disabled = true}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdjustmentFacts facts;
    c.facts(facts);
    torva::HeaderControls controls = torva::AdjustmentControlState(facts);
    ASSERT_TRUE(controls.contains(c.control));
    EXPECT_EQ(controls.at(c.control), c.expected);
  }
}

}  // namespace

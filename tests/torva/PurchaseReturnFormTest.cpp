// The purchase return form played through the scripted driver on each engine: the locks
// of each state (approved, void, posted, closed period, read-only from the outstanding
// history, which stores nothing), the tax-field rule, the month-end limit of the tax
// invoice date, the link to the invoice returned against with its tax check, the
// deletion of tax adjustments and its refusals, OK's rate check and the approval rows
// rebuilt once the header is stored, the Approve button's checks in their order, the
// order of approvers both ways, the unapprove refusals and logs, the refusal while the
// form holds unsaved edits, and the invoice picker's filter; a new return's type drop with
// its entity and rate periods, its checks, messages and numbering; the rules the controls
// kept disabled still apply to the events posted to them; the control state as a plain
// function.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "torva/frame/ModuleExports.h"
#include "torva/returns/form/PurchaseReturnFormState.h"
#include "torva/returns/form/ReturnFormWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

constexpr const char* kChanged = "window \"torva$torva057\"\n";
constexpr const char* kAdded = "window \"Record Will Be Added\"\n";

// Plays the script with moves no clerk can make in the window: the record layer's priming
// of a new return, or an accepted event on a control the form keeps disabled. Each move
// runs once, in order, whenever the form waits for the user, before the script goes on.
class MovingPlayer : public testsupport::ScriptPlayer {
 public:
  using Move = std::function<void(runtime::Window&)>;
  MovingPlayer(const std::string& script, std::vector<Move> moves)
      : ScriptPlayer(script), moves_(std::move(moves)) {}

  runtime::UserAction NextAction(runtime::Window& window) override {
    if (next_ < moves_.size() && window.Resource() == "torva$torva057") {
      moves_[next_++](window);
      return runtime::UserAction::Woken();
    }
    return ScriptPlayer::NextAction(window);
  }

 private:
  std::vector<Move> moves_;
  size_t next_ = 0;
};

// The move that posts an accepted event to the control, as the form's own rules post them.
MovingPlayer::Move Accept(std::string control) {
  return [control](runtime::Window& w) { w.Post(runtime::event::kAccepted, w.Equate(control)); };
}

// The clerk's types besides the fixture's PR (Returns, E1, numbered from its counter): one
// numbered by hand (E2), one without an entity, one whose rate type has no period and one
// of another site.
constexpr const char* kNewReturnTypes[] = {
    "('PRM', 'JKT', 'Manual returns', '1', 'E2', '', 2, 0, 0, 4, 'E', 0, 0)",
    "('PRB', 'JKT', 'Returns, any entity', '2', '', '', 2, 0, 0, 4, 'E', 0, 0)",
    "('PRX', 'JKT', 'Returns, other rates', '2', 'E1', 'X', 2, 0, 0, 4, 'E', 0, 0)",
    "('PRS', 'BDG', 'Returns, Bandung', '2', 'E1', '', 2, 0, 0, 4, 'E', 0, 0)",
};
class PurchaseReturnFormTest : public torvatest::ModuleWindowTest {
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
    quarn::GLO_APDefaultJournalType() = "PR";
    quarn::GLO_APMustAllocateRet() = 2;
    for (const char* sql : {
             "insert into DBA.PXPeriod (PeriodID, AP_Status, Year, Month, StartDate, EndDate) "
             "values (3, 0, 2024, 3, '2024-03-01', '2024-03-31')",
             "insert into DBA.PXEntity (EntityID, Description) values ('E1', 'Head office')",
             "insert into DBA.PXEntity (EntityID, Description) values ('E2', 'Branch')",
             "insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah')",
             "insert into DBA.PXCurrency (CurrencyID, Description) values ('USD', 'Dollar')",
             "insert into DBA.APSupplier (SuppID, SuppName, CurrencyID) values ('S1', 'Supplier "
             "one', 'IDR')",
             "insert into DBA.APSupplier (SuppID, SuppName, CurrencyID) values ('S2', 'Supplier "
             "two', 'IDR')",
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (3, "
             "'2020-01-01', '2030-12-31', '')",
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (4, "
             "'2020-01-01', '2030-12-31', '')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 15000)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'IDR', 1)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (4, 'IDR', 'IDR', 1)",
             "insert into DBA.PXXRPeriodTax (XRPeriod, Date1, Date2, XRType) values (7, "
             "'2024-01-01', '2024-12-31', '')",
             "insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
             "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('PR', 'JKT', "
             "'Returns', '2', 2, 0, 0, 4, 'E', 0, 0, 'E1')",
             "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PR', 'ANN')",
         }) {
      Sql(sql);
    }
  }

  // The return JKT 7, PR-7, of S1 in IDR with tax, waiting for its approver ANN, in the
  // header buffer as the return list hands it over; `assignments` change it first.
  void Stored(const std::string& assignments = "") {
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
        "('JKT', 7, 1, 'ANN', 0)");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
        "TrDate, TaxCalc, CurrencyID, SuppID, XRPeriod, Taxable, Tax, NetAmt, Approved, Void_, "
        "Posted, TaxAdjCreated) values ('JKT', 7, 'PR-7', 2, 'PR', 'E1', 3, '2024-03-15', 'E', "
        "'IDR', 'S1', 3, 100, 10, 110, 0, 0, 0, 0)");
    // An approved return has its approval rows ticked; the database keeps the mark with them.
    if (assignments.find("Approved = 1") != std::string::npos) {
      Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 7");
    }
    if (!assignments.empty()) Sql("update DBA.RPTransHdr set " + assignments + " where Sys = 7");
    if (assignments.find("Posted = 1") != std::string::npos) Post(7, "PR-7", 2);
    Load();
  }

  // A ledger invoice of JKT (posted with its journal, not void) with one instalment;
  // `assignments` change it, and "Posted = 0" leaves it unposted.
  void Invoice(int sys, const std::string& number, const std::string& assignments = "") {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
        "TrDate, TaxCalc, CurrencyID, SuppID, XRPeriod, XRPeriodTax, Taxable, Tax, NetAmt, "
        "Approved, Void_, Posted) values ('JKT', " + std::to_string(sys) + ", '" + number +
        "', 1, 'PI', 'E1', 3, '2024-03-01', 'E', 'IDR', 'S1', 3, 7, 500, 50, 550, 1, 0, 0)");
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', " +
        std::to_string(sys) + ", 1, 550)");
    if (!assignments.empty()) {
      Sql("update DBA.RPTransHdr set " + assignments + " where TrNo = '" + number + "'");
    }
    if (assignments.find("Posted = 0") == std::string::npos) {
      Post(assignments.find("SiteID = 'BDG'") == std::string::npos ? "JKT" : "BDG", sys, number,
           1);
    }
  }

  // A document posted as the ledger has it: its journal stands.
  void Post(int sys, const std::string& number, int kind) { Post("JKT", sys, number, kind); }
  void Post(const std::string& site, int sys, const std::string& number, int kind) {
    Sql("insert into DBA.GLTRHdr (JournalNo, SourceSiteID, SourceSys, SourceApp, SourceKind) "
        "values ('" + number + "', '" + site + "', " + std::to_string(sys) + ", 'AP', " +
        std::to_string(kind) + ")");
    Sql("update DBA.RPTransHdr set Posted = 1 where SiteID = '" + site + "' and Sys = " +
        std::to_string(sys));
  }

  void Clear() {
    Sql("update DBA.RPTrHdrApproval set Approved = 0");
    for (const char* table : {"RPPmtAllocation", "GLTRHdr"}) {
      Sql(std::string("delete from DBA.") + table);
    }
    Sql("update DBA.RPTransHdr set Posted = 0");
    for (const char* table : {"RPTransHdr", "RPPmtSch", "RPTrHdrApproval", "RPTrHdrApprovalKey",
                              "INTransHdr"}) {
      Sql(std::string("delete from DBA.") + table);
    }
  }

  void NewReturnTypes() {
    for (const char* row : kNewReturnTypes) {
      Sql(std::string("insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, "
                      "EntityID, XRType, TransCode, RP_, System_, CL, TaxCalc, UseOrder, "
                      "UseProject) values ") +
          row);
    }
  }

  static void Load() {
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }

  static Strings Play(const std::string& script, int request = runtime::kChangeRecord,
                      core::SHORT parameter = 0, Strings* sent = nullptr) {
    Player player(script);
    Strings failures =
        player.Play([&] { torva::fPurchaseInvoiceReturn(parameter); }, request);
    if (sent) *sent = player.Sql();
    return failures;
  }

  // Approving or unapproving the first approval row, then the answer, then Cancel.
  static Strings PressApprove(const std::string& answer, Strings* sent = nullptr,
                              const std::string& row = "1") {
    return Play(std::string(kChanged) + "  tab ?Tab:5\n  choose ?List " + row +
                    "\n  press ?Approve\n" + answer + "  press ?Cancel\n",
                runtime::kChangeRecord, 0, sent);
  }

  static std::string Ticks() {
    return Rows("select rtrim(ApproverID), Approved from DBA.RPTrHdrApproval order by ApproverNo");
  }

  static bool Contains(const Strings& sent, const std::string& text) {
    for (const std::string& sql : sent) {
      if (sql.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_P(PurchaseReturnFormTest, TheFormAndItsPickerAreExported) {
  for (const auto& [name, signature] : {std::pair{"FPURCHASEINVOICERETURN", "(SHORT)"},
                                        std::pair{"SELECT_APINVOICENO", "()"}}) {
    const core::ExportedProcedure* entry = TorvaExportTable()->Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->signature, signature);
  }
}

struct LockCase {
  const char* name;
  const char* assignments;  // of the stored return
  const char* period;       // the current period's A/P status
  core::SHORT parameter;
  const char* expected;     // "control state" lines
};

// Each state locks what it should: approved keeps references and extra fields; posted,
// void or a closed period the note and remarks; void and read-only also the approval,
// and read-only, which stores nothing, OK, the allocation and the tax adjustments. A
// read-only opening leaves the stored void mark as it was and sends no update.
TEST_P(PurchaseReturnFormTest, EachStateLocksItsFields) {
  const LockCase cases[] = {
      {"open", "", "0", 0,
       "?RPT:TrManualRef enabled;?RPT:Note enabled;?Insert enabled;?Approve enabled;"
       "?OK enabled;?Payment enabled;?RPT:TrNo disabled;?RPT:SuppID disabled"},
      {"approved", "Approved = 1", "0", 0,
       "?RPT:TrManualRef disabled;?RPT:STRING1 disabled;?RPT:Note enabled;?Insert enabled;"
       "?Approve enabled;?OK enabled"},
      {"void", "Void_ = 1", "0", 0,
       "?RPT:TrManualRef disabled;?RPT:Note disabled;?Insert disabled;?Delete disabled;"
       "?Change enabled;?Approve disabled;?OK enabled"},
      {"posted", "Posted = 1", "0", 0,
       "?RPT:TrManualRef enabled;?RPT:Note disabled;?Insert disabled;?Approve disabled"},
      {"closed period", "", "1", 0,
       "?RPT:TrManualRef enabled;?RPT:Note disabled;?Insert disabled;?Approve disabled;"
       "?RPT:FromInvoiceNo disabled"},
      {"read-only", "", "0", 1,
       "?RPT:TrManualRef disabled;?RPT:STRING1 disabled;?RPT:Note disabled;?Insert disabled;"
       "?Change disabled;?Delete disabled;?Approve disabled;?OK disabled;?Payment disabled;"
       "?DelTaxAdj disabled"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored(c.assignments);
    Sql(std::string("update DBA.PXPeriod set AP_Status = ") + c.period);
    std::string script = std::string(kChanged) + "  tab ?Tab:5\n  choose ?List 1\n";
    std::string expected = c.expected;
    for (size_t start = 0; start < expected.size();) {
      size_t end = expected.find(';', start);
      if (end == std::string::npos) end = expected.size();
      script += "  expect " + expected.substr(start, end - start) + "\n";
      start = end + 1;
    }
    Strings sent;
    std::string before = Rows("select * from DBA.RPTransHdr");
    EXPECT_EQ(Play(script + "  press ?Cancel\n", runtime::kChangeRecord, c.parameter, &sent),
              Strings{});
    if (c.parameter == 1) {
      EXPECT_EQ(Rows("select * from DBA.RPTransHdr"), before);
      EXPECT_FALSE(Contains(sent, "update")) << "an update was sent";
      EXPECT_FALSE(Contains(sent, "RPCreate_RPTransHdr_Approval"));
    }
    Sql("update DBA.PXPeriod set AP_Status = 0");
    Clear();
  }
}

// The read-only state stands on its own: the buffer's void mark stays as stored, and OK
// never stores what the window shows.
TEST_P(PurchaseReturnFormTest, TheReadOnlyOpeningKeepsTheVoidMarkAsStored) {
  Stored();
  EXPECT_EQ(Play(std::string(kChanged) + "  expect ?OK disabled\n  press ?Cancel\n",
                 runtime::kChangeRecord, 1),
            Strings{});
  EXPECT_EQ(quarn::RPT().Void_, 0);
  EXPECT_EQ(Rows("select Void_, rtrim(coalesce(Changed_by, '')) from DBA.RPTransHdr"), "0|");
}

struct TaxRuleCase {
  const char* name;
  const char* taxCalc;
  bool foreign, taxAdj, dated;
  bool rateID, number, date, submit;  // enabled
};

// The tax fields follow the tax method, the tax invoice date and the tax adjustments.
TEST_P(PurchaseReturnFormTest, TheTaxFieldRuleFollowsMethodDateAndAdjustments) {
  const TaxRuleCase cases[] = {
      {"no tax", "N", false, false, true, false, false, false, false},
      {"undated", "E", false, false, false, false, true, true, true},
      {"dated", "E", false, false, true, true, true, true, true},
      {"adjusted at home", "I", false, true, true, true, false, true, true},
      {"adjusted abroad", "E", true, true, true, false, false, false, true},
  };
  for (const TaxRuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    torva::ReturnFacts f;
    f.changing = true;
    f.taxCalc = c.taxCalc;
    f.foreignCurrency = c.foreign;
    f.taxAdjCreated = c.taxAdj;
    f.taxInvoiceDated = c.dated;
    torva::HeaderControls s = torva::ReturnControlState(f);
    EXPECT_EQ(!s.at("?RPT:XRPeriodTax").disabled, c.rateID);
    EXPECT_EQ(!s.at("?CallLookup:3").disabled, c.rateID);
    EXPECT_EQ(!s.at("?RPT:TaxInvoiceNo").disabled, c.number);
    EXPECT_EQ(!s.at("?RPT:TaxInvoiceDate").disabled, c.date);
    EXPECT_EQ(!s.at("?RPT:TaxSubmitDate").disabled, c.submit);
    EXPECT_EQ(!s.at("?RPT:DEDUCTIONSLIPDATE").disabled, c.submit);
    // The deletion of tax adjustments is offered abroad only; they lock the invoice link.
    EXPECT_EQ(!s.at("?DelTaxAdj").disabled, c.taxAdj && c.foreign && c.taxCalc[0] != 'N');
    EXPECT_EQ(s.at("?RPT:FromInvoiceNo").disabled, c.taxAdj);
  }
}

// A change of a return without tax clears its tax-invoice data, which OK stores.
TEST_P(PurchaseReturnFormTest, AReturnWithoutTaxLosesItsTaxInvoiceData) {
  Stored("TaxCalc = 'N', Tax = 0, TaxInvoiceNo = 'FP-1', TaxInvoiceDate = '2024-03-20', "
         "XRPeriodTax = 7");
  EXPECT_EQ(Play(std::string(kChanged) + R"(  expect ?RPT:TaxInvoiceNo ""
  expect ?RPT:TaxInvoiceNo disabled
  expect ?RPT:XRPeriodTax disabled
  press ?OK
)"),
            Strings{});
  EXPECT_EQ(Rows("select TaxInvoiceNo, XRPeriodTax from DBA.RPTransHdr where Sys = 7"), "|0");
}

struct TaxDateCase {
  const char* name;
  const char* setUp;   // SQL, or ""
  const char* typed;   // the tax invoice date typed
  const char* limit;   // "" when accepted
};

// The tax invoice date lies no later than the month-end after the month of its base: the
// earliest inventory return of the number, else the return's own date (15-03-2024).
TEST_P(PurchaseReturnFormTest, TheTaxInvoiceDateStopsAtTheNextMonthEnd) {
  const TaxDateCase cases[] = {
      {"the month-end after the date", "", "30-04-2024", ""},
      {"a day later", "", "01-05-2024", "30-04-2024"},
      {"the inventory base",
       "insert into DBA.INTransHdr (SiteID, Sys, TrNo, TrDate, Transcode, InvoiceNo) values "
       "('JKT', 1, 'IR-1', '2024-02-10', 2, 'PR-7'), ('JKT', 2, 'IR-2', '2024-02-20', 2, 'PR-7')",
       "01-04-2024", "31-03-2024"},
      {"a receiving of the number is no base",
       "insert into DBA.INTransHdr (SiteID, Sys, TrNo, TrDate, Transcode, InvoiceNo) values "
       "('JKT', 1, 'RC-1', '2024-01-10', 1, 'PR-7')",
       "30-04-2024", ""},
      {"no number yet", "update DBA.RPTransHdr set TrNo = '' where Sys = 7;"
       "insert into DBA.INTransHdr (SiteID, Sys, TrNo, TrDate, Transcode, InvoiceNo) values "
       "('JKT', 1, 'IR-1', '2024-01-10', 2, '')",
       "01-05-2024", "30-04-2024"},
  };
  for (const TaxDateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored("TaxInvoiceDate = '2024-03-20'");
    std::string setUp = c.setUp;
    for (size_t start = 0; start < setUp.size();) {
      size_t end = setUp.find(';', start);
      if (end == std::string::npos) end = setUp.size();
      Sql(setUp.substr(start, end - start));
      start = end + 1;
    }
    Load();
    std::string answer =
        *c.limit ? std::string("  message \"Warning\" \"Tax Invoice Date must be lower than or "
                               "equal with ") + c.limit + "\"\n  expect ?RPT:TaxInvoiceDate "
                               "\"20-03-2024\"\n  expect ?RPT:TaxInvoiceDate focused\n"
                 : std::string("  expect ?RPT:TaxInvoiceDate \"") + c.typed + "\"\n";
    EXPECT_EQ(Play(std::string(kChanged) + "  tab ?Tab:2\n  set ?RPT:TaxInvoiceDate \"" + c.typed +
                   "\"\n" + answer + "  press ?Cancel\n"),
              Strings{});
    Clear();
  }
}

struct LinkCase {
  const char* name;
  const char* invoice;      // assignments of the invoice INV-1 (sys 20)
  const char* typed;
  const char* kept;         // what the field keeps
  const char* message;      // the tax refusal, or ""
};

// The invoice returned against is a ledger purchase invoice of the return's supplier,
// entity, currency and tax method with the return's tax still to give back; one that is
// not is emptied, and the tax check names it. The invoice the return had when the form
// opened is taken as it is.
TEST_P(PurchaseReturnFormTest, TheInvoiceLinkTakesOnlyAFittingInvoice) {
  const LinkCase cases[] = {
      {"a fitting invoice", "", "INV-1", "INV-1", ""},
      {"another supplier", "SuppID = 'S2'", "INV-1", "", ""},
      {"another entity", "EntityID = 'E2'", "INV-1", "", ""},
      {"another currency", "CurrencyID = 'USD'", "INV-1", "", ""},
      {"another tax method", "TaxCalc = 'I'", "INV-1", "", ""},
      {"a debit adjustment", "TransCode = 32", "INV-1", "", ""},
      {"an unposted invoice", "Posted = 0", "INV-1", "", ""},
      {"tax over the returnable", "Tax = 15", "INV-1", "",
       "Tax amount from Return Invoice greater than total tax amount from Invoice.| Invoice No "
       ": INV-1"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Invoice(20, "INV-1", c.invoice);
    // An earlier return against the invoice has given back 8 of its tax.
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, FromInvoiceNo, Tax, Void_) "
        "values ('JKT', 21, 'PR-OLD', 2, 'INV-1', 8, 0)");
    Stored();
    std::string answer = *c.message ? std::string("  message \"Warning\" \"") + c.message + "\"\n"
                                    : std::string();
    EXPECT_EQ(Play(std::string(kChanged) + "  tab ?Tab:2\n  set ?RPT:FromInvoiceNo \"" + c.typed +
                   "\"\n" + answer + "  expect ?RPT:FromInvoiceNo \"" + c.kept +
                   "\"\n  press ?Cancel\n"),
              Strings{});
    Clear();
  }
}

// The invoice the return already had is not checked again, though its tax is given back.
TEST_P(PurchaseReturnFormTest, TheSavedInvoiceIsTakenUnchecked) {
  Invoice(20, "INV-1", "Tax = 5");
  Stored("FromInvoiceNo = 'INV-1'");
  EXPECT_EQ(Play(std::string(kChanged) + R"(  tab ?Tab:2
  set ?RPT:FromInvoiceNo "INV-2"
  expect ?RPT:FromInvoiceNo ""
  set ?RPT:FromInvoiceNo "INV-1"
  expect ?RPT:FromInvoiceNo "INV-1"
  expect ?LOC:InvXRPerTax "7"
  press ?OK
)"),
            Strings{});
  EXPECT_EQ(Rows("select FromInvoiceNo from DBA.RPTransHdr where Sys = 7"), "INV-1");
}

// The picker lists the ledger invoices of the return's site, entity, supplier, tax method
// and currency only, and its choice is the return's invoice.
TEST_P(PurchaseReturnFormTest, ThePickerOffersTheReturnsInvoices) {
  Invoice(20, "INV-1");
  Invoice(22, "INV-S2", "SuppID = 'S2'");
  Invoice(23, "INV-E2", "EntityID = 'E2'");
  Invoice(24, "INV-USD", "CurrencyID = 'USD'");
  Invoice(25, "INV-I", "TaxCalc = 'I'");
  Invoice(26, "INV-BDG", "SiteID = 'BDG'");
  Invoice(27, "INV-2", "TrManualRef = 'M-2', TrDate = '2024-03-05'");
  Invoice(28, "INV-OPEN", "Posted = 0");
  Stored();
  Strings sent;
  EXPECT_EQ(Play(std::string(kChanged) + R"(  tab ?Tab:2
  press ?CallLookup:9
window "Select AP Purchase Invoice No"
  expect ?List rows 2
  expect ?List row 2 "INV-2" "M-2" "05-03-2024" "IDR" "550.0000" "7"
  choose ?List "INV-2"
  press ?Select
)" + kChanged + R"(  expect ?RPT:FromInvoiceNo "INV-2"
  expect ?LOC:InvXRPerTax "7"
  press ?OK
)",
                 runtime::kChangeRecord, 0, &sent),
            Strings{});
  EXPECT_EQ(Rows("select FromInvoiceNo from DBA.RPTransHdr where Sys = 7"), "INV-2");
}

struct DeleteCase {
  const char* name;
  const char* kind;    // of the tax adjustment standing for the return
  bool posted;
  const char* message;  // "" when deleted
};

// "Delete Tax Adjustment" offered on a foreign-currency return with tax adjustments: a
// posted debit adjustment (32) or credit adjustment (11) refuses with its number; with
// none bound (0) they go and the tax invoice date opens at once.
TEST_P(PurchaseReturnFormTest, DeletingTaxAdjustmentsAnswersItsKinds) {
  const DeleteCase cases[] = {
      {"a posted debit adjustment", "32", true,
       "Error: Cannot delete Tax Adjustment.|AP Debit Note no. TA-1 has been posted or allocated"},
      {"a posted credit adjustment", "11", true,
       "Error: Cannot delete Tax Adjustment.|AP Credit Note no. TA-1 has been posted"},
      {"an unposted debit adjustment", "32", false, ""},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sql(std::string("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, Posted, "
                    "TrManualRef, Remarks, Void_) values ('JKT', 30, 'TA-1', ") +
        c.kind + ", 0, 'PR-7', '*TaxAdj*', 0)");
    if (c.posted) Post(30, "TA-1", std::stoi(c.kind));
    Stored("CurrencyID = 'USD', TaxAdjCreated = 1, TaxInvoiceDate = '2024-03-20'");
    std::string answer =
        *c.message ? std::string("  message \"Delete Tax Adjustment\" \"") + c.message +
                         "\"\n  expect ?TaxAdjString visible\n  expect ?RPT:TaxInvoiceDate "
                         "disabled\n  expect ?DelTaxAdj enabled\n"
                   : std::string("  expect ?TaxAdjString hidden\n  expect ?RPT:TaxInvoiceDate "
                                 "enabled\n  expect ?RPT:XRPeriodTax enabled\n  expect ?DelTaxAdj "
                                 "disabled\n");
    EXPECT_EQ(Play(std::string(kChanged) + "  tab ?Tab:2\n  expect ?TaxAdjString visible\n"
                   "  expect ?RPT:TaxInvoiceDate disabled\n  press ?DelTaxAdj\n" + answer +
                   "  press ?Cancel\n"),
              Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where Sys = 30"), *c.message ? "1" : "0");
    Clear();
  }
}

// A deletion the database could not answer deletes nothing here either: the mark, the
// button and the text stay as they were.
TEST_P(PurchaseReturnFormTest, AFailedDeletionOfTaxAdjustmentsChangesNothing) {
  const server::RoutineDefinition* routine = server::RoutineRegistry::Find("RP_DelTaxAdj");
  ASSERT_NE(routine, nullptr);
  server::RoutineDefinition original = *routine;
  server::RoutineDefinition failing = original;
  failing.rowBody = [](server::RoutineCall&) {
    return core::Result<server::SqlRow>::Failure("the deletion is out of order");
  };
  server::RoutineRegistry::Register(failing);
  Stored("CurrencyID = 'USD', TaxAdjCreated = 1");
  Strings failures = Play(std::string(kChanged) + R"(  tab ?Tab:2
  press ?DelTaxAdj
  message "File Error" "the deletion is out of order"
  expect ?TaxAdjString visible
  expect ?DelTaxAdj enabled
  expect ?RPT:TaxInvoiceDate disabled
  press ?Cancel
)");
  server::RoutineRegistry::Register(original);
  EXPECT_EQ(failures, Strings{});
  EXPECT_EQ(quarn::RPT().TaxAdjCreated, 1);
}

// OK stores the header first and then has the approval rows rebuilt for the home amount,
// while nobody has approved the return; an approved one is stored without a rebuild.
TEST_P(PurchaseReturnFormTest, OKRebuildsTheApprovalRowsOnceTheHeaderIsStored) {
  const server::RoutineDefinition* routine =
      server::RoutineRegistry::Find("RPCreate_RPTransHdr_Approval");
  ASSERT_NE(routine, nullptr);
  server::RoutineDefinition original = *routine;
  // What the header holds in the database when the rebuild comes.
  std::string seen = "no rebuild";
  server::RoutineDefinition watching = original;
  watching.body = [&seen, original](server::RoutineCall& call) {
    static const server::SqlText kStored(
        "SELECT {Note} FROM {RPTransHdr} WHERE {SiteID} = 'JKT' AND {Sys} = 7");
    auto found = call.connection.Query(kStored.For(call.connection), {});
    seen = found && !found->rows.empty() ? server::ClippedText(found->rows[0][0]) : "none";
    return original.body(call);
  };
  server::RoutineRegistry::Register(watching);
  for (bool approved : {false, true}) {
    SCOPED_TRACE(approved ? "approved" : "not approved");
    seen = "no rebuild";
    Stored(std::string("CurrencyID = 'USD'") + (approved ? ", Approved = 1" : ""));
    Strings sent;
    EXPECT_EQ(Play(std::string(kChanged) + "  tab ?Tab:4\n  set ?RPT:Note \"MR-7\"\n  press ?OK\n",
                   runtime::kChangeRecord, 0, &sent),
              Strings{});
    EXPECT_EQ(Rows("select Note, Changed_by from DBA.RPTransHdr where Sys = 7"), "MR-7|ANN");
    EXPECT_EQ(seen, approved ? "no rebuild" : "MR-7");
    EXPECT_EQ(Contains(sent, "RPCreate_RPTransHdr_Approval('JKT',7,'PR   ','1650000"), !approved);
    Clear();
  }
  server::RoutineRegistry::Register(original);
}

// Without the currency's rate in the rate period OK waits for a rate ID that has one; the
// approval rows are never rebuilt for a home amount of 0.
TEST_P(PurchaseReturnFormTest, OKWaitsForARateOfTheCurrency) {
  Stored("CurrencyID = 'USD', XRPeriod = 4");
  Strings sent;
  EXPECT_EQ(Play(std::string(kChanged) + R"(  expect ?OK disabled
  press ?CallLookup:2
window "Exchange Rate"
  press ?ClearLocator
  choose ?List "3"
  press ?Select
)" + kChanged + R"(  expect ?RPT:XRPeriod "3"
  expect ?OK enabled
  press ?OK
)",
                 runtime::kChangeRecord, 0, &sent),
            Strings{});
  EXPECT_EQ(Rows("select XRPeriod from DBA.RPTransHdr where Sys = 7"), "3");
  EXPECT_FALSE(Contains(sent, "RPCreate_RPTransHdr_Approval('JKT',7,'PR   ','0"));
}

struct ApproveCase {
  const char* name;
  core::SHORT mustAllocate;
  const char* setUp;       // SQL; "allocate N" allocates N of the return
  const char* answer;      // the script after Approve
  const char* ticks;
};

// The Approve button's checks in their order: the allocation as AP_MustAllocateRet asks
// it, then the number.
TEST_P(PurchaseReturnFormTest, TheApproveButtonChecksTheAllocationThenTheNumber) {
  const char* notAllocated = "  message \"Warning\" \"Access denied !|Amount is not fully "
                             "allocated.\"\n";
  const ApproveCase cases[] = {
      {"0 without allocation", 0, "", "  expect ?Approve text \"Unapprove\"\n", "ANN|1"},
      {"0 with a partial allocation", 0, "allocate 50", notAllocated, "ANN|0"},
      {"0 fully allocated", 0, "allocate 110", "  expect ?Approve text \"Unapprove\"\n", "ANN|1"},
      {"1 without allocation", 1, "", notAllocated, "ANN|0"},
      {"2 with a partial allocation", 2, "allocate 50", "  expect ?Approve text \"Unapprove\"\n",
       "ANN|1"},
      {"':' after the allocation", 1, "update DBA.RPTransHdr set TrNo = ':7' where Sys = 7",
       notAllocated, "ANN|0"},
      {"':' allocated", 0,
       "update DBA.RPTransHdr set TrNo = ':7' where Sys = 7",
       "  message \"Warning\" \"Cannot approve document with malformed transaction number "
       "(:nnn...).\"\n",
       "ANN|0"},
  };
  for (const ApproveCase& c : cases) {
    SCOPED_TRACE(c.name);
    quarn::GLO_APMustAllocateRet() = c.mustAllocate;
    Invoice(20, "INV-1");
    Stored();
    std::string setUp = c.setUp;
    if (setUp.starts_with("allocate ")) {
      Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
          "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, 'PR-7', 'JKT', 20, 1, " +
          setUp.substr(9) + ", 0)");
    } else if (!setUp.empty()) {
      Sql(setUp);
    }
    Load();
    Strings sent;
    EXPECT_EQ(PressApprove(c.answer, &sent), Strings{});
    EXPECT_EQ(Ticks(), c.ticks);
    // Approving writes the approval row alone, never the header: the change stamp the
    // opening put into the buffer stays there.
    EXPECT_EQ(Rows("select coalesce(Changed_by, '') from DBA.RPTransHdr where Sys = 7"), "");
    Clear();
  }
}

// A sequential chain without groups: ANN, the second approver, waits for BOB; BOB's row
// waits for ANN's to be unapproved first.
TEST_P(PurchaseReturnFormTest, TheChainKeepsItsOrderBothWays) {
  Stored();
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
      "values (1, 'AS1', 0, 0, 1)");
  Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
      "('JKT', 7, 'RP', 1, 110)");
  Sql("delete from DBA.RPTrHdrApproval");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 7, 1, 'BOB', 0), ('JKT', 7, 2, 'ANN', 0)");
  Load();
  EXPECT_EQ(PressApprove("  message \"Error\" \"Access denied !|Another user must approve "
                         "first.\"\n",
                         nullptr, "2"),
            Strings{});
  EXPECT_EQ(Ticks(), "BOB|0;ANN|0");
  Sql("update DBA.RPTrHdrApproval set Approved = 1");
  Load();
  EXPECT_EQ(PressApprove("  message \"Error\" \"Access denied !|Another user must unapprove "
                         "first.\"\n"),
            Strings{});
  EXPECT_EQ(Ticks(), "BOB|1;ANN|1");
}

struct UnapproveCase {
  const char* name;
  int fromMovt;        // of the return's allocation, -1 for none
  const char* approver;  // of the approved row
  const char* message;   // the refusal, or the log text
};

// Unapproving an approved return is refused while a supplier statement (1) or a tax
// adjustment (2) has allocated it; otherwise the row is unticked and the log tells who:
// the approver of the own row, or a supervisor of another's.
TEST_P(PurchaseReturnFormTest, UnapprovingRefusesStatementAndTaxAllocationsAndLogsWho) {
  const UnapproveCase cases[] = {
      {"a statement allocation", 1, "ANN",
       "Cannot unapprove because this transaction has been allocated from supplier "
       "statement.|Please delete the allocation(s) first."},
      {"a tax adjustment allocation", 2, "ANN",
       "Cannot unapprove because this transaction has been allocated from tax "
       "adjustment.|Please delete tax adjustment(s) first."},
      {"the own row", 0, "ANN", "User ANN unapprove trno: PR-7"},
      {"another approver's row", -1, "BOB", "Supervisor (ANN) unapprove trno: PR-7"},
  };
  for (const UnapproveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Invoice(20, "INV-1");
    Stored();
    // The allocation stands before the approval, which then keeps it.
    if (c.fromMovt >= 0) {
      Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
          "SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 1, 'PR-7', 'JKT', 20, 1, 110, " +
          std::to_string(c.fromMovt) + ")");
    }
    Sql(std::string("update DBA.RPTrHdrApproval set Approved = 1, ApproverID = '") + c.approver +
        "'");
    Load();
    bool refused = c.fromMovt == 1 || c.fromMovt == 2;
    Strings sent;
    EXPECT_EQ(PressApprove(refused ? std::string("  message \"Warning\" \"") + c.message + "\"\n"
                                   : std::string("  expect ?Approve text \"Approve\"\n"),
                           &sent),
              Strings{});
    EXPECT_EQ(Rows("select Approved from DBA.RPTrHdrApproval"), refused ? "1" : "0");
    EXPECT_EQ(Rows("select coalesce(Changed_by, '') from DBA.RPTransHdr where Sys = 7"), "");
    if (!refused) {
      EXPECT_TRUE(Contains(sent, std::string("NORESULTCALL DBA.PXInsert_PXExceptionLog(0, '") +
                                     c.message + "', 'AP', 'Transactions', 'Approve')"));
    }
    Clear();
  }
}

// Approve and Unapprove act on the stored return: while the form holds an edit not yet
// stored they refuse and tick nothing; the change stamp of the opening is no such edit.
TEST_P(PurchaseReturnFormTest, ApprovingRefusesWhileEditsAreUnsaved) {
  Stored();
  EXPECT_EQ(Play(std::string(kChanged) + R"(  set ?RPT:TrManualRef "MR-7"
  tab ?Tab:5
  choose ?List 1
  press ?Approve
  message "Warning" "The document has unsaved changes.|Press OK to save them first."
  press ?Cancel
)"),
            Strings{});
  EXPECT_EQ(Ticks(), "ANN|0");
  EXPECT_EQ(Rows("select TrManualRef from DBA.RPTransHdr where Sys = 7"), "");
}

// An approved return is not deleted; a delete the user does not confirm leaves the
// return, and its change stamp in the buffer, as they were; a confirmed one deletes it.
TEST_P(PurchaseReturnFormTest, DeletingRefusesAnApprovedReturnAndKeepsACancelledOne) {
  Stored("Approved = 1, Changed_by = 'BOB'");
  EXPECT_EQ(Play("message \"Warning\" \"Cannot delete Approved record\"\n",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where Sys = 7"), "1");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  Clear();
  Stored("Changed_by = 'BOB'");
  EXPECT_EQ(Play("message \"Confirm Delete\" \"Are you sure you want to delete this record?\" "
                 "-> No\n",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(quarn::RPT().Changed_by.Clipped(), "BOB");
  EXPECT_EQ(Rows("select rtrim(Changed_by) from DBA.RPTransHdr where Sys = 7"), "BOB");
  EXPECT_EQ(Play("message \"Confirm Delete\" \"Are you sure you want to delete this record?\" "
                 "-> Yes\n",
                 runtime::kDeleteRecord),
            Strings{});
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where Sys = 7"), "0");
}

// The record layer's priming of a new return: supplier S1 in IDR with tax, dated
// 15-03-2024, 100 with 10 tax; `more` sets the fields it changes. The taxable amount is
// then taken, as its entry would.
MovingPlayer::Move Primed(std::function<void(quarn::RPTransHdr&)> more = {}) {
  return [more](runtime::Window& w) {
    quarn::RPTransHdr& h = quarn::RPT();
    h.SuppID = "S1";
    h.CurrencyID = "IDR";
    h.TaxCalc = "E";
    h.TrDate = *core::Date::FromYmd(2024, 3, 15);
    h.Taxable = core::Decimal(100);
    h.Tax = core::Decimal(10);
    if (more) more(h);
    w.Display();
    w.Post(runtime::event::kAccepted, w.Equate("?RPT:Taxable"));
  };
}

TEST_P(PurchaseReturnFormTest, ANewReturnTakesItsTypesEntityAndRatePeriodsAndIsNumbered) {
  NewReturnTypes();
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PRM', 'ANN')");
  quarn::GLO_RPTRType() = "";
  struct Case {
    const char* name;
    const char* type;
    const char* steps;   // after the type is chosen
    const char* stored;  // TrNo like, type, entity, rate periods, amounts
  } cases[] = {
      {"counted", "Returns",
       "  expect ?RPT:TrNo disabled\n  expect ?RPT:EntityID \"E1\"\n"
       "  expect ?LOC:EntityDesc \"Head office\"\n  expect ?RPT:XRPeriod \"3\"\n"
       "  expect ?RPT:XRPeriodTax \"3\"\n  expect ?OK enabled\n  press ?OK\n",
       "1|PR|E1|3|3|100|10|110|ANN"},
      {"by hand", "Manual returns",
       "  expect ?RPT:TrNo enabled\n  expect ?RPT:EntityID \"E2\"\n  press ?OK\n"
       "  expect ?RPT:TrNo focused\n  set ?RPT:TrNo \"PRM-1\"\n  press ?OK\n",
       "PRM-1|PRM|E2|3|3|100|10|110|ANN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The new return comes primed with the list's type; the clerk may choose another.
    quarn::GLO_RPTRType() = "PR";
    MovingPlayer player(std::string(kChanged) +
                            "  expect ?RPT:TrNo disabled\n  expect ?RPT:NetAmt \"110.00\"\n"
                            "  expect ?Approve disabled\n  expect ?ApprovalGroup hidden\n"
                            "  expect ?DelTaxAdj hidden\n  set ?TrTypeStr \"" +
                            c.type + "\"\n" + c.steps,
                        {Primed()});
    EXPECT_EQ(player.Play([] { torva::fPurchaseInvoiceReturn(0); }, runtime::kInsertRecord),
              Strings{});
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
    EXPECT_EQ(Rows("select case when TrNo = 'PRM-1' then TrNo when TrNo <> '' then '1' else '' "
                   "end, rtrim(TrType), EntityID, XRPeriod, XRPeriodTax, Taxable, Tax, NetAmt, "
                   "rtrim(Added_by) from DBA.RPTransHdr where TransCode = 2"),
              c.stored);
    // The stored return has its approval rows built for its home amount.
    std::string type = Rows("select rtrim(TrType) from DBA.RPTransHdr where TransCode = 2");
    type.resize(5, ' ');
    std::string sys = Rows("select Sys from DBA.RPTransHdr where TransCode = 2");
    EXPECT_TRUE(Contains(player.Sql(),
                         "RPCreate_RPTransHdr_Approval('JKT'," + sys + ",'" + type + "','110"));
    Clear();
  }
}

// The drop offers the return types of the login's site whose entity lies in the login's
// range, and with the setting 1 those without an entity too.
TEST_P(PurchaseReturnFormTest, TheTypeDropOffersTheLoginsReturnTypes) {
  NewReturnTypes();
  for (const char* type : {"PRM", "PRB", "PRX", "PRS"}) {
    Sql(std::string("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('") + type +
        "', 'ANN')");
  }
  Sql("insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, EntityID, TransCode, "
      "RP_, System_, CL) values ('PRN', 'JKT', 'Not the login''s', '2', 'E1', 2, 0, 0, 4)");
  for (const auto& [clear, rows] : {std::pair{"0", "3"}, std::pair{"1", "4"}}) {
    SCOPED_TRACE(clear);
    Sql("delete from DBA.PXConfig where Name = 'UseClearEntityOnTRType_'");
    quarn::SETCONFIG("UseClearEntityOnTRType_", "G", "G", clear);
    EXPECT_EQ(
        Play(std::string(kChanged) + "  expect ?TrTypeStr rows " + rows + "\n  press ?Cancel\n",
             runtime::kInsertRecord),
        Strings{});
  }
}

struct NewReturnCase {
  const char* name;
  std::function<void(quarn::RPTransHdr&)> primed;
  const char* ccy2;
  const char* steps;  // what the clerk does and sees once the return is primed
};

// The rules of a new return and their messages: a type without a rate period for the
// date, the second currency without a rate, no taxable amount, and OK's checks in their
// order (the type, the supplier). Nothing is stored by any of them.
TEST_P(PurchaseReturnFormTest, ANewReturnsRulesRefuseWithTheirMessages) {
  NewReturnTypes();
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PRX', 'ANN')");
  quarn::GLO_RPTRType() = "";
  const NewReturnCase cases[] = {
      {"no rate period for the type",
       {},
       "USD",
       "  set ?TrTypeStr \"Returns, other rates\"\n"
       "  message \"Warning\" \"There is no appropriate Exchange Rate ID for this type.\"\n"
       "  expect ?RPT:XRPeriod \"0\"\n  expect ?RPT:XRPeriodTax \"0\"\n  expect ?OK disabled\n"},
      {"no second-currency rate",
       {},
       "EUR",
       "  set ?TrTypeStr \"Returns\"\n"
       "  message \"\" \"WARNING: 2nd currency rate for period 3 unavailable.\"\n"
       "  expect ?RPT:XRPeriod \"3\"\n  expect ?OK enabled\n"},
      {"no taxable amount", [](quarn::RPTransHdr& h) { h.Taxable = h.Tax = core::Decimal(); },
       "USD", "  set ?TrTypeStr \"Returns\"\n  expect ?OK disabled\n"},
      {"no type", [](quarn::RPTransHdr& h) { h.XRPeriod = 3; }, "USD",
       "  press ?OK\n  expect ?TrTypeStr focused\n"},
      {"no supplier", [](quarn::RPTransHdr& h) { h.SuppID = ""; }, "USD",
       "  set ?TrTypeStr \"Returns\"\n  press ?OK\n  expect ?RPT:SuppID focused\n"},
  };
  for (const NewReturnCase& c : cases) {
    SCOPED_TRACE(c.name);
    quarn::GLO_RPTRType() = "";
    quarn::GLO_CCY2() = c.ccy2;
    MovingPlayer player(std::string(kChanged) + c.steps + "  press ?Cancel\n",
                        {Primed(c.primed), Accept("?RPT:XRPeriod")});
    Strings failures =
        player.Play([] { torva::fPurchaseInvoiceReturn(0); }, runtime::kInsertRecord);
    // Cancelling a new return with changes asks first.
    std::erase_if(failures, [](const std::string& f) { return f.find("Confirm") != f.npos; });
    EXPECT_EQ(failures, Strings{});
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where TransCode = 2 and TrNo <> ''"), "0");
    Clear();
  }
}

struct DisabledCase {
  const char* name;
  std::function<void(quarn::RPTransHdr&)> primed;
  const char* control;  // the control an accepted event reaches
  const char* steps;    // what follows, in the lookups it opens and the form
};

// The controls the form keeps disabled (the supplier and its lookup, the tax method, the
// taxable amount, the project) still keep their rules for the accepted events the form's
// own rules post to them.
TEST_P(PurchaseReturnFormTest, TheControlsKeptDisabledKeepTheirRules) {
  Sql("update DBA.APSupplier set GroupA_ID = 5 where SuppID = 'S2'");
  Sql("insert into DBA.PXProjects (ProjectID, Description, GroupID, Closed) values ('P1', "
      "'Warehouse', 'G1', 0)");
  torva::Glo_FromSuppGroup() = 0;
  torva::Glo_ToSuppGroup() = 2;
  const DisabledCase cases[] = {
      {"unknown supplier", [](quarn::RPTransHdr& h) { h.SuppID = "S9"; }, "?RPT:SuppID",
       "window \"Select Supplier\"\n  choose ?List \"S1\"\n  press ?Select\n"
       "window \"torva$torva057\"\n  expect ?RPT:SuppID \"S1\"\n"},
      {"unknown supplier, nothing chosen", [](quarn::RPTransHdr& h) { h.SuppID = "S9"; },
       "?RPT:SuppID",
       "window \"Select Supplier\"\n  close\nwindow \"torva$torva057\"\n"
       "  expect ?RPT:SuppID \"S9\"\n"},
      {"supplier outside the groups", [](quarn::RPTransHdr& h) { h.SuppID = "S2"; }, "?RPT:SuppID",
       "window \"Select Supplier\"\n  choose ?List \"S1\"\n  press ?Select\n"
       "window \"torva$torva057\"\n  expect ?RPT:SuppID \"S1\"\n"},
      {"supplier outside the groups, nothing chosen", [](quarn::RPTransHdr& h) { h.SuppID = "S2"; },
       "?RPT:SuppID",
       "window \"Select Supplier\"\n  close\nwindow \"torva$torva057\"\n"
       "  expect ?RPT:SuppID \"S2\"\n"},
      {"no tax",
       [](quarn::RPTransHdr& h) {
         h.TaxCalc = "N";
         h.XRPeriodTax = 7;
       },
       "?RPT:TaxCalc",
       "window \"torva$torva057\"\n  expect ?RPT:XRPeriodTax \"0\"\n  expect ?RPT:Tax \"0.00\"\n"
       "  expect ?RPT:XRPeriodTax disabled\n  expect ?RPT:XRPeriodTax optional\n"},
      {"tax excluded", [](quarn::RPTransHdr& h) { h.XRPeriodTax = 7; }, "?RPT:TaxCalc",
       "window \"torva$torva057\"\n  expect ?RPT:XRPeriodTax \"7\"\n  expect ?RPT:Tax \"10.00\"\n"
       "  expect ?RPT:XRPeriodTax required\n"},
      {"taxable amount",
       [](quarn::RPTransHdr& h) {
         h.Taxable = core::Decimal(200);
         h.Tax = core::Decimal(20);
       },
       "?RPT:Taxable", "window \"torva$torva057\"\n  expect ?RPT:NetAmt \"220.00\"\n"},
      {"unknown project", [](quarn::RPTransHdr& h) { h.ProjectID = "P9"; }, "?RPT:ProjectID",
       "window \"Select Project\"\n  choose ?List \"P1\"\n  press ?Select\n"
       "window \"torva$torva057\"\n  expect ?RPT:ProjectID \"P1\"\n"},
      {"known project", [](quarn::RPTransHdr& h) { h.ProjectID = "P1"; }, "?RPT:ProjectID",
       "window \"torva$torva057\"\n  expect ?RPT:ProjectID \"P1\"\n"},
  };
  for (const DisabledCase& c : cases) {
    SCOPED_TRACE(c.name);
    MovingPlayer player(
        std::string(c.steps) + "  expect " + c.control + " disabled\n" + "  press ?Cancel\n",
        {Primed(c.primed), Accept(c.control)});
    Strings failures =
        player.Play([] { torva::fPurchaseInvoiceReturn(0); }, runtime::kInsertRecord);
    std::erase_if(failures, [](const std::string& f) { return f.find("Confirm") != f.npos; });
    EXPECT_EQ(failures, Strings{});
    // The lookup's choice went back through the supplier's rule once; none came back.
    EXPECT_EQ(std::count_if(player.Windows().begin(), player.Windows().end(),
                            [](const auto& w) { return w.caption == "Select Supplier"; }),
              std::string(c.name).find("supplier") != std::string::npos ? 1 : 0);
  }
}

TORVA_FOR_EACH_ENGINE(PurchaseReturnFormTest);

}  // namespace

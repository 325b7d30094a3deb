// The batch print of a document list's printout form, played through the scripted driver
// on each engine: the caption and starting values the list's arguments give, the checks
// of the ranges, and a batch over documents of two kinds and two sites that share a
// number, where only the documents the ranges name are printed (read back from the PDFs)
// and only the ones that really printed are marked, by their key; a document without a
// report file, one whose report does not open and one the printer refuses are named or
// explained to the user, stay unmarked, and the batch goes on.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PdfText.h"
#include "torva/lookups/DocumentWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using testsupport::Quoted;
using Strings = std::vector<std::string>;

constexpr const char* kInvoiceReport = "AP_PurchaseInvoice.rpt";
constexpr const char* kInvoiceForm = "1010034";
constexpr const char* kInvoiceWindow = "window \"AP Batch Print1 Purchase Invoice\"\n";

// The message that names a document the batch could not print from its printout form.
std::string NotFound(const std::string& number) {
  return "  message \"Information\" \"Specified Printout Form for Transaction No = " + number +
         " not found.\"\n";
}

core::Date Day(int month, int day) {
  return *core::Date::FromYmd(2026, month, day);
}

// The report object's own messages, whose texts name files of the output folder.
class BatchPrintTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    report::ReportOutput& output = report::ReportOutput::Shared();
    output.SetFolder(folder_->Path());
    output.ClearRecords();
    output.SetPrinter("");
    output.SetSystemPrinter(report::SystemPrinter((folder_->Path() / "no-lpstat").string()));
    Sql("insert into DBA.PXPeriod (PeriodID, Description, StartDate, EndDate, AP_Status) values "
        "(3, 'March 2026', '2026-03-01', '2026-03-31', 0)");
    quarn::GLO_CurrentPeriod() = 3;
    quarn::GLO_SiteID1() = "JKT";
    quarn::GLO_SiteID2() = "JKT";
    quarn::GLO_Entity1() = "SMJ";
    quarn::GLO_Entity2() = "SMJ";
    quarn::GLO_APUseFormSet() = 0;
    Sql("insert into DBA.APSupplier (SuppID, SuppName, FormSetID) values ('S1', 'PT Sumber "
        "Kertas Abadi', 'STD'), ('S2', 'PT Mitra Kantor Sejahtera', ''), ('S3', 'CV Karya "
        "Mandiri', 'OLD')");
    // Two invoices and a payment share a number; the invoice of the other site is outside
    // the login's sites.
    Document("JKT", 1, "DOC-001", "2026-03-02", 1, "S1");
    Document("SBY", 1, "DOC-001", "2026-03-03", 1, "S1", "SMJ");
    Document("JKT", 2, "DOC-001", "2026-03-04", 12, "S1");
    Document("JKT", 3, "DOC-002", "2026-03-10", 1, "S3");
    Document("JKT", 4, "DOC-003", "2026-03-20", 1, "S2", "SMJ", 1);  // printed before
    Line("JKT", 1, 1, "PAPER-A4", "Copy paper A4 80 gsm", "20", "45000");
    Line("SBY", 1, 1, "TONER-85A", "Toner cartridge 85A", "2", "950000");
    Line("JKT", 3, 1, "CLIP-33", "Paper clips no. 3", "10", "7500");
    Line("JKT", 4, 1, "STAPLER", "Stapler HD-10", "1", "32000");
    for (const char* id : {kInvoiceForm, "1010044", "1010039", "1010049", "1010054"}) {
      Sql(std::string("insert into DBA.PX_PrintButtonParameter (ReportID, ParameterName, "
                      "ValueType, Kind, Value) values ('") +
          id + "', 'SiteID', '', 'E', 'PXB:SiteID'), ('" + id + "', 'Sys', '', 'E', 'PXB:Sys')");
    }
  }
  void TearDown() override {
    report::ReportOutput& output = report::ReportOutput::Shared();
    output.SetFolder({});
    output.SetSystemPrinter(report::SystemPrinter());
    output.SetPrinter("");
    ModuleWindowTest::TearDown();
  }

  void Document(const std::string& site, int sys, const std::string& number,
                const std::string& date, int kind, const std::string& supplier,
                const std::string& entity = "SMJ", int printed = 0) {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TrDate, TransCode, SuppID, EntityID, "
        "PeriodID, TrType, CurrencyID, Printed) values ('" +
        site + "', " + std::to_string(sys) + ", '" + number + "', '" + date + "', " +
        std::to_string(kind) + ", '" + supplier + "', '" + entity + "', 3, 'PI1', 'IDR', " +
        std::to_string(printed) + ")");
  }
  void Line(const std::string& site, int sys, int line, const std::string& item,
            const std::string& description, const std::string& quantity, const std::string& price) {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, Description, Qty, UnitPrice, "
        "NetAmt) values ('" +
        site + "', " + std::to_string(sys) + ", " + std::to_string(line) + ", '" + item + "', '" +
        description + "', " + quantity + ", " + price + ", " + quantity + " * " + price + ")");
  }
  static std::string Printed() {
    return Rows("select SiteID, Sys, Printed from DBA.RPTransHdr order by SiteID, Sys");
  }

  // The dialog played for the invoices' first form from the document given, as the
  // script says; the SQL it sent.
  static Strings Play(Player& player, const std::string& reportFile = kInvoiceReport,
                      const std::string& number = "DOC-001", core::Date date = Day(3, 2),
                      core::LONG kind = 1, core::LONG form = 31,
                      const std::string& reportID = kInvoiceForm) {
    EXPECT_EQ(
        player.Play([&] { torva::APBATCHPRINT(kind, form, reportFile, number, date, reportID); }),
        Strings{});
    return player.Sql();
  }
  static std::string Starting(const Strings& sent, const std::string& start) {
    for (const std::string& s : sent) {
      if (s.rfind(start, 0) == 0) return s;
    }
    return "";
  }
  // The text of each PDF the batch printed, in order.
  static Strings PrintedTexts() {
    Strings texts;
    for (const report::OutputRecord& record : report::ReportOutput::Shared().Records()) {
      texts.push_back(testsupport::PdfText(record.file));
    }
    return texts;
  }
  static bool Shows(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_P(BatchPrintTest, TheCaptionAndStartingValuesComeFromTheListsForm) {
  struct Case {
    core::LONG kind;
    core::LONG form;
    core::Date date;
    const char* caption;
    const char* dates;
  } const cases[] = {
      {1, 31, Day(2, 15), "AP Batch Print1 Purchase Invoice", "01-03-2026"},
      {1, 35, Day(3, 20), "AP Batch Print5 Purchase Invoice", "20-03-2026"},
      {2, 37, Day(3, 31), "AP Batch Print2 Purchase Return Invoice", "31-03-2026"},
      {12, 53, Day(4, 2), "AP Batch Print3 Payment", "31-03-2026"},
      {32, 60, Day(3, 1), "AP Batch Print5 Debit Note", "01-03-2026"},
      {11, 61, Day(3, 9), "AP Batch Print1 Credit Note", "09-03-2026"},
      {99, -3, Day(3, 9), "AP Batch Print2 ", "09-03-2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    std::string dates = Quoted(c.dates);
    Player player("window " + Quoted(c.caption) + R"(
  expect ?LOC:FromTRNo "DOC-002"
  expect ?LOC:ToTRNo "Z"
  expect ?LOC:FromTRDate )" +
                  dates + R"(
  expect ?LOC:ToTRDate )" +
                  dates + R"(
  press ?Cancel
)");
    Strings sent = Play(player, kInvoiceReport, "DOC-002", c.date, c.kind, c.form);
    EXPECT_EQ(sent, Strings{}) << "nothing is printed";
  }
  EXPECT_EQ(Printed(), "JKT|1|0;JKT|2|0;JKT|3|0;JKT|4|1;SBY|1|0");
}

TEST_P(BatchPrintTest, ADateOutsideThePeriodIsRefusedAndEmptied) {
  Player player(R"(window "AP Batch Print1 Purchase Invoice"
  set ?LOC:FromTRDate "28-02-2026"
  message "Warning" "Transaction Date must be between 01-03-2026 and 31-03-2026 for this period"
  expect ?LOC:FromTRDate ""
  set ?LOC:FromTRDate "05-03-2026"
  set ?LOC:ToTRDate "01-04-2026"
  message "Warning" "Transaction Date must be between 01-03-2026 and 31-03-2026 for this period"
  expect ?LOC:ToTRDate ""
  expect ?LOC:FromTRDate "05-03-2026"
  set ?LOC:ToTRDate "31-03-2026"
  press ?Cancel
)");
  EXPECT_EQ(Play(player), Strings{});
  EXPECT_EQ(player.icons, (Strings{"Hand", "Hand"}));
}

TEST_P(BatchPrintTest, OKWantsBothRangesWholeAndInOrder) {
  struct Case {
    const char* what;
    const char* steps;
    const char* message;  // "" for a refusal without a word
  } const cases[] = {
      {"no first number", "  set ?LOC:FromTRNo \"\"\n", ""},
      {"no last number", "  set ?LOC:ToTRNo \"\"\n", ""},
      {"numbers reversed", "  set ?LOC:ToTRNo \"DOC-000\"\n",
       "To Transaction No must be greater or equal with From Transaction No"},
      {"no first date", "  set ?LOC:FromTRDate \"\"\n", ""},
      {"no last date", "  set ?LOC:ToTRDate \"\"\n", ""},
      {"dates reversed",
       "  set ?LOC:FromTRDate \"10-03-2026\"\n  set ?LOC:ToTRDate \"09-03-2026\"\n",
       "To Transaction Date must be greater or equal with From Transaction Date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string message =
        *c.message ? std::string("  message \"Warning\" ") + Quoted(c.message) + "\n" : "";
    Player player(std::string(kInvoiceWindow) + c.steps + "  press ?OK\n" + message +
                  "  press ?Cancel\n");
    EXPECT_EQ(Play(player), Strings{});
  }
  // The same number at both ends is a range of one.
  Player one(std::string(kInvoiceWindow) + R"(  set ?LOC:FromTRNo "DOC-002"
  set ?LOC:ToTRNo "DOC-002"
  set ?LOC:ToTRDate "31-03-2026"
  press ?OK
)");
  Play(one);
  EXPECT_EQ(Printed(), "JKT|1|0;JKT|2|0;JKT|3|1;JKT|4|1;SBY|1|0");
}

TEST_P(BatchPrintTest, TheDocumentsInRangeArePrintedAndMarkedByTheirKey) {
  if (!testsupport::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  Player player(std::string(kInvoiceWindow) + R"(  set ?LOC:ToTRDate "31-03-2026"
  press ?OK
)");
  Strings sent = Play(player);
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);

  // The invoices of the login's site in order of their numbers; not the other site's
  // invoice nor the payment of the same number.
  Strings texts = PrintedTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(Shows(texts[0], "Invoice No. DOC-001")) << texts[0];
  EXPECT_TRUE(Shows(texts[0], "PT Sumber Kertas Abadi")) << texts[0];
  EXPECT_TRUE(Shows(texts[0], "PAPER-A4")) << texts[0];
  EXPECT_TRUE(Shows(texts[0], "Copy paper A4 80 gsm")) << texts[0];
  EXPECT_TRUE(Shows(texts[0], "900,000.00")) << texts[0];
  EXPECT_FALSE(Shows(texts[0], "TONER-85A")) << texts[0];
  EXPECT_TRUE(Shows(texts[1], "Invoice No. DOC-002")) << texts[1];
  EXPECT_TRUE(Shows(texts[1], "CLIP-33")) << texts[1];
  EXPECT_TRUE(Shows(texts[2], "Invoice No. DOC-003")) << texts[2];
  EXPECT_TRUE(Shows(texts[2], "STAPLER")) << texts[2];
  // Printed before, DOC-003 stays marked; the other site's invoice and the payment that
  // share DOC-001 stay unmarked.
  EXPECT_EQ(Printed(), "JKT|1|1;JKT|2|0;JKT|3|1;JKT|4|1;SBY|1|0");

  std::string call = Starting(sent, "call DBA.RP_BatchPrint(");
  ASSERT_FALSE(call.empty());
  std::string session = call.substr(23, call.find(',') - 23);
  EXPECT_EQ(call, "call DBA.RP_BatchPrint(" + session +
                      ",'JKT','JKT','SMJ','SMJ',3,'ANN         ',1,'2026-03-02','2026-03-31',"
                      "'DOC-001','Z',0,31,'AP_PurchaseInvoice.rpt','1010034                 "
                      "        ')");
  EXPECT_EQ(Starting(sent, "update DBA.RPTransHdr"),
            "update DBA.RPTransHdr set Printed = 1 where isnull(Printed,0)=0 and SiteID='JKT' "
            "and Sys=1 and TransCode=1");
  EXPECT_EQ(sent.back(), "delete from DBA.PXBatchPrint where SessionID = " + session + "; commit");
  EXPECT_EQ(Rows("select count(*) from DBA.PXBatchPrint"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.PXSessionNumber"), "0");
}

TEST_P(BatchPrintTest, EachKindPrintsItsHeaderAndItsLines) {
  if (!testsupport::HasPdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  Sql("insert into DBA.GLCOA (COAID, Code, EntityID, LongDesc) values (1012, '6-1200', 'SMJ', "
      "'Freight in'), (1010, '5-1000', 'SMJ', 'Purchases')");
  Document("JKT", 11, "PR-001", "2026-03-12", 2, "S1");
  Sql("update DBA.RPTransHdr set FromInvoiceNo = 'DOC-002' where Sys = 11");
  Line("JKT", 11, 1, "CLIP-33", "Paper clips no. 3, rusted", "4", "7500");
  Document("JKT", 12, "CN-001", "2026-03-12", 11, "S1");
  Sql("update DBA.RPTransHdr set COAID = 1012, NetAmt = 555 where Sys = 12");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('JKT', "
      "12, 1, '2026-04-11', 555, 'Freight charged later')");
  Document("JKT", 13, "DN-001", "2026-03-12", 32, "S1");
  Sql("update DBA.RPTransHdr set COAID = 1010, NetAmt = 333 where Sys = 13");
  Sql("insert into DBA.RPPmtSchTemp (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('JKT', "
      "13, 1, '2026-03-12', 333, 'Claim for damaged goods')");
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('JKT', 1, "
      "1, '2026-04-01', 900000, '')");
  // The payment's own allocation comes before the payment stands approved at its number.
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
      "SchSys, SchNo_, Amount) values ('JKT', 0, 0, 1, 'PY-001', 'JKT', 1, 1, 900000)");
  Document("JKT", 14, "PY-001", "2026-03-12", 12, "S1");
  Sql("update DBA.RPTransHdr set NetAmt = 900000 where Sys = 14");
  struct Case {
    core::LONG kind;
    core::LONG form;
    const char* reportFile;
    const char* reportID;
    const char* number;
    const char* caption;
    Strings shown;
  } const cases[] = {
      // clang-format off
      {2, 36, "AP_PurchaseReturn.rpt", "1010044", "PR-001",
       "AP Batch Print1 Purchase Return Invoice",
       {"AP Purchase Return", "Return No. PR-001", "Invoice DOC-002", "CLIP-33",
        "Paper clips no. 3, rusted", "30,000.00"}},
      {11, 61, "AP_CreditNote.rpt", "1010054", "CN-001", "AP Batch Print1 Credit Note",
       {"AP Credit Note", "Credit Note No. CN-001", "Contra 6-1200 Freight in", "11-04-2026",
        "555.00", "Freight charged later"}},
      {32, 56, "AP_DebitNote.rpt", "1010049", "DN-001", "AP Batch Print1 Debit Note",
       {"AP Debit Note", "Debit Note No. DN-001", "Contra 5-1000 Purchases", "333.00",
        "Claim for damaged goods"}},
      {12, 51, "AP_Payment.rpt", "1010039", "PY-001", "AP Batch Print1 Payment",
       {"AP Payment", "Payment No. PY-001", "DOC-001", "01-04-2026", "900,000.00"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reportFile);
    report::ReportOutput::Shared().ClearRecords();
    Player player("window " + Quoted(c.caption) + "\n  set ?LOC:ToTRNo " + Quoted(c.number) +
                  "\n  press ?OK\n");
    Play(player, c.reportFile, c.number, Day(3, 12), c.kind, c.form, c.reportID);
    Strings texts = PrintedTexts();
    ASSERT_EQ(texts.size(), 1u);
    for (const std::string& part : c.shown)
      EXPECT_TRUE(Shows(texts[0], part)) << part << "\n" << texts[0];
  }
  EXPECT_EQ(Rows("select Sys from DBA.RPTransHdr where Printed = 1 order by Sys"), "4;11;12;13;14");
}

TEST_P(BatchPrintTest, ADocumentThatDidNotPrintIsNamedLeftUnmarkedAndTheBatchGoesOn) {
  // With form sets, each invoice prints from its supplier's printout form: S1's exists,
  // S3's names a report that is not there, and S2 has no form set.
  quarn::GLO_APUseFormSet() = 1;
  Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
      "('STD', 'SMJ', 'PI1', 31, 'AP_PurchaseInvoice.rpt'), "
      "('OLD', 'SMJ', 'PI1', 31, 'AP_OldInvoice.rpt')");
  Sql("update DBA.RPTransHdr set Printed = 0");
  Player player(std::string(kInvoiceWindow) + "  set ?LOC:ToTRDate \"31-03-2026\"\n" +
                "  press ?OK\n" + NotFound("DOC-002") + NotFound("DOC-003"));
  Play(player);
  EXPECT_EQ(player.icons, (Strings{"Asterisk", "Asterisk"}));
  EXPECT_EQ(report::ReportOutput::Shared().Records().size(), 1u);
  EXPECT_EQ(Printed(), "JKT|1|1;JKT|2|0;JKT|3|0;JKT|4|0;SBY|1|0");

  // Without a report file for the form, no document has a printout form.
  quarn::GLO_APUseFormSet() = 0;
  Player none(std::string(kInvoiceWindow) + "  set ?LOC:FromTRNo \"DOC-002\"\n" +
              "  set ?LOC:ToTRDate \"31-03-2026\"\n  press ?OK\n" + NotFound("DOC-002") +
              NotFound("DOC-003"));
  Play(none, "");
  EXPECT_EQ(Printed(), "JKT|1|1;JKT|2|0;JKT|3|0;JKT|4|0;SBY|1|0");
}

TEST_P(BatchPrintTest, ADocumentThePrinterRefusesStaysUnmarked) {
  // A printer is named, and the print command refuses every report.
  std::filesystem::path refusing = folder_->Path() / "refusing-lp";
  {
    std::ofstream script(refusing);
    script << "#!/bin/sh\necho \"lp: printer is out of paper\" >&2\nexit 1\n";
  }
  std::filesystem::permissions(refusing, std::filesystem::perms::owner_all);
  report::ReportOutput::Shared().SetPrinter("Stores");
  report::ReportOutput::Shared().SetSystemPrinter(
      report::SystemPrinter((folder_->Path() / "no-lpstat").string(), refusing.string()));
  testsupport::MessageWatch player(
      std::string(kInvoiceWindow) + "  set ?LOC:ToTRNo \"DOC-001\"\n  press ?OK\n", "Report Error");
  Play(player);
  ASSERT_EQ(player.texts.size(), 1u);
  EXPECT_TRUE(Shows(player.texts[0], "out of paper")) << player.texts[0];
  EXPECT_EQ(Printed(), "JKT|1|0;JKT|2|0;JKT|3|0;JKT|4|1;SBY|1|0");
}

TORVA_FOR_EACH_ENGINE(BatchPrintTest);

}  // namespace

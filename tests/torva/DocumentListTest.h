#pragma once
// The fixture of the AP document lists' tests (purchase invoices, payments, credit and
// debit adjustments), on the payment windows' books: the list played by the scripted driver
// under its window caption, the rows of its printouts (each report with its file and
// label, its parameters naming the highlighted header or, for a batch report, the batch
// print's work row), the approval rows ticked, and the Void every such list asks before
// it marks a document. Use on the test's thread.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/ScriptPlayer.h"

namespace torvatest {

class DocumentListTest : public PaymentWindowTest {
 protected:
  struct Printout {
    std::string reportID;
    const char* file;
    const char* label;
    bool batch = false;  // a batch report, whose parameters name the batch print's row
  };

  // The list under test: its window's caption and its procedure.
  DocumentListTest(std::string caption, void (*procedure)()) { UseList(caption, procedure); }

  // Another list under test, for a fixture whose lists share their tests.
  void UseList(const std::string& caption, void (*procedure)()) {
    list_ = "  window \"" + caption + "\"\n";
    procedure_ = procedure;
  }

  void SetUp() override {
    PaymentWindowTest::SetUp();
    if (!Ready()) return;
    report::ReportOutput& output = report::ReportOutput::Shared();
    output.SetFolder(folder_->Path());
    output.ClearRecords();
  }
  void TearDown() override {
    report::ReportOutput::Shared().SetFolder({});
    PaymentWindowTest::TearDown();
  }

  // A list's five forms, numbered on from the first, each from the file with its label.
  static std::vector<Printout> Forms(int firstID, const char* file,
                                     const std::array<const char*, 5>& labels) {
    std::vector<Printout> forms;
    for (int form = 0; form < 5; ++form)
      forms.push_back({std::to_string(firstID + form), file, labels[form]});
    return forms;
  }

  static void Printouts(const std::vector<Printout>& printouts) {
    for (const Printout& p : printouts) {
      const std::string& id = p.reportID;
      Sql("insert into DBA.PX_PrintButtonReportFile (ReportID, ReportFile, Label, Permission) "
          "values ('" +
          id + "', '" + p.file + "', '" + p.label + "', 1)");
      if (id.ends_with("R")) continue;  // a reprint label only
      std::string record = p.batch ? "PXB" : "RPT";
      Sql("insert into DBA.PX_PrintButtonParameter (ReportID, ParameterName, ValueType, Kind, "
          "Value) values ('" +
          id + "', 'SiteID', '', 'E', '" + record + ":SiteID'), ('" + id + "', 'Sys', '', 'E', '" +
          record + ":Sys')");
    }
  }

  static std::string Ticked(long long sys) {
    return Rows("select Approved from DBA.RPTrHdrApproval where SiteID = 'S1' and Sys = " +
                std::to_string(sys) + " order by ApproverNo");
  }

  std::vector<std::string> Play(const std::string& steps) {
    player_ = std::make_unique<testsupport::ScriptPlayer>(list_ + steps);
    return player_->Play(procedure_);
  }
  void Expect(const std::string& steps) {
    for (const std::string& failure : Play(steps)) ADD_FAILURE() << failure;
  }
  bool Sent(const std::string& text) const { return player_->Sent(text); }
  // A batch print was handed the text (its form number, file and report) among its
  // arguments.
  bool BatchPrinted(const std::string& arguments) const {
    for (const std::string& sql : player_->Sql())
      if (sql.rfind("call DBA.RP_BatchPrint(", 0) == 0 && sql.find(arguments) != std::string::npos)
        return true;
    return false;
  }

  // A right click on Print, then on Print2, opens the batch print of the kind's first
  // and second forms from the highlighted document (number, dated 10-02-2026) onward;
  // each is confirmed.
  void ExpectBatchPrints(const std::string& kind, const std::string& number) {
    Expect("    choose ?LIST \"" + number + "\"\n    key MouseRight ?PRINT\n" +
           "  window \"AP Batch Print1 " + kind + "\"\n" + "    expect ?LOC:FromTRNo \"" + number +
           "\"\n    expect ?LOC:FromTRDate \"10-02-2026\"\n"
           "    press ?OK\n" +
           list_ + "    key MouseRight ?PRINT2_\n  window \"AP Batch Print2 " + kind +
           "\"\n    press ?OK\n" + list_ + "    close\n");
  }

  // Approve of the document `sys` (number) waiting for the clerk alone: refused with the
  // warning, nothing is ticked; else the clerk's row is ticked and the document stands
  // approved.
  void ExpectApproval(long long sys, const std::string& number, const char* refusal) {
    Expect("    choose ?LIST \"" + number + "\"\n    press ?APPROVE\n" +
           (refusal ? "    message \"Warning\" " + testsupport::Quoted(refusal) + "\n" : "") +
           "    close\n");
    EXPECT_EQ(Ticked(sys), refusal ? "0" : "1");
    EXPECT_EQ(Column("Approved", sys), refusal ? "0" : "1");
  }

  // Post (or Unpost) of the document `sys` (number) refused with the box: neither the
  // header nor the ledger's journals change.
  void ExpectPostRefused(long long sys, const std::string& number, const std::string& caption,
                         const std::string& refusal) {
    std::string header = Header(sys);
    std::string journals = Rows("select * from DBA.GLTRHdr order by JournalNo");
    Expect("    choose ?LIST \"" + number + "\"\n    press ?POST\n    message " +
           testsupport::Quoted(caption) + " " + testsupport::Quoted(refusal) + "\n    close\n");
    EXPECT_EQ(Header(sys), header);
    EXPECT_EQ(Rows("select * from DBA.GLTRHdr order by JournalNo"), journals);
  }

  // Change No of the document `sys` from its number to another: the list shows it.
  void ExpectRenamed(long long sys, const std::string& from, const std::string& to) {
    Expect("    choose ?LIST \"" + from + "\"\n    press ?CHANGETRNO\n" +
           "  window \"Change TRNo\"\n    set ?LOC:NEWTRNO \"" + to + "\"\n    press ?OK\n" +
           list_ + "    choose ?LIST \"" + to + "\"\n    close\n");
    EXPECT_EQ(Column("TrNo", sys), to);
  }

  // A delete of the document `sys` (number) confirmed: it is gone and the delete log
  // names it, its kind and type (the type in its five characters) and the login.
  void ExpectDeleteLogged(long long sys, const std::string& number, int kind,
                          const std::string& type) {
    Expect("    choose ?LIST \"" + number +
           "\"\n    press ?DELETE\n"
           "    message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> "
           "Yes\n    expect ?LIST rows 1\n    close\n");
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where Sys = " + std::to_string(sys)), "0");
    std::string padded = type + std::string(5 - type.size(), ' ');
    EXPECT_TRUE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP'," + std::to_string(kind) + ",'" +
                     padded + "','" + number + "','CLERK')"));
  }

  // Void of the open document `sys` (highlighted by `choose`): No changes nothing; Yes
  // marks it void with the login and keeps what another session changed meanwhile, and
  // the buttons the mark takes away are disabled.
  void ExpectVoidAsks(long long sys, const std::string& choose,
                      const std::string& alsoAfterYes = "") {
    std::string before = Header(sys);
    const std::string ask = choose +
                            "    press ?VOID\n    message \"Void\" \"Are you sure you want to "
                            "void this record ?|Voided records can not be restored.\" -> ";
    Expect(ask + "No\n    close\n");
    EXPECT_EQ(Header(sys), before);
    Sql("update DBA.RPTransHdr set TrManualRef = 'Changed elsewhere' where Sys = " +
        std::to_string(sys));
    Expect(ask +
           "Yes\n    expect ?VOID disabled\n    expect ?PRINT disabled\n"
           "    expect ?APPROVE disabled\n" +
           alsoAfterYes + "    close\n");
    EXPECT_EQ(Column("Void_", sys), "1");
    EXPECT_EQ(Column("Changed_by", sys), "CLERK");
    EXPECT_EQ(Column("TrManualRef", sys), "Changed elsewhere");
  }

  std::string list_;  // the script's line that names the list's window
  void (*procedure_)();
  std::unique_ptr<testsupport::ScriptPlayer> player_;
};

}  // namespace torvatest

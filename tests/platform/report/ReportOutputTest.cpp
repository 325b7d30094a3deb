#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "ReportTestSupport.h"
#include "platform/report/ReportOutput.h"

namespace report {
namespace {

RenderedReport SmallPdf() {
  return RenderedReport{"AP_PurchaseInvoice", "AP Purchase Invoices", "%PDF-1.3 test", 2};
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A stand-in for a CUPS command: a script that writes each argument it gets on a line of
// `log`, says `says` and exits with `exitCode`.
std::filesystem::path FakeCommand(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& says, int exitCode = 0) {
  std::filesystem::path script = folder / name;
  std::filesystem::path log = folder / (name + ".args");
  test::WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                              log.string() + "'; done\nprintf '%s\\n' '" + says + "'\nexit " +
                              std::to_string(exitCode) + "\n");
  chmod(script.c_str(), 0755);
  return script;
}

TEST(ReportOutput, PreviewWritesEachReportToANewFileAndRecordsIt) {
  test::TempFolder folder;
  ReportOutput output;
  output.SetFolder(folder.Path() / "out");
  auto first = output.Preview(SmallPdf(), "AP Purchase Invoice");
  auto second = output.Preview(SmallPdf(), "");
  ASSERT_TRUE(first.Ok()) << first.Error();
  ASSERT_TRUE(second.Ok()) << second.Error();
  EXPECT_NE(first->file, second->file);
  EXPECT_EQ(first->file.parent_path(), folder.Path() / "out");
  EXPECT_EQ(first->file.extension(), ".pdf");
  EXPECT_EQ(first->file.filename().string().rfind("AP_PurchaseInvoice-", 0), 0u);
  EXPECT_EQ(FileText(first->file), "%PDF-1.3 test");
  EXPECT_EQ(first->kind, OutputKind::Preview);
  EXPECT_EQ(first->title, "AP Purchase Invoice");
  EXPECT_EQ(second->title, "AP Purchase Invoices");
  EXPECT_EQ(first->pages, 2);
  ASSERT_EQ(output.Records().size(), 2u);
  EXPECT_EQ(output.LastRecord()->file, second->file);
  output.ClearRecords();
  EXPECT_FALSE(output.LastRecord());
}

TEST(ReportOutput, HandsThePreviewToTheInstalledHandler) {
  test::TempFolder folder;
  ReportOutput output;
  output.SetFolder(folder.Path());
  std::vector<OutputRecord> shown;
  output.SetPreviewHandler([&](const OutputRecord& record) {
    EXPECT_TRUE(std::filesystem::exists(record.file));
    shown.push_back(record);
  });
  auto record = output.Preview(SmallPdf(), "Suppliers");
  ASSERT_TRUE(record.Ok());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].file, record->file);
  EXPECT_EQ(shown[0].title, "Suppliers");

  output.SetPreviewHandler({});
  ASSERT_TRUE(output.Preview(SmallPdf(), "Suppliers").Ok());
  EXPECT_EQ(shown.size(), 1u);
}

TEST(ReportOutput, SaysWhenTheFolderCannotBeMade) {
  test::TempFolder folder;
  test::WriteFile(folder.Path() / "taken", "a file, not a folder");
  ReportOutput output;
  output.SetFolder(folder.Path() / "taken" / "out");
  auto record = output.Preview(SmallPdf(), "");
  ASSERT_FALSE(record.Ok());
  EXPECT_NE(record.Error().find("the output folder"), std::string::npos) << record.Error();
  EXPECT_TRUE(output.Records().empty());
}

TEST(ReportOutput, PrintsToTheDefaultPrinterWithEachArgumentAsItIs) {
  test::TempFolder folder;
  auto lpstat = FakeCommand(folder.Path(), "lpstat", "system default destination: Office_Laser");
  auto lp = FakeCommand(folder.Path(), "lp", "request id is Office_Laser-17 (1 file(s))");
  ReportOutput output;
  output.SetFolder(folder.Path() / "out; touch hacked");
  output.SetSystemPrinter(SystemPrinter(lpstat.string(), lp.string()));
  const std::string title = "Invoices \"A\"; rm -rf $HOME `id`";
  auto record = output.Print(SmallPdf(), title);
  ASSERT_TRUE(record.Ok()) << record.Error();
  EXPECT_EQ(record->kind, OutputKind::Printed);
  EXPECT_EQ(record->printer, "Office_Laser");
  EXPECT_EQ(FileText(folder.Path() / "lpstat.args"), "-d\n");
  EXPECT_EQ(FileText(folder.Path() / "lp.args"),
            "-d\nOffice_Laser\n-t\n" + title + "\n" + record->file.string() + "\n");
  EXPECT_TRUE(std::filesystem::exists(record->file));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "hacked"));
}

TEST(ReportOutput, PrintsToThePrinterSetInsteadOfTheDefault) {
  test::TempFolder folder;
  auto lp = FakeCommand(folder.Path(), "lp", "request id is Stores-3");
  ReportOutput output;
  output.SetFolder(folder.Path());
  output.SetSystemPrinter(SystemPrinter((folder.Path() / "no-lpstat").string(), lp.string()));
  output.SetPrinter("Stores");
  auto record = output.Print(SmallPdf(), "");
  ASSERT_TRUE(record.Ok()) << record.Error();
  EXPECT_EQ(record->printer, "Stores");
  EXPECT_EQ(FileText(folder.Path() / "lp.args").rfind("-d\nStores\n-t\nAP Purchase Invoices\n", 0),
            0u);
}

TEST(ReportOutput, KeepsThePdfInTheFolderWhenThereIsNoPrinter) {
  struct Case {
    const char* what;
    bool lpstatInstalled;
    const char* lpstatSays;
  } cases[] = {
      {"CUPS not installed", false, ""},
      {"no default printer", true, "no system default destination"},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    std::filesystem::path lpstat = folder.Path() / "lpstat";
    if (c.lpstatInstalled) lpstat = FakeCommand(folder.Path(), "lpstat", c.lpstatSays);
    auto lp = FakeCommand(folder.Path(), "lp", "");
    ReportOutput output;
    output.SetFolder(folder.Path() / "out");
    output.SetSystemPrinter(SystemPrinter(lpstat.string(), lp.string()));
    auto record = output.Print(SmallPdf(), "");
    ASSERT_TRUE(record.Ok()) << c.what << ": " << record.Error();
    EXPECT_EQ(record->kind, OutputKind::Saved) << c.what;
    EXPECT_TRUE(record->printer.empty()) << c.what;
    EXPECT_TRUE(std::filesystem::exists(record->file)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "lp.args")) << c.what;
  }
}

TEST(ReportOutput, ReportsAPrinterThatRefusesAndKeepsThePdf) {
  test::TempFolder folder;
  auto lp = FakeCommand(folder.Path(), "lp", "lp: The printer or class does not exist.", 1);
  ReportOutput output;
  output.SetFolder(folder.Path() / "out");
  output.SetSystemPrinter(SystemPrinter("lpstat", lp.string()));
  output.SetPrinter("Gone");
  auto record = output.Print(SmallPdf(), "");
  ASSERT_FALSE(record.Ok());
  EXPECT_EQ(record.Error().rfind("printer 'Gone' refused the report: lp: The printer or class does "
                                 "not exist.; the report is kept in " +
                                     (folder.Path() / "out").string(),
                                 0),
            0u)
      << record.Error();
  ASSERT_EQ(output.Records().size(), 1u);
  EXPECT_EQ(output.Records()[0].kind, OutputKind::Saved);
  EXPECT_TRUE(std::filesystem::exists(output.Records()[0].file));
}

}  // namespace
}  // namespace report

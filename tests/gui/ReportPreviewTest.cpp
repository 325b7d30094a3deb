#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QKeyEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "UserPlay.h"
#include "gui/ReportPreview.h"
#include "gui/ReportPreviewScope.h"
#include "platform/report/ReportOutput.h"

using gui::ReportPreview;
using gui::testing::Snapshot;

namespace {

// A report of `pages` A4 pages, each naming its number in large letters above a bar.
QByteArray ReportPdf(int pages) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(48);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) writer.newPage();
      painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter,
                       QStringLiteral("Page %1").arg(page));
      // A bar that shows on paper whatever fonts the machine has.
      painter.fillRect(QRect(0, writer.height() / 3, writer.width(), writer.height() / 20),
                       Qt::black);
    }
  }
  return bytes;
}

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  QString path = dir.filePath(QString::fromUtf8(name));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

QPushButton& ButtonReading(QDialog& dialog, const char* text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == QString::fromUtf8(text)) return *b;
  }
  throw std::runtime_error(std::string("no button ") + text);
}

// Dark pixels on the page: something was drawn there.
bool HasInk(const QImage& page) {
  for (int y = 0; y < page.height(); y += 2) {
    for (int x = 0; x < page.width(); x += 2) {
      if (qGray(page.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

}  // namespace

TEST(ReportPreview, ShowsThePagesAndMovesBetweenThem) {
  QTemporaryDir dir;
  ReportPreview preview(WriteFile(dir, "report.pdf", ReportPdf(3)), "Transaction Types");
  preview.show();
  ASSERT_TRUE(preview.LoadError().isEmpty()) << preview.LoadError().toStdString();
  EXPECT_EQ(preview.windowTitle(), "Transaction Types");
  EXPECT_EQ(preview.PageCount(), 3);
  EXPECT_EQ(preview.CurrentPage(), 0);
  EXPECT_FALSE(ButtonReading(preview, "&Previous Page").isEnabled());
  Snapshot(preview, "first-page");

  QTest::mouseClick(&ButtonReading(preview, "&Next Page"), Qt::LeftButton);
  EXPECT_EQ(preview.CurrentPage(), 1);
  QTest::keyClick(&preview, Qt::Key_End);
  EXPECT_EQ(preview.CurrentPage(), 2);
  EXPECT_FALSE(ButtonReading(preview, "&Next Page").isEnabled());
  preview.NextPage();
  EXPECT_EQ(preview.CurrentPage(), 2);
  QTest::keyClick(&preview, Qt::Key_PageUp);
  EXPECT_EQ(preview.CurrentPage(), 1);
  QTest::keyClick(&preview, Qt::Key_Home);
  EXPECT_EQ(preview.CurrentPage(), 0);

  qreal before = preview.Zoom();
  QTest::mouseClick(&ButtonReading(preview, "Zoom &In"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(preview.Zoom(), before * 1.25);
  for (int i = 0; i < 20; ++i) preview.ZoomOut();
  EXPECT_DOUBLE_EQ(preview.Zoom(), 0.25);
  Snapshot(preview, "zoomed-out");
}

TEST(ReportPreview, PrintsEveryPageOrTheRangeTheUserAsked) {
  QTemporaryDir dir;
  ReportPreview preview(WriteFile(dir, "report.pdf", ReportPdf(3)), "Transaction Types");
  struct Range {
    int from, to, pages;
  };
  for (Range range : {Range{0, 0, 3}, Range{2, 3, 2}, Range{3, 9, 1}}) {
    QString printed =
        dir.filePath(QStringLiteral("printed-%1-%2.pdf").arg(range.from).arg(range.to));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setFromTo(range.from, range.to);
    auto result = preview.PrintTo(printer);
    ASSERT_TRUE(result.Ok()) << result.Error();

    QPdfDocument paper;
    ASSERT_EQ(paper.load(printed), QPdfDocument::Error::None);
    EXPECT_EQ(paper.pageCount(), range.pages) << range.from << "-" << range.to;
    EXPECT_TRUE(HasInk(paper.render(0, QSize(210, 297))));
  }
}

TEST(ReportPreview, SaysWhyAFileCannotBeShown) {
  QTemporaryDir dir;
  struct Case {
    QString file;
    const char* why;
  };
  for (const Case& c :
       {Case{dir.filePath("missing.pdf"), "the file does not exist"},
        Case{WriteFile(dir, "notes.pdf", "plain text"), "the file is not a PDF document"}}) {
    ReportPreview preview(c.file, "Transaction Types");
    EXPECT_EQ(preview.LoadError().toStdString(), c.why);
    EXPECT_EQ(preview.PageCount(), 0);
    EXPECT_FALSE(ButtonReading(preview, "&Print").isEnabled());
  }
}

TEST(ReportPreviewScope, ShowsEveryPreviewWhileItLives) {
  QTemporaryDir dir;
  report::ReportOutput& output = report::ReportOutput::Shared();
  output.SetFolder(dir.path().toStdString());
  QByteArray pdf = ReportPdf(2);
  report::RenderedReport rendered{"AP_TransactionTypes", "Transaction Types",
                                  std::string(pdf.constData(), static_cast<size_t>(pdf.size())), 2};

  {
    gui::ReportPreviewScope scope;
    int shownPages = 0;
    gui::testing::WhenShown([](QWidget& w) { return w.objectName() == "ReportPreview"; },
                            [&](QWidget& w) {
                              auto& preview = dynamic_cast<ReportPreview&>(w);
                              Snapshot(preview, "preview");
                              shownPages = preview.PageCount();
                              EXPECT_EQ(preview.windowTitle(), "Type List");
                              QTest::mouseClick(&ButtonReading(preview, "&Close"), Qt::LeftButton);
                            });
    auto record = output.Preview(rendered, "Type List");
    ASSERT_TRUE(record.Ok()) << record.Error();
    EXPECT_EQ(shownPages, 2);
  }

  // Without the scope the preview is headless again: the file is written, nothing shows.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "a preview came up after its scope had ended";
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  guard.start(2000);
  auto headless = output.Preview(rendered, "Type List");
  ASSERT_TRUE(headless.Ok()) << headless.Error();
  EXPECT_TRUE(std::filesystem::exists(headless->file));
}

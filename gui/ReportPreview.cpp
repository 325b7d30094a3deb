/*
 * Loads a PDF into a page view and drives it from buttons and keys. Page moves meet in ShowPage(),
 * which ignores pages out of range, so callers can pass the current page plus or minus one
 * unchecked; zoom steps meet in SetZoom(), which clamps them. ShowPosition() brings the label and
 * page buttons in line with the navigator. Printing does not go through the view: Print() gets the
 * printer and range, and PrintTo() renders pages from the document. A failed load still leaves a
 * complete dialog, with the reason in loadError_ for the caller to check.
 */
#include "gui/ReportPreview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/QtText.h"
#include "platform/runtime/TextTranslator.h"

namespace gui {

namespace {

// Steps multiply, so one step in and one out cancel. From 1.0, six steps in give about 3.81; the
// seventh would give 4.77 and is held at kMostZoom.
constexpr qreal kZoomStep = 1.25;
constexpr qreal kLeastZoom = 0.25;
constexpr qreal kMostZoom = 4.0;
// Pages go to the printer as images of at most this resolution: sharp on paper
// without images of hundreds of megabytes on a 1200 dpi printer.
constexpr int kMostPrintDpi = 300;
// PDF page sizes are in points, 72 to the inch.
constexpr qreal kPointsPerInch = 72.0;

// The empty text for None doubles as the sign of success that the constructor and callers test.
QString WhyNotLoaded(QPdfDocument::Error error) {
  switch (error) {
    case QPdfDocument::Error::None:
      return {};
    case QPdfDocument::Error::FileNotFound:
      return QStringLiteral("the file does not exist");
    case QPdfDocument::Error::InvalidFileFormat:
      return QStringLiteral("the file is not a PDF document");
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      return QStringLiteral("the document is protected");
    default:
      return QStringLiteral("the document cannot be read");
  }
}

}  // namespace

ReportPreview::ReportPreview(const QString& file, const QString& title,
                             const runtime::TextTranslator* translator, QWidget* parent)
    : QDialog(parent), translator_(translator), view_(new QPdfView) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(title);
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(true);

  previous_ = new QPushButton(Shown("&Previous Page"));
  next_ = new QPushButton(Shown("&Next Page"));
  position_ = new QLabel;
  auto* zoomOut = new QPushButton(Shown("Zoom &Out"));
  auto* zoomIn = new QPushButton(Shown("Zoom &In"));
  auto* fit = new QPushButton(Shown("&Fit Width"));
  print_ = new QPushButton(Shown("&Print"));
  auto* close = new QPushButton(Shown("&Close"));
  for (QPushButton* b : {previous_, next_, zoomOut, zoomIn, fit, print_, close}) {
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    b->setAutoDefault(false);
  }
  auto* bar = new QHBoxLayout;
  bar->addWidget(previous_);
  bar->addWidget(next_);
  bar->addWidget(position_);
  bar->addStretch(1);
  bar->addWidget(zoomOut);
  bar->addWidget(zoomIn);
  bar->addWidget(fit);
  bar->addStretch(1);
  bar->addWidget(print_);
  bar->addWidget(close);
  auto* column = new QVBoxLayout(this);
  column->addLayout(bar);
  column->addWidget(view_, 1);

  view_->setDocument(&document_);
  view_->setPageMode(QPdfView::PageMode::SinglePage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  resize(900, 1000);

  connect(previous_, &QPushButton::clicked, this, [this] { PreviousPage(); });
  connect(next_, &QPushButton::clicked, this, [this] { NextPage(); });
  connect(zoomOut, &QPushButton::clicked, this, [this] { ZoomOut(); });
  connect(zoomIn, &QPushButton::clicked, this, [this] { ZoomIn(); });
  connect(fit, &QPushButton::clicked, this, [this] { FitToWidth(); });
  connect(print_, &QPushButton::clicked, this, [this] { Print(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The navigator can change page without ShowPage(), so its signal also refreshes the label and
  // buttons.
  connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
          [this] { ShowPosition(); });

  // Loaded once the widgets exist, because the Print button and the position text depend on the
  // page count.
  loadError_ = WhyNotLoaded(document_.load(file));
  print_->setEnabled(loadError_.isEmpty() && PageCount() > 0);
  ShowPosition();
}

// document_ is a member and is destroyed before the QWidget base deletes the child view, which
// would otherwise still point to it.
ReportPreview::~ReportPreview() {
  // The view lets go of the document before the document goes.
  view_->setDocument(nullptr);
}

QString ReportPreview::Shown(const char* text) const {
  return ToQString(translator_ != nullptr ? translator_->Translate(text) : std::string(text));
}

int ReportPreview::PageCount() const {
  return document_.pageCount();
}

int ReportPreview::CurrentPage() const {
  return view_->pageNavigator()->currentPage();
}

void ReportPreview::ShowPage(int page) {
  // Out of range is ignored, not clamped: Next on the last page does nothing, and End in an empty
  // document asks for page -1 and stops here.
  if (page < 0 || page >= PageCount()) return;
  view_->pageNavigator()->jump(page, QPointF(), view_->pageNavigator()->currentZoom());
  ShowPosition();
}

void ReportPreview::ShowPosition() {
  int count = PageCount();
  // Page 0 of 3 reads "1 / 3"; without pages the label is blank.
  position_->setText(count > 0 ? QStringLiteral("%1 / %2").arg(CurrentPage() + 1).arg(count)
                               : QString());
  previous_->setEnabled(CurrentPage() > 0);
  next_->setEnabled(CurrentPage() + 1 < count);
}

qreal ReportPreview::Zoom() const {
  return view_->zoomFactor();
}

void ReportPreview::SetZoom(qreal zoom) {
  // QPdfView applies the zoom factor only in Custom mode, so this also leaves fit-to-width.
  view_->setZoomMode(QPdfView::ZoomMode::Custom);
  view_->setZoomFactor(std::clamp(zoom, kLeastZoom, kMostZoom));
}

void ReportPreview::ZoomIn() {
  SetZoom(Zoom() * kZoomStep);
}

void ReportPreview::ZoomOut() {
  SetZoom(Zoom() / kZoomStep);
}

void ReportPreview::FitToWidth() {
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
}

core::Result<bool> ReportPreview::PrintTo(QPrinter& printer) {
  int count = PageCount();
  if (count == 0) return core::Result<bool>::Failure("the report has no pages to print");
  // The printer's range is 1-based, with 0 for not set: from 2 to 9 in a report of 5 pages gives
  // first 1 and last 4.
  int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
  int last = printer.toPage() > 0 ? std::min(printer.toPage(), count) - 1 : count - 1;
  QPainter painter;
  if (!painter.begin(&printer)) {
    return core::Result<bool>::Failure("the printer " + ToStdString(printer.printerName()) +
                                       " could not be started");
  }
  QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  // The cap affects only the image's pixels; the target rectangle stays in printer pixels, so the
  // printed size is the same. A 595 x 842 point page at 300 dpi becomes about 2479 x 3508 pixels.
  int dpi = std::min(printer.resolution(), kMostPrintDpi);
  for (int page = first; page <= last; ++page) {
    // begin() has already opened the first sheet; a new page before it would print a blank one.
    if (page > first) printer.newPage();
    QSizeF points = document_.pagePointSize(page);
    // Smaller pages are enlarged as well as larger ones reduced, with their proportions kept.
    QSizeF target = points.scaled(area.size(), Qt::KeepAspectRatio);
    QImage image = document_.render(page, (points * dpi / kPointsPerInch).toSize());
    if (image.isNull()) {
      painter.end();
      return core::Result<bool>::Failure("page " + std::to_string(page + 1) +
                                         " could not be rendered");
    }
    painter.drawImage(QRectF(QPointF(0, 0), target), image);
  }
  if (!painter.end()) return core::Result<bool>::Failure("the printer did not take the report");
  return true;
}

void ReportPreview::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  // Keeps the range offered within the report; the dialog stores the choice in the printer, where
  // PrintTo() reads it.
  dialog.setMinMax(1, PageCount());
  if (dialog.exec() != QDialog::Accepted) return;
  if (auto printed = PrintTo(printer); !printed) {
    QMessageBox::warning(this, windowTitle(), ToQString(printed.Error()));
  }
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown:
      NextPage();
      return;
    case Qt::Key_PageUp:
      PreviousPage();
      return;
    case Qt::Key_Home:
      ShowPage(0);
      return;
    case Qt::Key_End:
      ShowPage(PageCount() - 1);
      return;
    default:
      // Other keys keep their dialog meaning, such as Escape closing the preview.
      QDialog::keyPressEvent(event);
  }
}

}  // namespace gui

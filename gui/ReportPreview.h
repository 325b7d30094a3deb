#pragma once
// The preview of a printed report: the pages of its PDF file one at a time, with page
// navigation (buttons, Page Up/Down, Home/End), zoom, and a Print button that prints the
// pages through the system's print dialog. Texts go through the translator when one is
// given. GUI thread only.

#include <QDialog>
#include <QPdfDocument>

#include "platform/core/Result.h"

class QLabel;
class QPdfView;
class QPrinter;
class QPushButton;

namespace runtime {
class TextTranslator;
}

namespace gui {

class ReportPreview : public QDialog {
 public:
  ReportPreview(const QString& file, const QString& title,
                const runtime::TextTranslator* translator = nullptr, QWidget* parent = nullptr);
  ~ReportPreview() override;

  // Why the file could not be shown; empty when its pages are shown.
  const QString& LoadError() const { return loadError_; }
  int PageCount() const;
  // 0-based, as Qt numbers pages.
  int CurrentPage() const;
  void ShowPage(int page);
  void NextPage() { ShowPage(CurrentPage() + 1); }
  void PreviousPage() { ShowPage(CurrentPage() - 1); }

  qreal Zoom() const;
  void ZoomIn();
  void ZoomOut();
  void FitToWidth();

  // Every page, or the range the printer was given, one page of the report on each
  // sheet, scaled to the sheet's printable area.
  core::Result<bool> PrintTo(QPrinter& printer);
  // Asks for the printer, then prints; a failure is shown in a message box.
  void Print();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString Shown(const char* text) const;
  void SetZoom(qreal zoom);
  void ShowPosition();

  const runtime::TextTranslator* translator_;
  QPdfDocument document_;
  QPdfView* view_;
  QLabel* position_;
  QPushButton* previous_;
  QPushButton* next_;
  QPushButton* print_;
  QString loadError_;
};

}  // namespace gui

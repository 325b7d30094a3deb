/*
 * Links the shared report output to the preview dialog: the constructor installs a handler that
 * opens a modal preview for a record, and the destructor removes it.
 */
#include "gui/ReportPreviewScope.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "gui/QtText.h"
#include "gui/ReportPreview.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/TextTranslator.h"

namespace gui {

namespace {

void ShowPreview(const report::OutputRecord& record, const runtime::TextTranslator* translator) {
  // Widgets may be used only on the application's thread, so elsewhere this returns without a
  // message.
  if (QCoreApplication::instance() == nullptr ||
      QThread::currentThread() != QCoreApplication::instance()->thread()) {
    return;
  }
  QString file = ToQString(record.file.string());
  QString title = ToQString(record.title);
  ReportPreview preview(file, title, translator, QApplication::activeWindow());
  if (!preview.LoadError().isEmpty()) {
    QMessageBox::warning(QApplication::activeWindow(), title,
                         QStringLiteral("%1: %2").arg(file, preview.LoadError()));
    return;
  }
  preview.exec();
}

}  // namespace

ReportPreviewScope::ReportPreviewScope(const runtime::TextTranslator* translator) {
  report::ReportOutput::Shared().SetPreviewHandler(
      [translator](const report::OutputRecord& record) { ShowPreview(record, translator); });
}

ReportPreviewScope::~ReportPreviewScope() {
  // Clears the handler rather than restoring an earlier one, so a scope that ends also ends the
  // previews of another still alive.
  report::ReportOutput::Shared().SetPreviewHandler({});
}

}  // namespace gui

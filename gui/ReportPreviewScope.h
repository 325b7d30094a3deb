#pragma once
// Shows every report preview of the process in a ReportPreview dialog while the scope
// lives: it installs itself as the report output's preview handler and goes back to
// headless output when it ends. Made on the GUI thread after the QApplication; a
// preview asked for on another thread stays a file in the output folder.

namespace runtime {
class TextTranslator;
}

namespace gui {

class ReportPreviewScope {
 public:
  // The translator (which must outlive the scope) translates the preview's own texts.
  explicit ReportPreviewScope(const runtime::TextTranslator* translator = nullptr);
  ~ReportPreviewScope();
  ReportPreviewScope(const ReportPreviewScope&) = delete;
  ReportPreviewScope& operator=(const ReportPreviewScope&) = delete;
};

}  // namespace gui

#include "platform/report/WritePdf.h"

#include "platform/report/PdfWriter.h"

namespace report {

namespace {

void DrawLine(PdfWriter& pdf, const LaidOutLine& line, double baseline) {
  for (const Rule& rule : line.rulesAbove) {
    pdf.Rule(rule.x, baseline + PageGeometry::kLineHeight - PageGeometry::kDescent, rule.width);
  }
  for (const PlacedText& text : line.texts) {
    pdf.Text(text, baseline, line.bold, PageGeometry::kFontSize);
  }
}

}  // namespace

core::Result<std::string> WritePdf(const std::vector<LaidOutPage>& pages,
                                   const PageGeometry& geometry, std::string_view title) {
  PdfWriter pdf;
  pdf.SetTitle(title);
  for (const LaidOutPage& page : pages) {
    pdf.AddPage(geometry.width, geometry.height);
    for (size_t i = 0; i < page.header.size(); ++i) {
      DrawLine(pdf, page.header[i], geometry.HeaderBaseline(i));
    }
    DrawLine(pdf, page.captions, geometry.CaptionBaseline());
    pdf.Rule(PageGeometry::kMargin, geometry.CaptionRule(), geometry.PrintableWidth());
    for (size_t i = 0; i < page.body.size(); ++i) {
      DrawLine(pdf, page.body[i], geometry.BodyBaseline(i));
    }
    for (size_t i = 0; i < page.footer.size(); ++i) {
      DrawLine(pdf, page.footer[i], geometry.FooterBaseline(i));
    }
  }
  return pdf.Save();
}

}  // namespace report

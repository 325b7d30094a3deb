#include "platform/report/PageGeometry.h"

#include <cmath>

namespace report {

PageGeometry PageGeometry::Of(const ReportDefinition& definition) {
  PageGeometry geometry;
  geometry.width = definition.page.width;
  geometry.height = definition.page.height;
  geometry.headerLines = definition.pageHeader.size();
  geometry.footerLines = definition.pageFooter.size();
  return geometry;
}

double PageGeometry::HeaderBaseline(size_t line) const {
  return height - kMargin - static_cast<double>(line + 1) * kLineHeight + kDescent;
}

double PageGeometry::CaptionTop() const {
  return height - kMargin - static_cast<double>(headerLines) * kLineHeight -
         (headerLines > 0 ? kBandGap : 0);
}

double PageGeometry::CaptionBaseline() const {
  return CaptionTop() - kLineHeight + kDescent;
}

double PageGeometry::CaptionRule() const {
  return CaptionTop() - kLineHeight - kBandGap / 2;
}

double PageGeometry::BodyLineTop(size_t line) const {
  return CaptionTop() - kLineHeight - kBandGap - static_cast<double>(line) * kLineHeight;
}

double PageGeometry::FooterBaseline(size_t line) const {
  return kMargin + static_cast<double>(footerLines - 1 - line) * kLineHeight + kDescent;
}

double PageGeometry::BodyBottom() const {
  return kMargin + static_cast<double>(footerLines) * kLineHeight +
         (footerLines > 0 ? kBandGap : 0);
}

size_t PageGeometry::BodyLines() const {
  double room = BodyLineTop(0) - BodyBottom();
  return room <= 0 ? 0 : static_cast<size_t>(std::floor(room / kLineHeight));
}

}  // namespace report
